<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>global</name>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previewer and commenter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search by file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum file size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the type of task to create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to get the link to this file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file or folder does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taking a snapshot of the source folders...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This folder is being indexed. Its contents will appear when indexing is complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folders you deselect will be removed from this computer. They stay on the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files larger than %1 MB will not be synced.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are not allowed to use the backup service on this server. Contact your administrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expire after number of accesses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>equal to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anyone with the link will no longer be able to open the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free up space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files that match these rules are not synced.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a Vendane Ridod folder in your home folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Remove to remove [ProductName] from your computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing the environment...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync your home folder on the server with a folder on this computer, using the recommended settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Setup Wizard allows you to change the way [ProductName] features are installed on your computer or to remove it from your computer. Click Next to continue or Cancel to exit the Setup Wizard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Setup Wizard will install [ProductName] on your computer. Click Next to continue or Cancel to exit the Setup Wizard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ProductName] Setup Wizard ended prematurely</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run missed backups when the computer starts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check the settings below before you finish.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Syncing files...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List of earlier versions of this file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete this version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The setup key has already been used on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your files are now kept in sync.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ProductName] Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Repair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ProductName] Setup Wizard was interrupted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage shared links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to unlink this connection? Syncing will stop, and the files already on this computer will stay where they are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This version of Vendane Ridod Client is not supported by the server. Please upgrade to the latest version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is ready.</source>
        <translation>%1 está pronto.</translation>
    </message>
    <message>
        <source>The file service is disabled on the server. Contact your administrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back up folders on this computer to the server. Changes on the server are not copied back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not sync files larger than:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your storage quota on the server is full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose what to sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your computer is now paired with the server. Click Finish to start syncing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to create the sync task.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading shared items...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two-way sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vendane Ridod Client could not be upgraded. Please try again later.</source>
        <translation>Não foi possível atualizar o Vendane Ridod Client. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>Sync direction not allowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the Vendane Ridod tutorial at start-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I &amp;accept the terms in the License Agreement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expire on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This field can contain at most %1 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>smaller than</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some files that need to be updated are currently in use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lets you change the way features are installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough free space on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume syncing these folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>February</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose files to sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You do not have permission to write to this shared folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set backup schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This client version is not supported by the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the proxy server address and port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This folder is already used by another sync task.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renamed on server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files you put in your sync folder appear on the server and on your other computers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Another</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vendane Ridod Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh the sync log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not synced: no permission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server's certificate could not be verified, so this folder cannot be checked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>September</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The client is already running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share your files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Almost done. Vendane Ridod Server is preparing your files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your client version is too old for this server. Please upgrade the client.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server package version is not supported. Please update the package on the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Setup Wizard is ready to begin the installation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter the sync log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 means no size limit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting to the server...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R&amp;emove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application permission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The web portal could not be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use system proxy settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync to this computer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup destination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 shared "%2" with you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (conflicted copy from %2 on Vendane Ridod)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The storage quota on the backup server is full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the web portal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A system error occurred while checking this folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updated 1 file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the Vendane Ridod web portal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Role</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This field cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anyone with the link can view and comment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start the tour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to the [ProductName] Setup Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes are backed up as soon as they happen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This folder is already the source of a backup task.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection is unstable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shutting down the computer after a backup needs administrator rights.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select at least one day of the week.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the folder on this computer to sync.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep both and rename the local file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Sync Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect through Zelnix relay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When the backup is done:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect to another NAS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please update the package on the server to use selective sync.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server does not support this version of Vendane Ridod Client.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup server's package version is too old. Please update it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync the files shared with you?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The files in this folder will be merged with the files on the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selective Sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop downloading this version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You do not have permission to open this item, or it has been deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expiry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link permission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to cancel [ProductName] installation?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This folder is already the source of a Vendane Ridod backup task.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The shared folder is not mounted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Repair to repair the installation of [ProductName]. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Repair to repair the installation of [ProductName].</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show removed items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup server does not support this client version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shared folder quota full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse Previous Versions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back up only when you start it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>larger than</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set expiry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finishing the setup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync a folder on the server with a folder on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your files, on every device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change, repair or remove [ProductName]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This computer is already connected to this NAS.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restricted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The shared folder used as the backup destination is not mounted on the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tutorial, page 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>November</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files that change on one computer are updated everywhere.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the folder to sync.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file was changed in two places at once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 shared a file with you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic setup failed. Please set up the connection yourself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to Vendane Ridod Client. This wizard helps you connect to your server and set up your first sync task.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the operation you wish to perform.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no valid folder to sync.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I &amp;do not accept the terms in the License Agreement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup will continue the next day.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync task for the files shared with you</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 shared a document with you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a user name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back up folders from this computer to the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mentioned you</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This version of MistHaven is already installed.\nDo you want to reinstall it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the tutorial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Vendane Ridod in the file manager's context menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the server's version and replace the local file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always keep on this device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One-way upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With On-demand Sync, files appear on this computer but are downloaded only when you open them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can view files through the application.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can only view the files in this folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to get the sharing information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Sharing Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 requested access to a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some fields are not valid. Please check them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 requested access to an office template.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An SSL error occurred.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Setup Wizard is ready to begin the repair of [ProductName]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to load the sync tasks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use * and ? as wildcards.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to update the backup schedule.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The shared folder has reached its quota limit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use black-and-white icons in the system tray.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not synced: excluded by the system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files are up to date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to remove this sync task? The files on this computer are kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download changes from Vendane Ridod only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shared with me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous %1 pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to back up now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protected link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only you can open this link.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processing %1 of %2 files...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You do not have permission to perform this operation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direct connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connections from your IP address are not allowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can pause and resume syncing at any time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your quota on the server is full. Free up space before you sync this folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose backup mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder is not empty. Its files will be merged with the files on the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic connection failed because of a system error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launch [ProductName]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the folders to back up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose when backups run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to stop sharing this item?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When a file has been changed both here and on the server:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This version of Vendane Ridod Client is no longer supported. Please install the latest version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can change these settings at any time in the Vendane Ridod Client settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to enable sharing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sync direction of this folder is not allowed by the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anyone with the link can view and edit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the Finish button to exit the Setup Wizard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New sync folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the logs to send them to technical support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No options available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vendane Ridod now keeps your files in sync.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The MistHaven server is too old for Vendane Ridod Client. Please update the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expire after</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On-demand Sync could not be enabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use black-and-white tray icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share files and folders with a link, right from the file manager.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialization failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sync direction is not supported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove this permission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version not supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 shared a folder with you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repairs errors in the most recent installation by fixing missing and corrupt files, shortcuts, and registry entries.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The local sync folder is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server's certificate could not be verified.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync log category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination folder missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Sync Folder…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server is too old for Vendane Ridod Client. Please update the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep a folder on this computer and a folder on the server the same.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local destination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server version is not supported. Please update the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The link will stop working for everyone who has it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share with others</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Syncing stopped because of an error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The destination folder on the server no longer exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Public sharing is disabled on the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set sync folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose how to set up syncing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose where to keep the synced files on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back up %1 times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync files shared with me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic connection is disabled by your administrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completed the [ProductName] Setup Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once a day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anyone with the link can view.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files with these names or extensions are not synced.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freed up space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server's certificate has changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder being backed up is on a drive that is not mounted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the verification code from your authenticator app.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protect the link with a password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove [ProductName]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shared with you</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup server's certificate could not be verified.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced logging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recently changed files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse versions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup is complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The logs are packed into one file that you can send to technical support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many failed attempts. Please try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free up space by keeping files online only; they download again when you open them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read/Write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the NAS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharing is on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No permission on shared folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This folder is read-only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder is not empty. Its files will be merged with the files on Vendane Ridod.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup server's certificate has changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not sync files whose names begin with a dot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next %1 pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose for each file whether it stays on this computer or online only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced logging records more detail to help technical support find problems.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The following applications are using files that need to be updated by this setup. Close these applications and then click Retry to continue the installation or Cancel to exit it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updated files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Sharing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files larger than this size are not synced.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Troubleshooting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Vendane Ridod Client when I log in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quota full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 requested access to a spreadsheet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applying settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Install to begin the installation of Vendane Ridod Client. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folders on this computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files in Use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use a secure connection (SSL)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharing is disabled for your account.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking the password...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vendane Ridod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay connections are disabled on the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This folder is a mount point and cannot be synced.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More tutorials</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change, repair, or remove installation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be downloaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install [ProductName] on your computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 days ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maybe Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not delete files on the server when they are deleted on this computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sync folder could not be found. It may have been moved or deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Just now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free Up Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vendane Ridod Client and the server do not use the same protocol version. Please upgrade them both.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new language is used after you restart the client.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search for NAS on the local network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have reached the maximum number of shared items.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrading the client...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An introduction to Vendane Ridod Client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This folder is already used by another sync task on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commenter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>December</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removes [ProductName] from your computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next backup:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have not shared anything yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose how the backup task runs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to unlink this connection?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On-demand Sync is not available for this folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting to Vendane Ridod...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last backup:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect to your NAS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vendane Ridod Client</source>
        <translation>Vendane Ridod Client</translation>
    </message>
    <message>
        <source>Keep files online and download them only when you need them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to connect to the server. Check the address and your network connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temporary file, not backed up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your sync task is ready.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A link to this item cannot be shared.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The verification code is not valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How do you want to finish?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep files on the server when they are removed from this computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The proxy server requires a password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This folder is already the destination of a Vendane Ridod backup task.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double-click the icon to open the sync folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 requested access to a presentation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You only have read permission on this folder. Choose another one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download failed. Please check your network connection and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detecting the connection mode...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vendane Ridod Client is ready to use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can view and edit files through the application.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available on this device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup not allowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server's certificate is not valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The computer will shut down when the backup is done. Continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You do not have permission to back up to this destination.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The NAS has changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vendane Ridod Client has encountered an error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Sync Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are not allowed to use this service. Contact your administrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connected NAS has changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose another folder, or remove the other task first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The setup key is not valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The shared folder's quota is full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Secure connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your client version is too old for this backup server. Please upgrade the client.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back up the folders on this computer to keep them safe on the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a MistHaven folder in your home folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repair [ProductName]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files that others share with you can be synced to this computer too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files larger than %1 MB cannot be uploaded to this server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server's certificate has changed. Do you trust the new certificate?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File names and extensions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Vendane Ridod setup key is not valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folders on the server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The client could not be upgraded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recently changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shared folder not mounted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A database error occurred.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This version of Vendane Ridod Client is already installed.\nDo you want to reinstall it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please read the following license agreement carefully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your changes have not been saved. Leave anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>replied to your comment on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server does not support this client version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Remove to remove [ProductName] from your computer. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your computer is now paired with Vendane Ridod. Click Finish to start syncing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow downloads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 replied to your comment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough free space on this computer for this folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>commented on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the address of the backup server and your account.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server does not report a storage quota.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processing %1 files...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can change these settings at any time in the client settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 requested access to a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local sync folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vendane Ridod is waiting for the network to come back...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save space with On-demand Sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Got it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep a folder on this computer in sync with a folder on the server, in both directions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the server folder, the local folder and the sync options yourself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read-only folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New sync task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Syncing %1 files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don't have a Vendane Ridod Server yet? &lt;a href="%1"&gt;Learn more&lt;/a&gt; on our website.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the settings at any time from the icon in the system tray.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try syncing now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files that others share with you are synced into the "Shared with me" folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New NAS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invite people</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sync folder is on a drive that is not mounted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some selected folders no longer exist and will be skipped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processing 1 file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One-way download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open in the web portal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume syncing this folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vendane Ridod tutorial, page 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the most recently modified version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign-in failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some items have reached their limit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Install to install the sync and backup features. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ProductName] setup was interrupted. Your system has not been modified. To install this program at a later time, please run the installation again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This folder belongs to another user on the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Require a password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shut down the computer when the backup is done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last run:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The versions of this file could not be listed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced sharing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A newer version of MistHaven is installed.\nPlease remove it before you install Vendane Ridod Client.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save space on this computer: turn on On-demand Sync.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repair the installation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operating system information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a new sync task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop sharing this item? Everyone with the link will lose access.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start automatically when I log in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If the computer was off at the scheduled time, the backup runs when it starts again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please read the following license agreement carefully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 requested access to the template %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No folder selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Zelnix relay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>June</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the tutorial at start-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The time is not valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharing is disabled. Contact your administrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right-click a file to share it with a link.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Organizer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync the files that others share with you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome, %1!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A newer version of MistHaven is already installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The source folder on this computer no longer exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder not empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A newer version of Vendane Ridod Client is already installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign-in to the backup server failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download was stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An introduction to the client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the installation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renamed on this computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>May</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Privacy Statement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The quota of the destination shared folder is full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File names:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user name or password is incorrect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a new folder for syncing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are offline.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Vendane Ridod Client is too old for this backup server. Please upgrade it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup Tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stay up to date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync Tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select at least one folder to back up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 hours ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to connect to the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This client version is not supported by the server. Please upgrade to the latest version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don't have a server yet? &lt;a href="%1"&gt;Learn more&lt;/a&gt; on our website.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to connect to the NAS.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user home service is disabled on the server, so the backup cannot run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep your files in sync between this computer and the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk on this computer is full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sync records yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready to Install [ProductName]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notifications tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File sharing is not available through the Zelnix relay.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Install to begin the installation. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last finished:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlink Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the sharing link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Backup Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You do not have permission to access this folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your changes have not been saved. Apply them now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set up proxy manually</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source folder not mounted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to stop sharing this item.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>August</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do Not Sync These Folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run on:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a "Shared with me" folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Real-time backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync, share and back up your files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder already in use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>January</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last upload: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files are ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 minutes ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 shared a spreadsheet with you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A network error occurred while checking this folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server's certificate has changed, so this folder cannot be checked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tutorial, page 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced logging is on. Turn it off when the problem is solved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download changes from the Vendane Ridod Server only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unexpected error occurred. Please restart the client.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Made online-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Users and groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply and Copy Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the installation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep a folder on this computer in sync with the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This folder cannot be used for syncing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>October</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No permission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A network error occurred.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the source folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Files to Sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlinking...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extensions:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to the server was lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only the people you choose can open this link.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files that match these rules are not backed up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is initializing...</source>
        <translation>%1 está a ser inicializado...</translation>
    </message>
    <message>
        <source>You can only view the files in this Vendane Ridod folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currently syncing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The restore filter is not valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect to NAS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge the folder's contents with the files on the server?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Do not close applications. (A reboot will be required.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have reached your personal quota limit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This folder is already used by a backup task.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading folders...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait while the Setup Wizard installs [ProductName].</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installing [ProductName]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two-step verification is required for your account. Turn it on in the web portal first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to remove this link?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back up only when you click Back Up Now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server folder is not mounted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue Anyway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start syncing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your user information is not available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has been shared.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable On-demand Sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vendane Ridod Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excluded Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Vendane Ridod Client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Vendane Ridod backup server version is not supported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The version information is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protect the link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>April</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Vendane Ridod Client automatically when I log in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locked file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Almost done. Preparing the files on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This folder is inside a folder that another sync task already uses.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back up at the times you choose.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Vendane Ridod Client is too old for this server. Please upgrade it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temporary file, not synced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This client version is no longer supported. Please install the latest version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>March</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a port number from 1 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume Syncing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NAS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find NAS devices on your local network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always Keep on This Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download files only when you open them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough free space on this computer for this Vendane Ridod folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has been shared with advanced settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait while the Setup Wizard installs [ProductName]. This may take several minutes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection is inactive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files in this folder will be downloaded. Continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This NAS is not the one the task was set up with.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show desktop notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a folder in your home folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to register the sync task with the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This NAS is not the Vendane Ridod Server the task was set up with.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the folder on the server to sync.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User home disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup direction of this folder is not allowed by the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn on On-demand Sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server's certificate has expired.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sharing link is not available because the file service is disabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose folders to sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excluded files:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The shared folder conflicts with an existing folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NAS overview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply to all subfolders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup task could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a shared folder on the Vendane Ridod Server to sync.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This folder is already used as a backup destination.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a shared folder on the server to sync.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup server has changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable sharing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the verification code:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do Not Sync This Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The shared folder no longer exists on the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (conflicted copy from %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings at hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On-demand Sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back up at the scheduled times.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync the files that others share with you</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Vendane Ridod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your account cannot sync this folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ProductName] has been installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The client is ready to use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have chosen to remove the program from your system.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End-User License Agreement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synced on all your devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server destination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>People you share with always see the latest version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Team folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 shared a presentation with you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 requested access to a document.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The local folder could not be created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The client could not be upgraded. Please try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the address of your server and your account.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user home service is disabled on the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tutorial, page 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processing %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>requested access to the template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put files in your sync folder and they are copied to the server and your other devices.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not synced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing has changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previewer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restrict access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zelnix relay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not synced: excluded by a filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double-click to edit the rule.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough free space on this computer for Vendane Ridod.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vendane Ridod Client is already running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 commented on a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testing the connection...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Almost done. The server is preparing your files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vendane Ridod version not supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup permission denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mentioned you in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No, Thanks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scheduled backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ProductName] has no independently selectable features.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back Up Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show an icon on files that are not synced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updated %1 files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking files...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharing link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show sync status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a folder on this computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup could not start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome. This wizard helps you connect to your server and set up your first sync task.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The following applications should be closed before continuing the install:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web portal:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the sync folder in the file manager's side panel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anyone with the link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The advanced sharing settings could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value is not valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Install to begin the installation of [ProductName]. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the sync folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronization mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ProductName] Setup Wizard ended prematurely because of an error. Your system has not been modified. To install this program at a later time, please run the installation again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking for changes...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shared folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharing permission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start backing up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>requested access to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You do not have permission to access this shared folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can view and comment on files through the application.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 used of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>July</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause Syncing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This server runs a different product and cannot be used with Vendane Ridod Client.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Syncing is paused.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record detailed logs to help technical support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tutorial, page 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The environment is ready.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough free space on the backup destination.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your password has expired. Please change it in the web portal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A folder with this name already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back up changes as soon as they happen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On-demand Sync cannot be used in this folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 requested access to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Install</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not available because there is no connection to the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back up the folders on this computer to your server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source folder missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not backed up yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Folders to Sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are not an administrator.\nThe client is installed for your account only. Continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show sync status icons on files and folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weeks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload changes to the Vendane Ridod Server only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File service disabled</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
