<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>global</name>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Previewer and commenter</source>
        <translation>プレビュー閲覧者（コメント可）</translation>
    </message>
    <message>
        <source>Search by file name</source>
        <translation>ファイル名で検索</translation>
    </message>
    <message>
        <source>Maximum file size:</source>
        <translation>最大ファイルサイズ：</translation>
    </message>
    <message>
        <source>Choose the type of task to create</source>
        <translation>作成するタスクの種類を選択してください</translation>
    </message>
    <message>
        <source>Unable to get the link to this file.</source>
        <translation>このファイルのリンクを取得できません。</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>データがありません</translation>
    </message>
    <message>
        <source>The file or folder does not exist.</source>
        <translation>ファイルまたはフォルダーが存在しません。</translation>
    </message>
    <message>
        <source>The backup was cancelled.</source>
        <translation>バックアップはキャンセルされました。</translation>
    </message>
    <message>
        <source>Taking a snapshot of the source folders...</source>
        <translation>バックアップ元フォルダーのスナップショットを作成しています...</translation>
    </message>
    <message>
        <source>This folder is being indexed. Its contents will appear when indexing is complete.</source>
        <translation>このフォルダーはインデックスを作成中です。インデックスの作成が完了すると内容が表示されます。</translation>
    </message>
    <message>
        <source>The folders you deselect will be removed from this computer. They stay on the server.</source>
        <translation>選択を解除したフォルダーはこのコンピューターから削除されます。サーバー上には残ります。</translation>
    </message>
    <message>
        <source>Files larger than %1 MB will not be synced.</source>
        <translation>%1 MB を超えるファイルは同期されません。</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>非アクティブ</translation>
    </message>
    <message>
        <source>You are not allowed to use the backup service on this server. Contact your administrator.</source>
        <translation>このサーバーのバックアップサービスを使用する権限がありません。管理者に問い合わせてください。</translation>
    </message>
    <message>
        <source>Expire after number of accesses</source>
        <translation>指定回数のアクセス後に期限切れにする</translation>
    </message>
    <message>
        <source>equal to</source>
        <translation>等しい</translation>
    </message>
    <message>
        <source>Anyone with the link will no longer be able to open the file.</source>
        <translation>リンクを知っている全員が、このファイルを開けなくなります。</translation>
    </message>
    <message>
        <source>Free up space</source>
        <translation>空き容量を増やす</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Files that match these rules are not synced.</source>
        <translation>これらのルールに一致するファイルは同期されません。</translation>
    </message>
    <message>
        <source>Create a Vendane Ridod folder in your home folder</source>
        <translation>ホームフォルダーに Vendane Ridod フォルダーを作成する</translation>
    </message>
    <message>
        <source>Click Remove to remove [ProductName] from your computer.</source>
        <translation>コンピューターから [ProductName] を削除するには、「削除」をクリックしてください。</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Preparing the environment...</source>
        <translation>環境を準備しています...</translation>
    </message>
    <message>
        <source>Sync your home folder on the server with a folder on this computer, using the recommended settings.</source>
        <translation>推奨設定を使用して、サーバー上のホームフォルダーをこのコンピューター上のフォルダーと同期します。</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>ユーザー名：</translation>
    </message>
    <message>
        <source>The Setup Wizard allows you to change the way [ProductName] features are installed on your computer or to remove it from your computer. Click Next to continue or Cancel to exit the Setup Wizard.</source>
        <translation>セットアップウィザードでは、[ProductName] の機能をコンピューターにインストールする方法を変更したり、コンピューターから削除したりできます。続行するには「次へ」を、セットアップウィザードを終了するには「キャンセル」をクリックしてください。</translation>
    </message>
    <message>
        <source>The Setup Wizard will install [ProductName] on your computer. Click Next to continue or Cancel to exit the Setup Wizard.</source>
        <translation>セットアップウィザードは [ProductName] をコンピューターにインストールします。続行するには「次へ」を、セットアップウィザードを終了するには「キャンセル」をクリックしてください。</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; 戻る(&amp;B)</translation>
    </message>
    <message>
        <source>[ProductName] Setup Wizard ended prematurely</source>
        <translation>[ProductName] セットアップウィザードは途中で終了しました</translation>
    </message>
    <message>
        <source>Run missed backups when the computer starts</source>
        <translation>コンピューターの起動時に、実行されなかったバックアップを実行する</translation>
    </message>
    <message>
        <source>Please check the settings below before you finish.</source>
        <translation>完了する前に、以下の設定を確認してください。</translation>
    </message>
    <message>
        <source>Syncing files...</source>
        <translation>ファイルを同期しています...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>List of earlier versions of this file</source>
        <translation>このファイルの以前のバージョンの一覧</translation>
    </message>
    <message>
        <source>Delete this version</source>
        <translation>このバージョンを削除</translation>
    </message>
    <message>
        <source>The setup key has already been used on this computer.</source>
        <translation>このセットアップキーは、このコンピューターですでに使用されています。</translation>
    </message>
    <message>
        <source>Your files are now kept in sync.</source>
        <translation>ファイルが同期されるようになりました。</translation>
    </message>
    <message>
        <source>[ProductName] Setup</source>
        <translation>[ProductName] セットアップ</translation>
    </message>
    <message>
        <source>&amp;Repair</source>
        <translation>修復(&amp;R)</translation>
    </message>
    <message>
        <source>[ProductName] Setup Wizard was interrupted</source>
        <translation>[ProductName] セットアップウィザードが中断されました</translation>
    </message>
    <message>
        <source>Manage shared links</source>
        <translation>共有リンクを管理</translation>
    </message>
    <message>
        <source>Are you sure you want to unlink this connection? Syncing will stop, and the files already on this computer will stay where they are.</source>
        <translation>この接続を解除してもよろしいですか？同期は停止しますが、このコンピューター上にあるファイルはそのまま残ります。</translation>
    </message>
    <message>
        <source>This version of Vendane Ridod Client is not supported by the server. Please upgrade to the latest version.</source>
        <translation>このバージョンの Vendane Ridod Client はサーバーでサポートされていません。最新バージョンにアップグレードしてください。</translation>
    </message>
    <message>
        <source>%1 is ready.</source>
        <translation>%1 の準備ができました。</translation>
    </message>
    <message>
        <source>The file service is disabled on the server. Contact your administrator.</source>
        <translation>サーバーでファイルサービスが無効になっています。管理者に問い合わせてください。</translation>
    </message>
    <message>
        <source>Back up folders on this computer to the server. Changes on the server are not copied back.</source>
        <translation>このコンピューター上のフォルダーをサーバーにバックアップします。サーバー上の変更はこのコンピューターにはコピーされません。</translation>
    </message>
    <message>
        <source>Do not sync files larger than:</source>
        <translation>次のサイズを超えるファイルを同期しない：</translation>
    </message>
    <message>
        <source>Your storage quota on the server is full.</source>
        <translation>サーバー上のストレージクォータがいっぱいです。</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>アップロード中</translation>
    </message>
    <message>
        <source>Choose what to sync</source>
        <translation>同期する項目を選択</translation>
    </message>
    <message>
        <source>Your computer is now paired with the server. Click Finish to start syncing.</source>
        <translation>コンピューターとサーバーのペアリングが完了しました。「完了」をクリックすると同期が開始されます。</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>場所：</translation>
    </message>
    <message>
        <source>Unable to create the sync task.</source>
        <translation>同期タスクを作成できません。</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP アドレス</translation>
    </message>
    <message>
        <source>Loading shared items...</source>
        <translation>共有アイテムを読み込んでいます...</translation>
    </message>
    <message>
        <source>Two-way sync</source>
        <translation>双方向同期</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <source>Vendane Ridod Client could not be upgraded. Please try again later.</source>
        <translation>Vendane Ridod Client をアップグレードできませんでした。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Sync direction not allowed</source>
        <translation>同期方向は許可されていません</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter a valid time.</source>
        <translation>有効な時刻を入力してください。</translation>
    </message>
    <message>
        <source>Show the Vendane Ridod tutorial at start-up</source>
        <translation>起動時に Vendane Ridod のチュートリアルを表示する</translation>
    </message>
    <message>
        <source>I &amp;accept the terms in the License Agreement</source>
        <translation>使用許諾契約書に同意します(&amp;A)</translation>
    </message>
    <message>
        <source>Expire on</source>
        <translation>有効期限日</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>アップロード済み</translation>
    </message>
    <message>
        <source>This field can contain at most %1 characters.</source>
        <translation>このフィールドには最大 %1 文字まで入力できます。</translation>
    </message>
    <message>
        <source>Server information</source>
        <translation>サーバー情報</translation>
    </message>
    <message>
        <source>smaller than</source>
        <translation>より小さい</translation>
    </message>
    <message>
        <source>Some files that need to be updated are currently in use.</source>
        <translation>更新が必要なファイルの一部が現在使用中です。</translation>
    </message>
    <message>
        <source>Lets you change the way features are installed.</source>
        <translation>機能のインストール方法を変更します。</translation>
    </message>
    <message>
        <source>There is not enough free space on this computer.</source>
        <translation>このコンピューターの空き容量が不足しています。</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Resume syncing these folders</source>
        <translation>これらのフォルダーの同期を再開</translation>
    </message>
    <message>
        <source>February</source>
        <translation>2月</translation>
    </message>
    <message>
        <source>Choose files to sync</source>
        <translation>同期するファイルを選択</translation>
    </message>
    <message>
        <source>You do not have permission to write to this shared folder.</source>
        <translation>この共有フォルダーに書き込む権限がありません。</translation>
    </message>
    <message>
        <source>Set backup schedule</source>
        <translation>バックアップスケジュール設定</translation>
    </message>
    <message>
        <source>This client version is not supported by the server.</source>
        <translation>このクライアントのバージョンはサーバーでサポートされていません。</translation>
    </message>
    <message>
        <source>Please enter the proxy server address and port.</source>
        <translation>プロキシサーバーのアドレスとポートを入力してください。</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>This folder is already used by another sync task.</source>
        <translation>このフォルダーは別の同期タスクですでに使用されています。</translation>
    </message>
    <message>
        <source>Download complete</source>
        <translation>ダウンロード完了</translation>
    </message>
    <message>
        <source>Renamed on server</source>
        <translation>サーバー上で名前を変更</translation>
    </message>
    <message>
        <source>Files you put in your sync folder appear on the server and on your other computers.</source>
        <translation>同期フォルダーに入れたファイルは、サーバーと他のコンピューターに表示されます。</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>ようこそ</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>読み取り専用</translation>
    </message>
    <message>
        <source>Choose Another</source>
        <translation>別のものを選択</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>過去 30 日間</translation>
    </message>
    <message>
        <source>Vendane Ridod Server</source>
        <translation>Vendane Ridod Server</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>最近のアクティビティ</translation>
    </message>
    <message>
        <source>Refresh the sync log</source>
        <translation>同期ログを更新</translation>
    </message>
    <message>
        <source>Not synced: no permission</source>
        <translation>未同期：権限なし</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>接続しています...</translation>
    </message>
    <message>
        <source>The server's certificate could not be verified, so this folder cannot be checked.</source>
        <translation>サーバーの証明書を検証できなかったため、このフォルダーを確認できません。</translation>
    </message>
    <message>
        <source>September</source>
        <translation>9月</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>保存先</translation>
    </message>
    <message>
        <source>The client is already running.</source>
        <translation>クライアントはすでに実行中です。</translation>
    </message>
    <message>
        <source>Share your files</source>
        <translation>ファイルを共有</translation>
    </message>
    <message>
        <source>Almost done. Vendane Ridod Server is preparing your files.</source>
        <translation>まもなく完了します。Vendane Ridod Server がファイルを準備しています。</translation>
    </message>
    <message>
        <source>Your client version is too old for this server. Please upgrade the client.</source>
        <translation>お使いのクライアントのバージョンはこのサーバーには古すぎます。クライアントをアップグレードしてください。</translation>
    </message>
    <message>
        <source>The server package version is not supported. Please update the package on the server.</source>
        <translation>サーバーのパッケージのバージョンはサポートされていません。サーバー上のパッケージを更新してください。</translation>
    </message>
    <message>
        <source>Sync mode</source>
        <translation>同期モード</translation>
    </message>
    <message>
        <source>The Setup Wizard is ready to begin the installation</source>
        <translation>セットアップウィザードはインストールを開始する準備ができました</translation>
    </message>
    <message>
        <source>Filter the sync log</source>
        <translation>同期ログをフィルター</translation>
    </message>
    <message>
        <source>0 means no size limit.</source>
        <translation>0 はサイズ無制限を意味します。</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Connecting to the server...</source>
        <translation>サーバーに接続しています...</translation>
    </message>
    <message>
        <source>R&amp;emove</source>
        <translation>削除(&amp;E)</translation>
    </message>
    <message>
        <source>Application permission</source>
        <translation>アプリケーションの権限</translation>
    </message>
    <message>
        <source>The web portal could not be opened.</source>
        <translation>Web ポータルを開けませんでした。</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>コメント</translation>
    </message>
    <message>
        <source>Use system proxy settings</source>
        <translation>システムのプロキシ設定を使用</translation>
    </message>
    <message>
        <source>From</source>
        <translation>開始日</translation>
    </message>
    <message>
        <source>Sync to this computer:</source>
        <translation>このコンピューターに同期：</translation>
    </message>
    <message>
        <source>Backup destination</source>
        <translation>バックアップ先</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Filter rules</source>
        <translation>フィルタールール</translation>
    </message>
    <message>
        <source>%1 shared "%2" with you.</source>
        <translation>%1 さんが「%2」をあなたと共有しました。</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>月曜日</translation>
    </message>
    <message>
        <source>%1 (conflicted copy from %2 on Vendane Ridod)</source>
        <translation>%1（Vendane Ridod 上の %2 からの競合コピー）</translation>
    </message>
    <message>
        <source>The storage quota on the backup server is full.</source>
        <translation>バックアップサーバーのストレージクォータがいっぱいです。</translation>
    </message>
    <message>
        <source>Open the web portal</source>
        <translation>Web ポータルを開く</translation>
    </message>
    <message>
        <source>A system error occurred while checking this folder.</source>
        <translation>このフォルダーの確認中にシステムエラーが発生しました。</translation>
    </message>
    <message>
        <source>Updated 1 file</source>
        <translation>1 個のファイルを更新しました</translation>
    </message>
    <message>
        <source>Open the Vendane Ridod web portal</source>
        <translation>Vendane Ridod Web ポータルを開く</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>役割</translation>
    </message>
    <message>
        <source>This field cannot be empty.</source>
        <translation>このフィールドは空にできません。</translation>
    </message>
    <message>
        <source>Anyone with the link can view and comment.</source>
        <translation>リンクを知っている全員が閲覧とコメントを行えます。</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>変更(&amp;C)</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>共有アイテム</translation>
    </message>
    <message>
        <source>Remove link</source>
        <translation>リンクを削除</translation>
    </message>
    <message>
        <source>Start the tour</source>
        <translation>ツアーを開始</translation>
    </message>
    <message>
        <source>Welcome to the [ProductName] Setup Wizard</source>
        <translation>[ProductName] セットアップウィザードへようこそ</translation>
    </message>
    <message>
        <source>General</source>
        <translation>全般</translation>
    </message>
    <message>
        <source>Changes are backed up as soon as they happen.</source>
        <translation>変更は発生するとすぐにバックアップされます。</translation>
    </message>
    <message>
        <source>This folder is already the source of a backup task.</source>
        <translation>このフォルダーはすでにバックアップタスクのバックアップ元になっています。</translation>
    </message>
    <message>
        <source>The connection is unstable.</source>
        <translation>接続が不安定です。</translation>
    </message>
    <message>
        <source>Shutting down the computer after a backup needs administrator rights.</source>
        <translation>バックアップ後にコンピューターをシャットダウンするには管理者権限が必要です。</translation>
    </message>
    <message>
        <source>Please select at least one day of the week.</source>
        <translation>曜日を 1 つ以上選択してください。</translation>
    </message>
    <message>
        <source>Choose the folder on this computer to sync.</source>
        <translation>同期するこのコンピューター上のフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>An error occurred. Please try again.</source>
        <translation>エラーが発生しました。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Keep both and rename the local file</source>
        <translation>両方を保持し、ローカルファイルの名前を変更する</translation>
    </message>
    <message>
        <source>Create Sync Task</source>
        <translation>同期タスクの作成</translation>
    </message>
    <message>
        <source>Connect through Zelnix relay</source>
        <translation>Zelnix リレー経由で接続</translation>
    </message>
    <message>
        <source>When the backup is done:</source>
        <translation>バックアップ完了時：</translation>
    </message>
    <message>
        <source>Connect to another NAS</source>
        <translation>別の NAS に接続</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>管理</translation>
    </message>
    <message>
        <source>Please update the package on the server to use selective sync.</source>
        <translation>選択同期を使用するには、サーバー上のパッケージを更新してください。</translation>
    </message>
    <message>
        <source>The server does not support this version of Vendane Ridod Client.</source>
        <translation>サーバーはこのバージョンの Vendane Ridod Client をサポートしていません。</translation>
    </message>
    <message>
        <source>The backup server's package version is too old. Please update it.</source>
        <translation>バックアップサーバーのパッケージのバージョンが古すぎます。更新してください。</translation>
    </message>
    <message>
        <source>Sync the files shared with you?</source>
        <translation>あなたと共有されたファイルを同期しますか？</translation>
    </message>
    <message>
        <source>The files in this folder will be merged with the files on the server.</source>
        <translation>このフォルダー内のファイルはサーバー上のファイルとマージされます。</translation>
    </message>
    <message>
        <source>Selective Sync</source>
        <translation>選択同期</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>Stop downloading this version</source>
        <translation>このバージョンのダウンロードを中止</translation>
    </message>
    <message>
        <source>You do not have permission to open this item, or it has been deleted.</source>
        <translation>このアイテムを開く権限がないか、アイテムが削除されています。</translation>
    </message>
    <message>
        <source>Expiry</source>
        <translation>有効期限</translation>
    </message>
    <message>
        <source>Link permission</source>
        <translation>リンクの権限</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel [ProductName] installation?</source>
        <translation>[ProductName] のインストールをキャンセルしてもよろしいですか？</translation>
    </message>
    <message>
        <source>This folder is already the source of a Vendane Ridod backup task.</source>
        <translation>このフォルダーはすでに Vendane Ridod バックアップタスクのバックアップ元になっています。</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>このコンピューター</translation>
    </message>
    <message>
        <source>The shared folder is not mounted.</source>
        <translation>共有フォルダーがマウントされていません。</translation>
    </message>
    <message>
        <source>Click Repair to repair the installation of [ProductName]. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>[ProductName] のインストールを修復するには「修復」をクリックしてください。インストール設定を確認または変更するには「戻る」をクリックしてください。ウィザードを終了するには「キャンセル」をクリックしてください。</translation>
    </message>
    <message>
        <source>Click Repair to repair the installation of [ProductName].</source>
        <translation>[ProductName] のインストールを修復するには「修復」をクリックしてください。</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>カレンダー</translation>
    </message>
    <message>
        <source>Show removed items</source>
        <translation>削除されたアイテムを表示</translation>
    </message>
    <message>
        <source>The backup server does not support this client version.</source>
        <translation>バックアップサーバーはこのクライアントのバージョンをサポートしていません。</translation>
    </message>
    <message>
        <source>Shared folder quota full</source>
        <translation>共有フォルダーのクォータ超過</translation>
    </message>
    <message>
        <source>Browse Previous Versions</source>
        <translation>以前のバージョンを参照</translation>
    </message>
    <message>
        <source>Folder not found</source>
        <translation>フォルダーが見つかりません</translation>
    </message>
    <message>
        <source>Back up only when you start it.</source>
        <translation>手動で開始したときのみバックアップします。</translation>
    </message>
    <message>
        <source>larger than</source>
        <translation>より大きい</translation>
    </message>
    <message>
        <source>Set expiry</source>
        <translation>有効期限を設定</translation>
    </message>
    <message>
        <source>Finishing the setup...</source>
        <translation>セットアップを完了しています...</translation>
    </message>
    <message>
        <source>Sync a folder on the server with a folder on this computer.</source>
        <translation>サーバー上のフォルダーをこのコンピューター上のフォルダーと同期します。</translation>
    </message>
    <message>
        <source>Sync folder</source>
        <translation>同期フォルダー</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Your files, on every device.</source>
        <translation>あなたのファイルを、すべてのデバイスで。</translation>
    </message>
    <message>
        <source>Change, repair or remove [ProductName]</source>
        <translation>[ProductName] の変更、修復、または削除</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>This computer is already connected to this NAS.</source>
        <translation>このコンピューターはすでにこの NAS に接続されています。</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Restricted</source>
        <translation>制限付き</translation>
    </message>
    <message>
        <source>Settings changed</source>
        <translation>設定が変更されました</translation>
    </message>
    <message>
        <source>The shared folder used as the backup destination is not mounted on the server.</source>
        <translation>バックアップ先として使用されている共有フォルダーがサーバー上でマウントされていません。</translation>
    </message>
    <message>
        <source>Tutorial, page 3</source>
        <translation>チュートリアル、3 ページ目</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>ファイルの種類</translation>
    </message>
    <message>
        <source>November</source>
        <translation>11月</translation>
    </message>
    <message>
        <source>Files that change on one computer are updated everywhere.</source>
        <translation>1 台のコンピューターで変更したファイルは、すべての場所で更新されます。</translation>
    </message>
    <message>
        <source>Select the folder to sync.</source>
        <translation>同期するフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>The file was changed in two places at once.</source>
        <translation>ファイルが 2 か所で同時に変更されました。</translation>
    </message>
    <message>
        <source>%1 shared a file with you.</source>
        <translation>%1 さんがあなたとファイルを共有しました。</translation>
    </message>
    <message>
        <source>Automatic setup failed. Please set up the connection yourself.</source>
        <translation>自動セットアップに失敗しました。接続を手動で設定してください。</translation>
    </message>
    <message>
        <source>Manual backup</source>
        <translation>手動バックアップ</translation>
    </message>
    <message>
        <source>Welcome to Vendane Ridod Client. This wizard helps you connect to your server and set up your first sync task.</source>
        <translation>Vendane Ridod Client へようこそ。このウィザードでは、サーバーへの接続と最初の同期タスクの設定を行います。</translation>
    </message>
    <message>
        <source>Select the operation you wish to perform.</source>
        <translation>実行する操作を選択してください。</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>There is no valid folder to sync.</source>
        <translation>同期できる有効なフォルダーがありません。</translation>
    </message>
    <message>
        <source>I &amp;do not accept the terms in the License Agreement</source>
        <translation>使用許諾契約書に同意しません(&amp;D)</translation>
    </message>
    <message>
        <source>The backup will continue the next day.</source>
        <translation>バックアップは翌日に続行されます。</translation>
    </message>
    <message>
        <source>Sync task for the files shared with you</source>
        <translation>あなたと共有されたファイルの同期タスク</translation>
    </message>
    <message>
        <source>%1 shared a document with you.</source>
        <translation>%1 さんがあなたとドキュメントを共有しました。</translation>
    </message>
    <message>
        <source>Please enter a user name.</source>
        <translation>ユーザー名を入力してください。</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>詳細を見る</translation>
    </message>
    <message>
        <source>Sync now</source>
        <translation>今すぐ同期</translation>
    </message>
    <message>
        <source>Back up folders from this computer to the server.</source>
        <translation>このコンピューターのフォルダーをサーバーにバックアップします。</translation>
    </message>
    <message>
        <source>Mentioned you</source>
        <translation>あなたへのメンション</translation>
    </message>
    <message>
        <source>This version of MistHaven is already installed.\nDo you want to reinstall it?</source>
        <translation>このバージョンの MistHaven はすでにインストールされています。\n再インストールしますか？</translation>
    </message>
    <message>
        <source>Close the tutorial</source>
        <translation>チュートリアルを閉じる</translation>
    </message>
    <message>
        <source>Show Vendane Ridod in the file manager's context menu</source>
        <translation>ファイルマネージャーのコンテキストメニューに Vendane Ridod を表示する</translation>
    </message>
    <message>
        <source>Keep the server's version and replace the local file</source>
        <translation>サーバーのバージョンを保持し、ローカルファイルを置き換える</translation>
    </message>
    <message>
        <source>Always keep on this device</source>
        <translation>このデバイスに常に保持</translation>
    </message>
    <message>
        <source>One-way upload</source>
        <translation>一方向アップロード</translation>
    </message>
    <message>
        <source>With On-demand Sync, files appear on this computer but are downloaded only when you open them.</source>
        <translation>オンデマンド同期を使用すると、ファイルはこのコンピューターに表示されますが、開いたときにのみダウンロードされます。</translation>
    </message>
    <message>
        <source>Can view files through the application.</source>
        <translation>アプリケーションでファイルを閲覧できます。</translation>
    </message>
    <message>
        <source>You can only view the files in this folder.</source>
        <translation>このフォルダー内のファイルは閲覧のみ可能です。</translation>
    </message>
    <message>
        <source>Unable to get the sharing information.</source>
        <translation>共有情報を取得できません。</translation>
    </message>
    <message>
        <source>Copy Sharing Link</source>
        <translation>共有リンクをコピー</translation>
    </message>
    <message>
        <source>%1 requested access to a folder.</source>
        <translation>%1 さんがフォルダーへのアクセスをリクエストしました。</translation>
    </message>
    <message>
        <source>Some fields are not valid. Please check them.</source>
        <translation>無効なフィールドがあります。確認してください。</translation>
    </message>
    <message>
        <source>%1 requested access to an office template.</source>
        <translation>%1 さんがオフィステンプレートへのアクセスをリクエストしました。</translation>
    </message>
    <message>
        <source>An SSL error occurred.</source>
        <translation>SSL エラーが発生しました。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>The Setup Wizard is ready to begin the repair of [ProductName]</source>
        <translation>セットアップウィザードは [ProductName] の修復を開始する準備ができました</translation>
    </message>
    <message>
        <source>Unable to load the sync tasks.</source>
        <translation>同期タスクを読み込めません。</translation>
    </message>
    <message>
        <source>Custom range</source>
        <translation>カスタム範囲</translation>
    </message>
    <message>
        <source>Use * and ? as wildcards.</source>
        <translation>ワイルドカードとして * と ? を使用できます。</translation>
    </message>
    <message>
        <source>Unable to update the backup schedule.</source>
        <translation>バックアップスケジュールを更新できません。</translation>
    </message>
    <message>
        <source>The shared folder has reached its quota limit.</source>
        <translation>共有フォルダーがクォータの上限に達しました。</translation>
    </message>
    <message>
        <source>Use black-and-white icons in the system tray.</source>
        <translation>システムトレイで白黒のアイコンを使用します。</translation>
    </message>
    <message>
        <source>Not synced: excluded by the system</source>
        <translation>未同期：システムにより除外</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>All files are up to date.</source>
        <translation>すべてのファイルは最新の状態です。</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this sync task? The files on this computer are kept.</source>
        <translation>この同期タスクを削除してもよろしいですか？このコンピューター上のファイルは保持されます。</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>アップロード</translation>
    </message>
    <message>
        <source>Download changes from Vendane Ridod only</source>
        <translation>Vendane Ridod から変更をダウンロードするのみ</translation>
    </message>
    <message>
        <source>Shared with me</source>
        <translation>自分と共有</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>Please enter a valid date.</source>
        <translation>有効な日付を入力してください。</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>サーバー</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>始める</translation>
    </message>
    <message>
        <source>Previous %1 pages</source>
        <translation>前の %1 ページ</translation>
    </message>
    <message>
        <source>Do you want to back up now?</source>
        <translation>今すぐバックアップしますか？</translation>
    </message>
    <message>
        <source>Sync Log</source>
        <translation>同期ログ</translation>
    </message>
    <message>
        <source>Protected link</source>
        <translation>保護されたリンク</translation>
    </message>
    <message>
        <source>Only you can open this link.</source>
        <translation>このリンクを開けるのはあなただけです。</translation>
    </message>
    <message>
        <source>Online only</source>
        <translation>オンラインのみ</translation>
    </message>
    <message>
        <source>Processing %1 of %2 files...</source>
        <translation>%2 個中 %1 個のファイルを処理しています...</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>パスワード：</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Advanced mode</source>
        <translation>詳細モード</translation>
    </message>
    <message>
        <source>You do not have permission to perform this operation.</source>
        <translation>この操作を実行する権限がありません。</translation>
    </message>
    <message>
        <source>Direct connection</source>
        <translation>直接接続</translation>
    </message>
    <message>
        <source>Connections from your IP address are not allowed.</source>
        <translation>お使いの IP アドレスからの接続は許可されていません。</translation>
    </message>
    <message>
        <source>You can pause and resume syncing at any time.</source>
        <translation>同期はいつでも一時停止および再開できます。</translation>
    </message>
    <message>
        <source>Your quota on the server is full. Free up space before you sync this folder.</source>
        <translation>サーバー上のクォータがいっぱいです。このフォルダーを同期する前に空き容量を確保してください。</translation>
    </message>
    <message>
        <source>Choose backup mode</source>
        <translation>バックアップモードの選択</translation>
    </message>
    <message>
        <source>The folder is not empty. Its files will be merged with the files on the server.</source>
        <translation>フォルダーが空ではありません。フォルダー内のファイルはサーバー上のファイルとマージされます。</translation>
    </message>
    <message>
        <source>Automatic connection failed because of a system error.</source>
        <translation>システムエラーのため自動接続に失敗しました。</translation>
    </message>
    <message>
        <source>Backup schedule</source>
        <translation>バックアップスケジュール</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>ポート：</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>今後このメッセージを表示しない</translation>
    </message>
    <message>
        <source>Launch [ProductName]</source>
        <translation>[ProductName] を起動する</translation>
    </message>
    <message>
        <source>Choose the folders to back up.</source>
        <translation>バックアップするフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>Choose when backups run.</source>
        <translation>バックアップを実行するタイミングを選択してください。</translation>
    </message>
    <message>
        <source>Do you want to stop sharing this item?</source>
        <translation>このアイテムの共有を停止しますか？</translation>
    </message>
    <message>
        <source>When a file has been changed both here and on the server:</source>
        <translation>ファイルがこのコンピューターとサーバーの両方で変更された場合：</translation>
    </message>
    <message>
        <source>This version of Vendane Ridod Client is no longer supported. Please install the latest version.</source>
        <translation>このバージョンの Vendane Ridod Client はサポートが終了しています。最新バージョンをインストールしてください。</translation>
    </message>
    <message>
        <source>You can change these settings at any time in the Vendane Ridod Client settings.</source>
        <translation>これらの設定は、Vendane Ridod Client の設定でいつでも変更できます。</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>アドレス：</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>最新の状態</translation>
    </message>
    <message>
        <source>Unable to enable sharing.</source>
        <translation>共有を有効にできません。</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>共有</translation>
    </message>
    <message>
        <source>The sync direction of this folder is not allowed by the server.</source>
        <translation>このフォルダーの同期方向はサーバーで許可されていません。</translation>
    </message>
    <message>
        <source>Anyone with the link can view and edit.</source>
        <translation>リンクを知っている全員が閲覧と編集を行えます。</translation>
    </message>
    <message>
        <source>Click the Finish button to exit the Setup Wizard.</source>
        <translation>セットアップウィザードを終了するには「完了」ボタンをクリックしてください。</translation>
    </message>
    <message>
        <source>New sync folder</source>
        <translation>新しい同期フォルダー</translation>
    </message>
    <message>
        <source>Export the logs to send them to technical support.</source>
        <translation>ログをエクスポートしてテクニカルサポートに送信します。</translation>
    </message>
    <message>
        <source>No options available</source>
        <translation>オプションなし</translation>
    </message>
    <message>
        <source>Task type</source>
        <translation>タスクの種類</translation>
    </message>
    <message>
        <source>Vendane Ridod now keeps your files in sync.</source>
        <translation>Vendane Ridod でファイルが同期されるようになりました。</translation>
    </message>
    <message>
        <source>The MistHaven server is too old for Vendane Ridod Client. Please update the server.</source>
        <translation>MistHaven サーバーのバージョンが古いため、Vendane Ridod Client では使用できません。サーバーを更新してください。</translation>
    </message>
    <message>
        <source>Expire after</source>
        <translation>有効期間</translation>
    </message>
    <message>
        <source>On-demand Sync could not be enabled.</source>
        <translation>オンデマンド同期を有効にできませんでした。</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>過去 7 日間</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>&amp;Close all</source>
        <translation>すべて閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>Send to</source>
        <translation>送る</translation>
    </message>
    <message>
        <source>Use black-and-white tray icon</source>
        <translation>白黒のトレイアイコンを使用</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>サーバー：</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>切断しています...</translation>
    </message>
    <message>
        <source>Share files and folders with a link, right from the file manager.</source>
        <translation>ファイルマネージャーから直接、ファイルやフォルダーをリンクで共有できます。</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 個のアイテム</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>プロキシ</translation>
    </message>
    <message>
        <source>Initialization failed.</source>
        <translation>初期化に失敗しました。</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>削除(&amp;R)</translation>
    </message>
    <message>
        <source>The sync direction is not supported.</source>
        <translation>この同期方向はサポートされていません。</translation>
    </message>
    <message>
        <source>Remove this permission</source>
        <translation>この権限を削除</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Version not supported</source>
        <translation>サポートされていないバージョン</translation>
    </message>
    <message>
        <source>Sync files</source>
        <translation>ファイルを同期</translation>
    </message>
    <message>
        <source>%1 shared a folder with you.</source>
        <translation>%1 さんがあなたとフォルダーを共有しました。</translation>
    </message>
    <message>
        <source>Repairs errors in the most recent installation by fixing missing and corrupt files, shortcuts, and registry entries.</source>
        <translation>見つからないファイルや破損したファイル、ショートカット、レジストリエントリを修正して、最新のインストールのエラーを修復します。</translation>
    </message>
    <message>
        <source>The local sync folder is missing.</source>
        <translation>ローカル同期フォルダーが見つかりません。</translation>
    </message>
    <message>
        <source>The server's certificate could not be verified.</source>
        <translation>サーバーの証明書を検証できませんでした。</translation>
    </message>
    <message>
        <source>Sync log category</source>
        <translation>同期ログのカテゴリ</translation>
    </message>
    <message>
        <source>times</source>
        <translation>回</translation>
    </message>
    <message>
        <source>Destination folder missing</source>
        <translation>バックアップ先フォルダーなし</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>キーワード</translation>
    </message>
    <message>
        <source>Choose Sync Folder…</source>
        <translation>同期フォルダーを選択…</translation>
    </message>
    <message>
        <source>The server is too old for Vendane Ridod Client. Please update the server.</source>
        <translation>サーバーのバージョンが古いため、Vendane Ridod Client では使用できません。サーバーを更新してください。</translation>
    </message>
    <message>
        <source>Keep a folder on this computer and a folder on the server the same.</source>
        <translation>このコンピューター上のフォルダーとサーバー上のフォルダーを同じ状態に保ちます。</translation>
    </message>
    <message>
        <source>Local destination</source>
        <translation>ローカルの保存先</translation>
    </message>
    <message>
        <source>The server version is not supported. Please update the server.</source>
        <translation>サーバーのバージョンはサポートされていません。サーバーを更新してください。</translation>
    </message>
    <message>
        <source>The link will stop working for everyone who has it.</source>
        <translation>リンクを知っているすべてのユーザーがこのリンクを使用できなくなります。</translation>
    </message>
    <message>
        <source>Share with others</source>
        <translation>他のユーザーと共有</translation>
    </message>
    <message>
        <source>Syncing stopped because of an error.</source>
        <translation>エラーのため同期が停止しました。</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>概要</translation>
    </message>
    <message>
        <source>The destination folder on the server no longer exists.</source>
        <translation>サーバー上のバックアップ先フォルダーは存在しなくなりました。</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>毎日</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Public sharing is disabled on the server.</source>
        <translation>サーバーで公開共有が無効になっています。</translation>
    </message>
    <message>
        <source>Set sync folder</source>
        <translation>同期フォルダーの設定</translation>
    </message>
    <message>
        <source>Choose how to set up syncing.</source>
        <translation>同期の設定方法を選択してください。</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Save space</source>
        <translation>容量を節約</translation>
    </message>
    <message>
        <source>Choose where to keep the synced files on this computer.</source>
        <translation>同期したファイルを保存する、このコンピューター上の場所を選択してください。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Back up %1 times</source>
        <translation>%1 回バックアップ</translation>
    </message>
    <message>
        <source>Sync files shared with me</source>
        <translation>自分と共有されたファイルを同期</translation>
    </message>
    <message>
        <source>Automatic connection is disabled by your administrator.</source>
        <translation>自動接続は管理者によって無効にされています。</translation>
    </message>
    <message>
        <source>Completed the [ProductName] Setup Wizard</source>
        <translation>[ProductName] セットアップウィザードが完了しました</translation>
    </message>
    <message>
        <source>Once a day</source>
        <translation>1 日 1 回</translation>
    </message>
    <message>
        <source>Anyone with the link can view.</source>
        <translation>リンクを知っている全員が閲覧できます。</translation>
    </message>
    <message>
        <source>Security warning</source>
        <translation>セキュリティの警告</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>ダウンロード済み</translation>
    </message>
    <message>
        <source>Files with these names or extensions are not synced.</source>
        <translation>これらの名前または拡張子のファイルは同期されません。</translation>
    </message>
    <message>
        <source>Freed up space</source>
        <translation>空き容量を増やしました</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>ネットワーク</translation>
    </message>
    <message>
        <source>The server's certificate has changed.</source>
        <translation>サーバーの証明書が変更されました。</translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation>フォルダー名</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>The folder being backed up is on a drive that is not mounted.</source>
        <translation>バックアップ中のフォルダーは、マウントされていないドライブ上にあります。</translation>
    </message>
    <message>
        <source>Please enter the verification code from your authenticator app.</source>
        <translation>認証アプリの確認コードを入力してください。</translation>
    </message>
    <message>
        <source>Protect the link with a password</source>
        <translation>リンクをパスワードで保護</translation>
    </message>
    <message>
        <source>Remove [ProductName]</source>
        <translation>[ProductName] の削除</translation>
    </message>
    <message>
        <source>Shared with you</source>
        <translation>あなたと共有</translation>
    </message>
    <message>
        <source>The backup server's certificate could not be verified.</source>
        <translation>バックアップサーバーの証明書を検証できませんでした。</translation>
    </message>
    <message>
        <source>Advanced logging</source>
        <translation>詳細ログ</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>アクセス権限がありません。</translation>
    </message>
    <message>
        <source>Recently changed files</source>
        <translation>最近変更されたファイル</translation>
    </message>
    <message>
        <source>Add a file name</source>
        <translation>ファイル名を追加</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>詳細設定</translation>
    </message>
    <message>
        <source>Browse versions</source>
        <translation>バージョンを参照</translation>
    </message>
    <message>
        <source>The backup is complete.</source>
        <translation>バックアップが完了しました。</translation>
    </message>
    <message>
        <source>The logs are packed into one file that you can send to technical support.</source>
        <translation>ログは 1 つのファイルにまとめられ、テクニカルサポートに送信できます。</translation>
    </message>
    <message>
        <source>Too many failed attempts. Please try again later.</source>
        <translation>失敗した試行回数が多すぎます。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Free up space by keeping files online only; they download again when you open them.</source>
        <translation>ファイルをオンラインのみに保持して空き容量を増やします。ファイルは開いたときに再びダウンロードされます。</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>Read/Write</source>
        <translation>読み取り/書き込み</translation>
    </message>
    <message>
        <source>Open the NAS</source>
        <translation>NAS を開く</translation>
    </message>
    <message>
        <source>Sharing is on</source>
        <translation>共有はオンです</translation>
    </message>
    <message>
        <source>No permission on shared folder</source>
        <translation>共有フォルダーに対する権限がありません</translation>
    </message>
    <message>
        <source>This folder is read-only.</source>
        <translation>このフォルダーは読み取り専用です。</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>完了(&amp;F)</translation>
    </message>
    <message>
        <source>The folder is not empty. Its files will be merged with the files on Vendane Ridod.</source>
        <translation>フォルダーが空ではありません。フォルダー内のファイルは Vendane Ridod 上のファイルとマージされます。</translation>
    </message>
    <message>
        <source>The backup server's certificate has changed.</source>
        <translation>バックアップサーバーの証明書が変更されました。</translation>
    </message>
    <message>
        <source>Do not sync files whose names begin with a dot</source>
        <translation>名前がドットで始まるファイルを同期しない</translation>
    </message>
    <message>
        <source>Sync task</source>
        <translation>同期タスク</translation>
    </message>
    <message>
        <source>Next %1 pages</source>
        <translation>次の %1 ページ</translation>
    </message>
    <message>
        <source>Choose for each file whether it stays on this computer or online only.</source>
        <translation>ファイルごとに、このコンピューターに保持するかオンラインのみにするかを選択できます。</translation>
    </message>
    <message>
        <source>Advanced logging records more detail to help technical support find problems.</source>
        <translation>詳細ログでは、テクニカルサポートが問題を特定しやすいよう、より詳しい情報が記録されます。</translation>
    </message>
    <message>
        <source>The following applications are using files that need to be updated by this setup. Close these applications and then click Retry to continue the installation or Cancel to exit it.</source>
        <translation>次のアプリケーションが、このセットアップで更新する必要のあるファイルを使用しています。これらのアプリケーションを閉じてから「再試行」をクリックしてインストールを続行するか、「キャンセル」をクリックして終了してください。</translation>
    </message>
    <message>
        <source>Updated files</source>
        <translation>更新されたファイル</translation>
    </message>
    <message>
        <source>Setup mode</source>
        <translation>セットアップモード</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Stop Sharing</source>
        <translation>共有を停止</translation>
    </message>
    <message>
        <source>Files larger than this size are not synced.</source>
        <translation>このサイズを超えるファイルは同期されません。</translation>
    </message>
    <message>
        <source>Edit Connection</source>
        <translation>接続を編集</translation>
    </message>
    <message>
        <source>Troubleshooting</source>
        <translation>トラブルシューティング</translation>
    </message>
    <message>
        <source>days</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Start Vendane Ridod Client when I log in</source>
        <translation>ログイン時に Vendane Ridod Client を起動する</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>新しいバージョンが利用可能です</translation>
    </message>
    <message>
        <source>Quota full</source>
        <translation>クォータ超過</translation>
    </message>
    <message>
        <source>%1 requested access to a spreadsheet.</source>
        <translation>%1 さんがスプレッドシートへのアクセスをリクエストしました。</translation>
    </message>
    <message>
        <source>Applying settings...</source>
        <translation>設定を適用しています...</translation>
    </message>
    <message>
        <source>Click Install to begin the installation of Vendane Ridod Client. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>Vendane Ridod Client のインストールを開始するには「インストール」をクリックしてください。インストール設定を確認または変更するには「戻る」をクリックしてください。ウィザードを終了するには「キャンセル」をクリックしてください。</translation>
    </message>
    <message>
        <source>Folders on this computer</source>
        <translation>このコンピューター上のフォルダー</translation>
    </message>
    <message>
        <source>Files in Use</source>
        <translation>使用中のファイル</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>おめでとうございます！</translation>
    </message>
    <message>
        <source>More information</source>
        <translation>詳細情報</translation>
    </message>
    <message>
        <source>Use a secure connection (SSL)</source>
        <translation>安全な接続（SSL）を使用</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>アクセスが拒否されました</translation>
    </message>
    <message>
        <source>Sharing is disabled for your account.</source>
        <translation>お使いのアカウントでは共有が無効になっています。</translation>
    </message>
    <message>
        <source>Checking the password...</source>
        <translation>パスワードを確認しています...</translation>
    </message>
    <message>
        <source>Vendane Ridod</source>
        <translation>Vendane Ridod</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進行状況</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Relay connections are disabled on the server.</source>
        <translation>サーバーでリレー接続が無効になっています。</translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation>タスクを追加</translation>
    </message>
    <message>
        <source>This folder is a mount point and cannot be synced.</source>
        <translation>このフォルダーはマウントポイントであるため、同期できません。</translation>
    </message>
    <message>
        <source>More tutorials</source>
        <translation>その他のチュートリアル</translation>
    </message>
    <message>
        <source>Quick mode</source>
        <translation>クイックモード</translation>
    </message>
    <message>
        <source>Change, repair, or remove installation</source>
        <translation>インストールの変更、修復、または削除</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>名前変更済み</translation>
    </message>
    <message>
        <source>The file could not be downloaded.</source>
        <translation>ファイルをダウンロードできませんでした。</translation>
    </message>
    <message>
        <source>Install [ProductName] on your computer</source>
        <translation>コンピューターに [ProductName] をインストールします</translation>
    </message>
    <message>
        <source>%1 days ago</source>
        <translation>%1 日前</translation>
    </message>
    <message>
        <source>New share</source>
        <translation>新しい共有</translation>
    </message>
    <message>
        <source>Maybe Later</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>Resume Connection</source>
        <translation>接続を再開</translation>
    </message>
    <message>
        <source>Do not delete files on the server when they are deleted on this computer</source>
        <translation>このコンピューターでファイルを削除しても、サーバー上のファイルは削除しない</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>The sync folder could not be found. It may have been moved or deleted.</source>
        <translation>同期フォルダーが見つかりません。移動または削除された可能性があります。</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>たった今</translation>
    </message>
    <message>
        <source>Free Up Space</source>
        <translation>空き容量を増やす</translation>
    </message>
    <message>
        <source>Vendane Ridod Client and the server do not use the same protocol version. Please upgrade them both.</source>
        <translation>Vendane Ridod Client とサーバーのプロトコルバージョンが一致しません。両方をアップグレードしてください。</translation>
    </message>
    <message>
        <source>The new language is used after you restart the client.</source>
        <translation>新しい言語は、クライアントの再起動後に適用されます。</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>完了しました</translation>
    </message>
    <message>
        <source>Search for NAS on the local network</source>
        <translation>ローカルネットワーク上の NAS を検索</translation>
    </message>
    <message>
        <source>You have reached the maximum number of shared items.</source>
        <translation>共有アイテムの最大数に達しました。</translation>
    </message>
    <message>
        <source>Upgrading the client...</source>
        <translation>クライアントをアップグレードしています...</translation>
    </message>
    <message>
        <source>An introduction to Vendane Ridod Client</source>
        <translation>Vendane Ridod Client の紹介</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>閲覧者</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>印刷(&amp;P)</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>This folder is already used by another sync task on this computer.</source>
        <translation>このフォルダーは、このコンピューター上の別の同期タスクですでに使用されています。</translation>
    </message>
    <message>
        <source>Commenter</source>
        <translation>コメント投稿者</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>火曜日</translation>
    </message>
    <message>
        <source>Background tasks</source>
        <translation>バックグラウンドタスク</translation>
    </message>
    <message>
        <source>December</source>
        <translation>12月</translation>
    </message>
    <message>
        <source>Removes [ProductName] from your computer.</source>
        <translation>コンピューターから [ProductName] を削除します。</translation>
    </message>
    <message>
        <source>Next backup:</source>
        <translation>次回のバックアップ：</translation>
    </message>
    <message>
        <source>You have not shared anything yet.</source>
        <translation>まだ何も共有していません。</translation>
    </message>
    <message>
        <source>Choose how the backup task runs.</source>
        <translation>バックアップタスクの実行方法を選択してください。</translation>
    </message>
    <message>
        <source>The backup failed.</source>
        <translation>バックアップに失敗しました。</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>アップグレード</translation>
    </message>
    <message>
        <source>Are you sure you want to unlink this connection?</source>
        <translation>この接続を解除してもよろしいですか？</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>ファイルマネージャーで開く</translation>
    </message>
    <message>
        <source>On-demand Sync is not available for this folder.</source>
        <translation>このフォルダーではオンデマンド同期を使用できません。</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>アカウント</translation>
    </message>
    <message>
        <source>%1 of %2 used</source>
        <translation>%2 中 %1 を使用中</translation>
    </message>
    <message>
        <source>Connecting to Vendane Ridod...</source>
        <translation>Vendane Ridod に接続しています...</translation>
    </message>
    <message>
        <source>Last backup:</source>
        <translation>前回のバックアップ：</translation>
    </message>
    <message>
        <source>Connect to your NAS</source>
        <translation>NAS に接続</translation>
    </message>
    <message>
        <source>Vendane Ridod Client</source>
        <translation>Vendane Ridod Client</translation>
    </message>
    <message>
        <source>Keep files online and download them only when you need them.</source>
        <translation>ファイルをオンラインに保持し、必要なときにだけダウンロードします。</translation>
    </message>
    <message>
        <source>Unable to connect to the server. Check the address and your network connection.</source>
        <translation>サーバーに接続できません。アドレスとネットワーク接続を確認してください。</translation>
    </message>
    <message>
        <source>Temporary file, not backed up</source>
        <translation>一時ファイル（バックアップ対象外）</translation>
    </message>
    <message>
        <source>Your sync task is ready.</source>
        <translation>同期タスクの準備ができました。</translation>
    </message>
    <message>
        <source>A link to this item cannot be shared.</source>
        <translation>このアイテムのリンクは共有できません。</translation>
    </message>
    <message>
        <source>The verification code is not valid.</source>
        <translation>確認コードが無効です。</translation>
    </message>
    <message>
        <source>How do you want to finish?</source>
        <translation>どのように完了しますか？</translation>
    </message>
    <message>
        <source>Keep files on the server when they are removed from this computer</source>
        <translation>このコンピューターから削除されたファイルをサーバー上に保持する</translation>
    </message>
    <message>
        <source>The proxy server requires a password</source>
        <translation>プロキシサーバーでパスワードが必要</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>平日</translation>
    </message>
    <message>
        <source>This folder is already the destination of a Vendane Ridod backup task.</source>
        <translation>このフォルダーはすでに Vendane Ridod バックアップタスクのバックアップ先になっています。</translation>
    </message>
    <message>
        <source>Double-click the icon to open the sync folder.</source>
        <translation>アイコンをダブルクリックすると同期フォルダーが開きます。</translation>
    </message>
    <message>
        <source>%1 requested access to a presentation.</source>
        <translation>%1 さんがプレゼンテーションへのアクセスをリクエストしました。</translation>
    </message>
    <message>
        <source>You only have read permission on this folder. Choose another one.</source>
        <translation>このフォルダーには読み取り権限しかありません。別のフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>The download failed. Please check your network connection and try again.</source>
        <translation>ダウンロードに失敗しました。ネットワーク接続を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Detecting the connection mode...</source>
        <translation>接続モードを検出しています...</translation>
    </message>
    <message>
        <source>Vendane Ridod Client is ready to use.</source>
        <translation>Vendane Ridod Client を使用する準備ができました。</translation>
    </message>
    <message>
        <source>Can view and edit files through the application.</source>
        <translation>アプリケーションでファイルを閲覧および編集できます。</translation>
    </message>
    <message>
        <source>Available on this device</source>
        <translation>このデバイスで利用可能</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>水曜日</translation>
    </message>
    <message>
        <source>Connected server</source>
        <translation>接続中のサーバー</translation>
    </message>
    <message>
        <source>Backup not allowed</source>
        <translation>バックアップは許可されていません</translation>
    </message>
    <message>
        <source>The server's certificate is not valid.</source>
        <translation>サーバーの証明書が無効です。</translation>
    </message>
    <message>
        <source>The computer will shut down when the backup is done. Continue?</source>
        <translation>バックアップ完了後にコンピューターがシャットダウンされます。続行しますか？</translation>
    </message>
    <message>
        <source>You do not have permission to back up to this destination.</source>
        <translation>このバックアップ先にバックアップする権限がありません。</translation>
    </message>
    <message>
        <source>The NAS has changed</source>
        <translation>NAS が変更されました</translation>
    </message>
    <message>
        <source>Vendane Ridod Client has encountered an error.</source>
        <translation>Vendane Ridod Client でエラーが発生しました。</translation>
    </message>
    <message>
        <source>Open Sync Folder</source>
        <translation>同期フォルダーを開く</translation>
    </message>
    <message>
        <source>You are not allowed to use this service. Contact your administrator.</source>
        <translation>このサービスを使用する権限がありません。管理者に問い合わせてください。</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>The connected NAS has changed.</source>
        <translation>接続先の NAS が変更されました。</translation>
    </message>
    <message>
        <source>Choose another folder, or remove the other task first.</source>
        <translation>別のフォルダーを選択するか、先にもう一方のタスクを削除してください。</translation>
    </message>
    <message>
        <source>Advanced Setup</source>
        <translation>詳細セットアップ</translation>
    </message>
    <message>
        <source>The setup key is not valid.</source>
        <translation>セットアップキーが無効です。</translation>
    </message>
    <message>
        <source>To</source>
        <translation>終了日</translation>
    </message>
    <message>
        <source>User</source>
        <translation>ユーザー</translation>
    </message>
    <message>
        <source>The shared folder's quota is full.</source>
        <translation>共有フォルダーのクォータがいっぱいです。</translation>
    </message>
    <message>
        <source>Secure connection</source>
        <translation>安全な接続</translation>
    </message>
    <message>
        <source>Your client version is too old for this backup server. Please upgrade the client.</source>
        <translation>お使いのクライアントのバージョンはこのバックアップサーバーには古すぎます。クライアントをアップグレードしてください。</translation>
    </message>
    <message>
        <source>Back up the folders on this computer to keep them safe on the server.</source>
        <translation>このコンピューター上のフォルダーをバックアップして、サーバー上で安全に保管します。</translation>
    </message>
    <message>
        <source>Create a MistHaven folder in your home folder</source>
        <translation>ホームフォルダーに MistHaven フォルダーを作成する</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>今</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>昨日</translation>
    </message>
    <message>
        <source>Repair [ProductName]</source>
        <translation>[ProductName] の修復</translation>
    </message>
    <message>
        <source>Files that others share with you can be synced to this computer too.</source>
        <translation>他のユーザーがあなたと共有したファイルも、このコンピューターに同期できます。</translation>
    </message>
    <message>
        <source>Files larger than %1 MB cannot be uploaded to this server.</source>
        <translation>%1 MB を超えるファイルはこのサーバーにアップロードできません。</translation>
    </message>
    <message>
        <source>The server's certificate has changed. Do you trust the new certificate?</source>
        <translation>サーバーの証明書が変更されました。新しい証明書を信頼しますか？</translation>
    </message>
    <message>
        <source>File names and extensions</source>
        <translation>ファイル名と拡張子</translation>
    </message>
    <message>
        <source>The Vendane Ridod setup key is not valid.</source>
        <translation>Vendane Ridod セットアップキーが無効です。</translation>
    </message>
    <message>
        <source>Folders on the server</source>
        <translation>サーバー上のフォルダー</translation>
    </message>
    <message>
        <source>:</source>
        <translation>：</translation>
    </message>
    <message>
        <source>The client could not be upgraded.</source>
        <translation>クライアントをアップグレードできませんでした。</translation>
    </message>
    <message>
        <source>Recently changed</source>
        <translation>最近の変更</translation>
    </message>
    <message>
        <source>Shared folder not mounted</source>
        <translation>共有フォルダー未マウント</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>前月</translation>
    </message>
    <message>
        <source>A database error occurred.</source>
        <translation>データベースエラーが発生しました。</translation>
    </message>
    <message>
        <source>This version of Vendane Ridod Client is already installed.\nDo you want to reinstall it?</source>
        <translation>このバージョンの Vendane Ridod Client はすでにインストールされています。\n再インストールしますか？</translation>
    </message>
    <message>
        <source>Please read the following license agreement carefully.</source>
        <translation>次の使用許諾契約書をよくお読みください。</translation>
    </message>
    <message>
        <source>Your changes have not been saved. Leave anyway?</source>
        <translation>変更は保存されていません。このまま終了しますか？</translation>
    </message>
    <message>
        <source>Local network</source>
        <translation>ローカルネットワーク</translation>
    </message>
    <message>
        <source>Date range</source>
        <translation>期間</translation>
    </message>
    <message>
        <source>replied to your comment on</source>
        <translation>さんが次のアイテムに関するあなたのコメントに返信しました：</translation>
    </message>
    <message>
        <source>The server does not support this client version.</source>
        <translation>サーバーはこのクライアントのバージョンをサポートしていません。</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>読み込んでいます...</translation>
    </message>
    <message>
        <source>Click Remove to remove [ProductName] from your computer. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>コンピューターから [ProductName] を削除するには「削除」をクリックしてください。インストール設定を確認または変更するには「戻る」をクリックしてください。ウィザードを終了するには「キャンセル」をクリックしてください。</translation>
    </message>
    <message>
        <source>Your computer is now paired with Vendane Ridod. Click Finish to start syncing.</source>
        <translation>コンピューターと Vendane Ridod のペアリングが完了しました。「完了」をクリックすると同期が開始されます。</translation>
    </message>
    <message>
        <source>Allow downloads</source>
        <translation>ダウンロードを許可</translation>
    </message>
    <message>
        <source>%1 replied to your comment.</source>
        <translation>%1 さんがあなたのコメントに返信しました。</translation>
    </message>
    <message>
        <source>There is not enough free space on this computer for this folder.</source>
        <translation>このコンピューターには、このフォルダーに必要な空き容量がありません。</translation>
    </message>
    <message>
        <source>commented on</source>
        <translation>さんが次のアイテムにコメントしました：</translation>
    </message>
    <message>
        <source>Enter the address of the backup server and your account.</source>
        <translation>バックアップサーバーのアドレスとアカウントを入力してください。</translation>
    </message>
    <message>
        <source>The server does not report a storage quota.</source>
        <translation>サーバーからストレージクォータが報告されていません。</translation>
    </message>
    <message>
        <source>Server folder</source>
        <translation>サーバーフォルダー</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>作成日時</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Processing %1 files...</source>
        <translation>%1 個のファイルを処理しています...</translation>
    </message>
    <message>
        <source>You can change these settings at any time in the client settings.</source>
        <translation>これらの設定は、クライアントの設定でいつでも変更できます。</translation>
    </message>
    <message>
        <source>%1 requested access to a file.</source>
        <translation>%1 さんがファイルへのアクセスをリクエストしました。</translation>
    </message>
    <message>
        <source>months</source>
        <translation>か月</translation>
    </message>
    <message>
        <source>Local sync folder</source>
        <translation>ローカル同期フォルダー</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>最後のページ</translation>
    </message>
    <message>
        <source>Vendane Ridod is waiting for the network to come back...</source>
        <translation>Vendane Ridod はネットワークの復旧を待機しています...</translation>
    </message>
    <message>
        <source>Save space with On-demand Sync</source>
        <translation>オンデマンド同期で容量を節約</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>わかりました</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>日曜日</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>ディスク容量不足</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Keep a folder on this computer in sync with a folder on the server, in both directions.</source>
        <translation>このコンピューター上のフォルダーとサーバー上のフォルダーを双方向で同期します。</translation>
    </message>
    <message>
        <source>Choose the server folder, the local folder and the sync options yourself.</source>
        <translation>サーバーフォルダー、ローカルフォルダー、同期オプションを自分で選択します。</translation>
    </message>
    <message>
        <source>Read-only folder</source>
        <translation>読み取り専用フォルダー</translation>
    </message>
    <message>
        <source>New sync task</source>
        <translation>新しい同期タスク</translation>
    </message>
    <message>
        <source>Syncing %1 files</source>
        <translation>%1 個のファイルを同期中</translation>
    </message>
    <message>
        <source>Don't have a Vendane Ridod Server yet? &lt;a href="%1"&gt;Learn more&lt;/a&gt; on our website.</source>
        <translation>Vendane Ridod Server をお持ちでない場合は、Web サイトで&lt;a href="%1"&gt;詳細をご覧ください&lt;/a&gt;。</translation>
    </message>
    <message>
        <source>Open the settings at any time from the icon in the system tray.</source>
        <translation>システムトレイのアイコンから、いつでも設定を開くことができます。</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>プライバシー</translation>
    </message>
    <message>
        <source>Try syncing now</source>
        <translation>今すぐ同期を試す</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Files that others share with you are synced into the "Shared with me" folder.</source>
        <translation>他のユーザーがあなたと共有したファイルは、「自分と共有」フォルダーに同期されます。</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>New NAS</source>
        <translation>新しい NAS</translation>
    </message>
    <message>
        <source>Invite people</source>
        <translation>ユーザーを招待</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>システムのデフォルト</translation>
    </message>
    <message>
        <source>The sync folder is on a drive that is not mounted.</source>
        <translation>同期フォルダーがマウントされていないドライブ上にあります。</translation>
    </message>
    <message>
        <source>Some selected folders no longer exist and will be skipped.</source>
        <translation>選択したフォルダーの一部が存在しないため、スキップされます。</translation>
    </message>
    <message>
        <source>Processing 1 file...</source>
        <translation>1 個のファイルを処理しています...</translation>
    </message>
    <message>
        <source>Filter settings</source>
        <translation>フィルター設定</translation>
    </message>
    <message>
        <source>Settings window</source>
        <translation>設定ウィンドウ</translation>
    </message>
    <message>
        <source>One-way download</source>
        <translation>一方向ダウンロード</translation>
    </message>
    <message>
        <source>Open in the web portal</source>
        <translation>Web ポータルで開く</translation>
    </message>
    <message>
        <source>Resume syncing this folder</source>
        <translation>このフォルダーの同期を再開</translation>
    </message>
    <message>
        <source>Vendane Ridod tutorial, page 1</source>
        <translation>Vendane Ridod チュートリアル、1 ページ目</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>準備しています...</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Keep the most recently modified version</source>
        <translation>最後に変更されたバージョンを保持する</translation>
    </message>
    <message>
        <source>Sign-in failed</source>
        <translation>サインインに失敗しました</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>ストレージ</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Some items have reached their limit.</source>
        <translation>一部のアイテムが上限に達しました。</translation>
    </message>
    <message>
        <source>Click Install to install the sync and backup features. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>同期機能とバックアップ機能をインストールするには「インストール」をクリックしてください。インストール設定を確認または変更するには「戻る」をクリックしてください。ウィザードを終了するには「キャンセル」をクリックしてください。</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>フォルダーの選択</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>バックアップ</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>[ProductName] setup was interrupted. Your system has not been modified. To install this program at a later time, please run the installation again.</source>
        <translation>[ProductName] のセットアップが中断されました。システムは変更されていません。後でこのプログラムをインストールするには、インストールをもう一度実行してください。</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>更新しています...</translation>
    </message>
    <message>
        <source>This folder belongs to another user on the server.</source>
        <translation>このフォルダーはサーバー上の別のユーザーに属しています。</translation>
    </message>
    <message>
        <source>Require a password</source>
        <translation>パスワードを要求</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>木曜日</translation>
    </message>
    <message>
        <source>Shut down the computer when the backup is done</source>
        <translation>バックアップ完了後にコンピューターをシャットダウンする</translation>
    </message>
    <message>
        <source>Last run:</source>
        <translation>前回の実行：</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>共有</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>はい(&amp;Y)</translation>
    </message>
    <message>
        <source>The versions of this file could not be listed.</source>
        <translation>このファイルのバージョンを一覧表示できませんでした。</translation>
    </message>
    <message>
        <source>Advanced sharing</source>
        <translation>詳細な共有</translation>
    </message>
    <message>
        <source>A newer version of MistHaven is installed.\nPlease remove it before you install Vendane Ridod Client.</source>
        <translation>新しいバージョンの MistHaven がインストールされています。\nVendane Ridod Client をインストールする前に削除してください。</translation>
    </message>
    <message>
        <source>Save space on this computer: turn on On-demand Sync.</source>
        <translation>オンデマンド同期をオンにして、このコンピューターの容量を節約しましょう。</translation>
    </message>
    <message>
        <source>Repair the installation</source>
        <translation>インストールを修復</translation>
    </message>
    <message>
        <source>Operating system information</source>
        <translation>オペレーティングシステム情報</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>フォルダーが存在しません。</translation>
    </message>
    <message>
        <source>Create a new sync task</source>
        <translation>新しい同期タスクを作成</translation>
    </message>
    <message>
        <source>Status information</source>
        <translation>状態情報</translation>
    </message>
    <message>
        <source>Stop sharing this item? Everyone with the link will lose access.</source>
        <translation>このアイテムの共有を停止しますか？リンクを知っているすべてのユーザーがアクセスできなくなります。</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>金曜日</translation>
    </message>
    <message>
        <source>Start automatically when I log in</source>
        <translation>ログイン時に自動的に起動する</translation>
    </message>
    <message>
        <source>If the computer was off at the scheduled time, the backup runs when it starts again.</source>
        <translation>スケジュールされた時刻にコンピューターの電源がオフだった場合、次回の起動時にバックアップが実行されます。</translation>
    </message>
    <message>
        <source>Please read the following license agreement carefully</source>
        <translation>次の使用許諾契約書をよくお読みください</translation>
    </message>
    <message>
        <source>%1 requested access to the template %2.</source>
        <translation>%1 さんがテンプレート「%2」へのアクセスをリクエストしました。</translation>
    </message>
    <message>
        <source>No folder selected.</source>
        <translation>フォルダーが選択されていません。</translation>
    </message>
    <message>
        <source>Use Zelnix relay</source>
        <translation>Zelnix リレーを使用</translation>
    </message>
    <message>
        <source>June</source>
        <translation>6月</translation>
    </message>
    <message>
        <source>Show the tutorial at start-up</source>
        <translation>起動時にチュートリアルを表示する</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>The time is not valid.</source>
        <translation>時刻が無効です。</translation>
    </message>
    <message>
        <source>Sharing is disabled. Contact your administrator.</source>
        <translation>共有は無効になっています。管理者に問い合わせてください。</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>削除済み</translation>
    </message>
    <message>
        <source>Right-click a file to share it with a link.</source>
        <translation>ファイルを右クリックすると、リンクで共有できます。</translation>
    </message>
    <message>
        <source>Home folder</source>
        <translation>ホームフォルダー</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Organizer</source>
        <translation>オーガナイザー</translation>
    </message>
    <message>
        <source>Sync the files that others share with you.</source>
        <translation>他のユーザーがあなたと共有したファイルを同期します。</translation>
    </message>
    <message>
        <source>Welcome, %1!</source>
        <translation>%1 さん、ようこそ！</translation>
    </message>
    <message>
        <source>A newer version of MistHaven is already installed.</source>
        <translation>新しいバージョンの MistHaven がすでにインストールされています。</translation>
    </message>
    <message>
        <source>The source folder on this computer no longer exists.</source>
        <translation>このコンピューター上のバックアップ元フォルダーは存在しなくなりました。</translation>
    </message>
    <message>
        <source>Folder not empty</source>
        <translation>空でないフォルダー</translation>
    </message>
    <message>
        <source>A newer version of Vendane Ridod Client is already installed.</source>
        <translation>新しいバージョンの Vendane Ridod Client がすでにインストールされています。</translation>
    </message>
    <message>
        <source>Task Settings</source>
        <translation>タスクの設定</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同期</translation>
    </message>
    <message>
        <source>Sign-in to the backup server failed.</source>
        <translation>バックアップサーバーへのサインインに失敗しました。</translation>
    </message>
    <message>
        <source>Connection mode</source>
        <translation>接続モード</translation>
    </message>
    <message>
        <source>The download was stopped.</source>
        <translation>ダウンロードが中止されました。</translation>
    </message>
    <message>
        <source>An introduction to the client</source>
        <translation>クライアントの紹介</translation>
    </message>
    <message>
        <source>Change the installation</source>
        <translation>インストールを変更</translation>
    </message>
    <message>
        <source>Renamed on this computer</source>
        <translation>このコンピューター上で名前を変更</translation>
    </message>
    <message>
        <source>May</source>
        <translation>5月</translation>
    </message>
    <message>
        <source>Backup mode</source>
        <translation>バックアップモード</translation>
    </message>
    <message>
        <source>Privacy Statement</source>
        <translation>プライバシーに関する声明</translation>
    </message>
    <message>
        <source>The quota of the destination shared folder is full.</source>
        <translation>バックアップ先の共有フォルダーのクォータがいっぱいです。</translation>
    </message>
    <message>
        <source>File names:</source>
        <translation>ファイル名：</translation>
    </message>
    <message>
        <source>The user name or password is incorrect.</source>
        <translation>ユーザー名またはパスワードが正しくありません。</translation>
    </message>
    <message>
        <source>Create a new folder for syncing.</source>
        <translation>同期用の新しいフォルダーを作成します。</translation>
    </message>
    <message>
        <source>You are offline.</source>
        <translation>オフラインです。</translation>
    </message>
    <message>
        <source>Your Vendane Ridod Client is too old for this backup server. Please upgrade it.</source>
        <translation>お使いの Vendane Ridod Client はこのバックアップサーバーには古すぎます。アップグレードしてください。</translation>
    </message>
    <message>
        <source>Backup Tasks</source>
        <translation>バックアップタスク</translation>
    </message>
    <message>
        <source>Stay up to date</source>
        <translation>常に最新の状態に</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>セットアップ</translation>
    </message>
    <message>
        <source>Sync Tasks</source>
        <translation>同期タスク</translation>
    </message>
    <message>
        <source>Please select at least one folder to back up.</source>
        <translation>バックアップするフォルダーを 1 つ以上選択してください。</translation>
    </message>
    <message>
        <source>%1 hours ago</source>
        <translation>%1 時間前</translation>
    </message>
    <message>
        <source>Unable to connect to the server.</source>
        <translation>サーバーに接続できません。</translation>
    </message>
    <message>
        <source>This client version is not supported by the server. Please upgrade to the latest version.</source>
        <translation>このクライアントのバージョンはサーバーでサポートされていません。最新バージョンにアップグレードしてください。</translation>
    </message>
    <message>
        <source>Upgrading...</source>
        <translation>アップグレードしています...</translation>
    </message>
    <message>
        <source>Don't have a server yet? &lt;a href="%1"&gt;Learn more&lt;/a&gt; on our website.</source>
        <translation>サーバーをお持ちでない場合は、Web サイトで&lt;a href="%1"&gt;詳細をご覧ください&lt;/a&gt;。</translation>
    </message>
    <message>
        <source>Client logs</source>
        <translation>クライアントログ</translation>
    </message>
    <message>
        <source>Unable to connect to the NAS.</source>
        <translation>NAS に接続できません。</translation>
    </message>
    <message>
        <source>Remove Task</source>
        <translation>タスクを削除</translation>
    </message>
    <message>
        <source>The user home service is disabled on the server, so the backup cannot run.</source>
        <translation>サーバーでユーザーホームサービスが無効になっているため、バックアップを実行できません。</translation>
    </message>
    <message>
        <source>Keep your files in sync between this computer and the server.</source>
        <translation>このコンピューターとサーバーの間でファイルを同期します。</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>頻度：</translation>
    </message>
    <message>
        <source>Computer name</source>
        <translation>コンピューター名</translation>
    </message>
    <message>
        <source>The disk on this computer is full.</source>
        <translation>このコンピューターのディスクがいっぱいです。</translation>
    </message>
    <message>
        <source>No sync records yet.</source>
        <translation>同期の記録はまだありません。</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Ready to Install [ProductName]</source>
        <translation>[ProductName] のインストール準備完了</translation>
    </message>
    <message>
        <source>Notifications tab</source>
        <translation>通知タブ</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>マージ</translation>
    </message>
    <message>
        <source>File sharing is not available through the Zelnix relay.</source>
        <translation>Zelnix リレー経由ではファイル共有を使用できません。</translation>
    </message>
    <message>
        <source>Click Install to begin the installation. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>インストールを開始するには「インストール」をクリックしてください。インストール設定を確認または変更するには「戻る」をクリックしてください。ウィザードを終了するには「キャンセル」をクリックしてください。</translation>
    </message>
    <message>
        <source>Last finished:</source>
        <translation>前回の完了：</translation>
    </message>
    <message>
        <source>Pause Connection</source>
        <translation>接続を一時停止</translation>
    </message>
    <message>
        <source>Unlink Connection</source>
        <translation>接続を解除</translation>
    </message>
    <message>
        <source>Copy the sharing link</source>
        <translation>共有リンクをコピー</translation>
    </message>
    <message>
        <source>Create Backup Task</source>
        <translation>バックアップタスクの作成</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Connection list</source>
        <translation>接続の一覧</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>変更</translation>
    </message>
    <message>
        <source>You do not have permission to access this folder.</source>
        <translation>このフォルダーにアクセスする権限がありません。</translation>
    </message>
    <message>
        <source>Your changes have not been saved. Apply them now?</source>
        <translation>変更は保存されていません。今すぐ適用しますか？</translation>
    </message>
    <message>
        <source>Set up proxy manually</source>
        <translation>プロキシを手動で設定</translation>
    </message>
    <message>
        <source>Source folder not mounted</source>
        <translation>バックアップ元フォルダー未マウント</translation>
    </message>
    <message>
        <source>Folder link</source>
        <translation>フォルダーのリンク</translation>
    </message>
    <message>
        <source>Unable to stop sharing this item.</source>
        <translation>このアイテムの共有を停止できません。</translation>
    </message>
    <message>
        <source>August</source>
        <translation>8月</translation>
    </message>
    <message>
        <source>Do Not Sync These Folders</source>
        <translation>これらのフォルダーを同期しない</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>復元</translation>
    </message>
    <message>
        <source>Download only</source>
        <translation>ダウンロードのみ</translation>
    </message>
    <message>
        <source>Run on:</source>
        <translation>実行日：</translation>
    </message>
    <message>
        <source>Create a "Shared with me" folder</source>
        <translation>「自分と共有」フォルダーを作成する</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Real-time backup</source>
        <translation>リアルタイムバックアップ</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>アクション</translation>
    </message>
    <message>
        <source>Sync, share and back up your files.</source>
        <translation>ファイルを同期、共有、バックアップします。</translation>
    </message>
    <message>
        <source>Folder already in use</source>
        <translation>フォルダーは使用中です</translation>
    </message>
    <message>
        <source>January</source>
        <translation>1月</translation>
    </message>
    <message>
        <source>Last upload: %1</source>
        <translation>前回のアップロード：%1</translation>
    </message>
    <message>
        <source>Files are ready</source>
        <translation>ファイルの準備ができました</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>日時</translation>
    </message>
    <message>
        <source>IP address details</source>
        <translation>IP アドレスの詳細</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>編集者</translation>
    </message>
    <message>
        <source>%1 minutes ago</source>
        <translation>%1 分前</translation>
    </message>
    <message>
        <source>%1 shared a spreadsheet with you.</source>
        <translation>%1 さんがあなたとスプレッドシートを共有しました。</translation>
    </message>
    <message>
        <source>A network error occurred while checking this folder.</source>
        <translation>このフォルダーの確認中にネットワークエラーが発生しました。</translation>
    </message>
    <message>
        <source>The server's certificate has changed, so this folder cannot be checked.</source>
        <translation>サーバーの証明書が変更されたため、このフォルダーを確認できません。</translation>
    </message>
    <message>
        <source>Tutorial, page 1</source>
        <translation>チュートリアル、1 ページ目</translation>
    </message>
    <message>
        <source>Advanced logging is on. Turn it off when the problem is solved.</source>
        <translation>詳細ログがオンになっています。問題が解決したらオフにしてください。</translation>
    </message>
    <message>
        <source>Download changes from the Vendane Ridod Server only</source>
        <translation>Vendane Ridod Server から変更をダウンロードするのみ</translation>
    </message>
    <message>
        <source>An unexpected error occurred. Please restart the client.</source>
        <translation>予期しないエラーが発生しました。クライアントを再起動してください。</translation>
    </message>
    <message>
        <source>Made online-only</source>
        <translation>オンラインのみに変更</translation>
    </message>
    <message>
        <source>Users and groups</source>
        <translation>ユーザーとグループ</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>いいえ(&amp;N)</translation>
    </message>
    <message>
        <source>Apply and Copy Link</source>
        <translation>適用してリンクをコピー</translation>
    </message>
    <message>
        <source>Custom days</source>
        <translation>曜日を指定</translation>
    </message>
    <message>
        <source>Remove the installation</source>
        <translation>インストールを削除</translation>
    </message>
    <message>
        <source>Keep a folder on this computer in sync with the server.</source>
        <translation>このコンピューター上のフォルダーをサーバーと同期します。</translation>
    </message>
    <message>
        <source>This folder cannot be used for syncing.</source>
        <translation>このフォルダーは同期に使用できません。</translation>
    </message>
    <message>
        <source>October</source>
        <translation>10月</translation>
    </message>
    <message>
        <source>No permission</source>
        <translation>権限がありません</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>再接続</translation>
    </message>
    <message>
        <source>A network error occurred.</source>
        <translation>ネットワークエラーが発生しました。</translation>
    </message>
    <message>
        <source>Unlink</source>
        <translation>接続解除</translation>
    </message>
    <message>
        <source>Connected successfully.</source>
        <translation>接続しました。</translation>
    </message>
    <message>
        <source>Choose the source folders</source>
        <translation>バックアップ元フォルダーを選択</translation>
    </message>
    <message>
        <source>Choose Files to Sync</source>
        <translation>同期するファイルを選択</translation>
    </message>
    <message>
        <source>Unlinking...</source>
        <translation>接続を解除しています...</translation>
    </message>
    <message>
        <source>Extensions:</source>
        <translation>拡張子：</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>同期中</translation>
    </message>
    <message>
        <source>The connection to the server was lost.</source>
        <translation>サーバーとの接続が切断されました。</translation>
    </message>
    <message>
        <source>Only the people you choose can open this link.</source>
        <translation>このリンクを開けるのは、選択したユーザーのみです。</translation>
    </message>
    <message>
        <source>Files that match these rules are not backed up.</source>
        <translation>これらのルールに一致するファイルはバックアップされません。</translation>
    </message>
    <message>
        <source>%1 is initializing...</source>
        <translation>%1 を初期化しています...</translation>
    </message>
    <message>
        <source>You can only view the files in this Vendane Ridod folder.</source>
        <translation>この Vendane Ridod フォルダー内のファイルは閲覧のみ可能です。</translation>
    </message>
    <message>
        <source>Currently syncing</source>
        <translation>現在同期中</translation>
    </message>
    <message>
        <source>The restore filter is not valid.</source>
        <translation>復元フィルターが無効です。</translation>
    </message>
    <message>
        <source>Connect to NAS</source>
        <translation>NAS に接続</translation>
    </message>
    <message>
        <source>Merge the folder's contents with the files on the server?</source>
        <translation>フォルダーの内容をサーバー上のファイルとマージしますか？</translation>
    </message>
    <message>
        <source>&amp;Do not close applications. (A reboot will be required.)</source>
        <translation>アプリケーションを閉じない(&amp;D)（再起動が必要になります）</translation>
    </message>
    <message>
        <source>You have reached your personal quota limit.</source>
        <translation>個人のクォータの上限に達しました。</translation>
    </message>
    <message>
        <source>Start Now</source>
        <translation>今すぐ開始</translation>
    </message>
    <message>
        <source>This folder is already used by a backup task.</source>
        <translation>このフォルダーはすでにバックアップタスクで使用されています。</translation>
    </message>
    <message>
        <source>Loading folders...</source>
        <translation>フォルダーを読み込んでいます...</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>フィルター：</translation>
    </message>
    <message>
        <source>Please wait while the Setup Wizard installs [ProductName].</source>
        <translation>セットアップウィザードが [ProductName] をインストールしています。しばらくお待ちください。</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>フォルダーを変更</translation>
    </message>
    <message>
        <source>Installing [ProductName]</source>
        <translation>[ProductName] をインストール中</translation>
    </message>
    <message>
        <source>Two-step verification is required for your account. Turn it on in the web portal first.</source>
        <translation>お使いのアカウントには 2 段階認証が必要です。先に Web ポータルで有効にしてください。</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this link?</source>
        <translation>このリンクを削除してもよろしいですか？</translation>
    </message>
    <message>
        <source>Back up only when you click Back Up Now.</source>
        <translation>「今すぐバックアップ」をクリックしたときのみバックアップします。</translation>
    </message>
    <message>
        <source>The server folder is not mounted.</source>
        <translation>サーバーフォルダーがマウントされていません。</translation>
    </message>
    <message>
        <source>Continue Anyway</source>
        <translation>このまま続行</translation>
    </message>
    <message>
        <source>Export Logs</source>
        <translation>ログのエクスポート</translation>
    </message>
    <message>
        <source>Start syncing</source>
        <translation>同期を開始</translation>
    </message>
    <message>
        <source>Your user information is not available.</source>
        <translation>ユーザー情報を取得できません。</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>土曜日</translation>
    </message>
    <message>
        <source>has been shared.</source>
        <translation>が共有されました。</translation>
    </message>
    <message>
        <source>Enable On-demand Sync</source>
        <translation>オンデマンド同期を有効にする</translation>
    </message>
    <message>
        <source>Vendane Ridod Drive</source>
        <translation>Vendane Ridod Drive</translation>
    </message>
    <message>
        <source>Merge mode</source>
        <translation>マージモード</translation>
    </message>
    <message>
        <source>Excluded Files</source>
        <translation>除外ファイル</translation>
    </message>
    <message>
        <source>Open Vendane Ridod Client</source>
        <translation>Vendane Ridod Client を開く</translation>
    </message>
    <message>
        <source>The Vendane Ridod backup server version is not supported.</source>
        <translation>Vendane Ridod バックアップサーバーのバージョンはサポートされていません。</translation>
    </message>
    <message>
        <source>The version information is missing.</source>
        <translation>バージョン情報がありません。</translation>
    </message>
    <message>
        <source>Protect the link</source>
        <translation>リンクを保護</translation>
    </message>
    <message>
        <source>April</source>
        <translation>4月</translation>
    </message>
    <message>
        <source>Start Vendane Ridod Client automatically when I log in</source>
        <translation>ログイン時に Vendane Ridod Client を自動的に起動する</translation>
    </message>
    <message>
        <source>Locked file</source>
        <translation>ロックされたファイル</translation>
    </message>
    <message>
        <source>Almost done. Preparing the files on this computer.</source>
        <translation>まもなく完了します。このコンピューター上のファイルを準備しています。</translation>
    </message>
    <message>
        <source>This folder is inside a folder that another sync task already uses.</source>
        <translation>このフォルダーは、別の同期タスクですでに使用されているフォルダーの中にあります。</translation>
    </message>
    <message>
        <source>Back up at the times you choose.</source>
        <translation>選択した時刻にバックアップします。</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Your Vendane Ridod Client is too old for this server. Please upgrade it.</source>
        <translation>お使いの Vendane Ridod Client はこのサーバーには古すぎます。アップグレードしてください。</translation>
    </message>
    <message>
        <source>Temporary file, not synced</source>
        <translation>一時ファイル（同期対象外）</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>すべてのイベント</translation>
    </message>
    <message>
        <source>This client version is no longer supported. Please install the latest version.</source>
        <translation>このクライアントのバージョンはサポートが終了しています。最新バージョンをインストールしてください。</translation>
    </message>
    <message>
        <source>March</source>
        <translation>3月</translation>
    </message>
    <message>
        <source>Please enter a port number from 1 to 65535.</source>
        <translation>1～65535 のポート番号を入力してください。</translation>
    </message>
    <message>
        <source>Resume Syncing</source>
        <translation>同期を再開</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>接続中</translation>
    </message>
    <message>
        <source>NAS</source>
        <translation>NAS</translation>
    </message>
    <message>
        <source>Find NAS devices on your local network</source>
        <translation>ローカルネットワーク上の NAS デバイスを検索</translation>
    </message>
    <message>
        <source>Always Keep on This Device</source>
        <translation>このデバイスに常に保持する</translation>
    </message>
    <message>
        <source>Download files only when you open them</source>
        <translation>ファイルを開いたときにのみダウンロードする</translation>
    </message>
    <message>
        <source>There is not enough free space on this computer for this Vendane Ridod folder.</source>
        <translation>このコンピューターには、この Vendane Ridod フォルダーに必要な空き容量がありません。</translation>
    </message>
    <message>
        <source>has been shared with advanced settings.</source>
        <translation>が詳細設定で共有されました。</translation>
    </message>
    <message>
        <source>Please wait while the Setup Wizard installs [ProductName]. This may take several minutes.</source>
        <translation>セットアップウィザードが [ProductName] をインストールしています。しばらくお待ちください。この処理には数分かかる場合があります。</translation>
    </message>
    <message>
        <source>The connection is inactive.</source>
        <translation>接続は非アクティブです。</translation>
    </message>
    <message>
        <source>All files in this folder will be downloaded. Continue?</source>
        <translation>このフォルダー内のすべてのファイルがダウンロードされます。続行しますか？</translation>
    </message>
    <message>
        <source>This NAS is not the one the task was set up with.</source>
        <translation>この NAS は、タスクの設定時に使用した NAS ではありません。</translation>
    </message>
    <message>
        <source>Show desktop notifications</source>
        <translation>デスクトップ通知を表示する</translation>
    </message>
    <message>
        <source>Create a folder in your home folder</source>
        <translation>ホームフォルダーにフォルダーを作成する</translation>
    </message>
    <message>
        <source>Unable to register the sync task with the server.</source>
        <translation>同期タスクをサーバーに登録できません。</translation>
    </message>
    <message>
        <source>This NAS is not the Vendane Ridod Server the task was set up with.</source>
        <translation>この NAS は、タスクの設定時に使用した Vendane Ridod Server ではありません。</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>翌月</translation>
    </message>
    <message>
        <source>Choose the folder on the server to sync.</source>
        <translation>同期するサーバー上のフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>All set</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>User home disabled</source>
        <translation>ユーザーホームが無効です</translation>
    </message>
    <message>
        <source>The backup direction of this folder is not allowed by the server.</source>
        <translation>このフォルダーのバックアップ方向はサーバーで許可されていません。</translation>
    </message>
    <message>
        <source>Sync direction</source>
        <translation>同期方向</translation>
    </message>
    <message>
        <source>Turn on On-demand Sync</source>
        <translation>オンデマンド同期をオンにする</translation>
    </message>
    <message>
        <source>The server's certificate has expired.</source>
        <translation>サーバーの証明書の有効期限が切れています。</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>状態：</translation>
    </message>
    <message>
        <source>The sharing link is not available because the file service is disabled.</source>
        <translation>ファイルサービスが無効になっているため、共有リンクは使用できません。</translation>
    </message>
    <message>
        <source>Choose folders to sync</source>
        <translation>同期するフォルダーを選択</translation>
    </message>
    <message>
        <source>Excluded files:</source>
        <translation>除外ファイル：</translation>
    </message>
    <message>
        <source>The shared folder conflicts with an existing folder.</source>
        <translation>共有フォルダーが既存のフォルダーと競合しています。</translation>
    </message>
    <message>
        <source>NAS overview</source>
        <translation>NAS の概要</translation>
    </message>
    <message>
        <source>Apply to all subfolders</source>
        <translation>すべてのサブフォルダーに適用</translation>
    </message>
    <message>
        <source>Click to update</source>
        <translation>クリックして更新</translation>
    </message>
    <message>
        <source>The backup task could not be started.</source>
        <translation>バックアップタスクを開始できませんでした。</translation>
    </message>
    <message>
        <source>Choose a shared folder on the Vendane Ridod Server to sync.</source>
        <translation>同期する Vendane Ridod Server 上の共有フォルダーを選択してください。</translation>
    </message>
    <message>
        <source>This folder is already used as a backup destination.</source>
        <translation>このフォルダーはすでにバックアップ先として使用されています。</translation>
    </message>
    <message>
        <source>Get Link</source>
        <translation>リンクを取得</translation>
    </message>
    <message>
        <source>Choose a shared folder on the server to sync.</source>
        <translation>同期するサーバー上の共有フォルダーを選択してください。</translation>
    </message>
    <message>
        <source>Sync error</source>
        <translation>同期エラー</translation>
    </message>
    <message>
        <source>The backup server has changed.</source>
        <translation>バックアップサーバーが変更されました。</translation>
    </message>
    <message>
        <source>Enable sharing</source>
        <translation>共有を有効にする</translation>
    </message>
    <message>
        <source>Remove Link</source>
        <translation>リンクを削除</translation>
    </message>
    <message>
        <source>Enter the verification code:</source>
        <translation>確認コードを入力：</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Do Not Sync This Folder</source>
        <translation>このフォルダーを同期しない</translation>
    </message>
    <message>
        <source>The shared folder no longer exists on the server.</source>
        <translation>共有フォルダーはサーバー上に存在しなくなりました。</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>次へ(&amp;N) &gt;</translation>
    </message>
    <message>
        <source>%1 (conflicted copy from %2)</source>
        <translation>%1（%2 からの競合コピー）</translation>
    </message>
    <message>
        <source>Settings at hand</source>
        <translation>設定にすぐアクセス</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>予期しないエラーが発生しました。</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>On-demand Sync</source>
        <translation>オンデマンド同期</translation>
    </message>
    <message>
        <source>Back up at the scheduled times.</source>
        <translation>スケジュールされた時刻にバックアップします。</translation>
    </message>
    <message>
        <source>Custom period</source>
        <translation>カスタム期間</translation>
    </message>
    <message>
        <source>Sync the files that others share with you</source>
        <translation>他のユーザーがあなたと共有したファイルを同期</translation>
    </message>
    <message>
        <source>My Vendane Ridod</source>
        <translation>マイ Vendane Ridod</translation>
    </message>
    <message>
        <source>Your account cannot sync this folder.</source>
        <translation>お使いのアカウントではこのフォルダーを同期できません。</translation>
    </message>
    <message>
        <source>[ProductName] has been installed.</source>
        <translation>[ProductName] がインストールされました。</translation>
    </message>
    <message>
        <source>The client is ready to use.</source>
        <translation>クライアントを使用する準備ができました。</translation>
    </message>
    <message>
        <source>You have chosen to remove the program from your system.</source>
        <translation>システムからプログラムを削除することを選択しました。</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>マネージャー</translation>
    </message>
    <message>
        <source>End-User License Agreement</source>
        <translation>エンドユーザー使用許諾契約書</translation>
    </message>
    <message>
        <source>Synced on all your devices</source>
        <translation>すべてのデバイスで同期済み</translation>
    </message>
    <message>
        <source>Server destination</source>
        <translation>サーバー上の保存先</translation>
    </message>
    <message>
        <source>People you share with always see the latest version.</source>
        <translation>共有相手には常に最新バージョンが表示されます。</translation>
    </message>
    <message>
        <source>Team folder</source>
        <translation>チームフォルダー</translation>
    </message>
    <message>
        <source>%1 shared a presentation with you.</source>
        <translation>%1 さんがあなたとプレゼンテーションを共有しました。</translation>
    </message>
    <message>
        <source>%1 requested access to a document.</source>
        <translation>%1 さんがドキュメントへのアクセスをリクエストしました。</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>インターネット</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>言語：</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>The local folder could not be created.</source>
        <translation>ローカルフォルダーを作成できませんでした。</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>プロキシなし</translation>
    </message>
    <message>
        <source>The client could not be upgraded. Please try again later.</source>
        <translation>クライアントをアップグレードできませんでした。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>間隔</translation>
    </message>
    <message>
        <source>Enter the address of your server and your account.</source>
        <translation>サーバーのアドレスとアカウントを入力してください。</translation>
    </message>
    <message>
        <source>Sync notifications</source>
        <translation>同期の通知</translation>
    </message>
    <message>
        <source>The user home service is disabled on the server.</source>
        <translation>サーバーでユーザーホームサービスが無効になっています。</translation>
    </message>
    <message>
        <source>Tutorial, page 2</source>
        <translation>チュートリアル、2 ページ目</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>フィルター</translation>
    </message>
    <message>
        <source>Processing %1</source>
        <translation>%1 を処理しています</translation>
    </message>
    <message>
        <source>requested access to the template</source>
        <translation>さんが次のテンプレートへのアクセスをリクエストしました：</translation>
    </message>
    <message>
        <source>Put files in your sync folder and they are copied to the server and your other devices.</source>
        <translation>同期フォルダーにファイルを入れると、サーバーと他のデバイスにコピーされます。</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>無視(&amp;I)</translation>
    </message>
    <message>
        <source>Not synced</source>
        <translation>未同期</translation>
    </message>
    <message>
        <source>Nothing has changed.</source>
        <translation>変更はありません。</translation>
    </message>
    <message>
        <source>Previewer</source>
        <translation>プレビュー閲覧者</translation>
    </message>
    <message>
        <source>Restrict access</source>
        <translation>アクセスを制限</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>ダウンロードしています...</translation>
    </message>
    <message>
        <source>Zelnix relay</source>
        <translation>Zelnix リレー</translation>
    </message>
    <message>
        <source>Not synced: excluded by a filter</source>
        <translation>未同期：フィルターにより除外</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>開始時刻：</translation>
    </message>
    <message>
        <source>Double-click to edit the rule.</source>
        <translation>ダブルクリックしてルールを編集します。</translation>
    </message>
    <message>
        <source>There is not enough free space on this computer for Vendane Ridod.</source>
        <translation>このコンピューターには Vendane Ridod に必要な空き容量がありません。</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Vendane Ridod Client is already running.</source>
        <translation>Vendane Ridod Client はすでに実行中です。</translation>
    </message>
    <message>
        <source>%1 commented on a file.</source>
        <translation>%1 さんがファイルにコメントしました。</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>準備中</translation>
    </message>
    <message>
        <source>Download history</source>
        <translation>ダウンロード履歴</translation>
    </message>
    <message>
        <source>Testing the connection...</source>
        <translation>接続をテストしています...</translation>
    </message>
    <message>
        <source>Almost done. The server is preparing your files.</source>
        <translation>まもなく完了します。サーバーがファイルを準備しています。</translation>
    </message>
    <message>
        <source>Folder path</source>
        <translation>フォルダーのパス</translation>
    </message>
    <message>
        <source>Vendane Ridod version not supported</source>
        <translation>サポートされていない Vendane Ridod のバージョン</translation>
    </message>
    <message>
        <source>Backup permission denied</source>
        <translation>バックアップの権限がありません</translation>
    </message>
    <message>
        <source>mentioned you in</source>
        <translation>さんが次のアイテムであなたをメンションしました：</translation>
    </message>
    <message>
        <source>No, Thanks</source>
        <translation>いいえ、結構です</translation>
    </message>
    <message>
        <source>No access</source>
        <translation>アクセス不可</translation>
    </message>
    <message>
        <source>Scheduled backup</source>
        <translation>スケジュールバックアップ</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>最初のページ</translation>
    </message>
    <message>
        <source>[ProductName] has no independently selectable features.</source>
        <translation>[ProductName] には、個別に選択できる機能はありません。</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>格納先フォルダーを開く</translation>
    </message>
    <message>
        <source>shared</source>
        <translation>さんが次のアイテムを共有しました：</translation>
    </message>
    <message>
        <source>Back Up Now</source>
        <translation>今すぐバックアップ</translation>
    </message>
    <message>
        <source>Show an icon on files that are not synced</source>
        <translation>同期されていないファイルにアイコンを表示する</translation>
    </message>
    <message>
        <source>Updated %1 files</source>
        <translation>%1 個のファイルを更新しました</translation>
    </message>
    <message>
        <source>Checking files...</source>
        <translation>ファイルを確認しています...</translation>
    </message>
    <message>
        <source>Sharing link</source>
        <translation>共有リンク</translation>
    </message>
    <message>
        <source>Show sync status</source>
        <translation>同期状態を表示</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Choose a folder on this computer</source>
        <translation>このコンピューター上のフォルダーを選択</translation>
    </message>
    <message>
        <source>Backup could not start</source>
        <translation>バックアップを開始できません</translation>
    </message>
    <message>
        <source>Welcome. This wizard helps you connect to your server and set up your first sync task.</source>
        <translation>ようこそ。このウィザードでは、サーバーへの接続と最初の同期タスクの設定を行います。</translation>
    </message>
    <message>
        <source>The following applications should be closed before continuing the install:</source>
        <translation>インストールを続行する前に、次のアプリケーションを閉じてください：</translation>
    </message>
    <message>
        <source>Web portal:</source>
        <translation>Web ポータル：</translation>
    </message>
    <message>
        <source>Show the sync folder in the file manager's side panel.</source>
        <translation>ファイルマネージャーのサイドパネルに同期フォルダーを表示します。</translation>
    </message>
    <message>
        <source>Anyone with the link</source>
        <translation>リンクを知っている全員</translation>
    </message>
    <message>
        <source>The advanced sharing settings could not be saved.</source>
        <translation>詳細な共有設定を保存できませんでした。</translation>
    </message>
    <message>
        <source>The value is not valid.</source>
        <translation>値が無効です。</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>権限</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>使用済み</translation>
    </message>
    <message>
        <source>Click Install to begin the installation of [ProductName]. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>[ProductName] のインストールを開始するには「インストール」をクリックしてください。インストール設定を確認または変更するには「戻る」をクリックしてください。ウィザードを終了するには「キャンセル」をクリックしてください。</translation>
    </message>
    <message>
        <source>Change the sync folder</source>
        <translation>同期フォルダーを変更</translation>
    </message>
    <message>
        <source>Synchronization mode</source>
        <translation>同期モード</translation>
    </message>
    <message>
        <source>[ProductName] Setup Wizard ended prematurely because of an error. Your system has not been modified. To install this program at a later time, please run the installation again.</source>
        <translation>エラーが発生したため、[ProductName] セットアップウィザードは途中で終了しました。システムは変更されていません。後でこのプログラムをインストールするには、インストールをもう一度実行してください。</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>利用可能</translation>
    </message>
    <message>
        <source>Checking for changes...</source>
        <translation>変更を確認しています...</translation>
    </message>
    <message>
        <source>Shared folder</source>
        <translation>共有フォルダー</translation>
    </message>
    <message>
        <source>Sharing permission</source>
        <translation>共有の権限</translation>
    </message>
    <message>
        <source>Available from</source>
        <translation>利用開始日</translation>
    </message>
    <message>
        <source>Start backing up</source>
        <translation>バックアップを開始</translation>
    </message>
    <message>
        <source>requested access to</source>
        <translation>さんが次のアイテムへのアクセスをリクエストしました：</translation>
    </message>
    <message>
        <source>You do not have permission to access this shared folder.</source>
        <translation>この共有フォルダーにアクセスする権限がありません。</translation>
    </message>
    <message>
        <source>Can view and comment on files through the application.</source>
        <translation>アプリケーションでファイルを閲覧し、コメントできます。</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>%1 used of %2</source>
        <translation>%2 のうち %1 を使用中</translation>
    </message>
    <message>
        <source>July</source>
        <translation>7月</translation>
    </message>
    <message>
        <source>Add a folder</source>
        <translation>フォルダーを追加</translation>
    </message>
    <message>
        <source>Pause Syncing</source>
        <translation>同期を一時停止</translation>
    </message>
    <message>
        <source>This server runs a different product and cannot be used with Vendane Ridod Client.</source>
        <translation>このサーバーでは別の製品が実行されているため、Vendane Ridod Client では使用できません。</translation>
    </message>
    <message>
        <source>Syncing is paused.</source>
        <translation>同期は一時停止中です。</translation>
    </message>
    <message>
        <source>The download failed.</source>
        <translation>ダウンロードに失敗しました。</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Record detailed logs to help technical support.</source>
        <translation>テクニカルサポートに役立つ詳細なログを記録します。</translation>
    </message>
    <message>
        <source>Tutorial, page 4</source>
        <translation>チュートリアル、4 ページ目</translation>
    </message>
    <message>
        <source>The environment is ready.</source>
        <translation>環境の準備ができました。</translation>
    </message>
    <message>
        <source>There is not enough free space on the backup destination.</source>
        <translation>バックアップ先の空き容量が不足しています。</translation>
    </message>
    <message>
        <source>Your password has expired. Please change it in the web portal.</source>
        <translation>パスワードの有効期限が切れています。Web ポータルで変更してください。</translation>
    </message>
    <message>
        <source>A folder with this name already exists.</source>
        <translation>この名前のフォルダーはすでに存在します。</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>ダウンロード中</translation>
    </message>
    <message>
        <source>Back up changes as soon as they happen.</source>
        <translation>変更が発生するとすぐにバックアップします。</translation>
    </message>
    <message>
        <source>Sync a folder</source>
        <translation>フォルダーを同期</translation>
    </message>
    <message>
        <source>On-demand Sync cannot be used in this folder.</source>
        <translation>このフォルダーではオンデマンド同期を使用できません。</translation>
    </message>
    <message>
        <source>%1 requested access to %2.</source>
        <translation>%1 さんが「%2」へのアクセスをリクエストしました。</translation>
    </message>
    <message>
        <source>&amp;Install</source>
        <translation>インストール(&amp;I)</translation>
    </message>
    <message>
        <source>The file is not available because there is no connection to the server.</source>
        <translation>サーバーに接続されていないため、ファイルを使用できません。</translation>
    </message>
    <message>
        <source>Back up the folders on this computer to your server.</source>
        <translation>このコンピューター上のフォルダーをサーバーにバックアップします。</translation>
    </message>
    <message>
        <source>Source folder missing</source>
        <translation>バックアップ元フォルダーなし</translation>
    </message>
    <message>
        <source>Not backed up yet</source>
        <translation>未バックアップ</translation>
    </message>
    <message>
        <source>Weekends</source>
        <translation>週末</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>利用規約</translation>
    </message>
    <message>
        <source>Choose Folders to Sync</source>
        <translation>同期するフォルダーを選択</translation>
    </message>
    <message>
        <source>You are not an administrator.\nThe client is installed for your account only. Continue?</source>
        <translation>管理者ではありません。\nクライアントはお使いのアカウントにのみインストールされます。続行しますか？</translation>
    </message>
    <message>
        <source>Show sync status icons on files and folders</source>
        <translation>ファイルとフォルダーに同期状態アイコンを表示する</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>週間</translation>
    </message>
    <message>
        <source>Upload changes to the Vendane Ridod Server only</source>
        <translation>変更を Vendane Ridod Server にアップロードするのみ</translation>
    </message>
    <message>
        <source>File service disabled</source>
        <translation>ファイルサービスが無効です</translation>
    </message>
</context>
</TS>
