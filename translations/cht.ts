<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>global</name>
    <message>
        <source>Retry</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Previewer and commenter</source>
        <translation>預覽者和留言者</translation>
    </message>
    <message>
        <source>Search by file name</source>
        <translation>依檔案名稱搜尋</translation>
    </message>
    <message>
        <source>Maximum file size:</source>
        <translation>檔案大小上限：</translation>
    </message>
    <message>
        <source>Choose the type of task to create</source>
        <translation>選擇要建立的工作類型</translation>
    </message>
    <message>
        <source>Unable to get the link to this file.</source>
        <translation>無法取得此檔案的連結。</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>沒有資料</translation>
    </message>
    <message>
        <source>The file or folder does not exist.</source>
        <translation>檔案或資料夾不存在。</translation>
    </message>
    <message>
        <source>The backup was cancelled.</source>
        <translation>備份已取消。</translation>
    </message>
    <message>
        <source>Taking a snapshot of the source folders...</source>
        <translation>正在為來源資料夾建立快照...</translation>
    </message>
    <message>
        <source>This folder is being indexed. Its contents will appear when indexing is complete.</source>
        <translation>正在為此資料夾建立索引。索引完成後就會顯示其內容。</translation>
    </message>
    <message>
        <source>The folders you deselect will be removed from this computer. They stay on the server.</source>
        <translation>您取消選取的資料夾將從這台電腦中移除，但仍會保留在伺服器上。</translation>
    </message>
    <message>
        <source>Files larger than %1 MB will not be synced.</source>
        <translation>大於 %1 MB 的檔案將不會同步。</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>非使用中</translation>
    </message>
    <message>
        <source>You are not allowed to use the backup service on this server. Contact your administrator.</source>
        <translation>您無權使用此伺服器上的備份服務。請聯絡您的系統管理員。</translation>
    </message>
    <message>
        <source>Expire after number of accesses</source>
        <translation>依存取次數設定到期</translation>
    </message>
    <message>
        <source>equal to</source>
        <translation>等於</translation>
    </message>
    <message>
        <source>Anyone with the link will no longer be able to open the file.</source>
        <translation>擁有連結的任何人都將無法再開啟此檔案。</translation>
    </message>
    <message>
        <source>Free up space</source>
        <translation>釋放空間</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Files that match these rules are not synced.</source>
        <translation>符合這些規則的檔案不會同步。</translation>
    </message>
    <message>
        <source>Create a Vendane Ridod folder in your home folder</source>
        <translation>在您的個人資料夾中建立 Vendane Ridod 資料夾</translation>
    </message>
    <message>
        <source>Click Remove to remove [ProductName] from your computer.</source>
        <translation>按一下「移除」即可將 [ProductName] 從您的電腦移除。</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>任何</translation>
    </message>
    <message>
        <source>Preparing the environment...</source>
        <translation>正在準備環境...</translation>
    </message>
    <message>
        <source>Sync your home folder on the server with a folder on this computer, using the recommended settings.</source>
        <translation>使用建議的設定，將伺服器上的個人資料夾與這台電腦上的資料夾同步。</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>使用者名稱：</translation>
    </message>
    <message>
        <source>The Setup Wizard allows you to change the way [ProductName] features are installed on your computer or to remove it from your computer. Click Next to continue or Cancel to exit the Setup Wizard.</source>
        <translation>安裝精靈可讓您變更 [ProductName] 功能在電腦上的安裝方式，或將其從電腦移除。按一下「下一步」繼續，或按一下「取消」結束安裝精靈。</translation>
    </message>
    <message>
        <source>The Setup Wizard will install [ProductName] on your computer. Click Next to continue or Cancel to exit the Setup Wizard.</source>
        <translation>安裝精靈將在您的電腦上安裝 [ProductName]。按一下「下一步」繼續，或按一下「取消」結束安裝精靈。</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; 上一步(&amp;B)</translation>
    </message>
    <message>
        <source>[ProductName] Setup Wizard ended prematurely</source>
        <translation>[ProductName] 安裝精靈提前結束</translation>
    </message>
    <message>
        <source>Run missed backups when the computer starts</source>
        <translation>電腦啟動時執行錯過的備份</translation>
    </message>
    <message>
        <source>Please check the settings below before you finish.</source>
        <translation>完成之前，請檢查下列設定。</translation>
    </message>
    <message>
        <source>Syncing files...</source>
        <translation>正在同步檔案...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>List of earlier versions of this file</source>
        <translation>此檔案的舊版本清單</translation>
    </message>
    <message>
        <source>Delete this version</source>
        <translation>刪除此版本</translation>
    </message>
    <message>
        <source>The setup key has already been used on this computer.</source>
        <translation>此設定金鑰已在這台電腦上使用過。</translation>
    </message>
    <message>
        <source>Your files are now kept in sync.</source>
        <translation>您的檔案現在會保持同步。</translation>
    </message>
    <message>
        <source>[ProductName] Setup</source>
        <translation>[ProductName] 安裝程式</translation>
    </message>
    <message>
        <source>&amp;Repair</source>
        <translation>修復(&amp;R)</translation>
    </message>
    <message>
        <source>[ProductName] Setup Wizard was interrupted</source>
        <translation>[ProductName] 安裝精靈已中斷</translation>
    </message>
    <message>
        <source>Manage shared links</source>
        <translation>管理分享連結</translation>
    </message>
    <message>
        <source>Are you sure you want to unlink this connection? Syncing will stop, and the files already on this computer will stay where they are.</source>
        <translation>確定要解除連結此連線嗎？同步將會停止，已在這台電腦上的檔案會保留在原位置。</translation>
    </message>
    <message>
        <source>This version of Vendane Ridod Client is not supported by the server. Please upgrade to the latest version.</source>
        <translation>伺服器不支援此版本的 Vendane Ridod Client。請升級至最新版本。</translation>
    </message>
    <message>
        <source>%1 is ready.</source>
        <translation>%1 已就緒。</translation>
    </message>
    <message>
        <source>The file service is disabled on the server. Contact your administrator.</source>
        <translation>伺服器上的檔案服務已停用。請聯絡您的系統管理員。</translation>
    </message>
    <message>
        <source>Back up folders on this computer to the server. Changes on the server are not copied back.</source>
        <translation>將這台電腦上的資料夾備份至伺服器。伺服器上的變更不會複製回來。</translation>
    </message>
    <message>
        <source>Do not sync files larger than:</source>
        <translation>不同步大於此大小的檔案：</translation>
    </message>
    <message>
        <source>Your storage quota on the server is full.</source>
        <translation>您在伺服器上的儲存配額已滿。</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選取</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>上傳中</translation>
    </message>
    <message>
        <source>Choose what to sync</source>
        <translation>選擇要同步的項目</translation>
    </message>
    <message>
        <source>Your computer is now paired with the server. Click Finish to start syncing.</source>
        <translation>您的電腦已與伺服器配對。按一下「完成」開始同步。</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>位置：</translation>
    </message>
    <message>
        <source>Unable to create the sync task.</source>
        <translation>無法建立同步工作。</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP 位址</translation>
    </message>
    <message>
        <source>Loading shared items...</source>
        <translation>正在載入已分享的項目...</translation>
    </message>
    <message>
        <source>Two-way sync</source>
        <translation>雙向同步</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>開啟資料夾</translation>
    </message>
    <message>
        <source>Vendane Ridod Client could not be upgraded. Please try again later.</source>
        <translation>Vendane Ridod Client 升級失敗。請稍後再試。</translation>
    </message>
    <message>
        <source>Sync direction not allowed</source>
        <translation>不允許此同步方向</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Please enter a valid time.</source>
        <translation>請輸入有效的時間。</translation>
    </message>
    <message>
        <source>Show the Vendane Ridod tutorial at start-up</source>
        <translation>啟動時顯示 Vendane Ridod 教學</translation>
    </message>
    <message>
        <source>I &amp;accept the terms in the License Agreement</source>
        <translation>我接受授權合約中的條款(&amp;A)</translation>
    </message>
    <message>
        <source>Expire on</source>
        <translation>到期日</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>已上傳</translation>
    </message>
    <message>
        <source>This field can contain at most %1 characters.</source>
        <translation>此欄位最多可包含 %1 個字元。</translation>
    </message>
    <message>
        <source>Server information</source>
        <translation>伺服器資訊</translation>
    </message>
    <message>
        <source>smaller than</source>
        <translation>小於</translation>
    </message>
    <message>
        <source>Some files that need to be updated are currently in use.</source>
        <translation>部分需要更新的檔案目前正在使用中。</translation>
    </message>
    <message>
        <source>Lets you change the way features are installed.</source>
        <translation>可讓您變更功能的安裝方式。</translation>
    </message>
    <message>
        <source>There is not enough free space on this computer.</source>
        <translation>這台電腦的可用空間不足。</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>Resume syncing these folders</source>
        <translation>繼續同步這些資料夾</translation>
    </message>
    <message>
        <source>February</source>
        <translation>二月</translation>
    </message>
    <message>
        <source>Choose files to sync</source>
        <translation>選擇要同步的檔案</translation>
    </message>
    <message>
        <source>You do not have permission to write to this shared folder.</source>
        <translation>您沒有寫入此共用資料夾的權限。</translation>
    </message>
    <message>
        <source>Set backup schedule</source>
        <translation>設定備份排程</translation>
    </message>
    <message>
        <source>This client version is not supported by the server.</source>
        <translation>伺服器不支援此用戶端版本。</translation>
    </message>
    <message>
        <source>Please enter the proxy server address and port.</source>
        <translation>請輸入代理伺服器的位址和連接埠。</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍後</translation>
    </message>
    <message>
        <source>This folder is already used by another sync task.</source>
        <translation>此資料夾已被另一個同步工作使用。</translation>
    </message>
    <message>
        <source>Download complete</source>
        <translation>下載完成</translation>
    </message>
    <message>
        <source>Renamed on server</source>
        <translation>已在伺服器上重新命名</translation>
    </message>
    <message>
        <source>Files you put in your sync folder appear on the server and on your other computers.</source>
        <translation>您放入同步資料夾的檔案會出現在伺服器和您的其他電腦上。</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>歡迎</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>唯讀</translation>
    </message>
    <message>
        <source>Choose Another</source>
        <translation>選擇其他</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>過去 30 天</translation>
    </message>
    <message>
        <source>Vendane Ridod Server</source>
        <translation>Vendane Ridod Server</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>最近的活動</translation>
    </message>
    <message>
        <source>Refresh the sync log</source>
        <translation>重新整理同步記錄</translation>
    </message>
    <message>
        <source>Not synced: no permission</source>
        <translation>未同步：沒有權限</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>正在連線...</translation>
    </message>
    <message>
        <source>The server's certificate could not be verified, so this folder cannot be checked.</source>
        <translation>無法驗證伺服器的憑證，因此無法檢查此資料夾。</translation>
    </message>
    <message>
        <source>September</source>
        <translation>九月</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>目的地</translation>
    </message>
    <message>
        <source>The client is already running.</source>
        <translation>用戶端已在執行中。</translation>
    </message>
    <message>
        <source>Share your files</source>
        <translation>分享您的檔案</translation>
    </message>
    <message>
        <source>Almost done. Vendane Ridod Server is preparing your files.</source>
        <translation>即將完成。Vendane Ridod Server 正在準備您的檔案。</translation>
    </message>
    <message>
        <source>Your client version is too old for this server. Please upgrade the client.</source>
        <translation>您的用戶端版本對此伺服器而言過舊。請升級用戶端。</translation>
    </message>
    <message>
        <source>The server package version is not supported. Please update the package on the server.</source>
        <translation>不支援伺服器的套件版本。請更新伺服器上的套件。</translation>
    </message>
    <message>
        <source>Sync mode</source>
        <translation>同步模式</translation>
    </message>
    <message>
        <source>The Setup Wizard is ready to begin the installation</source>
        <translation>安裝精靈已準備好開始安裝</translation>
    </message>
    <message>
        <source>Filter the sync log</source>
        <translation>篩選同步記錄</translation>
    </message>
    <message>
        <source>0 means no size limit.</source>
        <translation>0 表示不限制大小。</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Connecting to the server...</source>
        <translation>正在連線至伺服器...</translation>
    </message>
    <message>
        <source>R&amp;emove</source>
        <translation>移除(&amp;E)</translation>
    </message>
    <message>
        <source>Application permission</source>
        <translation>應用程式權限</translation>
    </message>
    <message>
        <source>The web portal could not be opened.</source>
        <translation>無法開啟網頁入口。</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>留言</translation>
    </message>
    <message>
        <source>Use system proxy settings</source>
        <translation>使用系統代理伺服器設定</translation>
    </message>
    <message>
        <source>From</source>
        <translation>從</translation>
    </message>
    <message>
        <source>Sync to this computer:</source>
        <translation>同步至這台電腦：</translation>
    </message>
    <message>
        <source>Backup destination</source>
        <translation>備份目的地</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Filter rules</source>
        <translation>過濾規則</translation>
    </message>
    <message>
        <source>%1 shared "%2" with you.</source>
        <translation>%1 與您分享了「%2」。</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>%1 (conflicted copy from %2 on Vendane Ridod)</source>
        <translation>%1（Vendane Ridod 上來自 %2 的衝突複本）</translation>
    </message>
    <message>
        <source>The storage quota on the backup server is full.</source>
        <translation>備份伺服器上的儲存配額已滿。</translation>
    </message>
    <message>
        <source>Open the web portal</source>
        <translation>開啟網頁入口</translation>
    </message>
    <message>
        <source>A system error occurred while checking this folder.</source>
        <translation>檢查此資料夾時發生系統錯誤。</translation>
    </message>
    <message>
        <source>Updated 1 file</source>
        <translation>已更新 1 個檔案</translation>
    </message>
    <message>
        <source>Open the Vendane Ridod web portal</source>
        <translation>開啟 Vendane Ridod 網頁入口</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>角色</translation>
    </message>
    <message>
        <source>This field cannot be empty.</source>
        <translation>此欄位不可空白。</translation>
    </message>
    <message>
        <source>Anyone with the link can view and comment.</source>
        <translation>擁有連結的任何人都可以檢視和留言。</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>變更(&amp;C)</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>已分享的項目</translation>
    </message>
    <message>
        <source>Remove link</source>
        <translation>移除連結</translation>
    </message>
    <message>
        <source>Start the tour</source>
        <translation>開始導覽</translation>
    </message>
    <message>
        <source>Welcome to the [ProductName] Setup Wizard</source>
        <translation>歡迎使用 [ProductName] 安裝精靈</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Changes are backed up as soon as they happen.</source>
        <translation>變更發生時會立即備份。</translation>
    </message>
    <message>
        <source>This folder is already the source of a backup task.</source>
        <translation>此資料夾已是某個備份工作的來源。</translation>
    </message>
    <message>
        <source>The connection is unstable.</source>
        <translation>連線不穩定。</translation>
    </message>
    <message>
        <source>Shutting down the computer after a backup needs administrator rights.</source>
        <translation>備份後關閉電腦需要系統管理員權限。</translation>
    </message>
    <message>
        <source>Please select at least one day of the week.</source>
        <translation>請至少選取每週中的一天。</translation>
    </message>
    <message>
        <source>Choose the folder on this computer to sync.</source>
        <translation>選擇這台電腦上要同步的資料夾。</translation>
    </message>
    <message>
        <source>An error occurred. Please try again.</source>
        <translation>發生錯誤。請再試一次。</translation>
    </message>
    <message>
        <source>Keep both and rename the local file</source>
        <translation>保留兩者並將本機檔案重新命名</translation>
    </message>
    <message>
        <source>Create Sync Task</source>
        <translation>建立同步工作</translation>
    </message>
    <message>
        <source>Connect through Zelnix relay</source>
        <translation>透過 Zelnix 中繼連線</translation>
    </message>
    <message>
        <source>When the backup is done:</source>
        <translation>備份完成時：</translation>
    </message>
    <message>
        <source>Connect to another NAS</source>
        <translation>連線至其他 NAS</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>管理</translation>
    </message>
    <message>
        <source>Please update the package on the server to use selective sync.</source>
        <translation>請更新伺服器上的套件以使用選擇性同步。</translation>
    </message>
    <message>
        <source>The server does not support this version of Vendane Ridod Client.</source>
        <translation>伺服器不支援此版本的 Vendane Ridod Client。</translation>
    </message>
    <message>
        <source>The backup server's package version is too old. Please update it.</source>
        <translation>備份伺服器的套件版本過舊。請更新套件。</translation>
    </message>
    <message>
        <source>Sync the files shared with you?</source>
        <translation>要同步與您分享的檔案嗎？</translation>
    </message>
    <message>
        <source>The files in this folder will be merged with the files on the server.</source>
        <translation>此資料夾中的檔案將與伺服器上的檔案合併。</translation>
    </message>
    <message>
        <source>Selective Sync</source>
        <translation>選擇性同步</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Stop downloading this version</source>
        <translation>停止下載此版本</translation>
    </message>
    <message>
        <source>You do not have permission to open this item, or it has been deleted.</source>
        <translation>您沒有開啟此項目的權限，或此項目已被刪除。</translation>
    </message>
    <message>
        <source>Expiry</source>
        <translation>到期時間</translation>
    </message>
    <message>
        <source>Link permission</source>
        <translation>連結權限</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel [ProductName] installation?</source>
        <translation>確定要取消 [ProductName] 的安裝嗎？</translation>
    </message>
    <message>
        <source>This folder is already the source of a Vendane Ridod backup task.</source>
        <translation>此資料夾已是某個 Vendane Ridod 備份工作的來源。</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>這台電腦</translation>
    </message>
    <message>
        <source>The shared folder is not mounted.</source>
        <translation>共用資料夾未掛載。</translation>
    </message>
    <message>
        <source>Click Repair to repair the installation of [ProductName]. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>按一下「修復」以修復 [ProductName] 的安裝。按一下「上一步」以檢閱或變更任何安裝設定。按一下「取消」結束精靈。</translation>
    </message>
    <message>
        <source>Click Repair to repair the installation of [ProductName].</source>
        <translation>按一下「修復」以修復 [ProductName] 的安裝。</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>月曆</translation>
    </message>
    <message>
        <source>Show removed items</source>
        <translation>顯示已移除的項目</translation>
    </message>
    <message>
        <source>The backup server does not support this client version.</source>
        <translation>備份伺服器不支援此用戶端版本。</translation>
    </message>
    <message>
        <source>Shared folder quota full</source>
        <translation>共用資料夾配額已滿</translation>
    </message>
    <message>
        <source>Browse Previous Versions</source>
        <translation>瀏覽舊版本</translation>
    </message>
    <message>
        <source>Folder not found</source>
        <translation>找不到資料夾</translation>
    </message>
    <message>
        <source>Back up only when you start it.</source>
        <translation>僅在您手動啟動時備份。</translation>
    </message>
    <message>
        <source>larger than</source>
        <translation>大於</translation>
    </message>
    <message>
        <source>Set expiry</source>
        <translation>設定到期時間</translation>
    </message>
    <message>
        <source>Finishing the setup...</source>
        <translation>正在完成設定...</translation>
    </message>
    <message>
        <source>Sync a folder on the server with a folder on this computer.</source>
        <translation>將伺服器上的資料夾與這台電腦上的資料夾同步。</translation>
    </message>
    <message>
        <source>Sync folder</source>
        <translation>同步資料夾</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Your files, on every device.</source>
        <translation>您的檔案，盡在每一部裝置。</translation>
    </message>
    <message>
        <source>Change, repair or remove [ProductName]</source>
        <translation>變更、修復或移除 [ProductName]</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>This computer is already connected to this NAS.</source>
        <translation>這台電腦已連線至此 NAS。</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Restricted</source>
        <translation>受限制</translation>
    </message>
    <message>
        <source>Settings changed</source>
        <translation>設定已變更</translation>
    </message>
    <message>
        <source>The shared folder used as the backup destination is not mounted on the server.</source>
        <translation>作為備份目的地的共用資料夾未掛載於伺服器上。</translation>
    </message>
    <message>
        <source>Tutorial, page 3</source>
        <translation>教學，第 3 頁</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>檔案類型</translation>
    </message>
    <message>
        <source>November</source>
        <translation>十一月</translation>
    </message>
    <message>
        <source>Files that change on one computer are updated everywhere.</source>
        <translation>在一台電腦上變更的檔案，會在所有地方同步更新。</translation>
    </message>
    <message>
        <source>Select the folder to sync.</source>
        <translation>選取要同步的資料夾。</translation>
    </message>
    <message>
        <source>The file was changed in two places at once.</source>
        <translation>此檔案同時在兩個地方被變更。</translation>
    </message>
    <message>
        <source>%1 shared a file with you.</source>
        <translation>%1 與您分享了一個檔案。</translation>
    </message>
    <message>
        <source>Automatic setup failed. Please set up the connection yourself.</source>
        <translation>自動設定失敗。請手動設定連線。</translation>
    </message>
    <message>
        <source>Manual backup</source>
        <translation>手動備份</translation>
    </message>
    <message>
        <source>Welcome to Vendane Ridod Client. This wizard helps you connect to your server and set up your first sync task.</source>
        <translation>歡迎使用 Vendane Ridod Client。此精靈可協助您連線至伺服器，並設定您的第一個同步工作。</translation>
    </message>
    <message>
        <source>Select the operation you wish to perform.</source>
        <translation>選取您要執行的作業。</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暫停</translation>
    </message>
    <message>
        <source>There is no valid folder to sync.</source>
        <translation>沒有可同步的有效資料夾。</translation>
    </message>
    <message>
        <source>I &amp;do not accept the terms in the License Agreement</source>
        <translation>我不接受授權合約中的條款(&amp;D)</translation>
    </message>
    <message>
        <source>The backup will continue the next day.</source>
        <translation>備份將於隔天繼續。</translation>
    </message>
    <message>
        <source>Sync task for the files shared with you</source>
        <translation>與您分享之檔案的同步工作</translation>
    </message>
    <message>
        <source>%1 shared a document with you.</source>
        <translation>%1 與您分享了一份文件。</translation>
    </message>
    <message>
        <source>Please enter a user name.</source>
        <translation>請輸入使用者名稱。</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路徑</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>深入了解</translation>
    </message>
    <message>
        <source>Sync now</source>
        <translation>立即同步</translation>
    </message>
    <message>
        <source>Back up folders from this computer to the server.</source>
        <translation>將這台電腦上的資料夾備份至伺服器。</translation>
    </message>
    <message>
        <source>Mentioned you</source>
        <translation>提及了您</translation>
    </message>
    <message>
        <source>This version of MistHaven is already installed.\nDo you want to reinstall it?</source>
        <translation>已安裝此版本的 MistHaven。\n要重新安裝嗎？</translation>
    </message>
    <message>
        <source>Close the tutorial</source>
        <translation>關閉教學</translation>
    </message>
    <message>
        <source>Show Vendane Ridod in the file manager's context menu</source>
        <translation>在檔案總管的右鍵選單中顯示 Vendane Ridod</translation>
    </message>
    <message>
        <source>Keep the server's version and replace the local file</source>
        <translation>保留伺服器上的版本並取代本機檔案</translation>
    </message>
    <message>
        <source>Always keep on this device</source>
        <translation>一律保留在此裝置上</translation>
    </message>
    <message>
        <source>One-way upload</source>
        <translation>單向上傳</translation>
    </message>
    <message>
        <source>With On-demand Sync, files appear on this computer but are downloaded only when you open them.</source>
        <translation>使用隨選同步時，檔案會顯示在這台電腦上，但只有在您開啟時才會下載。</translation>
    </message>
    <message>
        <source>Can view files through the application.</source>
        <translation>可透過應用程式檢視檔案。</translation>
    </message>
    <message>
        <source>You can only view the files in this folder.</source>
        <translation>您只能檢視此資料夾中的檔案。</translation>
    </message>
    <message>
        <source>Unable to get the sharing information.</source>
        <translation>無法取得分享資訊。</translation>
    </message>
    <message>
        <source>Copy Sharing Link</source>
        <translation>複製分享連結</translation>
    </message>
    <message>
        <source>%1 requested access to a folder.</source>
        <translation>%1 要求存取一個資料夾。</translation>
    </message>
    <message>
        <source>Some fields are not valid. Please check them.</source>
        <translation>部分欄位無效。請檢查這些欄位。</translation>
    </message>
    <message>
        <source>%1 requested access to an office template.</source>
        <translation>%1 要求存取一個辦公文件範本。</translation>
    </message>
    <message>
        <source>An SSL error occurred.</source>
        <translation>發生 SSL 錯誤。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>The Setup Wizard is ready to begin the repair of [ProductName]</source>
        <translation>安裝精靈已準備好開始修復 [ProductName]</translation>
    </message>
    <message>
        <source>Unable to load the sync tasks.</source>
        <translation>無法載入同步工作。</translation>
    </message>
    <message>
        <source>Custom range</source>
        <translation>自訂範圍</translation>
    </message>
    <message>
        <source>Use * and ? as wildcards.</source>
        <translation>可使用 * 和 ? 作為萬用字元。</translation>
    </message>
    <message>
        <source>Unable to update the backup schedule.</source>
        <translation>無法更新備份排程。</translation>
    </message>
    <message>
        <source>The shared folder has reached its quota limit.</source>
        <translation>共用資料夾已達配額上限。</translation>
    </message>
    <message>
        <source>Use black-and-white icons in the system tray.</source>
        <translation>在系統匣中使用黑白圖示。</translation>
    </message>
    <message>
        <source>Not synced: excluded by the system</source>
        <translation>未同步：已被系統排除</translation>
    </message>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>All files are up to date.</source>
        <translation>所有檔案皆為最新狀態。</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this sync task? The files on this computer are kept.</source>
        <translation>確定要移除此同步工作嗎？這台電腦上的檔案將會保留。</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上傳</translation>
    </message>
    <message>
        <source>Download changes from Vendane Ridod only</source>
        <translation>從 Vendane Ridod 下載變更，不上傳</translation>
    </message>
    <message>
        <source>Shared with me</source>
        <translation>與我分享</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>Please enter a valid date.</source>
        <translation>請輸入有效的日期。</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>伺服器</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>開始使用</translation>
    </message>
    <message>
        <source>Previous %1 pages</source>
        <translation>前 %1 頁</translation>
    </message>
    <message>
        <source>Do you want to back up now?</source>
        <translation>要立即備份嗎？</translation>
    </message>
    <message>
        <source>Sync Log</source>
        <translation>同步記錄</translation>
    </message>
    <message>
        <source>Protected link</source>
        <translation>受保護的連結</translation>
    </message>
    <message>
        <source>Only you can open this link.</source>
        <translation>只有您可以開啟此連結。</translation>
    </message>
    <message>
        <source>Online only</source>
        <translation>僅限線上</translation>
    </message>
    <message>
        <source>Processing %1 of %2 files...</source>
        <translation>正在處理第 %1 個檔案，共 %2 個...</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密碼：</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分鐘</translation>
    </message>
    <message>
        <source>Advanced mode</source>
        <translation>進階模式</translation>
    </message>
    <message>
        <source>You do not have permission to perform this operation.</source>
        <translation>您沒有執行此作業的權限。</translation>
    </message>
    <message>
        <source>Direct connection</source>
        <translation>直接連線</translation>
    </message>
    <message>
        <source>Connections from your IP address are not allowed.</source>
        <translation>不允許來自您 IP 位址的連線。</translation>
    </message>
    <message>
        <source>You can pause and resume syncing at any time.</source>
        <translation>您可以隨時暫停和繼續同步。</translation>
    </message>
    <message>
        <source>Your quota on the server is full. Free up space before you sync this folder.</source>
        <translation>您在伺服器上的配額已滿。請先釋放空間，再同步此資料夾。</translation>
    </message>
    <message>
        <source>Choose backup mode</source>
        <translation>選擇備份模式</translation>
    </message>
    <message>
        <source>The folder is not empty. Its files will be merged with the files on the server.</source>
        <translation>此資料夾不是空的。其中的檔案將與伺服器上的檔案合併。</translation>
    </message>
    <message>
        <source>Automatic connection failed because of a system error.</source>
        <translation>由於系統錯誤，自動連線失敗。</translation>
    </message>
    <message>
        <source>Backup schedule</source>
        <translation>備份排程</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>連接埠：</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>不要再顯示此訊息</translation>
    </message>
    <message>
        <source>Launch [ProductName]</source>
        <translation>啟動 [ProductName]</translation>
    </message>
    <message>
        <source>Choose the folders to back up.</source>
        <translation>選擇要備份的資料夾。</translation>
    </message>
    <message>
        <source>Choose when backups run.</source>
        <translation>選擇執行備份的時間。</translation>
    </message>
    <message>
        <source>Do you want to stop sharing this item?</source>
        <translation>要停止分享此項目嗎？</translation>
    </message>
    <message>
        <source>When a file has been changed both here and on the server:</source>
        <translation>當檔案在此處和伺服器上都被變更時：</translation>
    </message>
    <message>
        <source>This version of Vendane Ridod Client is no longer supported. Please install the latest version.</source>
        <translation>已不再支援此版本的 Vendane Ridod Client。請安裝最新版本。</translation>
    </message>
    <message>
        <source>You can change these settings at any time in the Vendane Ridod Client settings.</source>
        <translation>您可以隨時在 Vendane Ridod Client 設定中變更這些設定。</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>位址：</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>已是最新狀態</translation>
    </message>
    <message>
        <source>Unable to enable sharing.</source>
        <translation>無法啟用分享。</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>分享</translation>
    </message>
    <message>
        <source>The sync direction of this folder is not allowed by the server.</source>
        <translation>伺服器不允許此資料夾的同步方向。</translation>
    </message>
    <message>
        <source>Anyone with the link can view and edit.</source>
        <translation>擁有連結的任何人都可以檢視和編輯。</translation>
    </message>
    <message>
        <source>Click the Finish button to exit the Setup Wizard.</source>
        <translation>按一下「完成」按鈕結束安裝精靈。</translation>
    </message>
    <message>
        <source>New sync folder</source>
        <translation>新的同步資料夾</translation>
    </message>
    <message>
        <source>Export the logs to send them to technical support.</source>
        <translation>匯出記錄檔以傳送給技術支援人員。</translation>
    </message>
    <message>
        <source>No options available</source>
        <translation>沒有可用的選項</translation>
    </message>
    <message>
        <source>Task type</source>
        <translation>工作類型</translation>
    </message>
    <message>
        <source>Vendane Ridod now keeps your files in sync.</source>
        <translation>Vendane Ridod 現在會讓您的檔案保持同步。</translation>
    </message>
    <message>
        <source>The MistHaven server is too old for Vendane Ridod Client. Please update the server.</source>
        <translation>MistHaven 伺服器版本過舊，無法搭配 Vendane Ridod Client 使用。請更新伺服器。</translation>
    </message>
    <message>
        <source>Expire after</source>
        <translation>有效期間</translation>
    </message>
    <message>
        <source>On-demand Sync could not be enabled.</source>
        <translation>無法啟用隨選同步。</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>過去 7 天</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>&amp;Close all</source>
        <translation>全部關閉(&amp;C)</translation>
    </message>
    <message>
        <source>Send to</source>
        <translation>傳送到</translation>
    </message>
    <message>
        <source>Use black-and-white tray icon</source>
        <translation>使用黑白系統匣圖示</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>伺服器：</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>正在中斷連線...</translation>
    </message>
    <message>
        <source>Share files and folders with a link, right from the file manager.</source>
        <translation>直接從檔案總管透過連結分享檔案和資料夾。</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 個項目</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>結束(&amp;X)</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>代理伺服器</translation>
    </message>
    <message>
        <source>Initialization failed.</source>
        <translation>初始化失敗。</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>移除(&amp;R)</translation>
    </message>
    <message>
        <source>The sync direction is not supported.</source>
        <translation>不支援此同步方向。</translation>
    </message>
    <message>
        <source>Remove this permission</source>
        <translation>移除此權限</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>小時</translation>
    </message>
    <message>
        <source>Version not supported</source>
        <translation>不支援此版本</translation>
    </message>
    <message>
        <source>Sync files</source>
        <translation>同步檔案</translation>
    </message>
    <message>
        <source>%1 shared a folder with you.</source>
        <translation>%1 與您分享了一個資料夾。</translation>
    </message>
    <message>
        <source>Repairs errors in the most recent installation by fixing missing and corrupt files, shortcuts, and registry entries.</source>
        <translation>修正遺失和損毀的檔案、捷徑及登錄項目，以修復最近一次安裝中的錯誤。</translation>
    </message>
    <message>
        <source>The local sync folder is missing.</source>
        <translation>找不到本機同步資料夾。</translation>
    </message>
    <message>
        <source>The server's certificate could not be verified.</source>
        <translation>無法驗證伺服器的憑證。</translation>
    </message>
    <message>
        <source>Sync log category</source>
        <translation>同步記錄類別</translation>
    </message>
    <message>
        <source>times</source>
        <translation>次</translation>
    </message>
    <message>
        <source>Destination folder missing</source>
        <translation>找不到目的地資料夾</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>關鍵字</translation>
    </message>
    <message>
        <source>Choose Sync Folder…</source>
        <translation>選擇同步資料夾…</translation>
    </message>
    <message>
        <source>The server is too old for Vendane Ridod Client. Please update the server.</source>
        <translation>伺服器版本過舊，無法搭配 Vendane Ridod Client 使用。請更新伺服器。</translation>
    </message>
    <message>
        <source>Keep a folder on this computer and a folder on the server the same.</source>
        <translation>讓這台電腦上的資料夾與伺服器上的資料夾內容保持一致。</translation>
    </message>
    <message>
        <source>Local destination</source>
        <translation>本機目的地</translation>
    </message>
    <message>
        <source>The server version is not supported. Please update the server.</source>
        <translation>不支援此伺服器版本。請更新伺服器。</translation>
    </message>
    <message>
        <source>The link will stop working for everyone who has it.</source>
        <translation>所有擁有此連結的人都將無法再使用它。</translation>
    </message>
    <message>
        <source>Share with others</source>
        <translation>與他人分享</translation>
    </message>
    <message>
        <source>Syncing stopped because of an error.</source>
        <translation>同步因發生錯誤而停止。</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>摘要</translation>
    </message>
    <message>
        <source>The destination folder on the server no longer exists.</source>
        <translation>伺服器上的目的地資料夾已不存在。</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已停用</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Public sharing is disabled on the server.</source>
        <translation>伺服器已停用公開分享。</translation>
    </message>
    <message>
        <source>Set sync folder</source>
        <translation>設定同步資料夾</translation>
    </message>
    <message>
        <source>Choose how to set up syncing.</source>
        <translation>選擇設定同步的方式。</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Save space</source>
        <translation>節省空間</translation>
    </message>
    <message>
        <source>Choose where to keep the synced files on this computer.</source>
        <translation>選擇在這台電腦上存放已同步檔案的位置。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Back up %1 times</source>
        <translation>備份 %1 次</translation>
    </message>
    <message>
        <source>Sync files shared with me</source>
        <translation>同步與我分享的檔案</translation>
    </message>
    <message>
        <source>Automatic connection is disabled by your administrator.</source>
        <translation>您的系統管理員已停用自動連線。</translation>
    </message>
    <message>
        <source>Completed the [ProductName] Setup Wizard</source>
        <translation>[ProductName] 安裝精靈已完成</translation>
    </message>
    <message>
        <source>Once a day</source>
        <translation>每天一次</translation>
    </message>
    <message>
        <source>Anyone with the link can view.</source>
        <translation>擁有連結的任何人都可以檢視。</translation>
    </message>
    <message>
        <source>Security warning</source>
        <translation>安全性警告</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>已下載</translation>
    </message>
    <message>
        <source>Files with these names or extensions are not synced.</source>
        <translation>具有這些名稱或副檔名的檔案不會同步。</translation>
    </message>
    <message>
        <source>Freed up space</source>
        <translation>已釋放空間</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>網路</translation>
    </message>
    <message>
        <source>The server's certificate has changed.</source>
        <translation>伺服器的憑證已變更。</translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation>資料夾名稱</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>The folder being backed up is on a drive that is not mounted.</source>
        <translation>正在備份的資料夾位於未掛載的磁碟機上。</translation>
    </message>
    <message>
        <source>Please enter the verification code from your authenticator app.</source>
        <translation>請輸入驗證器應用程式中的驗證碼。</translation>
    </message>
    <message>
        <source>Protect the link with a password</source>
        <translation>以密碼保護連結</translation>
    </message>
    <message>
        <source>Remove [ProductName]</source>
        <translation>移除 [ProductName]</translation>
    </message>
    <message>
        <source>Shared with you</source>
        <translation>與您分享</translation>
    </message>
    <message>
        <source>The backup server's certificate could not be verified.</source>
        <translation>無法驗證備份伺服器的憑證。</translation>
    </message>
    <message>
        <source>Advanced logging</source>
        <translation>進階記錄</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>權限不足。</translation>
    </message>
    <message>
        <source>Recently changed files</source>
        <translation>最近變更的檔案</translation>
    </message>
    <message>
        <source>Add a file name</source>
        <translation>新增檔案名稱</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>進階設定</translation>
    </message>
    <message>
        <source>Browse versions</source>
        <translation>瀏覽版本</translation>
    </message>
    <message>
        <source>The backup is complete.</source>
        <translation>備份已完成。</translation>
    </message>
    <message>
        <source>The logs are packed into one file that you can send to technical support.</source>
        <translation>記錄檔會封裝成單一檔案，方便您傳送給技術支援人員。</translation>
    </message>
    <message>
        <source>Too many failed attempts. Please try again later.</source>
        <translation>失敗次數過多。請稍後再試。</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Free up space by keeping files online only; they download again when you open them.</source>
        <translation>將檔案設為僅限線上以釋放空間；當您開啟檔案時會再次下載。</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>群組</translation>
    </message>
    <message>
        <source>Read/Write</source>
        <translation>讀取/寫入</translation>
    </message>
    <message>
        <source>Open the NAS</source>
        <translation>開啟 NAS</translation>
    </message>
    <message>
        <source>Sharing is on</source>
        <translation>分享已開啟</translation>
    </message>
    <message>
        <source>No permission on shared folder</source>
        <translation>沒有共用資料夾的權限</translation>
    </message>
    <message>
        <source>This folder is read-only.</source>
        <translation>此資料夾為唯讀。</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>已啟用</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>完成(&amp;F)</translation>
    </message>
    <message>
        <source>The folder is not empty. Its files will be merged with the files on Vendane Ridod.</source>
        <translation>此資料夾不是空的。其中的檔案將與 Vendane Ridod 上的檔案合併。</translation>
    </message>
    <message>
        <source>The backup server's certificate has changed.</source>
        <translation>備份伺服器的憑證已變更。</translation>
    </message>
    <message>
        <source>Do not sync files whose names begin with a dot</source>
        <translation>不同步名稱以「.」開頭的檔案</translation>
    </message>
    <message>
        <source>Sync task</source>
        <translation>同步工作</translation>
    </message>
    <message>
        <source>Next %1 pages</source>
        <translation>後 %1 頁</translation>
    </message>
    <message>
        <source>Choose for each file whether it stays on this computer or online only.</source>
        <translation>為每個檔案選擇要保留在這台電腦上，還是僅限線上。</translation>
    </message>
    <message>
        <source>Advanced logging records more detail to help technical support find problems.</source>
        <translation>進階記錄會記錄更詳細的資訊，協助技術支援人員找出問題。</translation>
    </message>
    <message>
        <source>The following applications are using files that need to be updated by this setup. Close these applications and then click Retry to continue the installation or Cancel to exit it.</source>
        <translation>下列應用程式正在使用此安裝程式需要更新的檔案。請關閉這些應用程式，然後按一下「重試」繼續安裝，或按一下「取消」結束安裝。</translation>
    </message>
    <message>
        <source>Updated files</source>
        <translation>已更新的檔案</translation>
    </message>
    <message>
        <source>Setup mode</source>
        <translation>設定模式</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Stop Sharing</source>
        <translation>停止分享</translation>
    </message>
    <message>
        <source>Files larger than this size are not synced.</source>
        <translation>大於此大小的檔案不會同步。</translation>
    </message>
    <message>
        <source>Edit Connection</source>
        <translation>編輯連線</translation>
    </message>
    <message>
        <source>Troubleshooting</source>
        <translation>疑難排解</translation>
    </message>
    <message>
        <source>days</source>
        <translation>天</translation>
    </message>
    <message>
        <source>Start Vendane Ridod Client when I log in</source>
        <translation>登入時啟動 Vendane Ridod Client</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>有新版本可用</translation>
    </message>
    <message>
        <source>Quota full</source>
        <translation>配額已滿</translation>
    </message>
    <message>
        <source>%1 requested access to a spreadsheet.</source>
        <translation>%1 要求存取一份試算表。</translation>
    </message>
    <message>
        <source>Applying settings...</source>
        <translation>正在套用設定...</translation>
    </message>
    <message>
        <source>Click Install to begin the installation of Vendane Ridod Client. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>按一下「安裝」開始安裝 Vendane Ridod Client。按一下「上一步」以檢閱或變更任何安裝設定。按一下「取消」結束精靈。</translation>
    </message>
    <message>
        <source>Folders on this computer</source>
        <translation>這台電腦上的資料夾</translation>
    </message>
    <message>
        <source>Files in Use</source>
        <translation>使用中的檔案</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>恭喜！</translation>
    </message>
    <message>
        <source>More information</source>
        <translation>更多資訊</translation>
    </message>
    <message>
        <source>Use a secure connection (SSL)</source>
        <translation>使用安全連線（SSL）</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>存取遭拒</translation>
    </message>
    <message>
        <source>Sharing is disabled for your account.</source>
        <translation>您的帳號已停用分享功能。</translation>
    </message>
    <message>
        <source>Checking the password...</source>
        <translation>正在檢查密碼...</translation>
    </message>
    <message>
        <source>Vendane Ridod</source>
        <translation>Vendane Ridod</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進度</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Relay connections are disabled on the server.</source>
        <translation>伺服器已停用中繼連線。</translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation>新增工作</translation>
    </message>
    <message>
        <source>This folder is a mount point and cannot be synced.</source>
        <translation>此資料夾是掛載點，無法同步。</translation>
    </message>
    <message>
        <source>More tutorials</source>
        <translation>更多教學</translation>
    </message>
    <message>
        <source>Quick mode</source>
        <translation>快速模式</translation>
    </message>
    <message>
        <source>Change, repair, or remove installation</source>
        <translation>變更、修復或移除安裝</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>已重新命名</translation>
    </message>
    <message>
        <source>The file could not be downloaded.</source>
        <translation>無法下載此檔案。</translation>
    </message>
    <message>
        <source>Install [ProductName] on your computer</source>
        <translation>在您的電腦上安裝 [ProductName]</translation>
    </message>
    <message>
        <source>%1 days ago</source>
        <translation>%1 天前</translation>
    </message>
    <message>
        <source>New share</source>
        <translation>新的分享</translation>
    </message>
    <message>
        <source>Maybe Later</source>
        <translation>以後再說</translation>
    </message>
    <message>
        <source>Resume Connection</source>
        <translation>繼續連線</translation>
    </message>
    <message>
        <source>Do not delete files on the server when they are deleted on this computer</source>
        <translation>在這台電腦上刪除檔案時，不要刪除伺服器上的檔案</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>The sync folder could not be found. It may have been moved or deleted.</source>
        <translation>找不到同步資料夾。它可能已遭移動或刪除。</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>剛剛</translation>
    </message>
    <message>
        <source>Free Up Space</source>
        <translation>釋放空間</translation>
    </message>
    <message>
        <source>Vendane Ridod Client and the server do not use the same protocol version. Please upgrade them both.</source>
        <translation>Vendane Ridod Client 與伺服器使用的通訊協定版本不同。請將兩者都升級。</translation>
    </message>
    <message>
        <source>The new language is used after you restart the client.</source>
        <translation>重新啟動用戶端後才會使用新的語言。</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>選項</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Search for NAS on the local network</source>
        <translation>在區域網路中搜尋 NAS</translation>
    </message>
    <message>
        <source>You have reached the maximum number of shared items.</source>
        <translation>您已達到分享項目的數量上限。</translation>
    </message>
    <message>
        <source>Upgrading the client...</source>
        <translation>正在升級用戶端...</translation>
    </message>
    <message>
        <source>An introduction to Vendane Ridod Client</source>
        <translation>Vendane Ridod Client 簡介</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>檢視者</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>列印(&amp;P)</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>This folder is already used by another sync task on this computer.</source>
        <translation>此資料夾已被這台電腦上的另一個同步工作使用。</translation>
    </message>
    <message>
        <source>Commenter</source>
        <translation>留言者</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Background tasks</source>
        <translation>背景工作</translation>
    </message>
    <message>
        <source>December</source>
        <translation>十二月</translation>
    </message>
    <message>
        <source>Removes [ProductName] from your computer.</source>
        <translation>將 [ProductName] 從您的電腦移除。</translation>
    </message>
    <message>
        <source>Next backup:</source>
        <translation>下次備份：</translation>
    </message>
    <message>
        <source>You have not shared anything yet.</source>
        <translation>您尚未分享任何項目。</translation>
    </message>
    <message>
        <source>Choose how the backup task runs.</source>
        <translation>選擇備份工作的執行方式。</translation>
    </message>
    <message>
        <source>The backup failed.</source>
        <translation>備份失敗。</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>升級</translation>
    </message>
    <message>
        <source>Are you sure you want to unlink this connection?</source>
        <translation>確定要解除連結此連線嗎？</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>在檔案總管中開啟</translation>
    </message>
    <message>
        <source>On-demand Sync is not available for this folder.</source>
        <translation>此資料夾無法使用隨選同步。</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>帳號</translation>
    </message>
    <message>
        <source>%1 of %2 used</source>
        <translation>%2 中已使用 %1</translation>
    </message>
    <message>
        <source>Connecting to Vendane Ridod...</source>
        <translation>正在連線至 Vendane Ridod...</translation>
    </message>
    <message>
        <source>Last backup:</source>
        <translation>上次備份：</translation>
    </message>
    <message>
        <source>Connect to your NAS</source>
        <translation>連線至您的 NAS</translation>
    </message>
    <message>
        <source>Vendane Ridod Client</source>
        <translation>Vendane Ridod Client</translation>
    </message>
    <message>
        <source>Keep files online and download them only when you need them.</source>
        <translation>將檔案保留在線上，只在需要時才下載。</translation>
    </message>
    <message>
        <source>Unable to connect to the server. Check the address and your network connection.</source>
        <translation>無法連線至伺服器。請檢查位址和您的網路連線。</translation>
    </message>
    <message>
        <source>Temporary file, not backed up</source>
        <translation>暫存檔，不會備份</translation>
    </message>
    <message>
        <source>Your sync task is ready.</source>
        <translation>您的同步工作已準備就緒。</translation>
    </message>
    <message>
        <source>A link to this item cannot be shared.</source>
        <translation>無法分享此項目的連結。</translation>
    </message>
    <message>
        <source>The verification code is not valid.</source>
        <translation>驗證碼無效。</translation>
    </message>
    <message>
        <source>How do you want to finish?</source>
        <translation>您要如何完成？</translation>
    </message>
    <message>
        <source>Keep files on the server when they are removed from this computer</source>
        <translation>從這台電腦移除檔案時，保留伺服器上的檔案</translation>
    </message>
    <message>
        <source>The proxy server requires a password</source>
        <translation>代理伺服器需要密碼</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>平日</translation>
    </message>
    <message>
        <source>This folder is already the destination of a Vendane Ridod backup task.</source>
        <translation>此資料夾已是某個 Vendane Ridod 備份工作的目的地。</translation>
    </message>
    <message>
        <source>Double-click the icon to open the sync folder.</source>
        <translation>按兩下圖示以開啟同步資料夾。</translation>
    </message>
    <message>
        <source>%1 requested access to a presentation.</source>
        <translation>%1 要求存取一份簡報。</translation>
    </message>
    <message>
        <source>You only have read permission on this folder. Choose another one.</source>
        <translation>您對此資料夾只有讀取權限。請選擇其他資料夾。</translation>
    </message>
    <message>
        <source>The download failed. Please check your network connection and try again.</source>
        <translation>下載失敗。請檢查您的網路連線，然後再試一次。</translation>
    </message>
    <message>
        <source>Detecting the connection mode...</source>
        <translation>正在偵測連線模式...</translation>
    </message>
    <message>
        <source>Vendane Ridod Client is ready to use.</source>
        <translation>Vendane Ridod Client 已可開始使用。</translation>
    </message>
    <message>
        <source>Can view and edit files through the application.</source>
        <translation>可透過應用程式檢視和編輯檔案。</translation>
    </message>
    <message>
        <source>Available on this device</source>
        <translation>可在此裝置上使用</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Connected server</source>
        <translation>已連線的伺服器</translation>
    </message>
    <message>
        <source>Backup not allowed</source>
        <translation>不允許備份</translation>
    </message>
    <message>
        <source>The server's certificate is not valid.</source>
        <translation>伺服器的憑證無效。</translation>
    </message>
    <message>
        <source>The computer will shut down when the backup is done. Continue?</source>
        <translation>備份完成後電腦將會關機。要繼續嗎？</translation>
    </message>
    <message>
        <source>You do not have permission to back up to this destination.</source>
        <translation>您沒有備份至此目的地的權限。</translation>
    </message>
    <message>
        <source>The NAS has changed</source>
        <translation>NAS 已變更</translation>
    </message>
    <message>
        <source>Vendane Ridod Client has encountered an error.</source>
        <translation>Vendane Ridod Client 發生錯誤。</translation>
    </message>
    <message>
        <source>Open Sync Folder</source>
        <translation>開啟同步資料夾</translation>
    </message>
    <message>
        <source>You are not allowed to use this service. Contact your administrator.</source>
        <translation>您無權使用此服務。請聯絡您的系統管理員。</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>The connected NAS has changed.</source>
        <translation>已連線的 NAS 已變更。</translation>
    </message>
    <message>
        <source>Choose another folder, or remove the other task first.</source>
        <translation>請選擇其他資料夾，或先移除另一個工作。</translation>
    </message>
    <message>
        <source>Advanced Setup</source>
        <translation>進階設定</translation>
    </message>
    <message>
        <source>The setup key is not valid.</source>
        <translation>設定金鑰無效。</translation>
    </message>
    <message>
        <source>To</source>
        <translation>至</translation>
    </message>
    <message>
        <source>User</source>
        <translation>使用者</translation>
    </message>
    <message>
        <source>The shared folder's quota is full.</source>
        <translation>共用資料夾的配額已滿。</translation>
    </message>
    <message>
        <source>Secure connection</source>
        <translation>安全連線</translation>
    </message>
    <message>
        <source>Your client version is too old for this backup server. Please upgrade the client.</source>
        <translation>您的用戶端版本對此備份伺服器而言過舊。請升級用戶端。</translation>
    </message>
    <message>
        <source>Back up the folders on this computer to keep them safe on the server.</source>
        <translation>將這台電腦上的資料夾備份至伺服器，確保資料安全。</translation>
    </message>
    <message>
        <source>Create a MistHaven folder in your home folder</source>
        <translation>在您的個人資料夾中建立 MistHaven 資料夾</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>現在</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>昨天</translation>
    </message>
    <message>
        <source>Repair [ProductName]</source>
        <translation>修復 [ProductName]</translation>
    </message>
    <message>
        <source>Files that others share with you can be synced to this computer too.</source>
        <translation>其他人與您分享的檔案也可以同步至這台電腦。</translation>
    </message>
    <message>
        <source>Files larger than %1 MB cannot be uploaded to this server.</source>
        <translation>大於 %1 MB 的檔案無法上傳至此伺服器。</translation>
    </message>
    <message>
        <source>The server's certificate has changed. Do you trust the new certificate?</source>
        <translation>伺服器的憑證已變更。您是否信任新的憑證？</translation>
    </message>
    <message>
        <source>File names and extensions</source>
        <translation>檔案名稱和副檔名</translation>
    </message>
    <message>
        <source>The Vendane Ridod setup key is not valid.</source>
        <translation>Vendane Ridod 設定金鑰無效。</translation>
    </message>
    <message>
        <source>Folders on the server</source>
        <translation>伺服器上的資料夾</translation>
    </message>
    <message>
        <source>:</source>
        <translation>：</translation>
    </message>
    <message>
        <source>The client could not be upgraded.</source>
        <translation>無法升級用戶端。</translation>
    </message>
    <message>
        <source>Recently changed</source>
        <translation>最近變更</translation>
    </message>
    <message>
        <source>Shared folder not mounted</source>
        <translation>共用資料夾未掛載</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>上一個月</translation>
    </message>
    <message>
        <source>A database error occurred.</source>
        <translation>發生資料庫錯誤。</translation>
    </message>
    <message>
        <source>This version of Vendane Ridod Client is already installed.\nDo you want to reinstall it?</source>
        <translation>已安裝此版本的 Vendane Ridod Client。\n要重新安裝嗎？</translation>
    </message>
    <message>
        <source>Please read the following license agreement carefully.</source>
        <translation>請仔細閱讀下列授權合約。</translation>
    </message>
    <message>
        <source>Your changes have not been saved. Leave anyway?</source>
        <translation>您的變更尚未儲存。仍要離開嗎？</translation>
    </message>
    <message>
        <source>Local network</source>
        <translation>區域網路</translation>
    </message>
    <message>
        <source>Date range</source>
        <translation>日期範圍</translation>
    </message>
    <message>
        <source>replied to your comment on</source>
        <translation>回覆了您對以下項目的留言：</translation>
    </message>
    <message>
        <source>The server does not support this client version.</source>
        <translation>伺服器不支援此用戶端版本。</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>正在載入...</translation>
    </message>
    <message>
        <source>Click Remove to remove [ProductName] from your computer. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>按一下「移除」即可將 [ProductName] 從您的電腦移除。按一下「上一步」以檢閱或變更任何安裝設定。按一下「取消」結束精靈。</translation>
    </message>
    <message>
        <source>Your computer is now paired with Vendane Ridod. Click Finish to start syncing.</source>
        <translation>您的電腦已與 Vendane Ridod 配對。按一下「完成」開始同步。</translation>
    </message>
    <message>
        <source>Allow downloads</source>
        <translation>允許下載</translation>
    </message>
    <message>
        <source>%1 replied to your comment.</source>
        <translation>%1 回覆了您的留言。</translation>
    </message>
    <message>
        <source>There is not enough free space on this computer for this folder.</source>
        <translation>這台電腦的可用空間不足以容納此資料夾。</translation>
    </message>
    <message>
        <source>commented on</source>
        <translation>對以下項目發表了留言：</translation>
    </message>
    <message>
        <source>Enter the address of the backup server and your account.</source>
        <translation>請輸入備份伺服器的位址和您的帳號。</translation>
    </message>
    <message>
        <source>The server does not report a storage quota.</source>
        <translation>伺服器未提供儲存配額資訊。</translation>
    </message>
    <message>
        <source>Server folder</source>
        <translation>伺服器資料夾</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>建立時間</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>連線</translation>
    </message>
    <message>
        <source>Processing %1 files...</source>
        <translation>正在處理 %1 個檔案...</translation>
    </message>
    <message>
        <source>You can change these settings at any time in the client settings.</source>
        <translation>您可以隨時在用戶端設定中變更這些設定。</translation>
    </message>
    <message>
        <source>%1 requested access to a file.</source>
        <translation>%1 要求存取一個檔案。</translation>
    </message>
    <message>
        <source>months</source>
        <translation>個月</translation>
    </message>
    <message>
        <source>Local sync folder</source>
        <translation>本機同步資料夾</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>最後一頁</translation>
    </message>
    <message>
        <source>Vendane Ridod is waiting for the network to come back...</source>
        <translation>Vendane Ridod 正在等待網路恢復...</translation>
    </message>
    <message>
        <source>Save space with On-demand Sync</source>
        <translation>使用隨選同步節省空間</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>我知道了</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>磁碟已滿</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>資料夾</translation>
    </message>
    <message>
        <source>Keep a folder on this computer in sync with a folder on the server, in both directions.</source>
        <translation>讓這台電腦上的資料夾與伺服器上的資料夾雙向保持同步。</translation>
    </message>
    <message>
        <source>Choose the server folder, the local folder and the sync options yourself.</source>
        <translation>自行選擇伺服器資料夾、本機資料夾和同步選項。</translation>
    </message>
    <message>
        <source>Read-only folder</source>
        <translation>唯讀資料夾</translation>
    </message>
    <message>
        <source>New sync task</source>
        <translation>新的同步工作</translation>
    </message>
    <message>
        <source>Syncing %1 files</source>
        <translation>正在同步 %1 個檔案</translation>
    </message>
    <message>
        <source>Don't have a Vendane Ridod Server yet? &lt;a href="%1"&gt;Learn more&lt;/a&gt; on our website.</source>
        <translation>還沒有 Vendane Ridod Server 嗎？請至我們的網站&lt;a href="%1"&gt;深入了解&lt;/a&gt;。</translation>
    </message>
    <message>
        <source>Open the settings at any time from the icon in the system tray.</source>
        <translation>您可以隨時從系統匣中的圖示開啟設定。</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>隱私權</translation>
    </message>
    <message>
        <source>Try syncing now</source>
        <translation>立即嘗試同步</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Files that others share with you are synced into the "Shared with me" folder.</source>
        <translation>其他人與您分享的檔案會同步至「與我分享」資料夾。</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>New NAS</source>
        <translation>新的 NAS</translation>
    </message>
    <message>
        <source>Invite people</source>
        <translation>邀請他人</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>系統預設</translation>
    </message>
    <message>
        <source>The sync folder is on a drive that is not mounted.</source>
        <translation>同步資料夾位於未掛載的磁碟機上。</translation>
    </message>
    <message>
        <source>Some selected folders no longer exist and will be skipped.</source>
        <translation>部分選取的資料夾已不存在，將會略過。</translation>
    </message>
    <message>
        <source>Processing 1 file...</source>
        <translation>正在處理 1 個檔案...</translation>
    </message>
    <message>
        <source>Filter settings</source>
        <translation>過濾設定</translation>
    </message>
    <message>
        <source>Settings window</source>
        <translation>設定視窗</translation>
    </message>
    <message>
        <source>One-way download</source>
        <translation>單向下載</translation>
    </message>
    <message>
        <source>Open in the web portal</source>
        <translation>在網頁入口中開啟</translation>
    </message>
    <message>
        <source>Resume syncing this folder</source>
        <translation>繼續同步此資料夾</translation>
    </message>
    <message>
        <source>Vendane Ridod tutorial, page 1</source>
        <translation>Vendane Ridod 教學，第 1 頁</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>正在準備...</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Keep the most recently modified version</source>
        <translation>保留最近修改的版本</translation>
    </message>
    <message>
        <source>Sign-in failed</source>
        <translation>登入失敗</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>儲存空間</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Some items have reached their limit.</source>
        <translation>部分項目已達到上限。</translation>
    </message>
    <message>
        <source>Click Install to install the sync and backup features. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>按一下「安裝」以安裝同步和備份功能。按一下「上一步」以檢閱或變更任何安裝設定。按一下「取消」結束精靈。</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>選取資料夾</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>備份</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>[ProductName] setup was interrupted. Your system has not been modified. To install this program at a later time, please run the installation again.</source>
        <translation>[ProductName] 安裝已中斷。您的系統並未被修改。若要稍後安裝此程式，請再次執行安裝。</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>正在更新...</translation>
    </message>
    <message>
        <source>This folder belongs to another user on the server.</source>
        <translation>此資料夾屬於伺服器上的其他使用者。</translation>
    </message>
    <message>
        <source>Require a password</source>
        <translation>需要密碼</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Shut down the computer when the backup is done</source>
        <translation>備份完成後將電腦關機</translation>
    </message>
    <message>
        <source>Last run:</source>
        <translation>上次執行：</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>分享</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <source>The versions of this file could not be listed.</source>
        <translation>無法列出此檔案的版本。</translation>
    </message>
    <message>
        <source>Advanced sharing</source>
        <translation>進階分享</translation>
    </message>
    <message>
        <source>A newer version of MistHaven is installed.\nPlease remove it before you install Vendane Ridod Client.</source>
        <translation>已安裝較新版本的 MistHaven。\n請先將其移除，再安裝 Vendane Ridod Client。</translation>
    </message>
    <message>
        <source>Save space on this computer: turn on On-demand Sync.</source>
        <translation>節省這台電腦的空間：開啟隨選同步。</translation>
    </message>
    <message>
        <source>Repair the installation</source>
        <translation>修復安裝</translation>
    </message>
    <message>
        <source>Operating system information</source>
        <translation>作業系統資訊</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>資料夾不存在。</translation>
    </message>
    <message>
        <source>Create a new sync task</source>
        <translation>建立新的同步工作</translation>
    </message>
    <message>
        <source>Status information</source>
        <translation>狀態資訊</translation>
    </message>
    <message>
        <source>Stop sharing this item? Everyone with the link will lose access.</source>
        <translation>要停止分享此項目嗎？所有擁有連結的人都將無法再存取。</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Start automatically when I log in</source>
        <translation>登入時自動啟動</translation>
    </message>
    <message>
        <source>If the computer was off at the scheduled time, the backup runs when it starts again.</source>
        <translation>如果電腦在排定時間處於關機狀態，備份會在電腦再次啟動時執行。</translation>
    </message>
    <message>
        <source>Please read the following license agreement carefully</source>
        <translation>請仔細閱讀下列授權合約</translation>
    </message>
    <message>
        <source>%1 requested access to the template %2.</source>
        <translation>%1 要求存取範本「%2」。</translation>
    </message>
    <message>
        <source>No folder selected.</source>
        <translation>未選取資料夾。</translation>
    </message>
    <message>
        <source>Use Zelnix relay</source>
        <translation>使用 Zelnix 中繼</translation>
    </message>
    <message>
        <source>June</source>
        <translation>六月</translation>
    </message>
    <message>
        <source>Show the tutorial at start-up</source>
        <translation>啟動時顯示教學</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>The time is not valid.</source>
        <translation>時間無效。</translation>
    </message>
    <message>
        <source>Sharing is disabled. Contact your administrator.</source>
        <translation>分享功能已停用。請聯絡您的系統管理員。</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>已刪除</translation>
    </message>
    <message>
        <source>Right-click a file to share it with a link.</source>
        <translation>在檔案上按一下滑鼠右鍵，即可透過連結分享。</translation>
    </message>
    <message>
        <source>Home folder</source>
        <translation>個人資料夾</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Organizer</source>
        <translation>組織者</translation>
    </message>
    <message>
        <source>Sync the files that others share with you.</source>
        <translation>同步其他人與您分享的檔案。</translation>
    </message>
    <message>
        <source>Welcome, %1!</source>
        <translation>歡迎，%1！</translation>
    </message>
    <message>
        <source>A newer version of MistHaven is already installed.</source>
        <translation>已安裝較新版本的 MistHaven。</translation>
    </message>
    <message>
        <source>The source folder on this computer no longer exists.</source>
        <translation>這台電腦上的來源資料夾已不存在。</translation>
    </message>
    <message>
        <source>Folder not empty</source>
        <translation>資料夾不是空的</translation>
    </message>
    <message>
        <source>A newer version of Vendane Ridod Client is already installed.</source>
        <translation>已安裝較新版本的 Vendane Ridod Client。</translation>
    </message>
    <message>
        <source>Task Settings</source>
        <translation>工作設定</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Sign-in to the backup server failed.</source>
        <translation>登入備份伺服器失敗。</translation>
    </message>
    <message>
        <source>Connection mode</source>
        <translation>連線模式</translation>
    </message>
    <message>
        <source>The download was stopped.</source>
        <translation>下載已停止。</translation>
    </message>
    <message>
        <source>An introduction to the client</source>
        <translation>用戶端簡介</translation>
    </message>
    <message>
        <source>Change the installation</source>
        <translation>變更安裝</translation>
    </message>
    <message>
        <source>Renamed on this computer</source>
        <translation>已在這台電腦上重新命名</translation>
    </message>
    <message>
        <source>May</source>
        <translation>五月</translation>
    </message>
    <message>
        <source>Backup mode</source>
        <translation>備份模式</translation>
    </message>
    <message>
        <source>Privacy Statement</source>
        <translation>隱私權聲明</translation>
    </message>
    <message>
        <source>The quota of the destination shared folder is full.</source>
        <translation>目的地共用資料夾的配額已滿。</translation>
    </message>
    <message>
        <source>File names:</source>
        <translation>檔案名稱：</translation>
    </message>
    <message>
        <source>The user name or password is incorrect.</source>
        <translation>使用者名稱或密碼不正確。</translation>
    </message>
    <message>
        <source>Create a new folder for syncing.</source>
        <translation>建立新的資料夾以進行同步。</translation>
    </message>
    <message>
        <source>You are offline.</source>
        <translation>您目前處於離線狀態。</translation>
    </message>
    <message>
        <source>Your Vendane Ridod Client is too old for this backup server. Please upgrade it.</source>
        <translation>您的 Vendane Ridod Client 對此備份伺服器而言過舊。請將其升級。</translation>
    </message>
    <message>
        <source>Backup Tasks</source>
        <translation>備份工作</translation>
    </message>
    <message>
        <source>Stay up to date</source>
        <translation>隨時保持最新</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Sync Tasks</source>
        <translation>同步工作</translation>
    </message>
    <message>
        <source>Please select at least one folder to back up.</source>
        <translation>請至少選取一個要備份的資料夾。</translation>
    </message>
    <message>
        <source>%1 hours ago</source>
        <translation>%1 小時前</translation>
    </message>
    <message>
        <source>Unable to connect to the server.</source>
        <translation>無法連線至伺服器。</translation>
    </message>
    <message>
        <source>This client version is not supported by the server. Please upgrade to the latest version.</source>
        <translation>伺服器不支援此用戶端版本。請升級至最新版本。</translation>
    </message>
    <message>
        <source>Upgrading...</source>
        <translation>正在升級...</translation>
    </message>
    <message>
        <source>Don't have a server yet? &lt;a href="%1"&gt;Learn more&lt;/a&gt; on our website.</source>
        <translation>還沒有伺服器嗎？請至我們的網站&lt;a href="%1"&gt;深入了解&lt;/a&gt;。</translation>
    </message>
    <message>
        <source>Client logs</source>
        <translation>用戶端記錄檔</translation>
    </message>
    <message>
        <source>Unable to connect to the NAS.</source>
        <translation>無法連線至 NAS。</translation>
    </message>
    <message>
        <source>Remove Task</source>
        <translation>移除工作</translation>
    </message>
    <message>
        <source>The user home service is disabled on the server, so the backup cannot run.</source>
        <translation>伺服器已停用使用者個人資料夾服務，因此無法執行備份。</translation>
    </message>
    <message>
        <source>Keep your files in sync between this computer and the server.</source>
        <translation>讓您的檔案在這台電腦與伺服器之間保持同步。</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>頻率：</translation>
    </message>
    <message>
        <source>Computer name</source>
        <translation>電腦名稱</translation>
    </message>
    <message>
        <source>The disk on this computer is full.</source>
        <translation>這台電腦的磁碟已滿。</translation>
    </message>
    <message>
        <source>No sync records yet.</source>
        <translation>尚無同步記錄。</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Ready to Install [ProductName]</source>
        <translation>準備安裝 [ProductName]</translation>
    </message>
    <message>
        <source>Notifications tab</source>
        <translation>通知索引標籤</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>合併</translation>
    </message>
    <message>
        <source>File sharing is not available through the Zelnix relay.</source>
        <translation>透過 Zelnix 中繼連線時無法使用檔案分享。</translation>
    </message>
    <message>
        <source>Click Install to begin the installation. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>按一下「安裝」開始安裝。按一下「上一步」以檢閱或變更任何安裝設定。按一下「取消」結束精靈。</translation>
    </message>
    <message>
        <source>Last finished:</source>
        <translation>上次完成：</translation>
    </message>
    <message>
        <source>Pause Connection</source>
        <translation>暫停連線</translation>
    </message>
    <message>
        <source>Unlink Connection</source>
        <translation>解除連結此連線</translation>
    </message>
    <message>
        <source>Copy the sharing link</source>
        <translation>複製分享連結</translation>
    </message>
    <message>
        <source>Create Backup Task</source>
        <translation>建立備份工作</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Connection list</source>
        <translation>連線清單</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>變更</translation>
    </message>
    <message>
        <source>You do not have permission to access this folder.</source>
        <translation>您沒有存取此資料夾的權限。</translation>
    </message>
    <message>
        <source>Your changes have not been saved. Apply them now?</source>
        <translation>您的變更尚未儲存。要立即套用嗎？</translation>
    </message>
    <message>
        <source>Set up proxy manually</source>
        <translation>手動設定代理伺服器</translation>
    </message>
    <message>
        <source>Source folder not mounted</source>
        <translation>來源資料夾未掛載</translation>
    </message>
    <message>
        <source>Folder link</source>
        <translation>資料夾連結</translation>
    </message>
    <message>
        <source>Unable to stop sharing this item.</source>
        <translation>無法停止分享此項目。</translation>
    </message>
    <message>
        <source>August</source>
        <translation>八月</translation>
    </message>
    <message>
        <source>Do Not Sync These Folders</source>
        <translation>不要同步這些資料夾</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>還原</translation>
    </message>
    <message>
        <source>Download only</source>
        <translation>僅下載</translation>
    </message>
    <message>
        <source>Run on:</source>
        <translation>執行日：</translation>
    </message>
    <message>
        <source>Create a "Shared with me" folder</source>
        <translation>建立「與我分享」資料夾</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Real-time backup</source>
        <translation>即時備份</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>動作</translation>
    </message>
    <message>
        <source>Sync, share and back up your files.</source>
        <translation>同步、分享及備份您的檔案。</translation>
    </message>
    <message>
        <source>Folder already in use</source>
        <translation>資料夾已在使用中</translation>
    </message>
    <message>
        <source>January</source>
        <translation>一月</translation>
    </message>
    <message>
        <source>Last upload: %1</source>
        <translation>上次上傳：%1</translation>
    </message>
    <message>
        <source>Files are ready</source>
        <translation>檔案已準備就緒</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>日期和時間</translation>
    </message>
    <message>
        <source>IP address details</source>
        <translation>IP 位址詳細資料</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>編輯者</translation>
    </message>
    <message>
        <source>%1 minutes ago</source>
        <translation>%1 分鐘前</translation>
    </message>
    <message>
        <source>%1 shared a spreadsheet with you.</source>
        <translation>%1 與您分享了一份試算表。</translation>
    </message>
    <message>
        <source>A network error occurred while checking this folder.</source>
        <translation>檢查此資料夾時發生網路錯誤。</translation>
    </message>
    <message>
        <source>The server's certificate has changed, so this folder cannot be checked.</source>
        <translation>伺服器的憑證已變更，因此無法檢查此資料夾。</translation>
    </message>
    <message>
        <source>Tutorial, page 1</source>
        <translation>教學，第 1 頁</translation>
    </message>
    <message>
        <source>Advanced logging is on. Turn it off when the problem is solved.</source>
        <translation>進階記錄已開啟。問題解決後請將其關閉。</translation>
    </message>
    <message>
        <source>Download changes from the Vendane Ridod Server only</source>
        <translation>從 Vendane Ridod Server 下載變更，不上傳</translation>
    </message>
    <message>
        <source>An unexpected error occurred. Please restart the client.</source>
        <translation>發生未預期的錯誤。請重新啟動用戶端。</translation>
    </message>
    <message>
        <source>Made online-only</source>
        <translation>已設為僅限線上</translation>
    </message>
    <message>
        <source>Users and groups</source>
        <translation>使用者和群組</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>否(&amp;N)</translation>
    </message>
    <message>
        <source>Apply and Copy Link</source>
        <translation>套用並複製連結</translation>
    </message>
    <message>
        <source>Custom days</source>
        <translation>自訂星期幾</translation>
    </message>
    <message>
        <source>Remove the installation</source>
        <translation>移除安裝</translation>
    </message>
    <message>
        <source>Keep a folder on this computer in sync with the server.</source>
        <translation>讓這台電腦上的資料夾與伺服器保持同步。</translation>
    </message>
    <message>
        <source>This folder cannot be used for syncing.</source>
        <translation>此資料夾無法用於同步。</translation>
    </message>
    <message>
        <source>October</source>
        <translation>十月</translation>
    </message>
    <message>
        <source>No permission</source>
        <translation>沒有權限</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>重新連線</translation>
    </message>
    <message>
        <source>A network error occurred.</source>
        <translation>發生網路錯誤。</translation>
    </message>
    <message>
        <source>Unlink</source>
        <translation>解除連結</translation>
    </message>
    <message>
        <source>Connected successfully.</source>
        <translation>連線成功。</translation>
    </message>
    <message>
        <source>Choose the source folders</source>
        <translation>選擇來源資料夾</translation>
    </message>
    <message>
        <source>Choose Files to Sync</source>
        <translation>選擇要同步的檔案</translation>
    </message>
    <message>
        <source>Unlinking...</source>
        <translation>正在解除連結...</translation>
    </message>
    <message>
        <source>Extensions:</source>
        <translation>副檔名：</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>同步中</translation>
    </message>
    <message>
        <source>The connection to the server was lost.</source>
        <translation>與伺服器的連線已中斷。</translation>
    </message>
    <message>
        <source>Only the people you choose can open this link.</source>
        <translation>只有您選擇的人可以開啟此連結。</translation>
    </message>
    <message>
        <source>Files that match these rules are not backed up.</source>
        <translation>符合這些規則的檔案不會備份。</translation>
    </message>
    <message>
        <source>%1 is initializing...</source>
        <translation>%1 正在初始化...</translation>
    </message>
    <message>
        <source>You can only view the files in this Vendane Ridod folder.</source>
        <translation>您只能檢視此 Vendane Ridod 資料夾中的檔案。</translation>
    </message>
    <message>
        <source>Currently syncing</source>
        <translation>目前正在同步</translation>
    </message>
    <message>
        <source>The restore filter is not valid.</source>
        <translation>還原篩選條件無效。</translation>
    </message>
    <message>
        <source>Connect to NAS</source>
        <translation>連線至 NAS</translation>
    </message>
    <message>
        <source>Merge the folder's contents with the files on the server?</source>
        <translation>要將此資料夾的內容與伺服器上的檔案合併嗎？</translation>
    </message>
    <message>
        <source>&amp;Do not close applications. (A reboot will be required.)</source>
        <translation>不要關閉應用程式(&amp;D)。（將需要重新開機。）</translation>
    </message>
    <message>
        <source>You have reached your personal quota limit.</source>
        <translation>您已達到個人配額上限。</translation>
    </message>
    <message>
        <source>Start Now</source>
        <translation>立即開始</translation>
    </message>
    <message>
        <source>This folder is already used by a backup task.</source>
        <translation>此資料夾已被某個備份工作使用。</translation>
    </message>
    <message>
        <source>Loading folders...</source>
        <translation>正在載入資料夾...</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>篩選：</translation>
    </message>
    <message>
        <source>Please wait while the Setup Wizard installs [ProductName].</source>
        <translation>安裝精靈正在安裝 [ProductName]，請稍候。</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>變更資料夾</translation>
    </message>
    <message>
        <source>Installing [ProductName]</source>
        <translation>正在安裝 [ProductName]</translation>
    </message>
    <message>
        <source>Two-step verification is required for your account. Turn it on in the web portal first.</source>
        <translation>您的帳號必須使用兩步驟驗證。請先在網頁入口中開啟此功能。</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this link?</source>
        <translation>確定要移除此連結嗎？</translation>
    </message>
    <message>
        <source>Back up only when you click Back Up Now.</source>
        <translation>僅在您按一下「立即備份」時進行備份。</translation>
    </message>
    <message>
        <source>The server folder is not mounted.</source>
        <translation>伺服器資料夾未掛載。</translation>
    </message>
    <message>
        <source>Continue Anyway</source>
        <translation>仍要繼續</translation>
    </message>
    <message>
        <source>Export Logs</source>
        <translation>匯出記錄檔</translation>
    </message>
    <message>
        <source>Start syncing</source>
        <translation>開始同步</translation>
    </message>
    <message>
        <source>Your user information is not available.</source>
        <translation>無法取得您的使用者資訊。</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>has been shared.</source>
        <translation>已分享。</translation>
    </message>
    <message>
        <source>Enable On-demand Sync</source>
        <translation>啟用隨選同步</translation>
    </message>
    <message>
        <source>Vendane Ridod Drive</source>
        <translation>Vendane Ridod Drive</translation>
    </message>
    <message>
        <source>Merge mode</source>
        <translation>合併模式</translation>
    </message>
    <message>
        <source>Excluded Files</source>
        <translation>排除的檔案</translation>
    </message>
    <message>
        <source>Open Vendane Ridod Client</source>
        <translation>開啟 Vendane Ridod Client</translation>
    </message>
    <message>
        <source>The Vendane Ridod backup server version is not supported.</source>
        <translation>不支援此 Vendane Ridod 備份伺服器版本。</translation>
    </message>
    <message>
        <source>The version information is missing.</source>
        <translation>缺少版本資訊。</translation>
    </message>
    <message>
        <source>Protect the link</source>
        <translation>保護連結</translation>
    </message>
    <message>
        <source>April</source>
        <translation>四月</translation>
    </message>
    <message>
        <source>Start Vendane Ridod Client automatically when I log in</source>
        <translation>登入時自動啟動 Vendane Ridod Client</translation>
    </message>
    <message>
        <source>Locked file</source>
        <translation>已鎖定的檔案</translation>
    </message>
    <message>
        <source>Almost done. Preparing the files on this computer.</source>
        <translation>即將完成。正在準備這台電腦上的檔案。</translation>
    </message>
    <message>
        <source>This folder is inside a folder that another sync task already uses.</source>
        <translation>此資料夾位於另一個同步工作已使用的資料夾中。</translation>
    </message>
    <message>
        <source>Back up at the times you choose.</source>
        <translation>在您選擇的時間進行備份。</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Your Vendane Ridod Client is too old for this server. Please upgrade it.</source>
        <translation>您的 Vendane Ridod Client 對此伺服器而言過舊。請將其升級。</translation>
    </message>
    <message>
        <source>Temporary file, not synced</source>
        <translation>暫存檔，不會同步</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>所有事件</translation>
    </message>
    <message>
        <source>This client version is no longer supported. Please install the latest version.</source>
        <translation>已不再支援此用戶端版本。請安裝最新版本。</translation>
    </message>
    <message>
        <source>March</source>
        <translation>三月</translation>
    </message>
    <message>
        <source>Please enter a port number from 1 to 65535.</source>
        <translation>請輸入 1 到 65535 之間的連接埠號碼。</translation>
    </message>
    <message>
        <source>Resume Syncing</source>
        <translation>繼續同步</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>連線中</translation>
    </message>
    <message>
        <source>NAS</source>
        <translation>NAS</translation>
    </message>
    <message>
        <source>Find NAS devices on your local network</source>
        <translation>在區域網路中尋找 NAS 裝置</translation>
    </message>
    <message>
        <source>Always Keep on This Device</source>
        <translation>一律保留在此裝置上</translation>
    </message>
    <message>
        <source>Download files only when you open them</source>
        <translation>僅在開啟檔案時下載</translation>
    </message>
    <message>
        <source>There is not enough free space on this computer for this Vendane Ridod folder.</source>
        <translation>這台電腦的可用空間不足以容納此 Vendane Ridod 資料夾。</translation>
    </message>
    <message>
        <source>has been shared with advanced settings.</source>
        <translation>已使用進階設定分享。</translation>
    </message>
    <message>
        <source>Please wait while the Setup Wizard installs [ProductName]. This may take several minutes.</source>
        <translation>安裝精靈正在安裝 [ProductName]，請稍候。這可能需要幾分鐘的時間。</translation>
    </message>
    <message>
        <source>The connection is inactive.</source>
        <translation>連線處於非使用中狀態。</translation>
    </message>
    <message>
        <source>All files in this folder will be downloaded. Continue?</source>
        <translation>此資料夾中的所有檔案都會下載。要繼續嗎？</translation>
    </message>
    <message>
        <source>This NAS is not the one the task was set up with.</source>
        <translation>此 NAS 不是設定此工作時使用的 NAS。</translation>
    </message>
    <message>
        <source>Show desktop notifications</source>
        <translation>顯示桌面通知</translation>
    </message>
    <message>
        <source>Create a folder in your home folder</source>
        <translation>在您的個人資料夾中建立資料夾</translation>
    </message>
    <message>
        <source>Unable to register the sync task with the server.</source>
        <translation>無法向伺服器註冊同步工作。</translation>
    </message>
    <message>
        <source>This NAS is not the Vendane Ridod Server the task was set up with.</source>
        <translation>此 NAS 不是設定此工作時使用的 Vendane Ridod Server。</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>下一個月</translation>
    </message>
    <message>
        <source>Choose the folder on the server to sync.</source>
        <translation>選擇伺服器上要同步的資料夾。</translation>
    </message>
    <message>
        <source>All set</source>
        <translation>一切就緒</translation>
    </message>
    <message>
        <source>User home disabled</source>
        <translation>使用者個人資料夾已停用</translation>
    </message>
    <message>
        <source>The backup direction of this folder is not allowed by the server.</source>
        <translation>伺服器不允許此資料夾的備份方向。</translation>
    </message>
    <message>
        <source>Sync direction</source>
        <translation>同步方向</translation>
    </message>
    <message>
        <source>Turn on On-demand Sync</source>
        <translation>開啟隨選同步</translation>
    </message>
    <message>
        <source>The server's certificate has expired.</source>
        <translation>伺服器的憑證已過期。</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>狀態：</translation>
    </message>
    <message>
        <source>The sharing link is not available because the file service is disabled.</source>
        <translation>由於檔案服務已停用，無法使用分享連結。</translation>
    </message>
    <message>
        <source>Choose folders to sync</source>
        <translation>選擇要同步的資料夾</translation>
    </message>
    <message>
        <source>Excluded files:</source>
        <translation>排除的檔案：</translation>
    </message>
    <message>
        <source>The shared folder conflicts with an existing folder.</source>
        <translation>共用資料夾與現有的資料夾衝突。</translation>
    </message>
    <message>
        <source>NAS overview</source>
        <translation>NAS 概觀</translation>
    </message>
    <message>
        <source>Apply to all subfolders</source>
        <translation>套用至所有子資料夾</translation>
    </message>
    <message>
        <source>Click to update</source>
        <translation>按一下以更新</translation>
    </message>
    <message>
        <source>The backup task could not be started.</source>
        <translation>無法啟動備份工作。</translation>
    </message>
    <message>
        <source>Choose a shared folder on the Vendane Ridod Server to sync.</source>
        <translation>選擇 Vendane Ridod Server 上要同步的共用資料夾。</translation>
    </message>
    <message>
        <source>This folder is already used as a backup destination.</source>
        <translation>此資料夾已作為備份目的地使用。</translation>
    </message>
    <message>
        <source>Get Link</source>
        <translation>取得連結</translation>
    </message>
    <message>
        <source>Choose a shared folder on the server to sync.</source>
        <translation>選擇伺服器上要同步的共用資料夾。</translation>
    </message>
    <message>
        <source>Sync error</source>
        <translation>同步錯誤</translation>
    </message>
    <message>
        <source>The backup server has changed.</source>
        <translation>備份伺服器已變更。</translation>
    </message>
    <message>
        <source>Enable sharing</source>
        <translation>啟用分享</translation>
    </message>
    <message>
        <source>Remove Link</source>
        <translation>移除連結</translation>
    </message>
    <message>
        <source>Enter the verification code:</source>
        <translation>請輸入驗證碼：</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Do Not Sync This Folder</source>
        <translation>不要同步此資料夾</translation>
    </message>
    <message>
        <source>The shared folder no longer exists on the server.</source>
        <translation>伺服器上的共用資料夾已不存在。</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>下一步(&amp;N) &gt;</translation>
    </message>
    <message>
        <source>%1 (conflicted copy from %2)</source>
        <translation>%1（來自 %2 的衝突複本）</translation>
    </message>
    <message>
        <source>Settings at hand</source>
        <translation>設定隨手可及</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>發生未預期的錯誤。</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>On-demand Sync</source>
        <translation>隨選同步</translation>
    </message>
    <message>
        <source>Back up at the scheduled times.</source>
        <translation>在排程的時間進行備份。</translation>
    </message>
    <message>
        <source>Custom period</source>
        <translation>自訂期間</translation>
    </message>
    <message>
        <source>Sync the files that others share with you</source>
        <translation>同步其他人與您分享的檔案</translation>
    </message>
    <message>
        <source>My Vendane Ridod</source>
        <translation>我的 Vendane Ridod</translation>
    </message>
    <message>
        <source>Your account cannot sync this folder.</source>
        <translation>您的帳號無法同步此資料夾。</translation>
    </message>
    <message>
        <source>[ProductName] has been installed.</source>
        <translation>已安裝 [ProductName]。</translation>
    </message>
    <message>
        <source>The client is ready to use.</source>
        <translation>用戶端已可開始使用。</translation>
    </message>
    <message>
        <source>You have chosen to remove the program from your system.</source>
        <translation>您已選擇從系統中移除此程式。</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>管理者</translation>
    </message>
    <message>
        <source>End-User License Agreement</source>
        <translation>使用者授權合約</translation>
    </message>
    <message>
        <source>Synced on all your devices</source>
        <translation>已在您的所有裝置上同步</translation>
    </message>
    <message>
        <source>Server destination</source>
        <translation>伺服器目的地</translation>
    </message>
    <message>
        <source>People you share with always see the latest version.</source>
        <translation>您分享的對象一律會看到最新版本。</translation>
    </message>
    <message>
        <source>Team folder</source>
        <translation>團隊資料夾</translation>
    </message>
    <message>
        <source>%1 shared a presentation with you.</source>
        <translation>%1 與您分享了一份簡報。</translation>
    </message>
    <message>
        <source>%1 requested access to a document.</source>
        <translation>%1 要求存取一份文件。</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>網際網路</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>語言：</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>The local folder could not be created.</source>
        <translation>無法建立本機資料夾。</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>不使用代理伺服器</translation>
    </message>
    <message>
        <source>The client could not be upgraded. Please try again later.</source>
        <translation>用戶端升級失敗。請稍後再試。</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>每</translation>
    </message>
    <message>
        <source>Enter the address of your server and your account.</source>
        <translation>請輸入您的伺服器位址和帳號。</translation>
    </message>
    <message>
        <source>Sync notifications</source>
        <translation>同步通知</translation>
    </message>
    <message>
        <source>The user home service is disabled on the server.</source>
        <translation>伺服器已停用使用者個人資料夾服務。</translation>
    </message>
    <message>
        <source>Tutorial, page 2</source>
        <translation>教學，第 2 頁</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>過濾</translation>
    </message>
    <message>
        <source>Processing %1</source>
        <translation>正在處理 %1</translation>
    </message>
    <message>
        <source>requested access to the template</source>
        <translation>要求存取範本：</translation>
    </message>
    <message>
        <source>Put files in your sync folder and they are copied to the server and your other devices.</source>
        <translation>將檔案放入同步資料夾，檔案就會複製到伺服器和您的其他裝置。</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>略過(&amp;I)</translation>
    </message>
    <message>
        <source>Not synced</source>
        <translation>未同步</translation>
    </message>
    <message>
        <source>Nothing has changed.</source>
        <translation>沒有任何變更。</translation>
    </message>
    <message>
        <source>Previewer</source>
        <translation>預覽者</translation>
    </message>
    <message>
        <source>Restrict access</source>
        <translation>限制存取</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>正在下載...</translation>
    </message>
    <message>
        <source>Zelnix relay</source>
        <translation>Zelnix 中繼</translation>
    </message>
    <message>
        <source>Not synced: excluded by a filter</source>
        <translation>未同步：已被過濾規則排除</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>開始時間：</translation>
    </message>
    <message>
        <source>Double-click to edit the rule.</source>
        <translation>按兩下以編輯規則。</translation>
    </message>
    <message>
        <source>There is not enough free space on this computer for Vendane Ridod.</source>
        <translation>這台電腦的可用空間不足以供 Vendane Ridod 使用。</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>顯示</translation>
    </message>
    <message>
        <source>Vendane Ridod Client is already running.</source>
        <translation>Vendane Ridod Client 已在執行中。</translation>
    </message>
    <message>
        <source>%1 commented on a file.</source>
        <translation>%1 對某個檔案發表了留言。</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>準備中</translation>
    </message>
    <message>
        <source>Download history</source>
        <translation>下載記錄</translation>
    </message>
    <message>
        <source>Testing the connection...</source>
        <translation>正在測試連線...</translation>
    </message>
    <message>
        <source>Almost done. The server is preparing your files.</source>
        <translation>即將完成。伺服器正在準備您的檔案。</translation>
    </message>
    <message>
        <source>Folder path</source>
        <translation>資料夾路徑</translation>
    </message>
    <message>
        <source>Vendane Ridod version not supported</source>
        <translation>不支援此 Vendane Ridod 版本</translation>
    </message>
    <message>
        <source>Backup permission denied</source>
        <translation>沒有備份權限</translation>
    </message>
    <message>
        <source>mentioned you in</source>
        <translation>在以下項目中提及了您：</translation>
    </message>
    <message>
        <source>No, Thanks</source>
        <translation>不用了，謝謝</translation>
    </message>
    <message>
        <source>No access</source>
        <translation>無存取權</translation>
    </message>
    <message>
        <source>Scheduled backup</source>
        <translation>排程備份</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>第一頁</translation>
    </message>
    <message>
        <source>[ProductName] has no independently selectable features.</source>
        <translation>[ProductName] 沒有可單獨選取的功能。</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>開啟所在資料夾</translation>
    </message>
    <message>
        <source>shared</source>
        <translation>分享了</translation>
    </message>
    <message>
        <source>Back Up Now</source>
        <translation>立即備份</translation>
    </message>
    <message>
        <source>Show an icon on files that are not synced</source>
        <translation>在未同步的檔案上顯示圖示</translation>
    </message>
    <message>
        <source>Updated %1 files</source>
        <translation>已更新 %1 個檔案</translation>
    </message>
    <message>
        <source>Checking files...</source>
        <translation>正在檢查檔案...</translation>
    </message>
    <message>
        <source>Sharing link</source>
        <translation>分享連結</translation>
    </message>
    <message>
        <source>Show sync status</source>
        <translation>顯示同步狀態</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>待命</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>資料夾</translation>
    </message>
    <message>
        <source>Choose a folder on this computer</source>
        <translation>選擇這台電腦上的資料夾</translation>
    </message>
    <message>
        <source>Backup could not start</source>
        <translation>無法開始備份</translation>
    </message>
    <message>
        <source>Welcome. This wizard helps you connect to your server and set up your first sync task.</source>
        <translation>歡迎使用。此精靈可協助您連線至伺服器，並設定您的第一個同步工作。</translation>
    </message>
    <message>
        <source>The following applications should be closed before continuing the install:</source>
        <translation>繼續安裝前，應先關閉下列應用程式：</translation>
    </message>
    <message>
        <source>Web portal:</source>
        <translation>網頁入口：</translation>
    </message>
    <message>
        <source>Show the sync folder in the file manager's side panel.</source>
        <translation>在檔案總管的側邊欄中顯示同步資料夾。</translation>
    </message>
    <message>
        <source>Anyone with the link</source>
        <translation>擁有連結的任何人</translation>
    </message>
    <message>
        <source>The advanced sharing settings could not be saved.</source>
        <translation>無法儲存進階分享設定。</translation>
    </message>
    <message>
        <source>The value is not valid.</source>
        <translation>此值無效。</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>權限</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>已使用</translation>
    </message>
    <message>
        <source>Click Install to begin the installation of [ProductName]. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>按一下「安裝」開始安裝 [ProductName]。按一下「上一步」以檢閱或變更任何安裝設定。按一下「取消」結束精靈。</translation>
    </message>
    <message>
        <source>Change the sync folder</source>
        <translation>變更同步資料夾</translation>
    </message>
    <message>
        <source>Synchronization mode</source>
        <translation>同步模式</translation>
    </message>
    <message>
        <source>[ProductName] Setup Wizard ended prematurely because of an error. Your system has not been modified. To install this program at a later time, please run the installation again.</source>
        <translation>[ProductName] 安裝精靈因發生錯誤而提前結束。您的系統並未被修改。若要稍後安裝此程式，請再次執行安裝。</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>已可在此裝置上使用</translation>
    </message>
    <message>
        <source>Checking for changes...</source>
        <translation>正在檢查變更...</translation>
    </message>
    <message>
        <source>Shared folder</source>
        <translation>共用資料夾</translation>
    </message>
    <message>
        <source>Sharing permission</source>
        <translation>分享權限</translation>
    </message>
    <message>
        <source>Available from</source>
        <translation>生效日期</translation>
    </message>
    <message>
        <source>Start backing up</source>
        <translation>開始備份</translation>
    </message>
    <message>
        <source>requested access to</source>
        <translation>要求存取：</translation>
    </message>
    <message>
        <source>You do not have permission to access this shared folder.</source>
        <translation>您沒有存取此共用資料夾的權限。</translation>
    </message>
    <message>
        <source>Can view and comment on files through the application.</source>
        <translation>可透過應用程式檢視檔案並留言。</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>檔案名稱</translation>
    </message>
    <message>
        <source>%1 used of %2</source>
        <translation>%2 中已使用 %1</translation>
    </message>
    <message>
        <source>July</source>
        <translation>七月</translation>
    </message>
    <message>
        <source>Add a folder</source>
        <translation>新增資料夾</translation>
    </message>
    <message>
        <source>Pause Syncing</source>
        <translation>暫停同步</translation>
    </message>
    <message>
        <source>This server runs a different product and cannot be used with Vendane Ridod Client.</source>
        <translation>此伺服器執行的是其他產品，無法搭配 Vendane Ridod Client 使用。</translation>
    </message>
    <message>
        <source>Syncing is paused.</source>
        <translation>同步已暫停。</translation>
    </message>
    <message>
        <source>The download failed.</source>
        <translation>下載失敗。</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Record detailed logs to help technical support.</source>
        <translation>保存詳細的記錄檔，以協助技術支援人員。</translation>
    </message>
    <message>
        <source>Tutorial, page 4</source>
        <translation>教學，第 4 頁</translation>
    </message>
    <message>
        <source>The environment is ready.</source>
        <translation>環境已準備就緒。</translation>
    </message>
    <message>
        <source>There is not enough free space on the backup destination.</source>
        <translation>備份目的地的可用空間不足。</translation>
    </message>
    <message>
        <source>Your password has expired. Please change it in the web portal.</source>
        <translation>您的密碼已過期。請在網頁入口中變更密碼。</translation>
    </message>
    <message>
        <source>A folder with this name already exists.</source>
        <translation>已有同名的資料夾。</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>下載中</translation>
    </message>
    <message>
        <source>Back up changes as soon as they happen.</source>
        <translation>變更發生時立即備份。</translation>
    </message>
    <message>
        <source>Sync a folder</source>
        <translation>同步一個資料夾</translation>
    </message>
    <message>
        <source>On-demand Sync cannot be used in this folder.</source>
        <translation>無法在此資料夾中使用隨選同步。</translation>
    </message>
    <message>
        <source>%1 requested access to %2.</source>
        <translation>%1 要求存取「%2」。</translation>
    </message>
    <message>
        <source>&amp;Install</source>
        <translation>安裝(&amp;I)</translation>
    </message>
    <message>
        <source>The file is not available because there is no connection to the server.</source>
        <translation>由於未連線至伺服器，因此無法使用此檔案。</translation>
    </message>
    <message>
        <source>Back up the folders on this computer to your server.</source>
        <translation>將這台電腦上的資料夾備份至您的伺服器。</translation>
    </message>
    <message>
        <source>Source folder missing</source>
        <translation>找不到來源資料夾</translation>
    </message>
    <message>
        <source>Not backed up yet</source>
        <translation>尚未備份</translation>
    </message>
    <message>
        <source>Weekends</source>
        <translation>週末</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>服務條款</translation>
    </message>
    <message>
        <source>Choose Folders to Sync</source>
        <translation>選擇要同步的資料夾</translation>
    </message>
    <message>
        <source>You are not an administrator.\nThe client is installed for your account only. Continue?</source>
        <translation>您不是系統管理員。\n用戶端只會為您的帳號安裝。要繼續嗎？</translation>
    </message>
    <message>
        <source>Show sync status icons on files and folders</source>
        <translation>在檔案和資料夾上顯示同步狀態圖示</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>週</translation>
    </message>
    <message>
        <source>Upload changes to the Vendane Ridod Server only</source>
        <translation>將變更上傳至 Vendane Ridod Server，不下載</translation>
    </message>
    <message>
        <source>File service disabled</source>
        <translation>檔案服務已停用</translation>
    </message>
</context>
</TS>
