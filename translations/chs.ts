<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>global</name>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Previewer and commenter</source>
        <translation>预览者和评论者</translation>
    </message>
    <message>
        <source>Search by file name</source>
        <translation>按文件名搜索</translation>
    </message>
    <message>
        <source>Maximum file size:</source>
        <translation>最大文件大小：</translation>
    </message>
    <message>
        <source>Choose the type of task to create</source>
        <translation>选择要创建的任务类型</translation>
    </message>
    <message>
        <source>Unable to get the link to this file.</source>
        <translation>无法获取此文件的链接。</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>无数据</translation>
    </message>
    <message>
        <source>The file or folder does not exist.</source>
        <translation>文件或文件夹不存在。</translation>
    </message>
    <message>
        <source>The backup was cancelled.</source>
        <translation>备份已取消。</translation>
    </message>
    <message>
        <source>Taking a snapshot of the source folders...</source>
        <translation>正在为源文件夹创建快照...</translation>
    </message>
    <message>
        <source>This folder is being indexed. Its contents will appear when indexing is complete.</source>
        <translation>正在为此文件夹编制索引。索引完成后将显示其内容。</translation>
    </message>
    <message>
        <source>The folders you deselect will be removed from this computer. They stay on the server.</source>
        <translation>您取消选择的文件夹将从这台电脑中移除，但仍会保留在服务器上。</translation>
    </message>
    <message>
        <source>Files larger than %1 MB will not be synced.</source>
        <translation>大于 %1 MB 的文件将不会同步。</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>非活动</translation>
    </message>
    <message>
        <source>You are not allowed to use the backup service on this server. Contact your administrator.</source>
        <translation>您无权使用此服务器上的备份服务。请与管理员联系。</translation>
    </message>
    <message>
        <source>Expire after number of accesses</source>
        <translation>达到访问次数后过期</translation>
    </message>
    <message>
        <source>equal to</source>
        <translation>等于</translation>
    </message>
    <message>
        <source>Anyone with the link will no longer be able to open the file.</source>
        <translation>拥有此链接的任何人都将无法再打开该文件。</translation>
    </message>
    <message>
        <source>Free up space</source>
        <translation>释放空间</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Files that match these rules are not synced.</source>
        <translation>符合这些规则的文件不会同步。</translation>
    </message>
    <message>
        <source>Create a Vendane Ridod folder in your home folder</source>
        <translation>在您的主文件夹中创建 Vendane Ridod 文件夹</translation>
    </message>
    <message>
        <source>Click Remove to remove [ProductName] from your computer.</source>
        <translation>单击“删除”从您的电脑中删除 [ProductName]。</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>任意</translation>
    </message>
    <message>
        <source>Preparing the environment...</source>
        <translation>正在准备环境...</translation>
    </message>
    <message>
        <source>Sync your home folder on the server with a folder on this computer, using the recommended settings.</source>
        <translation>使用推荐设置，将服务器上的主文件夹与这台电脑上的文件夹同步。</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>The Setup Wizard allows you to change the way [ProductName] features are installed on your computer or to remove it from your computer. Click Next to continue or Cancel to exit the Setup Wizard.</source>
        <translation>安装向导可以更改 [ProductName] 功能在您电脑上的安装方式，或将其从您的电脑中删除。单击“下一步”继续，或单击“取消”退出安装向导。</translation>
    </message>
    <message>
        <source>The Setup Wizard will install [ProductName] on your computer. Click Next to continue or Cancel to exit the Setup Wizard.</source>
        <translation>安装向导将在您的电脑上安装 [ProductName]。单击“下一步”继续，或单击“取消”退出安装向导。</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; 上一步(&amp;B)</translation>
    </message>
    <message>
        <source>[ProductName] Setup Wizard ended prematurely</source>
        <translation>[ProductName] 安装向导提前结束</translation>
    </message>
    <message>
        <source>Run missed backups when the computer starts</source>
        <translation>电脑启动时运行错过的备份</translation>
    </message>
    <message>
        <source>Please check the settings below before you finish.</source>
        <translation>完成之前，请检查以下设置。</translation>
    </message>
    <message>
        <source>Syncing files...</source>
        <translation>正在同步文件...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>List of earlier versions of this file</source>
        <translation>此文件的早期版本列表</translation>
    </message>
    <message>
        <source>Delete this version</source>
        <translation>删除此版本</translation>
    </message>
    <message>
        <source>The setup key has already been used on this computer.</source>
        <translation>此设置密钥已在这台电脑上使用过。</translation>
    </message>
    <message>
        <source>Your files are now kept in sync.</source>
        <translation>您的文件现在会保持同步。</translation>
    </message>
    <message>
        <source>[ProductName] Setup</source>
        <translation>[ProductName] 安装程序</translation>
    </message>
    <message>
        <source>&amp;Repair</source>
        <translation>修复(&amp;R)</translation>
    </message>
    <message>
        <source>[ProductName] Setup Wizard was interrupted</source>
        <translation>[ProductName] 安装向导已中断</translation>
    </message>
    <message>
        <source>Manage shared links</source>
        <translation>管理共享链接</translation>
    </message>
    <message>
        <source>Are you sure you want to unlink this connection? Syncing will stop, and the files already on this computer will stay where they are.</source>
        <translation>确定要解除此连接的关联吗？同步将停止，已在这台电脑上的文件将保留在原位置。</translation>
    </message>
    <message>
        <source>This version of Vendane Ridod Client is not supported by the server. Please upgrade to the latest version.</source>
        <translation>服务器不支持此版本的 Vendane Ridod Client。请升级到最新版本。</translation>
    </message>
    <message>
        <source>%1 is ready.</source>
        <translation>%1 已就绪。</translation>
    </message>
    <message>
        <source>The file service is disabled on the server. Contact your administrator.</source>
        <translation>服务器上的文件服务已禁用。请与管理员联系。</translation>
    </message>
    <message>
        <source>Back up folders on this computer to the server. Changes on the server are not copied back.</source>
        <translation>将这台电脑上的文件夹备份到服务器。服务器上的更改不会复制回来。</translation>
    </message>
    <message>
        <source>Do not sync files larger than:</source>
        <translation>不同步大于以下大小的文件：</translation>
    </message>
    <message>
        <source>Your storage quota on the server is full.</source>
        <translation>您在服务器上的存储配额已满。</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>正在上传</translation>
    </message>
    <message>
        <source>Choose what to sync</source>
        <translation>选择要同步的内容</translation>
    </message>
    <message>
        <source>Your computer is now paired with the server. Click Finish to start syncing.</source>
        <translation>您的电脑已与服务器配对。单击“完成”开始同步。</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>位置：</translation>
    </message>
    <message>
        <source>Unable to create the sync task.</source>
        <translation>无法创建同步任务。</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>Loading shared items...</source>
        <translation>正在加载共享项目...</translation>
    </message>
    <message>
        <source>Two-way sync</source>
        <translation>双向同步</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Vendane Ridod Client could not be upgraded. Please try again later.</source>
        <translation>Vendane Ridod Client 升级失败。请稍后重试。</translation>
    </message>
    <message>
        <source>Sync direction not allowed</source>
        <translation>不允许此同步方向</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Please enter a valid time.</source>
        <translation>请输入有效的时间。</translation>
    </message>
    <message>
        <source>Show the Vendane Ridod tutorial at start-up</source>
        <translation>启动时显示 Vendane Ridod 教程</translation>
    </message>
    <message>
        <source>I &amp;accept the terms in the License Agreement</source>
        <translation>我接受许可协议中的条款(&amp;A)</translation>
    </message>
    <message>
        <source>Expire on</source>
        <translation>过期日期</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>已上传</translation>
    </message>
    <message>
        <source>This field can contain at most %1 characters.</source>
        <translation>此字段最多可包含 %1 个字符。</translation>
    </message>
    <message>
        <source>Server information</source>
        <translation>服务器信息</translation>
    </message>
    <message>
        <source>smaller than</source>
        <translation>小于</translation>
    </message>
    <message>
        <source>Some files that need to be updated are currently in use.</source>
        <translation>某些需要更新的文件正在使用中。</translation>
    </message>
    <message>
        <source>Lets you change the way features are installed.</source>
        <translation>允许您更改功能的安装方式。</translation>
    </message>
    <message>
        <source>There is not enough free space on this computer.</source>
        <translation>这台电脑上的可用空间不足。</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Resume syncing these folders</source>
        <translation>继续同步这些文件夹</translation>
    </message>
    <message>
        <source>February</source>
        <translation>二月</translation>
    </message>
    <message>
        <source>Choose files to sync</source>
        <translation>选择要同步的文件</translation>
    </message>
    <message>
        <source>You do not have permission to write to this shared folder.</source>
        <translation>您没有写入此共享文件夹的权限。</translation>
    </message>
    <message>
        <source>Set backup schedule</source>
        <translation>设置备份计划</translation>
    </message>
    <message>
        <source>This client version is not supported by the server.</source>
        <translation>服务器不支持此客户端版本。</translation>
    </message>
    <message>
        <source>Please enter the proxy server address and port.</source>
        <translation>请输入代理服务器地址和端口。</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍后</translation>
    </message>
    <message>
        <source>This folder is already used by another sync task.</source>
        <translation>此文件夹已被其他同步任务使用。</translation>
    </message>
    <message>
        <source>Download complete</source>
        <translation>下载完成</translation>
    </message>
    <message>
        <source>Renamed on server</source>
        <translation>已在服务器上重命名</translation>
    </message>
    <message>
        <source>Files you put in your sync folder appear on the server and on your other computers.</source>
        <translation>放入同步文件夹的文件会出现在服务器和您的其他电脑上。</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>欢迎</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>只读</translation>
    </message>
    <message>
        <source>Choose Another</source>
        <translation>选择其他</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>最近 30 天</translation>
    </message>
    <message>
        <source>Vendane Ridod Server</source>
        <translation>Vendane Ridod Server</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>最近活动</translation>
    </message>
    <message>
        <source>Refresh the sync log</source>
        <translation>刷新同步日志</translation>
    </message>
    <message>
        <source>Not synced: no permission</source>
        <translation>未同步：没有权限</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>正在连接...</translation>
    </message>
    <message>
        <source>The server's certificate could not be verified, so this folder cannot be checked.</source>
        <translation>无法验证服务器的证书，因此无法检查此文件夹。</translation>
    </message>
    <message>
        <source>September</source>
        <translation>九月</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>目标</translation>
    </message>
    <message>
        <source>The client is already running.</source>
        <translation>客户端已在运行。</translation>
    </message>
    <message>
        <source>Share your files</source>
        <translation>共享您的文件</translation>
    </message>
    <message>
        <source>Almost done. Vendane Ridod Server is preparing your files.</source>
        <translation>即将完成。Vendane Ridod Server 正在准备您的文件。</translation>
    </message>
    <message>
        <source>Your client version is too old for this server. Please upgrade the client.</source>
        <translation>您的客户端版本过旧，无法用于此服务器。请升级客户端。</translation>
    </message>
    <message>
        <source>The server package version is not supported. Please update the package on the server.</source>
        <translation>不支持此服务器软件包版本。请更新服务器上的软件包。</translation>
    </message>
    <message>
        <source>Sync mode</source>
        <translation>同步模式</translation>
    </message>
    <message>
        <source>The Setup Wizard is ready to begin the installation</source>
        <translation>安装向导已准备好开始安装</translation>
    </message>
    <message>
        <source>Filter the sync log</source>
        <translation>筛选同步日志</translation>
    </message>
    <message>
        <source>0 means no size limit.</source>
        <translation>0 表示不限制大小。</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Connecting to the server...</source>
        <translation>正在连接到服务器...</translation>
    </message>
    <message>
        <source>R&amp;emove</source>
        <translation>删除(&amp;E)</translation>
    </message>
    <message>
        <source>Application permission</source>
        <translation>应用程序权限</translation>
    </message>
    <message>
        <source>The web portal could not be opened.</source>
        <translation>无法打开 Web 门户。</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>评论</translation>
    </message>
    <message>
        <source>Use system proxy settings</source>
        <translation>使用系统代理设置</translation>
    </message>
    <message>
        <source>From</source>
        <translation>从</translation>
    </message>
    <message>
        <source>Sync to this computer:</source>
        <translation>同步到这台电脑：</translation>
    </message>
    <message>
        <source>Backup destination</source>
        <translation>备份目标</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Filter rules</source>
        <translation>过滤规则</translation>
    </message>
    <message>
        <source>%1 shared "%2" with you.</source>
        <translation>%1 与您共享了“%2”。</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>%1 (conflicted copy from %2 on Vendane Ridod)</source>
        <translation>%1（来自 Vendane Ridod 上 %2 的冲突副本）</translation>
    </message>
    <message>
        <source>The storage quota on the backup server is full.</source>
        <translation>备份服务器上的存储配额已满。</translation>
    </message>
    <message>
        <source>Open the web portal</source>
        <translation>打开 Web 门户</translation>
    </message>
    <message>
        <source>A system error occurred while checking this folder.</source>
        <translation>检查此文件夹时发生系统错误。</translation>
    </message>
    <message>
        <source>Updated 1 file</source>
        <translation>已更新 1 个文件</translation>
    </message>
    <message>
        <source>Open the Vendane Ridod web portal</source>
        <translation>打开 Vendane Ridod Web 门户</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>角色</translation>
    </message>
    <message>
        <source>This field cannot be empty.</source>
        <translation>此字段不能为空。</translation>
    </message>
    <message>
        <source>Anyone with the link can view and comment.</source>
        <translation>拥有链接的任何人都可以查看和评论。</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>更改(&amp;C)</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>共享项目</translation>
    </message>
    <message>
        <source>Remove link</source>
        <translation>删除链接</translation>
    </message>
    <message>
        <source>Start the tour</source>
        <translation>开始导览</translation>
    </message>
    <message>
        <source>Welcome to the [ProductName] Setup Wizard</source>
        <translation>欢迎使用 [ProductName] 安装向导</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Changes are backed up as soon as they happen.</source>
        <translation>更改发生后会立即备份。</translation>
    </message>
    <message>
        <source>This folder is already the source of a backup task.</source>
        <translation>此文件夹已是某个备份任务的源文件夹。</translation>
    </message>
    <message>
        <source>The connection is unstable.</source>
        <translation>连接不稳定。</translation>
    </message>
    <message>
        <source>Shutting down the computer after a backup needs administrator rights.</source>
        <translation>备份后关闭电脑需要管理员权限。</translation>
    </message>
    <message>
        <source>Please select at least one day of the week.</source>
        <translation>请至少选择一周中的一天。</translation>
    </message>
    <message>
        <source>Choose the folder on this computer to sync.</source>
        <translation>选择这台电脑上要同步的文件夹。</translation>
    </message>
    <message>
        <source>An error occurred. Please try again.</source>
        <translation>发生错误。请重试。</translation>
    </message>
    <message>
        <source>Keep both and rename the local file</source>
        <translation>保留两个文件并重命名本地文件</translation>
    </message>
    <message>
        <source>Create Sync Task</source>
        <translation>创建同步任务</translation>
    </message>
    <message>
        <source>Connect through Zelnix relay</source>
        <translation>通过 Zelnix 中继连接</translation>
    </message>
    <message>
        <source>When the backup is done:</source>
        <translation>备份完成后：</translation>
    </message>
    <message>
        <source>Connect to another NAS</source>
        <translation>连接到其他 NAS</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>管理</translation>
    </message>
    <message>
        <source>Please update the package on the server to use selective sync.</source>
        <translation>请更新服务器上的软件包以使用选择性同步。</translation>
    </message>
    <message>
        <source>The server does not support this version of Vendane Ridod Client.</source>
        <translation>服务器不支持此版本的 Vendane Ridod Client。</translation>
    </message>
    <message>
        <source>The backup server's package version is too old. Please update it.</source>
        <translation>备份服务器的软件包版本过旧。请更新该软件包。</translation>
    </message>
    <message>
        <source>Sync the files shared with you?</source>
        <translation>要同步与您共享的文件吗？</translation>
    </message>
    <message>
        <source>The files in this folder will be merged with the files on the server.</source>
        <translation>此文件夹中的文件将与服务器上的文件合并。</translation>
    </message>
    <message>
        <source>Selective Sync</source>
        <translation>选择性同步</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Stop downloading this version</source>
        <translation>停止下载此版本</translation>
    </message>
    <message>
        <source>You do not have permission to open this item, or it has been deleted.</source>
        <translation>您没有打开此项目的权限，或该项目已被删除。</translation>
    </message>
    <message>
        <source>Expiry</source>
        <translation>有效期</translation>
    </message>
    <message>
        <source>Link permission</source>
        <translation>链接权限</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel [ProductName] installation?</source>
        <translation>确定要取消 [ProductName] 的安装吗？</translation>
    </message>
    <message>
        <source>This folder is already the source of a Vendane Ridod backup task.</source>
        <translation>此文件夹已是某个 Vendane Ridod 备份任务的源文件夹。</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>这台电脑</translation>
    </message>
    <message>
        <source>The shared folder is not mounted.</source>
        <translation>共享文件夹未挂载。</translation>
    </message>
    <message>
        <source>Click Repair to repair the installation of [ProductName]. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>单击“修复”修复 [ProductName] 的安装。单击“上一步”查看或更改任何安装设置。单击“取消”退出向导。</translation>
    </message>
    <message>
        <source>Click Repair to repair the installation of [ProductName].</source>
        <translation>单击“修复”修复 [ProductName] 的安装。</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>Show removed items</source>
        <translation>显示已删除的项目</translation>
    </message>
    <message>
        <source>The backup server does not support this client version.</source>
        <translation>备份服务器不支持此客户端版本。</translation>
    </message>
    <message>
        <source>Shared folder quota full</source>
        <translation>共享文件夹配额已满</translation>
    </message>
    <message>
        <source>Browse Previous Versions</source>
        <translation>浏览以前的版本</translation>
    </message>
    <message>
        <source>Folder not found</source>
        <translation>找不到文件夹</translation>
    </message>
    <message>
        <source>Back up only when you start it.</source>
        <translation>仅在您手动启动时备份。</translation>
    </message>
    <message>
        <source>larger than</source>
        <translation>大于</translation>
    </message>
    <message>
        <source>Set expiry</source>
        <translation>设置有效期</translation>
    </message>
    <message>
        <source>Finishing the setup...</source>
        <translation>正在完成设置...</translation>
    </message>
    <message>
        <source>Sync a folder on the server with a folder on this computer.</source>
        <translation>将服务器上的文件夹与这台电脑上的文件夹同步。</translation>
    </message>
    <message>
        <source>Sync folder</source>
        <translation>同步文件夹</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Your files, on every device.</source>
        <translation>您的文件，在每台设备上随时可用。</translation>
    </message>
    <message>
        <source>Change, repair or remove [ProductName]</source>
        <translation>更改、修复或删除 [ProductName]</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>This computer is already connected to this NAS.</source>
        <translation>这台电脑已连接到此 NAS。</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Restricted</source>
        <translation>受限</translation>
    </message>
    <message>
        <source>Settings changed</source>
        <translation>设置已更改</translation>
    </message>
    <message>
        <source>The shared folder used as the backup destination is not mounted on the server.</source>
        <translation>用作备份目标的共享文件夹未在服务器上挂载。</translation>
    </message>
    <message>
        <source>Tutorial, page 3</source>
        <translation>教程，第 3 页</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>文件类型</translation>
    </message>
    <message>
        <source>November</source>
        <translation>十一月</translation>
    </message>
    <message>
        <source>Files that change on one computer are updated everywhere.</source>
        <translation>在一台电脑上更改的文件会在所有位置同步更新。</translation>
    </message>
    <message>
        <source>Select the folder to sync.</source>
        <translation>选择要同步的文件夹。</translation>
    </message>
    <message>
        <source>The file was changed in two places at once.</source>
        <translation>该文件同时在两个位置被更改。</translation>
    </message>
    <message>
        <source>%1 shared a file with you.</source>
        <translation>%1 与您共享了一个文件。</translation>
    </message>
    <message>
        <source>Automatic setup failed. Please set up the connection yourself.</source>
        <translation>自动设置失败。请手动设置连接。</translation>
    </message>
    <message>
        <source>Manual backup</source>
        <translation>手动备份</translation>
    </message>
    <message>
        <source>Welcome to Vendane Ridod Client. This wizard helps you connect to your server and set up your first sync task.</source>
        <translation>欢迎使用 Vendane Ridod Client。此向导将帮助您连接到服务器并设置第一个同步任务。</translation>
    </message>
    <message>
        <source>Select the operation you wish to perform.</source>
        <translation>选择要执行的操作。</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>There is no valid folder to sync.</source>
        <translation>没有可同步的有效文件夹。</translation>
    </message>
    <message>
        <source>I &amp;do not accept the terms in the License Agreement</source>
        <translation>我不接受许可协议中的条款(&amp;D)</translation>
    </message>
    <message>
        <source>The backup will continue the next day.</source>
        <translation>备份将于次日继续。</translation>
    </message>
    <message>
        <source>Sync task for the files shared with you</source>
        <translation>与您共享的文件的同步任务</translation>
    </message>
    <message>
        <source>%1 shared a document with you.</source>
        <translation>%1 与您共享了一个文档。</translation>
    </message>
    <message>
        <source>Please enter a user name.</source>
        <translation>请输入用户名。</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路径</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>了解详细信息</translation>
    </message>
    <message>
        <source>Sync now</source>
        <translation>立即同步</translation>
    </message>
    <message>
        <source>Back up folders from this computer to the server.</source>
        <translation>将这台电脑上的文件夹备份到服务器。</translation>
    </message>
    <message>
        <source>Mentioned you</source>
        <translation>提及了您</translation>
    </message>
    <message>
        <source>This version of MistHaven is already installed.\nDo you want to reinstall it?</source>
        <translation>已安装此版本的 MistHaven。\n是否要重新安装？</translation>
    </message>
    <message>
        <source>Close the tutorial</source>
        <translation>关闭教程</translation>
    </message>
    <message>
        <source>Show Vendane Ridod in the file manager's context menu</source>
        <translation>在文件管理器的右键菜单中显示 Vendane Ridod</translation>
    </message>
    <message>
        <source>Keep the server's version and replace the local file</source>
        <translation>保留服务器上的版本并替换本地文件</translation>
    </message>
    <message>
        <source>Always keep on this device</source>
        <translation>始终保留在此设备上</translation>
    </message>
    <message>
        <source>One-way upload</source>
        <translation>单向上传</translation>
    </message>
    <message>
        <source>With On-demand Sync, files appear on this computer but are downloaded only when you open them.</source>
        <translation>启用按需同步后，文件会显示在这台电脑上，但只有在您打开时才会下载。</translation>
    </message>
    <message>
        <source>Can view files through the application.</source>
        <translation>可通过应用程序查看文件。</translation>
    </message>
    <message>
        <source>You can only view the files in this folder.</source>
        <translation>您只能查看此文件夹中的文件。</translation>
    </message>
    <message>
        <source>Unable to get the sharing information.</source>
        <translation>无法获取共享信息。</translation>
    </message>
    <message>
        <source>Copy Sharing Link</source>
        <translation>复制共享链接</translation>
    </message>
    <message>
        <source>%1 requested access to a folder.</source>
        <translation>%1 请求访问一个文件夹。</translation>
    </message>
    <message>
        <source>Some fields are not valid. Please check them.</source>
        <translation>某些字段无效。请检查这些字段。</translation>
    </message>
    <message>
        <source>%1 requested access to an office template.</source>
        <translation>%1 请求访问一个办公文档模板。</translation>
    </message>
    <message>
        <source>An SSL error occurred.</source>
        <translation>发生 SSL 错误。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>The Setup Wizard is ready to begin the repair of [ProductName]</source>
        <translation>安装向导已准备好开始修复 [ProductName]</translation>
    </message>
    <message>
        <source>Unable to load the sync tasks.</source>
        <translation>无法加载同步任务。</translation>
    </message>
    <message>
        <source>Custom range</source>
        <translation>自定义范围</translation>
    </message>
    <message>
        <source>Use * and ? as wildcards.</source>
        <translation>使用 * 和 ? 作为通配符。</translation>
    </message>
    <message>
        <source>Unable to update the backup schedule.</source>
        <translation>无法更新备份计划。</translation>
    </message>
    <message>
        <source>The shared folder has reached its quota limit.</source>
        <translation>共享文件夹已达到配额上限。</translation>
    </message>
    <message>
        <source>Use black-and-white icons in the system tray.</source>
        <translation>在系统托盘中使用黑白图标。</translation>
    </message>
    <message>
        <source>Not synced: excluded by the system</source>
        <translation>未同步：被系统排除</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>All files are up to date.</source>
        <translation>所有文件均为最新。</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this sync task? The files on this computer are kept.</source>
        <translation>确定要删除此同步任务吗？这台电脑上的文件将会保留。</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>Download changes from Vendane Ridod only</source>
        <translation>从 Vendane Ridod 下载更改，不上传</translation>
    </message>
    <message>
        <source>Shared with me</source>
        <translation>与我共享</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Please enter a valid date.</source>
        <translation>请输入有效的日期。</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>服务器</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>开始使用</translation>
    </message>
    <message>
        <source>Previous %1 pages</source>
        <translation>前 %1 页</translation>
    </message>
    <message>
        <source>Do you want to back up now?</source>
        <translation>是否立即备份？</translation>
    </message>
    <message>
        <source>Sync Log</source>
        <translation>同步日志</translation>
    </message>
    <message>
        <source>Protected link</source>
        <translation>受保护的链接</translation>
    </message>
    <message>
        <source>Only you can open this link.</source>
        <translation>只有您可以打开此链接。</translation>
    </message>
    <message>
        <source>Online only</source>
        <translation>仅在线可用</translation>
    </message>
    <message>
        <source>Processing %1 of %2 files...</source>
        <translation>正在处理第 %1 个文件（共 %2 个）...</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Advanced mode</source>
        <translation>高级模式</translation>
    </message>
    <message>
        <source>You do not have permission to perform this operation.</source>
        <translation>您没有执行此操作的权限。</translation>
    </message>
    <message>
        <source>Direct connection</source>
        <translation>直接连接</translation>
    </message>
    <message>
        <source>Connections from your IP address are not allowed.</source>
        <translation>不允许来自您 IP 地址的连接。</translation>
    </message>
    <message>
        <source>You can pause and resume syncing at any time.</source>
        <translation>您可以随时暂停和继续同步。</translation>
    </message>
    <message>
        <source>Your quota on the server is full. Free up space before you sync this folder.</source>
        <translation>您在服务器上的配额已满。请先释放空间，然后再同步此文件夹。</translation>
    </message>
    <message>
        <source>Choose backup mode</source>
        <translation>选择备份模式</translation>
    </message>
    <message>
        <source>The folder is not empty. Its files will be merged with the files on the server.</source>
        <translation>此文件夹不为空。其中的文件将与服务器上的文件合并。</translation>
    </message>
    <message>
        <source>Automatic connection failed because of a system error.</source>
        <translation>由于系统错误，自动连接失败。</translation>
    </message>
    <message>
        <source>Backup schedule</source>
        <translation>备份计划</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>不再显示此消息</translation>
    </message>
    <message>
        <source>Launch [ProductName]</source>
        <translation>启动 [ProductName]</translation>
    </message>
    <message>
        <source>Choose the folders to back up.</source>
        <translation>选择要备份的文件夹。</translation>
    </message>
    <message>
        <source>Choose when backups run.</source>
        <translation>选择备份的运行时间。</translation>
    </message>
    <message>
        <source>Do you want to stop sharing this item?</source>
        <translation>是否要停止共享此项目？</translation>
    </message>
    <message>
        <source>When a file has been changed both here and on the server:</source>
        <translation>当文件在此处和服务器上都被更改时：</translation>
    </message>
    <message>
        <source>This version of Vendane Ridod Client is no longer supported. Please install the latest version.</source>
        <translation>此版本的 Vendane Ridod Client 已不再受支持。请安装最新版本。</translation>
    </message>
    <message>
        <source>You can change these settings at any time in the Vendane Ridod Client settings.</source>
        <translation>您可以随时在 Vendane Ridod Client 的设置中更改这些设置。</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>地址：</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>已是最新</translation>
    </message>
    <message>
        <source>Unable to enable sharing.</source>
        <translation>无法启用共享。</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>共享</translation>
    </message>
    <message>
        <source>The sync direction of this folder is not allowed by the server.</source>
        <translation>服务器不允许此文件夹的同步方向。</translation>
    </message>
    <message>
        <source>Anyone with the link can view and edit.</source>
        <translation>拥有链接的任何人都可以查看和编辑。</translation>
    </message>
    <message>
        <source>Click the Finish button to exit the Setup Wizard.</source>
        <translation>单击“完成”按钮退出安装向导。</translation>
    </message>
    <message>
        <source>New sync folder</source>
        <translation>新建同步文件夹</translation>
    </message>
    <message>
        <source>Export the logs to send them to technical support.</source>
        <translation>导出日志以发送给技术支持。</translation>
    </message>
    <message>
        <source>No options available</source>
        <translation>没有可用的选项</translation>
    </message>
    <message>
        <source>Task type</source>
        <translation>任务类型</translation>
    </message>
    <message>
        <source>Vendane Ridod now keeps your files in sync.</source>
        <translation>Vendane Ridod 现在会让您的文件保持同步。</translation>
    </message>
    <message>
        <source>The MistHaven server is too old for Vendane Ridod Client. Please update the server.</source>
        <translation>MistHaven 服务器版本过旧，无法用于 Vendane Ridod Client。请更新服务器。</translation>
    </message>
    <message>
        <source>Expire after</source>
        <translation>有效时长</translation>
    </message>
    <message>
        <source>On-demand Sync could not be enabled.</source>
        <translation>无法启用按需同步。</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>最近 7 天</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>&amp;Close all</source>
        <translation>全部关闭(&amp;C)</translation>
    </message>
    <message>
        <source>Send to</source>
        <translation>发送到</translation>
    </message>
    <message>
        <source>Use black-and-white tray icon</source>
        <translation>使用黑白托盘图标</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>服务器：</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>正在断开连接...</translation>
    </message>
    <message>
        <source>Share files and folders with a link, right from the file manager.</source>
        <translation>直接在文件管理器中通过链接共享文件和文件夹。</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 个项目</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>代理</translation>
    </message>
    <message>
        <source>Initialization failed.</source>
        <translation>初始化失败。</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>删除(&amp;R)</translation>
    </message>
    <message>
        <source>The sync direction is not supported.</source>
        <translation>不支持此同步方向。</translation>
    </message>
    <message>
        <source>Remove this permission</source>
        <translation>删除此权限</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>Version not supported</source>
        <translation>版本不受支持</translation>
    </message>
    <message>
        <source>Sync files</source>
        <translation>同步文件</translation>
    </message>
    <message>
        <source>%1 shared a folder with you.</source>
        <translation>%1 与您共享了一个文件夹。</translation>
    </message>
    <message>
        <source>Repairs errors in the most recent installation by fixing missing and corrupt files, shortcuts, and registry entries.</source>
        <translation>通过修复丢失和损坏的文件、快捷方式及注册表项，修复最近一次安装中的错误。</translation>
    </message>
    <message>
        <source>The local sync folder is missing.</source>
        <translation>本地同步文件夹丢失。</translation>
    </message>
    <message>
        <source>The server's certificate could not be verified.</source>
        <translation>无法验证服务器的证书。</translation>
    </message>
    <message>
        <source>Sync log category</source>
        <translation>同步日志类别</translation>
    </message>
    <message>
        <source>times</source>
        <translation>次</translation>
    </message>
    <message>
        <source>Destination folder missing</source>
        <translation>目标文件夹丢失</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>关键字</translation>
    </message>
    <message>
        <source>Choose Sync Folder…</source>
        <translation>选择同步文件夹…</translation>
    </message>
    <message>
        <source>The server is too old for Vendane Ridod Client. Please update the server.</source>
        <translation>服务器版本过旧，无法用于 Vendane Ridod Client。请更新服务器。</translation>
    </message>
    <message>
        <source>Keep a folder on this computer and a folder on the server the same.</source>
        <translation>使这台电脑上的文件夹与服务器上的文件夹保持一致。</translation>
    </message>
    <message>
        <source>Local destination</source>
        <translation>本地目标</translation>
    </message>
    <message>
        <source>The server version is not supported. Please update the server.</source>
        <translation>不支持此服务器版本。请更新服务器。</translation>
    </message>
    <message>
        <source>The link will stop working for everyone who has it.</source>
        <translation>所有拥有此链接的人都将无法再使用它。</translation>
    </message>
    <message>
        <source>Share with others</source>
        <translation>与他人共享</translation>
    </message>
    <message>
        <source>Syncing stopped because of an error.</source>
        <translation>由于发生错误，同步已停止。</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>摘要</translation>
    </message>
    <message>
        <source>The destination folder on the server no longer exists.</source>
        <translation>服务器上的目标文件夹已不存在。</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已禁用</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Public sharing is disabled on the server.</source>
        <translation>服务器上已禁用公开共享。</translation>
    </message>
    <message>
        <source>Set sync folder</source>
        <translation>设置同步文件夹</translation>
    </message>
    <message>
        <source>Choose how to set up syncing.</source>
        <translation>选择同步的设置方式。</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Save space</source>
        <translation>节省空间</translation>
    </message>
    <message>
        <source>Choose where to keep the synced files on this computer.</source>
        <translation>选择在这台电脑上存放已同步文件的位置。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Back up %1 times</source>
        <translation>备份 %1 次</translation>
    </message>
    <message>
        <source>Sync files shared with me</source>
        <translation>同步与我共享的文件</translation>
    </message>
    <message>
        <source>Automatic connection is disabled by your administrator.</source>
        <translation>管理员已禁用自动连接。</translation>
    </message>
    <message>
        <source>Completed the [ProductName] Setup Wizard</source>
        <translation>[ProductName] 安装向导已完成</translation>
    </message>
    <message>
        <source>Once a day</source>
        <translation>每天一次</translation>
    </message>
    <message>
        <source>Anyone with the link can view.</source>
        <translation>拥有链接的任何人都可以查看。</translation>
    </message>
    <message>
        <source>Security warning</source>
        <translation>安全警告</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>已下载</translation>
    </message>
    <message>
        <source>Files with these names or extensions are not synced.</source>
        <translation>不同步具有这些名称或扩展名的文件。</translation>
    </message>
    <message>
        <source>Freed up space</source>
        <translation>已释放空间</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>The server's certificate has changed.</source>
        <translation>服务器的证书已更改。</translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation>文件夹名称</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>The folder being backed up is on a drive that is not mounted.</source>
        <translation>正在备份的文件夹位于未挂载的驱动器上。</translation>
    </message>
    <message>
        <source>Please enter the verification code from your authenticator app.</source>
        <translation>请输入身份验证器应用中的验证码。</translation>
    </message>
    <message>
        <source>Protect the link with a password</source>
        <translation>使用密码保护链接</translation>
    </message>
    <message>
        <source>Remove [ProductName]</source>
        <translation>删除 [ProductName]</translation>
    </message>
    <message>
        <source>Shared with you</source>
        <translation>与您共享</translation>
    </message>
    <message>
        <source>The backup server's certificate could not be verified.</source>
        <translation>无法验证备份服务器的证书。</translation>
    </message>
    <message>
        <source>Advanced logging</source>
        <translation>高级日志记录</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>权限不足。</translation>
    </message>
    <message>
        <source>Recently changed files</source>
        <translation>最近更改的文件</translation>
    </message>
    <message>
        <source>Add a file name</source>
        <translation>添加文件名</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>高级设置</translation>
    </message>
    <message>
        <source>Browse versions</source>
        <translation>浏览版本</translation>
    </message>
    <message>
        <source>The backup is complete.</source>
        <translation>备份已完成。</translation>
    </message>
    <message>
        <source>The logs are packed into one file that you can send to technical support.</source>
        <translation>日志将打包为一个文件，您可以将其发送给技术支持。</translation>
    </message>
    <message>
        <source>Too many failed attempts. Please try again later.</source>
        <translation>失败次数过多。请稍后重试。</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Free up space by keeping files online only; they download again when you open them.</source>
        <translation>将文件设为仅在线可用以释放空间；打开文件时会重新下载。</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>组</translation>
    </message>
    <message>
        <source>Read/Write</source>
        <translation>读写</translation>
    </message>
    <message>
        <source>Open the NAS</source>
        <translation>打开 NAS</translation>
    </message>
    <message>
        <source>Sharing is on</source>
        <translation>共享已开启</translation>
    </message>
    <message>
        <source>No permission on shared folder</source>
        <translation>对共享文件夹没有权限</translation>
    </message>
    <message>
        <source>This folder is read-only.</source>
        <translation>此文件夹为只读。</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>已启用</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>完成(&amp;F)</translation>
    </message>
    <message>
        <source>The folder is not empty. Its files will be merged with the files on Vendane Ridod.</source>
        <translation>此文件夹不为空。其中的文件将与 Vendane Ridod 上的文件合并。</translation>
    </message>
    <message>
        <source>The backup server's certificate has changed.</source>
        <translation>备份服务器的证书已更改。</translation>
    </message>
    <message>
        <source>Do not sync files whose names begin with a dot</source>
        <translation>不同步名称以“.”开头的文件</translation>
    </message>
    <message>
        <source>Sync task</source>
        <translation>同步任务</translation>
    </message>
    <message>
        <source>Next %1 pages</source>
        <translation>后 %1 页</translation>
    </message>
    <message>
        <source>Choose for each file whether it stays on this computer or online only.</source>
        <translation>为每个文件选择是保留在这台电脑上，还是仅在线可用。</translation>
    </message>
    <message>
        <source>Advanced logging records more detail to help technical support find problems.</source>
        <translation>高级日志记录会记录更多详细信息，帮助技术支持查找问题。</translation>
    </message>
    <message>
        <source>The following applications are using files that need to be updated by this setup. Close these applications and then click Retry to continue the installation or Cancel to exit it.</source>
        <translation>以下应用程序正在使用此安装程序需要更新的文件。请关闭这些应用程序，然后单击“重试”继续安装，或单击“取消”退出安装。</translation>
    </message>
    <message>
        <source>Updated files</source>
        <translation>已更新的文件</translation>
    </message>
    <message>
        <source>Setup mode</source>
        <translation>设置模式</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Stop Sharing</source>
        <translation>停止共享</translation>
    </message>
    <message>
        <source>Files larger than this size are not synced.</source>
        <translation>不同步大于此大小的文件。</translation>
    </message>
    <message>
        <source>Edit Connection</source>
        <translation>编辑连接</translation>
    </message>
    <message>
        <source>Troubleshooting</source>
        <translation>疑难解答</translation>
    </message>
    <message>
        <source>days</source>
        <translation>天</translation>
    </message>
    <message>
        <source>Start Vendane Ridod Client when I log in</source>
        <translation>登录时启动 Vendane Ridod Client</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>有新版本可用</translation>
    </message>
    <message>
        <source>Quota full</source>
        <translation>配额已满</translation>
    </message>
    <message>
        <source>%1 requested access to a spreadsheet.</source>
        <translation>%1 请求访问一个电子表格。</translation>
    </message>
    <message>
        <source>Applying settings...</source>
        <translation>正在应用设置...</translation>
    </message>
    <message>
        <source>Click Install to begin the installation of Vendane Ridod Client. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>单击“安装”开始安装 Vendane Ridod Client。单击“上一步”查看或更改任何安装设置。单击“取消”退出向导。</translation>
    </message>
    <message>
        <source>Folders on this computer</source>
        <translation>这台电脑上的文件夹</translation>
    </message>
    <message>
        <source>Files in Use</source>
        <translation>正在使用的文件</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>恭喜！</translation>
    </message>
    <message>
        <source>More information</source>
        <translation>更多信息</translation>
    </message>
    <message>
        <source>Use a secure connection (SSL)</source>
        <translation>使用安全连接（SSL）</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>拒绝访问</translation>
    </message>
    <message>
        <source>Sharing is disabled for your account.</source>
        <translation>您的帐户已禁用共享。</translation>
    </message>
    <message>
        <source>Checking the password...</source>
        <translation>正在检查密码...</translation>
    </message>
    <message>
        <source>Vendane Ridod</source>
        <translation>Vendane Ridod</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Relay connections are disabled on the server.</source>
        <translation>服务器上已禁用中继连接。</translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation>添加任务</translation>
    </message>
    <message>
        <source>This folder is a mount point and cannot be synced.</source>
        <translation>此文件夹是挂载点，无法同步。</translation>
    </message>
    <message>
        <source>More tutorials</source>
        <translation>更多教程</translation>
    </message>
    <message>
        <source>Quick mode</source>
        <translation>快速模式</translation>
    </message>
    <message>
        <source>Change, repair, or remove installation</source>
        <translation>更改、修复或删除安装</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>已重命名</translation>
    </message>
    <message>
        <source>The file could not be downloaded.</source>
        <translation>无法下载该文件。</translation>
    </message>
    <message>
        <source>Install [ProductName] on your computer</source>
        <translation>在您的电脑上安装 [ProductName]</translation>
    </message>
    <message>
        <source>%1 days ago</source>
        <translation>%1 天前</translation>
    </message>
    <message>
        <source>New share</source>
        <translation>新共享</translation>
    </message>
    <message>
        <source>Maybe Later</source>
        <translation>以后再说</translation>
    </message>
    <message>
        <source>Resume Connection</source>
        <translation>恢复连接</translation>
    </message>
    <message>
        <source>Do not delete files on the server when they are deleted on this computer</source>
        <translation>在这台电脑上删除文件时，不删除服务器上的文件</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>The sync folder could not be found. It may have been moved or deleted.</source>
        <translation>找不到同步文件夹。它可能已被移动或删除。</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>刚刚</translation>
    </message>
    <message>
        <source>Free Up Space</source>
        <translation>释放空间</translation>
    </message>
    <message>
        <source>Vendane Ridod Client and the server do not use the same protocol version. Please upgrade them both.</source>
        <translation>Vendane Ridod Client 与服务器使用的协议版本不同。请将两者都升级。</translation>
    </message>
    <message>
        <source>The new language is used after you restart the client.</source>
        <translation>重新启动客户端后将使用新语言。</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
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
        <translation>在局域网中搜索 NAS</translation>
    </message>
    <message>
        <source>You have reached the maximum number of shared items.</source>
        <translation>您的共享项目数量已达到上限。</translation>
    </message>
    <message>
        <source>Upgrading the client...</source>
        <translation>正在升级客户端...</translation>
    </message>
    <message>
        <source>An introduction to Vendane Ridod Client</source>
        <translation>Vendane Ridod Client 简介</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>查看者</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>打印(&amp;P)</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>This folder is already used by another sync task on this computer.</source>
        <translation>此文件夹已被这台电脑上的其他同步任务使用。</translation>
    </message>
    <message>
        <source>Commenter</source>
        <translation>评论者</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Background tasks</source>
        <translation>后台任务</translation>
    </message>
    <message>
        <source>December</source>
        <translation>十二月</translation>
    </message>
    <message>
        <source>Removes [ProductName] from your computer.</source>
        <translation>从您的电脑中删除 [ProductName]。</translation>
    </message>
    <message>
        <source>Next backup:</source>
        <translation>下次备份：</translation>
    </message>
    <message>
        <source>You have not shared anything yet.</source>
        <translation>您尚未共享任何内容。</translation>
    </message>
    <message>
        <source>Choose how the backup task runs.</source>
        <translation>选择备份任务的运行方式。</translation>
    </message>
    <message>
        <source>The backup failed.</source>
        <translation>备份失败。</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
    <message>
        <source>Are you sure you want to unlink this connection?</source>
        <translation>确定要解除此连接的关联吗？</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>在文件管理器中打开</translation>
    </message>
    <message>
        <source>On-demand Sync is not available for this folder.</source>
        <translation>此文件夹无法使用按需同步。</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>帐户</translation>
    </message>
    <message>
        <source>%1 of %2 used</source>
        <translation>已使用 %1（共 %2）</translation>
    </message>
    <message>
        <source>Connecting to Vendane Ridod...</source>
        <translation>正在连接到 Vendane Ridod...</translation>
    </message>
    <message>
        <source>Last backup:</source>
        <translation>上次备份：</translation>
    </message>
    <message>
        <source>Connect to your NAS</source>
        <translation>连接到您的 NAS</translation>
    </message>
    <message>
        <source>Vendane Ridod Client</source>
        <translation>Vendane Ridod Client</translation>
    </message>
    <message>
        <source>Keep files online and download them only when you need them.</source>
        <translation>将文件保留在线上，仅在需要时下载。</translation>
    </message>
    <message>
        <source>Unable to connect to the server. Check the address and your network connection.</source>
        <translation>无法连接到服务器。请检查地址和网络连接。</translation>
    </message>
    <message>
        <source>Temporary file, not backed up</source>
        <translation>临时文件，未备份</translation>
    </message>
    <message>
        <source>Your sync task is ready.</source>
        <translation>您的同步任务已就绪。</translation>
    </message>
    <message>
        <source>A link to this item cannot be shared.</source>
        <translation>无法共享此项目的链接。</translation>
    </message>
    <message>
        <source>The verification code is not valid.</source>
        <translation>验证码无效。</translation>
    </message>
    <message>
        <source>How do you want to finish?</source>
        <translation>您希望如何完成？</translation>
    </message>
    <message>
        <source>Keep files on the server when they are removed from this computer</source>
        <translation>从这台电脑中删除文件时，保留服务器上的文件</translation>
    </message>
    <message>
        <source>The proxy server requires a password</source>
        <translation>代理服务器需要密码</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>工作日</translation>
    </message>
    <message>
        <source>This folder is already the destination of a Vendane Ridod backup task.</source>
        <translation>此文件夹已是某个 Vendane Ridod 备份任务的目标。</translation>
    </message>
    <message>
        <source>Double-click the icon to open the sync folder.</source>
        <translation>双击图标可打开同步文件夹。</translation>
    </message>
    <message>
        <source>%1 requested access to a presentation.</source>
        <translation>%1 请求访问一个演示文稿。</translation>
    </message>
    <message>
        <source>You only have read permission on this folder. Choose another one.</source>
        <translation>您对此文件夹只有读取权限。请选择其他文件夹。</translation>
    </message>
    <message>
        <source>The download failed. Please check your network connection and try again.</source>
        <translation>下载失败。请检查网络连接，然后重试。</translation>
    </message>
    <message>
        <source>Detecting the connection mode...</source>
        <translation>正在检测连接模式...</translation>
    </message>
    <message>
        <source>Vendane Ridod Client is ready to use.</source>
        <translation>Vendane Ridod Client 已可以使用。</translation>
    </message>
    <message>
        <source>Can view and edit files through the application.</source>
        <translation>可通过应用程序查看和编辑文件。</translation>
    </message>
    <message>
        <source>Available on this device</source>
        <translation>在此设备上可用</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Connected server</source>
        <translation>已连接的服务器</translation>
    </message>
    <message>
        <source>Backup not allowed</source>
        <translation>不允许备份</translation>
    </message>
    <message>
        <source>The server's certificate is not valid.</source>
        <translation>服务器的证书无效。</translation>
    </message>
    <message>
        <source>The computer will shut down when the backup is done. Continue?</source>
        <translation>备份完成后电脑将关机。是否继续？</translation>
    </message>
    <message>
        <source>You do not have permission to back up to this destination.</source>
        <translation>您没有备份到此目标的权限。</translation>
    </message>
    <message>
        <source>The NAS has changed</source>
        <translation>NAS 已更改</translation>
    </message>
    <message>
        <source>Vendane Ridod Client has encountered an error.</source>
        <translation>Vendane Ridod Client 遇到错误。</translation>
    </message>
    <message>
        <source>Open Sync Folder</source>
        <translation>打开同步文件夹</translation>
    </message>
    <message>
        <source>You are not allowed to use this service. Contact your administrator.</source>
        <translation>您无权使用此服务。请与管理员联系。</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>The connected NAS has changed.</source>
        <translation>已连接的 NAS 已更改。</translation>
    </message>
    <message>
        <source>Choose another folder, or remove the other task first.</source>
        <translation>请选择其他文件夹，或先删除另一个任务。</translation>
    </message>
    <message>
        <source>Advanced Setup</source>
        <translation>高级设置向导</translation>
    </message>
    <message>
        <source>The setup key is not valid.</source>
        <translation>设置密钥无效。</translation>
    </message>
    <message>
        <source>To</source>
        <translation>到</translation>
    </message>
    <message>
        <source>User</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>The shared folder's quota is full.</source>
        <translation>共享文件夹的配额已满。</translation>
    </message>
    <message>
        <source>Secure connection</source>
        <translation>安全连接</translation>
    </message>
    <message>
        <source>Your client version is too old for this backup server. Please upgrade the client.</source>
        <translation>您的客户端版本过旧，无法用于此备份服务器。请升级客户端。</translation>
    </message>
    <message>
        <source>Back up the folders on this computer to keep them safe on the server.</source>
        <translation>将这台电脑上的文件夹备份到服务器，确保其安全。</translation>
    </message>
    <message>
        <source>Create a MistHaven folder in your home folder</source>
        <translation>在您的主文件夹中创建 MistHaven 文件夹</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>现在</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>昨天</translation>
    </message>
    <message>
        <source>Repair [ProductName]</source>
        <translation>修复 [ProductName]</translation>
    </message>
    <message>
        <source>Files that others share with you can be synced to this computer too.</source>
        <translation>其他人与您共享的文件也可以同步到这台电脑。</translation>
    </message>
    <message>
        <source>Files larger than %1 MB cannot be uploaded to this server.</source>
        <translation>大于 %1 MB 的文件无法上传到此服务器。</translation>
    </message>
    <message>
        <source>The server's certificate has changed. Do you trust the new certificate?</source>
        <translation>服务器的证书已更改。是否信任新证书？</translation>
    </message>
    <message>
        <source>File names and extensions</source>
        <translation>文件名和扩展名</translation>
    </message>
    <message>
        <source>The Vendane Ridod setup key is not valid.</source>
        <translation>Vendane Ridod 设置密钥无效。</translation>
    </message>
    <message>
        <source>Folders on the server</source>
        <translation>服务器上的文件夹</translation>
    </message>
    <message>
        <source>:</source>
        <translation>：</translation>
    </message>
    <message>
        <source>The client could not be upgraded.</source>
        <translation>无法升级客户端。</translation>
    </message>
    <message>
        <source>Recently changed</source>
        <translation>最近更改</translation>
    </message>
    <message>
        <source>Shared folder not mounted</source>
        <translation>共享文件夹未挂载</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>上一个月</translation>
    </message>
    <message>
        <source>A database error occurred.</source>
        <translation>发生数据库错误。</translation>
    </message>
    <message>
        <source>This version of Vendane Ridod Client is already installed.\nDo you want to reinstall it?</source>
        <translation>已安装此版本的 Vendane Ridod Client。\n是否要重新安装？</translation>
    </message>
    <message>
        <source>Please read the following license agreement carefully.</source>
        <translation>请仔细阅读以下许可协议。</translation>
    </message>
    <message>
        <source>Your changes have not been saved. Leave anyway?</source>
        <translation>您的更改尚未保存。仍要离开吗？</translation>
    </message>
    <message>
        <source>Local network</source>
        <translation>局域网</translation>
    </message>
    <message>
        <source>Date range</source>
        <translation>日期范围</translation>
    </message>
    <message>
        <source>replied to your comment on</source>
        <translation>回复了您的评论：</translation>
    </message>
    <message>
        <source>The server does not support this client version.</source>
        <translation>服务器不支持此客户端版本。</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>正在加载...</translation>
    </message>
    <message>
        <source>Click Remove to remove [ProductName] from your computer. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>单击“删除”从您的电脑中删除 [ProductName]。单击“上一步”查看或更改任何安装设置。单击“取消”退出向导。</translation>
    </message>
    <message>
        <source>Your computer is now paired with Vendane Ridod. Click Finish to start syncing.</source>
        <translation>您的电脑已与 Vendane Ridod 配对。单击“完成”开始同步。</translation>
    </message>
    <message>
        <source>Allow downloads</source>
        <translation>允许下载</translation>
    </message>
    <message>
        <source>%1 replied to your comment.</source>
        <translation>%1 回复了您的评论。</translation>
    </message>
    <message>
        <source>There is not enough free space on this computer for this folder.</source>
        <translation>这台电脑上的可用空间不足以存放此文件夹。</translation>
    </message>
    <message>
        <source>commented on</source>
        <translation>评论了</translation>
    </message>
    <message>
        <source>Enter the address of the backup server and your account.</source>
        <translation>输入备份服务器的地址和您的帐户信息。</translation>
    </message>
    <message>
        <source>The server does not report a storage quota.</source>
        <translation>服务器未提供存储配额信息。</translation>
    </message>
    <message>
        <source>Server folder</source>
        <translation>服务器文件夹</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>创建时间</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Processing %1 files...</source>
        <translation>正在处理 %1 个文件...</translation>
    </message>
    <message>
        <source>You can change these settings at any time in the client settings.</source>
        <translation>您可以随时在客户端设置中更改这些设置。</translation>
    </message>
    <message>
        <source>%1 requested access to a file.</source>
        <translation>%1 请求访问一个文件。</translation>
    </message>
    <message>
        <source>months</source>
        <translation>个月</translation>
    </message>
    <message>
        <source>Local sync folder</source>
        <translation>本地同步文件夹</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>最后一页</translation>
    </message>
    <message>
        <source>Vendane Ridod is waiting for the network to come back...</source>
        <translation>Vendane Ridod 正在等待网络恢复...</translation>
    </message>
    <message>
        <source>Save space with On-demand Sync</source>
        <translation>使用按需同步节省空间</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>知道了</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>磁盘已满</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Keep a folder on this computer in sync with a folder on the server, in both directions.</source>
        <translation>使这台电脑上的文件夹与服务器上的文件夹双向保持同步。</translation>
    </message>
    <message>
        <source>Choose the server folder, the local folder and the sync options yourself.</source>
        <translation>自行选择服务器文件夹、本地文件夹和同步选项。</translation>
    </message>
    <message>
        <source>Read-only folder</source>
        <translation>只读文件夹</translation>
    </message>
    <message>
        <source>New sync task</source>
        <translation>新建同步任务</translation>
    </message>
    <message>
        <source>Syncing %1 files</source>
        <translation>正在同步 %1 个文件</translation>
    </message>
    <message>
        <source>Don't have a Vendane Ridod Server yet? &lt;a href="%1"&gt;Learn more&lt;/a&gt; on our website.</source>
        <translation>还没有 Vendane Ridod Server？请访问我们的网站&lt;a href="%1"&gt;了解详细信息&lt;/a&gt;。</translation>
    </message>
    <message>
        <source>Open the settings at any time from the icon in the system tray.</source>
        <translation>随时可以通过系统托盘中的图标打开设置。</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>隐私</translation>
    </message>
    <message>
        <source>Try syncing now</source>
        <translation>立即尝试同步</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Files that others share with you are synced into the "Shared with me" folder.</source>
        <translation>其他人与您共享的文件将同步到“与我共享”文件夹中。</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>New NAS</source>
        <translation>新 NAS</translation>
    </message>
    <message>
        <source>Invite people</source>
        <translation>邀请他人</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>系统默认</translation>
    </message>
    <message>
        <source>The sync folder is on a drive that is not mounted.</source>
        <translation>同步文件夹所在的驱动器未挂载。</translation>
    </message>
    <message>
        <source>Some selected folders no longer exist and will be skipped.</source>
        <translation>某些所选文件夹已不存在，将被跳过。</translation>
    </message>
    <message>
        <source>Processing 1 file...</source>
        <translation>正在处理 1 个文件...</translation>
    </message>
    <message>
        <source>Filter settings</source>
        <translation>过滤设置</translation>
    </message>
    <message>
        <source>Settings window</source>
        <translation>设置窗口</translation>
    </message>
    <message>
        <source>One-way download</source>
        <translation>单向下载</translation>
    </message>
    <message>
        <source>Open in the web portal</source>
        <translation>在 Web 门户中打开</translation>
    </message>
    <message>
        <source>Resume syncing this folder</source>
        <translation>继续同步此文件夹</translation>
    </message>
    <message>
        <source>Vendane Ridod tutorial, page 1</source>
        <translation>Vendane Ridod 教程，第 1 页</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>正在准备...</translation>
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
        <translation>登录失败</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>存储</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Some items have reached their limit.</source>
        <translation>某些项目已达到上限。</translation>
    </message>
    <message>
        <source>Click Install to install the sync and backup features. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>单击“安装”安装同步和备份功能。单击“上一步”查看或更改任何安装设置。单击“取消”退出向导。</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>[ProductName] setup was interrupted. Your system has not been modified. To install this program at a later time, please run the installation again.</source>
        <translation>[ProductName] 安装已中断。您的系统未被修改。若要以后安装此程序，请重新运行安装程序。</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>正在更新...</translation>
    </message>
    <message>
        <source>This folder belongs to another user on the server.</source>
        <translation>此文件夹属于服务器上的其他用户。</translation>
    </message>
    <message>
        <source>Require a password</source>
        <translation>需要密码</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Shut down the computer when the backup is done</source>
        <translation>备份完成后关闭电脑</translation>
    </message>
    <message>
        <source>Last run:</source>
        <translation>上次运行：</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>共享</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <source>The versions of this file could not be listed.</source>
        <translation>无法列出此文件的版本。</translation>
    </message>
    <message>
        <source>Advanced sharing</source>
        <translation>高级共享</translation>
    </message>
    <message>
        <source>A newer version of MistHaven is installed.\nPlease remove it before you install Vendane Ridod Client.</source>
        <translation>已安装较新版本的 MistHaven。\n请先将其删除，然后再安装 Vendane Ridod Client。</translation>
    </message>
    <message>
        <source>Save space on this computer: turn on On-demand Sync.</source>
        <translation>节省这台电脑上的空间：开启按需同步。</translation>
    </message>
    <message>
        <source>Repair the installation</source>
        <translation>修复安装</translation>
    </message>
    <message>
        <source>Operating system information</source>
        <translation>操作系统信息</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>文件夹不存在。</translation>
    </message>
    <message>
        <source>Create a new sync task</source>
        <translation>创建新的同步任务</translation>
    </message>
    <message>
        <source>Status information</source>
        <translation>状态信息</translation>
    </message>
    <message>
        <source>Stop sharing this item? Everyone with the link will lose access.</source>
        <translation>要停止共享此项目吗？拥有链接的所有人都将无法再访问。</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Start automatically when I log in</source>
        <translation>登录时自动启动</translation>
    </message>
    <message>
        <source>If the computer was off at the scheduled time, the backup runs when it starts again.</source>
        <translation>如果电脑在计划时间处于关机状态，将在电脑再次启动时运行备份。</translation>
    </message>
    <message>
        <source>Please read the following license agreement carefully</source>
        <translation>请仔细阅读以下许可协议</translation>
    </message>
    <message>
        <source>%1 requested access to the template %2.</source>
        <translation>%1 请求访问模板“%2”。</translation>
    </message>
    <message>
        <source>No folder selected.</source>
        <translation>未选择文件夹。</translation>
    </message>
    <message>
        <source>Use Zelnix relay</source>
        <translation>使用 Zelnix 中继</translation>
    </message>
    <message>
        <source>June</source>
        <translation>六月</translation>
    </message>
    <message>
        <source>Show the tutorial at start-up</source>
        <translation>启动时显示教程</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>The time is not valid.</source>
        <translation>时间无效。</translation>
    </message>
    <message>
        <source>Sharing is disabled. Contact your administrator.</source>
        <translation>共享已禁用。请与管理员联系。</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>已删除</translation>
    </message>
    <message>
        <source>Right-click a file to share it with a link.</source>
        <translation>右键单击文件即可通过链接共享。</translation>
    </message>
    <message>
        <source>Home folder</source>
        <translation>主文件夹</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Organizer</source>
        <translation>组织者</translation>
    </message>
    <message>
        <source>Sync the files that others share with you.</source>
        <translation>同步其他人与您共享的文件。</translation>
    </message>
    <message>
        <source>Welcome, %1!</source>
        <translation>欢迎，%1！</translation>
    </message>
    <message>
        <source>A newer version of MistHaven is already installed.</source>
        <translation>已安装较新版本的 MistHaven。</translation>
    </message>
    <message>
        <source>The source folder on this computer no longer exists.</source>
        <translation>这台电脑上的源文件夹已不存在。</translation>
    </message>
    <message>
        <source>Folder not empty</source>
        <translation>文件夹不为空</translation>
    </message>
    <message>
        <source>A newer version of Vendane Ridod Client is already installed.</source>
        <translation>已安装较新版本的 Vendane Ridod Client。</translation>
    </message>
    <message>
        <source>Task Settings</source>
        <translation>任务设置</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Sign-in to the backup server failed.</source>
        <translation>登录备份服务器失败。</translation>
    </message>
    <message>
        <source>Connection mode</source>
        <translation>连接模式</translation>
    </message>
    <message>
        <source>The download was stopped.</source>
        <translation>下载已停止。</translation>
    </message>
    <message>
        <source>An introduction to the client</source>
        <translation>客户端简介</translation>
    </message>
    <message>
        <source>Change the installation</source>
        <translation>更改安装</translation>
    </message>
    <message>
        <source>Renamed on this computer</source>
        <translation>已在这台电脑上重命名</translation>
    </message>
    <message>
        <source>May</source>
        <translation>五月</translation>
    </message>
    <message>
        <source>Backup mode</source>
        <translation>备份模式</translation>
    </message>
    <message>
        <source>Privacy Statement</source>
        <translation>隐私声明</translation>
    </message>
    <message>
        <source>The quota of the destination shared folder is full.</source>
        <translation>目标共享文件夹的配额已满。</translation>
    </message>
    <message>
        <source>File names:</source>
        <translation>文件名：</translation>
    </message>
    <message>
        <source>The user name or password is incorrect.</source>
        <translation>用户名或密码不正确。</translation>
    </message>
    <message>
        <source>Create a new folder for syncing.</source>
        <translation>创建用于同步的新文件夹。</translation>
    </message>
    <message>
        <source>You are offline.</source>
        <translation>您处于脱机状态。</translation>
    </message>
    <message>
        <source>Your Vendane Ridod Client is too old for this backup server. Please upgrade it.</source>
        <translation>您的 Vendane Ridod Client 版本过旧，无法用于此备份服务器。请升级。</translation>
    </message>
    <message>
        <source>Backup Tasks</source>
        <translation>备份任务</translation>
    </message>
    <message>
        <source>Stay up to date</source>
        <translation>保持最新</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Sync Tasks</source>
        <translation>同步任务</translation>
    </message>
    <message>
        <source>Please select at least one folder to back up.</source>
        <translation>请至少选择一个要备份的文件夹。</translation>
    </message>
    <message>
        <source>%1 hours ago</source>
        <translation>%1 小时前</translation>
    </message>
    <message>
        <source>Unable to connect to the server.</source>
        <translation>无法连接到服务器。</translation>
    </message>
    <message>
        <source>This client version is not supported by the server. Please upgrade to the latest version.</source>
        <translation>服务器不支持此客户端版本。请升级到最新版本。</translation>
    </message>
    <message>
        <source>Upgrading...</source>
        <translation>正在升级...</translation>
    </message>
    <message>
        <source>Don't have a server yet? &lt;a href="%1"&gt;Learn more&lt;/a&gt; on our website.</source>
        <translation>还没有服务器？请访问我们的网站&lt;a href="%1"&gt;了解详细信息&lt;/a&gt;。</translation>
    </message>
    <message>
        <source>Client logs</source>
        <translation>客户端日志</translation>
    </message>
    <message>
        <source>Unable to connect to the NAS.</source>
        <translation>无法连接到 NAS。</translation>
    </message>
    <message>
        <source>Remove Task</source>
        <translation>删除任务</translation>
    </message>
    <message>
        <source>The user home service is disabled on the server, so the backup cannot run.</source>
        <translation>服务器上的用户主目录服务已禁用，因此无法运行备份。</translation>
    </message>
    <message>
        <source>Keep your files in sync between this computer and the server.</source>
        <translation>使您的文件在这台电脑和服务器之间保持同步。</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>频率：</translation>
    </message>
    <message>
        <source>Computer name</source>
        <translation>电脑名称</translation>
    </message>
    <message>
        <source>The disk on this computer is full.</source>
        <translation>这台电脑的磁盘已满。</translation>
    </message>
    <message>
        <source>No sync records yet.</source>
        <translation>暂无同步记录。</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Ready to Install [ProductName]</source>
        <translation>准备安装 [ProductName]</translation>
    </message>
    <message>
        <source>Notifications tab</source>
        <translation>“通知”选项卡</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>合并</translation>
    </message>
    <message>
        <source>File sharing is not available through the Zelnix relay.</source>
        <translation>通过 Zelnix 中继连接时无法使用文件共享。</translation>
    </message>
    <message>
        <source>Click Install to begin the installation. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>单击“安装”开始安装。单击“上一步”查看或更改任何安装设置。单击“取消”退出向导。</translation>
    </message>
    <message>
        <source>Last finished:</source>
        <translation>上次完成：</translation>
    </message>
    <message>
        <source>Pause Connection</source>
        <translation>暂停连接</translation>
    </message>
    <message>
        <source>Unlink Connection</source>
        <translation>解除连接关联</translation>
    </message>
    <message>
        <source>Copy the sharing link</source>
        <translation>复制共享链接</translation>
    </message>
    <message>
        <source>Create Backup Task</source>
        <translation>创建备份任务</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Connection list</source>
        <translation>连接列表</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>更改</translation>
    </message>
    <message>
        <source>You do not have permission to access this folder.</source>
        <translation>您没有访问此文件夹的权限。</translation>
    </message>
    <message>
        <source>Your changes have not been saved. Apply them now?</source>
        <translation>您的更改尚未保存。是否立即应用？</translation>
    </message>
    <message>
        <source>Set up proxy manually</source>
        <translation>手动设置代理</translation>
    </message>
    <message>
        <source>Source folder not mounted</source>
        <translation>源文件夹未挂载</translation>
    </message>
    <message>
        <source>Folder link</source>
        <translation>文件夹链接</translation>
    </message>
    <message>
        <source>Unable to stop sharing this item.</source>
        <translation>无法停止共享此项目。</translation>
    </message>
    <message>
        <source>August</source>
        <translation>八月</translation>
    </message>
    <message>
        <source>Do Not Sync These Folders</source>
        <translation>不同步这些文件夹</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>还原</translation>
    </message>
    <message>
        <source>Download only</source>
        <translation>仅下载</translation>
    </message>
    <message>
        <source>Run on:</source>
        <translation>运行于：</translation>
    </message>
    <message>
        <source>Create a "Shared with me" folder</source>
        <translation>创建“与我共享”文件夹</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Real-time backup</source>
        <translation>实时备份</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Sync, share and back up your files.</source>
        <translation>同步、共享和备份您的文件。</translation>
    </message>
    <message>
        <source>Folder already in use</source>
        <translation>文件夹已在使用中</translation>
    </message>
    <message>
        <source>January</source>
        <translation>一月</translation>
    </message>
    <message>
        <source>Last upload: %1</source>
        <translation>上次上传：%1</translation>
    </message>
    <message>
        <source>Files are ready</source>
        <translation>文件已就绪</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>日期和时间</translation>
    </message>
    <message>
        <source>IP address details</source>
        <translation>IP 地址详细信息</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>编辑者</translation>
    </message>
    <message>
        <source>%1 minutes ago</source>
        <translation>%1 分钟前</translation>
    </message>
    <message>
        <source>%1 shared a spreadsheet with you.</source>
        <translation>%1 与您共享了一个电子表格。</translation>
    </message>
    <message>
        <source>A network error occurred while checking this folder.</source>
        <translation>检查此文件夹时发生网络错误。</translation>
    </message>
    <message>
        <source>The server's certificate has changed, so this folder cannot be checked.</source>
        <translation>服务器的证书已更改，因此无法检查此文件夹。</translation>
    </message>
    <message>
        <source>Tutorial, page 1</source>
        <translation>教程，第 1 页</translation>
    </message>
    <message>
        <source>Advanced logging is on. Turn it off when the problem is solved.</source>
        <translation>高级日志记录已开启。问题解决后请将其关闭。</translation>
    </message>
    <message>
        <source>Download changes from the Vendane Ridod Server only</source>
        <translation>从 Vendane Ridod Server 下载更改，不上传</translation>
    </message>
    <message>
        <source>An unexpected error occurred. Please restart the client.</source>
        <translation>发生意外错误。请重新启动客户端。</translation>
    </message>
    <message>
        <source>Made online-only</source>
        <translation>已设为仅在线可用</translation>
    </message>
    <message>
        <source>Users and groups</source>
        <translation>用户和组</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>否(&amp;N)</translation>
    </message>
    <message>
        <source>Apply and Copy Link</source>
        <translation>应用并复制链接</translation>
    </message>
    <message>
        <source>Custom days</source>
        <translation>自定义日期</translation>
    </message>
    <message>
        <source>Remove the installation</source>
        <translation>删除安装</translation>
    </message>
    <message>
        <source>Keep a folder on this computer in sync with the server.</source>
        <translation>使这台电脑上的文件夹与服务器保持同步。</translation>
    </message>
    <message>
        <source>This folder cannot be used for syncing.</source>
        <translation>此文件夹不能用于同步。</translation>
    </message>
    <message>
        <source>October</source>
        <translation>十月</translation>
    </message>
    <message>
        <source>No permission</source>
        <translation>没有权限</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>重新连接</translation>
    </message>
    <message>
        <source>A network error occurred.</source>
        <translation>发生网络错误。</translation>
    </message>
    <message>
        <source>Unlink</source>
        <translation>解除关联</translation>
    </message>
    <message>
        <source>Connected successfully.</source>
        <translation>连接成功。</translation>
    </message>
    <message>
        <source>Choose the source folders</source>
        <translation>选择源文件夹</translation>
    </message>
    <message>
        <source>Choose Files to Sync</source>
        <translation>选择要同步的文件</translation>
    </message>
    <message>
        <source>Unlinking...</source>
        <translation>正在解除关联...</translation>
    </message>
    <message>
        <source>Extensions:</source>
        <translation>扩展名：</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>正在同步</translation>
    </message>
    <message>
        <source>The connection to the server was lost.</source>
        <translation>与服务器的连接已断开。</translation>
    </message>
    <message>
        <source>Only the people you choose can open this link.</source>
        <translation>只有您选择的人可以打开此链接。</translation>
    </message>
    <message>
        <source>Files that match these rules are not backed up.</source>
        <translation>符合这些规则的文件不会备份。</translation>
    </message>
    <message>
        <source>%1 is initializing...</source>
        <translation>%1 正在初始化...</translation>
    </message>
    <message>
        <source>You can only view the files in this Vendane Ridod folder.</source>
        <translation>您只能查看此 Vendane Ridod 文件夹中的文件。</translation>
    </message>
    <message>
        <source>Currently syncing</source>
        <translation>当前正在同步</translation>
    </message>
    <message>
        <source>The restore filter is not valid.</source>
        <translation>还原筛选条件无效。</translation>
    </message>
    <message>
        <source>Connect to NAS</source>
        <translation>连接到 NAS</translation>
    </message>
    <message>
        <source>Merge the folder's contents with the files on the server?</source>
        <translation>要将此文件夹的内容与服务器上的文件合并吗？</translation>
    </message>
    <message>
        <source>&amp;Do not close applications. (A reboot will be required.)</source>
        <translation>不关闭应用程序(&amp;D)。（需要重新启动。）</translation>
    </message>
    <message>
        <source>You have reached your personal quota limit.</source>
        <translation>您已达到个人配额上限。</translation>
    </message>
    <message>
        <source>Start Now</source>
        <translation>立即开始</translation>
    </message>
    <message>
        <source>This folder is already used by a backup task.</source>
        <translation>此文件夹已被某个备份任务使用。</translation>
    </message>
    <message>
        <source>Loading folders...</source>
        <translation>正在加载文件夹...</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>筛选：</translation>
    </message>
    <message>
        <source>Please wait while the Setup Wizard installs [ProductName].</source>
        <translation>安装向导正在安装 [ProductName]，请稍候。</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>更改文件夹</translation>
    </message>
    <message>
        <source>Installing [ProductName]</source>
        <translation>正在安装 [ProductName]</translation>
    </message>
    <message>
        <source>Two-step verification is required for your account. Turn it on in the web portal first.</source>
        <translation>您的帐户必须使用两步验证。请先在 Web 门户中开启两步验证。</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this link?</source>
        <translation>确定要删除此链接吗？</translation>
    </message>
    <message>
        <source>Back up only when you click Back Up Now.</source>
        <translation>仅在您单击“立即备份”时备份。</translation>
    </message>
    <message>
        <source>The server folder is not mounted.</source>
        <translation>服务器文件夹未挂载。</translation>
    </message>
    <message>
        <source>Continue Anyway</source>
        <translation>仍然继续</translation>
    </message>
    <message>
        <source>Export Logs</source>
        <translation>导出日志</translation>
    </message>
    <message>
        <source>Start syncing</source>
        <translation>开始同步</translation>
    </message>
    <message>
        <source>Your user information is not available.</source>
        <translation>无法获取您的用户信息。</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>has been shared.</source>
        <translation>已共享。</translation>
    </message>
    <message>
        <source>Enable On-demand Sync</source>
        <translation>启用按需同步</translation>
    </message>
    <message>
        <source>Vendane Ridod Drive</source>
        <translation>Vendane Ridod Drive</translation>
    </message>
    <message>
        <source>Merge mode</source>
        <translation>合并模式</translation>
    </message>
    <message>
        <source>Excluded Files</source>
        <translation>排除的文件</translation>
    </message>
    <message>
        <source>Open Vendane Ridod Client</source>
        <translation>打开 Vendane Ridod Client</translation>
    </message>
    <message>
        <source>The Vendane Ridod backup server version is not supported.</source>
        <translation>不支持此 Vendane Ridod 备份服务器版本。</translation>
    </message>
    <message>
        <source>The version information is missing.</source>
        <translation>缺少版本信息。</translation>
    </message>
    <message>
        <source>Protect the link</source>
        <translation>保护链接</translation>
    </message>
    <message>
        <source>April</source>
        <translation>四月</translation>
    </message>
    <message>
        <source>Start Vendane Ridod Client automatically when I log in</source>
        <translation>登录时自动启动 Vendane Ridod Client</translation>
    </message>
    <message>
        <source>Locked file</source>
        <translation>锁定的文件</translation>
    </message>
    <message>
        <source>Almost done. Preparing the files on this computer.</source>
        <translation>即将完成。正在准备这台电脑上的文件。</translation>
    </message>
    <message>
        <source>This folder is inside a folder that another sync task already uses.</source>
        <translation>此文件夹位于另一个同步任务已使用的文件夹中。</translation>
    </message>
    <message>
        <source>Back up at the times you choose.</source>
        <translation>在您选择的时间备份。</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Your Vendane Ridod Client is too old for this server. Please upgrade it.</source>
        <translation>您的 Vendane Ridod Client 版本过旧，无法用于此服务器。请升级。</translation>
    </message>
    <message>
        <source>Temporary file, not synced</source>
        <translation>临时文件，未同步</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>所有事件</translation>
    </message>
    <message>
        <source>This client version is no longer supported. Please install the latest version.</source>
        <translation>此客户端版本已不再受支持。请安装最新版本。</translation>
    </message>
    <message>
        <source>March</source>
        <translation>三月</translation>
    </message>
    <message>
        <source>Please enter a port number from 1 to 65535.</source>
        <translation>请输入 1 到 65535 之间的端口号。</translation>
    </message>
    <message>
        <source>Resume Syncing</source>
        <translation>继续同步</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>正在连接</translation>
    </message>
    <message>
        <source>NAS</source>
        <translation>NAS</translation>
    </message>
    <message>
        <source>Find NAS devices on your local network</source>
        <translation>查找局域网中的 NAS 设备</translation>
    </message>
    <message>
        <source>Always Keep on This Device</source>
        <translation>始终保留在此设备上</translation>
    </message>
    <message>
        <source>Download files only when you open them</source>
        <translation>仅在打开文件时下载</translation>
    </message>
    <message>
        <source>There is not enough free space on this computer for this Vendane Ridod folder.</source>
        <translation>这台电脑上的可用空间不足以存放此 Vendane Ridod 文件夹。</translation>
    </message>
    <message>
        <source>has been shared with advanced settings.</source>
        <translation>已使用高级设置共享。</translation>
    </message>
    <message>
        <source>Please wait while the Setup Wizard installs [ProductName]. This may take several minutes.</source>
        <translation>安装向导正在安装 [ProductName]，请稍候。这可能需要几分钟时间。</translation>
    </message>
    <message>
        <source>The connection is inactive.</source>
        <translation>连接处于非活动状态。</translation>
    </message>
    <message>
        <source>All files in this folder will be downloaded. Continue?</source>
        <translation>将下载此文件夹中的所有文件。是否继续？</translation>
    </message>
    <message>
        <source>This NAS is not the one the task was set up with.</source>
        <translation>此 NAS 不是设置该任务时使用的 NAS。</translation>
    </message>
    <message>
        <source>Show desktop notifications</source>
        <translation>显示桌面通知</translation>
    </message>
    <message>
        <source>Create a folder in your home folder</source>
        <translation>在您的主文件夹中创建文件夹</translation>
    </message>
    <message>
        <source>Unable to register the sync task with the server.</source>
        <translation>无法向服务器注册同步任务。</translation>
    </message>
    <message>
        <source>This NAS is not the Vendane Ridod Server the task was set up with.</source>
        <translation>此 NAS 不是设置该任务时使用的 Vendane Ridod Server。</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>下一个月</translation>
    </message>
    <message>
        <source>Choose the folder on the server to sync.</source>
        <translation>选择服务器上要同步的文件夹。</translation>
    </message>
    <message>
        <source>All set</source>
        <translation>一切就绪</translation>
    </message>
    <message>
        <source>User home disabled</source>
        <translation>用户主目录已禁用</translation>
    </message>
    <message>
        <source>The backup direction of this folder is not allowed by the server.</source>
        <translation>服务器不允许此文件夹的备份方向。</translation>
    </message>
    <message>
        <source>Sync direction</source>
        <translation>同步方向</translation>
    </message>
    <message>
        <source>Turn on On-demand Sync</source>
        <translation>开启按需同步</translation>
    </message>
    <message>
        <source>The server's certificate has expired.</source>
        <translation>服务器的证书已过期。</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>状态：</translation>
    </message>
    <message>
        <source>The sharing link is not available because the file service is disabled.</source>
        <translation>由于文件服务已禁用，共享链接不可用。</translation>
    </message>
    <message>
        <source>Choose folders to sync</source>
        <translation>选择要同步的文件夹</translation>
    </message>
    <message>
        <source>Excluded files:</source>
        <translation>排除的文件：</translation>
    </message>
    <message>
        <source>The shared folder conflicts with an existing folder.</source>
        <translation>共享文件夹与现有文件夹冲突。</translation>
    </message>
    <message>
        <source>NAS overview</source>
        <translation>NAS 概览</translation>
    </message>
    <message>
        <source>Apply to all subfolders</source>
        <translation>应用到所有子文件夹</translation>
    </message>
    <message>
        <source>Click to update</source>
        <translation>单击以更新</translation>
    </message>
    <message>
        <source>The backup task could not be started.</source>
        <translation>无法启动备份任务。</translation>
    </message>
    <message>
        <source>Choose a shared folder on the Vendane Ridod Server to sync.</source>
        <translation>选择 Vendane Ridod Server 上要同步的共享文件夹。</translation>
    </message>
    <message>
        <source>This folder is already used as a backup destination.</source>
        <translation>此文件夹已用作备份目标。</translation>
    </message>
    <message>
        <source>Get Link</source>
        <translation>获取链接</translation>
    </message>
    <message>
        <source>Choose a shared folder on the server to sync.</source>
        <translation>选择服务器上要同步的共享文件夹。</translation>
    </message>
    <message>
        <source>Sync error</source>
        <translation>同步错误</translation>
    </message>
    <message>
        <source>The backup server has changed.</source>
        <translation>备份服务器已更改。</translation>
    </message>
    <message>
        <source>Enable sharing</source>
        <translation>启用共享</translation>
    </message>
    <message>
        <source>Remove Link</source>
        <translation>删除链接</translation>
    </message>
    <message>
        <source>Enter the verification code:</source>
        <translation>输入验证码：</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Do Not Sync This Folder</source>
        <translation>不同步此文件夹</translation>
    </message>
    <message>
        <source>The shared folder no longer exists on the server.</source>
        <translation>服务器上已不存在该共享文件夹。</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>下一步(&amp;N) &gt;</translation>
    </message>
    <message>
        <source>%1 (conflicted copy from %2)</source>
        <translation>%1（来自 %2 的冲突副本）</translation>
    </message>
    <message>
        <source>Settings at hand</source>
        <translation>随时调整设置</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>发生意外错误。</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>On-demand Sync</source>
        <translation>按需同步</translation>
    </message>
    <message>
        <source>Back up at the scheduled times.</source>
        <translation>在计划的时间备份。</translation>
    </message>
    <message>
        <source>Custom period</source>
        <translation>自定义期限</translation>
    </message>
    <message>
        <source>Sync the files that others share with you</source>
        <translation>同步其他人与您共享的文件</translation>
    </message>
    <message>
        <source>My Vendane Ridod</source>
        <translation>我的 Vendane Ridod</translation>
    </message>
    <message>
        <source>Your account cannot sync this folder.</source>
        <translation>您的帐户无法同步此文件夹。</translation>
    </message>
    <message>
        <source>[ProductName] has been installed.</source>
        <translation>[ProductName] 已安装。</translation>
    </message>
    <message>
        <source>The client is ready to use.</source>
        <translation>客户端已可以使用。</translation>
    </message>
    <message>
        <source>You have chosen to remove the program from your system.</source>
        <translation>您已选择从系统中删除该程序。</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>管理者</translation>
    </message>
    <message>
        <source>End-User License Agreement</source>
        <translation>最终用户许可协议</translation>
    </message>
    <message>
        <source>Synced on all your devices</source>
        <translation>已在您的所有设备上同步</translation>
    </message>
    <message>
        <source>Server destination</source>
        <translation>服务器目标</translation>
    </message>
    <message>
        <source>People you share with always see the latest version.</source>
        <translation>您与之共享的人始终能看到最新版本。</translation>
    </message>
    <message>
        <source>Team folder</source>
        <translation>团队文件夹</translation>
    </message>
    <message>
        <source>%1 shared a presentation with you.</source>
        <translation>%1 与您共享了一个演示文稿。</translation>
    </message>
    <message>
        <source>%1 requested access to a document.</source>
        <translation>%1 请求访问一个文档。</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>互联网</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>语言：</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>The local folder could not be created.</source>
        <translation>无法创建本地文件夹。</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>不使用代理</translation>
    </message>
    <message>
        <source>The client could not be upgraded. Please try again later.</source>
        <translation>无法升级客户端。请稍后重试。</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>每</translation>
    </message>
    <message>
        <source>Enter the address of your server and your account.</source>
        <translation>输入服务器的地址和您的帐户信息。</translation>
    </message>
    <message>
        <source>Sync notifications</source>
        <translation>同步通知</translation>
    </message>
    <message>
        <source>The user home service is disabled on the server.</source>
        <translation>服务器上的用户主目录服务已禁用。</translation>
    </message>
    <message>
        <source>Tutorial, page 2</source>
        <translation>教程，第 2 页</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>过滤</translation>
    </message>
    <message>
        <source>Processing %1</source>
        <translation>正在处理 %1</translation>
    </message>
    <message>
        <source>requested access to the template</source>
        <translation>请求访问模板</translation>
    </message>
    <message>
        <source>Put files in your sync folder and they are copied to the server and your other devices.</source>
        <translation>将文件放入同步文件夹，它们就会被复制到服务器和您的其他设备上。</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>忽略(&amp;I)</translation>
    </message>
    <message>
        <source>Not synced</source>
        <translation>未同步</translation>
    </message>
    <message>
        <source>Nothing has changed.</source>
        <translation>没有任何更改。</translation>
    </message>
    <message>
        <source>Previewer</source>
        <translation>预览者</translation>
    </message>
    <message>
        <source>Restrict access</source>
        <translation>限制访问</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>正在下载...</translation>
    </message>
    <message>
        <source>Zelnix relay</source>
        <translation>Zelnix 中继</translation>
    </message>
    <message>
        <source>Not synced: excluded by a filter</source>
        <translation>未同步：被过滤规则排除</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>开始时间：</translation>
    </message>
    <message>
        <source>Double-click to edit the rule.</source>
        <translation>双击以编辑规则。</translation>
    </message>
    <message>
        <source>There is not enough free space on this computer for Vendane Ridod.</source>
        <translation>这台电脑上没有足够的可用空间供 Vendane Ridod 使用。</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Vendane Ridod Client is already running.</source>
        <translation>Vendane Ridod Client 已在运行。</translation>
    </message>
    <message>
        <source>%1 commented on a file.</source>
        <translation>%1 评论了一个文件。</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>正在准备</translation>
    </message>
    <message>
        <source>Download history</source>
        <translation>下载历史记录</translation>
    </message>
    <message>
        <source>Testing the connection...</source>
        <translation>正在测试连接...</translation>
    </message>
    <message>
        <source>Almost done. The server is preparing your files.</source>
        <translation>即将完成。服务器正在准备您的文件。</translation>
    </message>
    <message>
        <source>Folder path</source>
        <translation>文件夹路径</translation>
    </message>
    <message>
        <source>Vendane Ridod version not supported</source>
        <translation>Vendane Ridod 版本不受支持</translation>
    </message>
    <message>
        <source>Backup permission denied</source>
        <translation>没有备份权限</translation>
    </message>
    <message>
        <source>mentioned you in</source>
        <translation>提及了您：</translation>
    </message>
    <message>
        <source>No, Thanks</source>
        <translation>不用了，谢谢</translation>
    </message>
    <message>
        <source>No access</source>
        <translation>无访问权限</translation>
    </message>
    <message>
        <source>Scheduled backup</source>
        <translation>计划备份</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>第一页</translation>
    </message>
    <message>
        <source>[ProductName] has no independently selectable features.</source>
        <translation>[ProductName] 没有可单独选择的功能。</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>打开所在的文件夹</translation>
    </message>
    <message>
        <source>shared</source>
        <translation>共享了</translation>
    </message>
    <message>
        <source>Back Up Now</source>
        <translation>立即备份</translation>
    </message>
    <message>
        <source>Show an icon on files that are not synced</source>
        <translation>在未同步的文件上显示图标</translation>
    </message>
    <message>
        <source>Updated %1 files</source>
        <translation>已更新 %1 个文件</translation>
    </message>
    <message>
        <source>Checking files...</source>
        <translation>正在检查文件...</translation>
    </message>
    <message>
        <source>Sharing link</source>
        <translation>共享链接</translation>
    </message>
    <message>
        <source>Show sync status</source>
        <translation>显示同步状态</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>待命</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Choose a folder on this computer</source>
        <translation>选择这台电脑上的文件夹</translation>
    </message>
    <message>
        <source>Backup could not start</source>
        <translation>备份无法启动</translation>
    </message>
    <message>
        <source>Welcome. This wizard helps you connect to your server and set up your first sync task.</source>
        <translation>欢迎。此向导将帮助您连接到服务器并设置第一个同步任务。</translation>
    </message>
    <message>
        <source>The following applications should be closed before continuing the install:</source>
        <translation>继续安装前，应关闭以下应用程序：</translation>
    </message>
    <message>
        <source>Web portal:</source>
        <translation>Web 门户：</translation>
    </message>
    <message>
        <source>Show the sync folder in the file manager's side panel.</source>
        <translation>在文件管理器的侧边栏中显示同步文件夹。</translation>
    </message>
    <message>
        <source>Anyone with the link</source>
        <translation>拥有链接的任何人</translation>
    </message>
    <message>
        <source>The advanced sharing settings could not be saved.</source>
        <translation>无法保存高级共享设置。</translation>
    </message>
    <message>
        <source>The value is not valid.</source>
        <translation>值无效。</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>权限</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>已使用</translation>
    </message>
    <message>
        <source>Click Install to begin the installation of [ProductName]. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>单击“安装”开始安装 [ProductName]。单击“上一步”查看或更改任何安装设置。单击“取消”退出向导。</translation>
    </message>
    <message>
        <source>Change the sync folder</source>
        <translation>更改同步文件夹</translation>
    </message>
    <message>
        <source>Synchronization mode</source>
        <translation>同步模式</translation>
    </message>
    <message>
        <source>[ProductName] Setup Wizard ended prematurely because of an error. Your system has not been modified. To install this program at a later time, please run the installation again.</source>
        <translation>[ProductName] 安装向导因出现错误而提前结束。您的系统未被修改。若要以后安装此程序，请重新运行安装程序。</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>可用</translation>
    </message>
    <message>
        <source>Checking for changes...</source>
        <translation>正在检查更改...</translation>
    </message>
    <message>
        <source>Shared folder</source>
        <translation>共享文件夹</translation>
    </message>
    <message>
        <source>Sharing permission</source>
        <translation>共享权限</translation>
    </message>
    <message>
        <source>Available from</source>
        <translation>生效时间</translation>
    </message>
    <message>
        <source>Start backing up</source>
        <translation>开始备份</translation>
    </message>
    <message>
        <source>requested access to</source>
        <translation>请求访问</translation>
    </message>
    <message>
        <source>You do not have permission to access this shared folder.</source>
        <translation>您没有访问此共享文件夹的权限。</translation>
    </message>
    <message>
        <source>Can view and comment on files through the application.</source>
        <translation>可通过应用程序查看和评论文件。</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>%1 used of %2</source>
        <translation>已使用 %1（共 %2）</translation>
    </message>
    <message>
        <source>July</source>
        <translation>七月</translation>
    </message>
    <message>
        <source>Add a folder</source>
        <translation>添加文件夹</translation>
    </message>
    <message>
        <source>Pause Syncing</source>
        <translation>暂停同步</translation>
    </message>
    <message>
        <source>This server runs a different product and cannot be used with Vendane Ridod Client.</source>
        <translation>此服务器运行的是其他产品，无法与 Vendane Ridod Client 一起使用。</translation>
    </message>
    <message>
        <source>Syncing is paused.</source>
        <translation>同步已暂停。</translation>
    </message>
    <message>
        <source>The download failed.</source>
        <translation>下载失败。</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Record detailed logs to help technical support.</source>
        <translation>记录详细日志，协助技术支持排查问题。</translation>
    </message>
    <message>
        <source>Tutorial, page 4</source>
        <translation>教程，第 4 页</translation>
    </message>
    <message>
        <source>The environment is ready.</source>
        <translation>环境已就绪。</translation>
    </message>
    <message>
        <source>There is not enough free space on the backup destination.</source>
        <translation>备份目标上的可用空间不足。</translation>
    </message>
    <message>
        <source>Your password has expired. Please change it in the web portal.</source>
        <translation>您的密码已过期。请在 Web 门户中更改密码。</translation>
    </message>
    <message>
        <source>A folder with this name already exists.</source>
        <translation>已存在同名文件夹。</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>正在下载</translation>
    </message>
    <message>
        <source>Back up changes as soon as they happen.</source>
        <translation>更改发生后立即备份。</translation>
    </message>
    <message>
        <source>Sync a folder</source>
        <translation>同步一个文件夹</translation>
    </message>
    <message>
        <source>On-demand Sync cannot be used in this folder.</source>
        <translation>此文件夹中无法使用按需同步。</translation>
    </message>
    <message>
        <source>%1 requested access to %2.</source>
        <translation>%1 请求访问“%2”。</translation>
    </message>
    <message>
        <source>&amp;Install</source>
        <translation>安装(&amp;I)</translation>
    </message>
    <message>
        <source>The file is not available because there is no connection to the server.</source>
        <translation>由于未连接到服务器，该文件不可用。</translation>
    </message>
    <message>
        <source>Back up the folders on this computer to your server.</source>
        <translation>将这台电脑上的文件夹备份到您的服务器。</translation>
    </message>
    <message>
        <source>Source folder missing</source>
        <translation>源文件夹丢失</translation>
    </message>
    <message>
        <source>Not backed up yet</source>
        <translation>尚未备份</translation>
    </message>
    <message>
        <source>Weekends</source>
        <translation>周末</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>服务条款</translation>
    </message>
    <message>
        <source>Choose Folders to Sync</source>
        <translation>选择要同步的文件夹</translation>
    </message>
    <message>
        <source>You are not an administrator.\nThe client is installed for your account only. Continue?</source>
        <translation>您不是管理员。\n客户端将仅为您的帐户安装。是否继续？</translation>
    </message>
    <message>
        <source>Show sync status icons on files and folders</source>
        <translation>在文件和文件夹上显示同步状态图标</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>周</translation>
    </message>
    <message>
        <source>Upload changes to the Vendane Ridod Server only</source>
        <translation>将更改上传到 Vendane Ridod Server，不下载</translation>
    </message>
    <message>
        <source>File service disabled</source>
        <translation>文件服务已禁用</translation>
    </message>
</context>
</TS>
