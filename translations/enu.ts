<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>global</name>
    <message>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>Previewer and commenter</source>
        <translation>Previewer and commenter</translation>
    </message>
    <message>
        <source>Search by file name</source>
        <translation>Search by file name</translation>
    </message>
    <message>
        <source>Maximum file size:</source>
        <translation>Maximum file size:</translation>
    </message>
    <message>
        <source>Choose the type of task to create</source>
        <translation>Choose the type of task to create</translation>
    </message>
    <message>
        <source>Unable to get the link to this file.</source>
        <translation>Unable to get the link to this file.</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>No data</translation>
    </message>
    <message>
        <source>The file or folder does not exist.</source>
        <translation>The file or folder does not exist.</translation>
    </message>
    <message>
        <source>The backup was cancelled.</source>
        <translation>The backup was cancelled.</translation>
    </message>
    <message>
        <source>Taking a snapshot of the source folders...</source>
        <translation>Taking a snapshot of the source folders...</translation>
    </message>
    <message>
        <source>This folder is being indexed. Its contents will appear when indexing is complete.</source>
        <translation>This folder is being indexed. Its contents will appear when indexing is complete.</translation>
    </message>
    <message>
        <source>The folders you deselect will be removed from this computer. They stay on the server.</source>
        <translation>The folders you deselect will be removed from this computer. They stay on the server.</translation>
    </message>
    <message>
        <source>Files larger than %1 MB will not be synced.</source>
        <translation>Files larger than %1 MB will not be synced.</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>You are not allowed to use the backup service on this server. Contact your administrator.</source>
        <translation>You are not allowed to use the backup service on this server. Contact your administrator.</translation>
    </message>
    <message>
        <source>Expire after number of accesses</source>
        <translation>Expire after number of accesses</translation>
    </message>
    <message>
        <source>equal to</source>
        <translation>equal to</translation>
    </message>
    <message>
        <source>Anyone with the link will no longer be able to open the file.</source>
        <translation>Anyone with the link will no longer be able to open the file.</translation>
    </message>
    <message>
        <source>Free up space</source>
        <translation>Free up space</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Files that match these rules are not synced.</source>
        <translation>Files that match these rules are not synced.</translation>
    </message>
    <message>
        <source>Create a Vendane Ridod folder in your home folder</source>
        <translation>Create a Vendane Ridod folder in your home folder</translation>
    </message>
    <message>
        <source>Click Remove to remove [ProductName] from your computer.</source>
        <translation>Click Remove to remove [ProductName] from your computer.</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Any</translation>
    </message>
    <message>
        <source>Preparing the environment...</source>
        <translation>Preparing the environment...</translation>
    </message>
    <message>
        <source>Sync your home folder on the server with a folder on this computer, using the recommended settings.</source>
        <translation>Sync your home folder on the server with a folder on this computer, using the recommended settings.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>User name:</translation>
    </message>
    <message>
        <source>The Setup Wizard allows you to change the way [ProductName] features are installed on your computer or to remove it from your computer. Click Next to continue or Cancel to exit the Setup Wizard.</source>
        <translation>The Setup Wizard allows you to change the way [ProductName] features are installed on your computer or to remove it from your computer. Click Next to continue or Cancel to exit the Setup Wizard.</translation>
    </message>
    <message>
        <source>The Setup Wizard will install [ProductName] on your computer. Click Next to continue or Cancel to exit the Setup Wizard.</source>
        <translation>The Setup Wizard will install [ProductName] on your computer. Click Next to continue or Cancel to exit the Setup Wizard.</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Back</translation>
    </message>
    <message>
        <source>[ProductName] Setup Wizard ended prematurely</source>
        <translation>[ProductName] Setup Wizard ended prematurely</translation>
    </message>
    <message>
        <source>Run missed backups when the computer starts</source>
        <translation>Run missed backups when the computer starts</translation>
    </message>
    <message>
        <source>Please check the settings below before you finish.</source>
        <translation>Please check the settings below before you finish.</translation>
    </message>
    <message>
        <source>Syncing files...</source>
        <translation>Syncing files...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>List of earlier versions of this file</source>
        <translation>List of earlier versions of this file</translation>
    </message>
    <message>
        <source>Delete this version</source>
        <translation>Delete this version</translation>
    </message>
    <message>
        <source>The setup key has already been used on this computer.</source>
        <translation>The setup key has already been used on this computer.</translation>
    </message>
    <message>
        <source>Your files are now kept in sync.</source>
        <translation>Your files are now kept in sync.</translation>
    </message>
    <message>
        <source>[ProductName] Setup</source>
        <translation>[ProductName] Setup</translation>
    </message>
    <message>
        <source>&amp;Repair</source>
        <translation>&amp;Repair</translation>
    </message>
    <message>
        <source>[ProductName] Setup Wizard was interrupted</source>
        <translation>[ProductName] Setup Wizard was interrupted</translation>
    </message>
    <message>
        <source>Manage shared links</source>
        <translation>Manage shared links</translation>
    </message>
    <message>
        <source>Are you sure you want to unlink this connection? Syncing will stop, and the files already on this computer will stay where they are.</source>
        <translation>Are you sure you want to unlink this connection? Syncing will stop, and the files already on this computer will stay where they are.</translation>
    </message>
    <message>
        <source>This version of Vendane Ridod Client is not supported by the server. Please upgrade to the latest version.</source>
        <translation>This version of Vendane Ridod Client is not supported by the server. Please upgrade to the latest version.</translation>
    </message>
    <message>
        <source>%1 is ready.</source>
        <translation>%1 is ready.</translation>
    </message>
    <message>
        <source>The file service is disabled on the server. Contact your administrator.</source>
        <translation>The file service is disabled on the server. Contact your administrator.</translation>
    </message>
    <message>
        <source>Back up folders on this computer to the server. Changes on the server are not copied back.</source>
        <translation>Back up folders on this computer to the server. Changes on the server are not copied back.</translation>
    </message>
    <message>
        <source>Do not sync files larger than:</source>
        <translation>Do not sync files larger than:</translation>
    </message>
    <message>
        <source>Your storage quota on the server is full.</source>
        <translation>Your storage quota on the server is full.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>Uploading</translation>
    </message>
    <message>
        <source>Choose what to sync</source>
        <translation>Choose what to sync</translation>
    </message>
    <message>
        <source>Your computer is now paired with the server. Click Finish to start syncing.</source>
        <translation>Your computer is now paired with the server. Click Finish to start syncing.</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Location:</translation>
    </message>
    <message>
        <source>Unable to create the sync task.</source>
        <translation>Unable to create the sync task.</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>Loading shared items...</source>
        <translation>Loading shared items...</translation>
    </message>
    <message>
        <source>Two-way sync</source>
        <translation>Two-way sync</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Open Folder</translation>
    </message>
    <message>
        <source>Vendane Ridod Client could not be upgraded. Please try again later.</source>
        <translation>Vendane Ridod Client could not be upgraded. Please try again later.</translation>
    </message>
    <message>
        <source>Sync direction not allowed</source>
        <translation>Sync direction not allowed</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter a valid time.</source>
        <translation>Please enter a valid time.</translation>
    </message>
    <message>
        <source>Show the Vendane Ridod tutorial at start-up</source>
        <translation>Show the Vendane Ridod tutorial at start-up</translation>
    </message>
    <message>
        <source>I &amp;accept the terms in the License Agreement</source>
        <translation>I &amp;accept the terms in the License Agreement</translation>
    </message>
    <message>
        <source>Expire on</source>
        <translation>Expire on</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Uploaded</translation>
    </message>
    <message>
        <source>This field can contain at most %1 characters.</source>
        <translation>This field can contain at most %1 characters.</translation>
    </message>
    <message>
        <source>Server information</source>
        <translation>Server information</translation>
    </message>
    <message>
        <source>smaller than</source>
        <translation>smaller than</translation>
    </message>
    <message>
        <source>Some files that need to be updated are currently in use.</source>
        <translation>Some files that need to be updated are currently in use.</translation>
    </message>
    <message>
        <source>Lets you change the way features are installed.</source>
        <translation>Lets you change the way features are installed.</translation>
    </message>
    <message>
        <source>There is not enough free space on this computer.</source>
        <translation>There is not enough free space on this computer.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>Resume syncing these folders</source>
        <translation>Resume syncing these folders</translation>
    </message>
    <message>
        <source>February</source>
        <translation>February</translation>
    </message>
    <message>
        <source>Choose files to sync</source>
        <translation>Choose files to sync</translation>
    </message>
    <message>
        <source>You do not have permission to write to this shared folder.</source>
        <translation>You do not have permission to write to this shared folder.</translation>
    </message>
    <message>
        <source>Set backup schedule</source>
        <translation>Set backup schedule</translation>
    </message>
    <message>
        <source>This client version is not supported by the server.</source>
        <translation>This client version is not supported by the server.</translation>
    </message>
    <message>
        <source>Please enter the proxy server address and port.</source>
        <translation>Please enter the proxy server address and port.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>This folder is already used by another sync task.</source>
        <translation>This folder is already used by another sync task.</translation>
    </message>
    <message>
        <source>Download complete</source>
        <translation>Download complete</translation>
    </message>
    <message>
        <source>Renamed on server</source>
        <translation>Renamed on server</translation>
    </message>
    <message>
        <source>Files you put in your sync folder appear on the server and on your other computers.</source>
        <translation>Files you put in your sync folder appear on the server and on your other computers.</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Welcome</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Read only</translation>
    </message>
    <message>
        <source>Choose Another</source>
        <translation>Choose Another</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Last month</translation>
    </message>
    <message>
        <source>Vendane Ridod Server</source>
        <translation>Vendane Ridod Server</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>Recent activity</translation>
    </message>
    <message>
        <source>Refresh the sync log</source>
        <translation>Refresh the sync log</translation>
    </message>
    <message>
        <source>Not synced: no permission</source>
        <translation>Not synced: no permission</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connecting...</translation>
    </message>
    <message>
        <source>The server's certificate could not be verified, so this folder cannot be checked.</source>
        <translation>The server's certificate could not be verified, so this folder cannot be checked.</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>The client is already running.</source>
        <translation>The client is already running.</translation>
    </message>
    <message>
        <source>Share your files</source>
        <translation>Share your files</translation>
    </message>
    <message>
        <source>Almost done. Vendane Ridod Server is preparing your files.</source>
        <translation>Almost done. Vendane Ridod Server is preparing your files.</translation>
    </message>
    <message>
        <source>Your client version is too old for this server. Please upgrade the client.</source>
        <translation>Your client version is too old for this server. Please upgrade the client.</translation>
    </message>
    <message>
        <source>The server package version is not supported. Please update the package on the server.</source>
        <translation>The server package version is not supported. Please update the package on the server.</translation>
    </message>
    <message>
        <source>Sync mode</source>
        <translation>Sync mode</translation>
    </message>
    <message>
        <source>The Setup Wizard is ready to begin the installation</source>
        <translation>The Setup Wizard is ready to begin the installation</translation>
    </message>
    <message>
        <source>Filter the sync log</source>
        <translation>Filter the sync log</translation>
    </message>
    <message>
        <source>0 means no size limit.</source>
        <translation>0 means no size limit.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Connecting to the server...</source>
        <translation>Connecting to the server...</translation>
    </message>
    <message>
        <source>R&amp;emove</source>
        <translation>R&amp;emove</translation>
    </message>
    <message>
        <source>Application permission</source>
        <translation>Application permission</translation>
    </message>
    <message>
        <source>The web portal could not be opened.</source>
        <translation>The web portal could not be opened.</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Use system proxy settings</source>
        <translation>Use system proxy settings</translation>
    </message>
    <message>
        <source>From</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Sync to this computer:</source>
        <translation>Sync to this computer:</translation>
    </message>
    <message>
        <source>Backup destination</source>
        <translation>Backup destination</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Filter rules</source>
        <translation>Filter rules</translation>
    </message>
    <message>
        <source>%1 shared "%2" with you.</source>
        <translation>%1 shared "%2" with you.</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>%1 (conflicted copy from %2 on Vendane Ridod)</source>
        <translation>%1 (conflicted copy from %2 on Vendane Ridod)</translation>
    </message>
    <message>
        <source>The storage quota on the backup server is full.</source>
        <translation>The storage quota on the backup server is full.</translation>
    </message>
    <message>
        <source>Open the web portal</source>
        <translation>Open the web portal</translation>
    </message>
    <message>
        <source>A system error occurred while checking this folder.</source>
        <translation>A system error occurred while checking this folder.</translation>
    </message>
    <message>
        <source>Updated 1 file</source>
        <translation>Updated 1 file</translation>
    </message>
    <message>
        <source>Open the Vendane Ridod web portal</source>
        <translation>Open the Vendane Ridod web portal</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Role</translation>
    </message>
    <message>
        <source>This field cannot be empty.</source>
        <translation>This field cannot be empty.</translation>
    </message>
    <message>
        <source>Anyone with the link can view and comment.</source>
        <translation>Anyone with the link can view and comment.</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>&amp;Change</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Shared items</translation>
    </message>
    <message>
        <source>Remove link</source>
        <translation>Remove link</translation>
    </message>
    <message>
        <source>Start the tour</source>
        <translation>Start the tour</translation>
    </message>
    <message>
        <source>Welcome to the [ProductName] Setup Wizard</source>
        <translation>Welcome to the [ProductName] Setup Wizard</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Changes are backed up as soon as they happen.</source>
        <translation>Changes are backed up as soon as they happen.</translation>
    </message>
    <message>
        <source>This folder is already the source of a backup task.</source>
        <translation>This folder is already the source of a backup task.</translation>
    </message>
    <message>
        <source>The connection is unstable.</source>
        <translation>The connection is unstable.</translation>
    </message>
    <message>
        <source>Shutting down the computer after a backup needs administrator rights.</source>
        <translation>Shutting down the computer after a backup needs administrator rights.</translation>
    </message>
    <message>
        <source>Please select at least one day of the week.</source>
        <translation>Please select at least one day of the week.</translation>
    </message>
    <message>
        <source>Choose the folder on this computer to sync.</source>
        <translation>Choose the folder on this computer to sync.</translation>
    </message>
    <message>
        <source>An error occurred. Please try again.</source>
        <translation>An error occurred. Please try again.</translation>
    </message>
    <message>
        <source>Keep both and rename the local file</source>
        <translation>Keep both and rename the local file</translation>
    </message>
    <message>
        <source>Create Sync Task</source>
        <translation>Create Sync Task</translation>
    </message>
    <message>
        <source>Connect through Zelnix relay</source>
        <translation>Connect through Zelnix relay</translation>
    </message>
    <message>
        <source>When the backup is done:</source>
        <translation>When the backup is done:</translation>
    </message>
    <message>
        <source>Connect to another NAS</source>
        <translation>Connect to another NAS</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Manage</translation>
    </message>
    <message>
        <source>Please update the package on the server to use selective sync.</source>
        <translation>Please update the package on the server to use selective sync.</translation>
    </message>
    <message>
        <source>The server does not support this version of Vendane Ridod Client.</source>
        <translation>The server does not support this version of Vendane Ridod Client.</translation>
    </message>
    <message>
        <source>The backup server's package version is too old. Please update it.</source>
        <translation>The backup server's package version is too old. Please update it.</translation>
    </message>
    <message>
        <source>Sync the files shared with you?</source>
        <translation>Sync the files shared with you?</translation>
    </message>
    <message>
        <source>The files in this folder will be merged with the files on the server.</source>
        <translation>The files in this folder will be merged with the files on the server.</translation>
    </message>
    <message>
        <source>Selective Sync</source>
        <translation>Selective Sync</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Stop downloading this version</source>
        <translation>Stop downloading this version</translation>
    </message>
    <message>
        <source>You do not have permission to open this item, or it has been deleted.</source>
        <translation>You do not have permission to open this item, or it has been deleted.</translation>
    </message>
    <message>
        <source>Expiry</source>
        <translation>Expiry</translation>
    </message>
    <message>
        <source>Link permission</source>
        <translation>Link permission</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel [ProductName] installation?</source>
        <translation>Are you sure you want to cancel [ProductName] installation?</translation>
    </message>
    <message>
        <source>This folder is already the source of a Vendane Ridod backup task.</source>
        <translation>This folder is already the source of a Vendane Ridod backup task.</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>This computer</translation>
    </message>
    <message>
        <source>The shared folder is not mounted.</source>
        <translation>The shared folder is not mounted.</translation>
    </message>
    <message>
        <source>Click Repair to repair the installation of [ProductName]. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>Click Repair to repair the installation of [ProductName]. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</translation>
    </message>
    <message>
        <source>Click Repair to repair the installation of [ProductName].</source>
        <translation>Click Repair to repair the installation of [ProductName].</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendar</translation>
    </message>
    <message>
        <source>Show removed items</source>
        <translation>Show removed items</translation>
    </message>
    <message>
        <source>The backup server does not support this client version.</source>
        <translation>The backup server does not support this client version.</translation>
    </message>
    <message>
        <source>Shared folder quota full</source>
        <translation>Shared folder quota full</translation>
    </message>
    <message>
        <source>Browse Previous Versions</source>
        <translation>Browse Previous Versions</translation>
    </message>
    <message>
        <source>Folder not found</source>
        <translation>Folder not found</translation>
    </message>
    <message>
        <source>Back up only when you start it.</source>
        <translation>Back up only when you start it.</translation>
    </message>
    <message>
        <source>larger than</source>
        <translation>larger than</translation>
    </message>
    <message>
        <source>Set expiry</source>
        <translation>Set expiry</translation>
    </message>
    <message>
        <source>Finishing the setup...</source>
        <translation>Finishing the setup...</translation>
    </message>
    <message>
        <source>Sync a folder on the server with a folder on this computer.</source>
        <translation>Sync a folder on the server with a folder on this computer.</translation>
    </message>
    <message>
        <source>Sync folder</source>
        <translation>Sync folder</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>Your files, on every device.</source>
        <translation>Your files, on every device.</translation>
    </message>
    <message>
        <source>Change, repair or remove [ProductName]</source>
        <translation>Change, repair or remove [ProductName]</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>This computer is already connected to this NAS.</source>
        <translation>This computer is already connected to this NAS.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Restricted</source>
        <translation>Restricted</translation>
    </message>
    <message>
        <source>Settings changed</source>
        <translation>Settings changed</translation>
    </message>
    <message>
        <source>The shared folder used as the backup destination is not mounted on the server.</source>
        <translation>The shared folder used as the backup destination is not mounted on the server.</translation>
    </message>
    <message>
        <source>Tutorial, page 3</source>
        <translation>Tutorial, page 3</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>File type</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>Files that change on one computer are updated everywhere.</source>
        <translation>Files that change on one computer are updated everywhere.</translation>
    </message>
    <message>
        <source>Select the folder to sync.</source>
        <translation>Select the folder to sync.</translation>
    </message>
    <message>
        <source>The file was changed in two places at once.</source>
        <translation>The file was changed in two places at once.</translation>
    </message>
    <message>
        <source>%1 shared a file with you.</source>
        <translation>%1 shared a file with you.</translation>
    </message>
    <message>
        <source>Automatic setup failed. Please set up the connection yourself.</source>
        <translation>Automatic setup failed. Please set up the connection yourself.</translation>
    </message>
    <message>
        <source>Manual backup</source>
        <translation>Manual backup</translation>
    </message>
    <message>
        <source>Welcome to Vendane Ridod Client. This wizard helps you connect to your server and set up your first sync task.</source>
        <translation>Welcome to Vendane Ridod Client. This wizard helps you connect to your server and set up your first sync task.</translation>
    </message>
    <message>
        <source>Select the operation you wish to perform.</source>
        <translation>Select the operation you wish to perform.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>There is no valid folder to sync.</source>
        <translation>There is no valid folder to sync.</translation>
    </message>
    <message>
        <source>I &amp;do not accept the terms in the License Agreement</source>
        <translation>I &amp;do not accept the terms in the License Agreement</translation>
    </message>
    <message>
        <source>The backup will continue the next day.</source>
        <translation>The backup will continue the next day.</translation>
    </message>
    <message>
        <source>Sync task for the files shared with you</source>
        <translation>Sync task for the files shared with you</translation>
    </message>
    <message>
        <source>%1 shared a document with you.</source>
        <translation>%1 shared a document with you.</translation>
    </message>
    <message>
        <source>Please enter a user name.</source>
        <translation>Please enter a user name.</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Path</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Learn more</translation>
    </message>
    <message>
        <source>Sync now</source>
        <translation>Sync now</translation>
    </message>
    <message>
        <source>Back up folders from this computer to the server.</source>
        <translation>Back up folders from this computer to the server.</translation>
    </message>
    <message>
        <source>Mentioned you</source>
        <translation>Mentioned you</translation>
    </message>
    <message>
        <source>This version of MistHaven is already installed.\nDo you want to reinstall it?</source>
        <translation>This version of MistHaven is already installed.\nDo you want to reinstall it?</translation>
    </message>
    <message>
        <source>Close the tutorial</source>
        <translation>Close the tutorial</translation>
    </message>
    <message>
        <source>Show Vendane Ridod in the file manager's context menu</source>
        <translation>Show Vendane Ridod in the file manager's context menu</translation>
    </message>
    <message>
        <source>Keep the server's version and replace the local file</source>
        <translation>Keep the server's version and replace the local file</translation>
    </message>
    <message>
        <source>Always keep on this device</source>
        <translation>Always keep on this device</translation>
    </message>
    <message>
        <source>One-way upload</source>
        <translation>One-way upload</translation>
    </message>
    <message>
        <source>With On-demand Sync, files appear on this computer but are downloaded only when you open them.</source>
        <translation>With On-demand Sync, files appear on this computer but are downloaded only when you open them.</translation>
    </message>
    <message>
        <source>Can view files through the application.</source>
        <translation>Can view files through the application.</translation>
    </message>
    <message>
        <source>You can only view the files in this folder.</source>
        <translation>You can only view the files in this folder.</translation>
    </message>
    <message>
        <source>Unable to get the sharing information.</source>
        <translation>Unable to get the sharing information.</translation>
    </message>
    <message>
        <source>Copy Sharing Link</source>
        <translation>Copy Sharing Link</translation>
    </message>
    <message>
        <source>%1 requested access to a folder.</source>
        <translation>%1 requested access to a folder.</translation>
    </message>
    <message>
        <source>Some fields are not valid. Please check them.</source>
        <translation>Some fields are not valid. Please check them.</translation>
    </message>
    <message>
        <source>%1 requested access to an office template.</source>
        <translation>%1 requested access to an office template.</translation>
    </message>
    <message>
        <source>An SSL error occurred.</source>
        <translation>An SSL error occurred.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>The Setup Wizard is ready to begin the repair of [ProductName]</source>
        <translation>The Setup Wizard is ready to begin the repair of [ProductName]</translation>
    </message>
    <message>
        <source>Unable to load the sync tasks.</source>
        <translation>Unable to load the sync tasks.</translation>
    </message>
    <message>
        <source>Custom range</source>
        <translation>Custom range</translation>
    </message>
    <message>
        <source>Use * and ? as wildcards.</source>
        <translation>Use * and ? as wildcards.</translation>
    </message>
    <message>
        <source>Unable to update the backup schedule.</source>
        <translation>Unable to update the backup schedule.</translation>
    </message>
    <message>
        <source>The shared folder has reached its quota limit.</source>
        <translation>The shared folder has reached its quota limit.</translation>
    </message>
    <message>
        <source>Use black-and-white icons in the system tray.</source>
        <translation>Use black-and-white icons in the system tray.</translation>
    </message>
    <message>
        <source>Not synced: excluded by the system</source>
        <translation>Not synced: excluded by the system</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>All files are up to date.</source>
        <translation>All files are up to date.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this sync task? The files on this computer are kept.</source>
        <translation>Are you sure you want to remove this sync task? The files on this computer are kept.</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>Download changes from Vendane Ridod only</source>
        <translation>Download changes from Vendane Ridod only</translation>
    </message>
    <message>
        <source>Shared with me</source>
        <translation>Shared with me</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>Please enter a valid date.</source>
        <translation>Please enter a valid date.</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>Get started</translation>
    </message>
    <message>
        <source>Previous %1 pages</source>
        <translation>Previous %1 pages</translation>
    </message>
    <message>
        <source>Do you want to back up now?</source>
        <translation>Do you want to back up now?</translation>
    </message>
    <message>
        <source>Sync Log</source>
        <translation>Sync Log</translation>
    </message>
    <message>
        <source>Protected link</source>
        <translation>Protected link</translation>
    </message>
    <message>
        <source>Only you can open this link.</source>
        <translation>Only you can open this link.</translation>
    </message>
    <message>
        <source>Online only</source>
        <translation>Online only</translation>
    </message>
    <message>
        <source>Processing %1 of %2 files...</source>
        <translation>Processing %1 of %2 files...</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Advanced mode</source>
        <translation>Advanced mode</translation>
    </message>
    <message>
        <source>You do not have permission to perform this operation.</source>
        <translation>You do not have permission to perform this operation.</translation>
    </message>
    <message>
        <source>Direct connection</source>
        <translation>Direct connection</translation>
    </message>
    <message>
        <source>Connections from your IP address are not allowed.</source>
        <translation>Connections from your IP address are not allowed.</translation>
    </message>
    <message>
        <source>You can pause and resume syncing at any time.</source>
        <translation>You can pause and resume syncing at any time.</translation>
    </message>
    <message>
        <source>Your quota on the server is full. Free up space before you sync this folder.</source>
        <translation>Your quota on the server is full. Free up space before you sync this folder.</translation>
    </message>
    <message>
        <source>Choose backup mode</source>
        <translation>Choose backup mode</translation>
    </message>
    <message>
        <source>The folder is not empty. Its files will be merged with the files on the server.</source>
        <translation>The folder is not empty. Its files will be merged with the files on the server.</translation>
    </message>
    <message>
        <source>Automatic connection failed because of a system error.</source>
        <translation>Automatic connection failed because of a system error.</translation>
    </message>
    <message>
        <source>Backup schedule</source>
        <translation>Backup schedule</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Do not show this message again</translation>
    </message>
    <message>
        <source>Launch [ProductName]</source>
        <translation>Launch [ProductName]</translation>
    </message>
    <message>
        <source>Choose the folders to back up.</source>
        <translation>Choose the folders to back up.</translation>
    </message>
    <message>
        <source>Choose when backups run.</source>
        <translation>Choose when backups run.</translation>
    </message>
    <message>
        <source>Do you want to stop sharing this item?</source>
        <translation>Do you want to stop sharing this item?</translation>
    </message>
    <message>
        <source>When a file has been changed both here and on the server:</source>
        <translation>When a file has been changed both here and on the server:</translation>
    </message>
    <message>
        <source>This version of Vendane Ridod Client is no longer supported. Please install the latest version.</source>
        <translation>This version of Vendane Ridod Client is no longer supported. Please install the latest version.</translation>
    </message>
    <message>
        <source>You can change these settings at any time in the Vendane Ridod Client settings.</source>
        <translation>You can change these settings at any time in the Vendane Ridod Client settings.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Up to date</translation>
    </message>
    <message>
        <source>Unable to enable sharing.</source>
        <translation>Unable to enable sharing.</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Sharing</translation>
    </message>
    <message>
        <source>The sync direction of this folder is not allowed by the server.</source>
        <translation>The sync direction of this folder is not allowed by the server.</translation>
    </message>
    <message>
        <source>Anyone with the link can view and edit.</source>
        <translation>Anyone with the link can view and edit.</translation>
    </message>
    <message>
        <source>Click the Finish button to exit the Setup Wizard.</source>
        <translation>Click the Finish button to exit the Setup Wizard.</translation>
    </message>
    <message>
        <source>New sync folder</source>
        <translation>New sync folder</translation>
    </message>
    <message>
        <source>Export the logs to send them to technical support.</source>
        <translation>Export the logs to send them to technical support.</translation>
    </message>
    <message>
        <source>No options available</source>
        <translation>No options available</translation>
    </message>
    <message>
        <source>Task type</source>
        <translation>Task type</translation>
    </message>
    <message>
        <source>Vendane Ridod now keeps your files in sync.</source>
        <translation>Vendane Ridod now keeps your files in sync.</translation>
    </message>
    <message>
        <source>The MistHaven server is too old for Vendane Ridod Client. Please update the server.</source>
        <translation>The MistHaven server is too old for Vendane Ridod Client. Please update the server.</translation>
    </message>
    <message>
        <source>Expire after</source>
        <translation>Expire after</translation>
    </message>
    <message>
        <source>On-demand Sync could not be enabled.</source>
        <translation>On-demand Sync could not be enabled.</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>Last week</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>&amp;Close all</source>
        <translation>&amp;Close all</translation>
    </message>
    <message>
        <source>Send to</source>
        <translation>Send to</translation>
    </message>
    <message>
        <source>Use black-and-white tray icon</source>
        <translation>Use black-and-white tray icon</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Disconnecting...</translation>
    </message>
    <message>
        <source>Share files and folders with a link, right from the file manager.</source>
        <translation>Share files and folders with a link, right from the file manager.</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 items</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Initialization failed.</source>
        <translation>Initialization failed.</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Remove</translation>
    </message>
    <message>
        <source>The sync direction is not supported.</source>
        <translation>The sync direction is not supported.</translation>
    </message>
    <message>
        <source>Remove this permission</source>
        <translation>Remove this permission</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>hours</translation>
    </message>
    <message>
        <source>Version not supported</source>
        <translation>Version not supported</translation>
    </message>
    <message>
        <source>Sync files</source>
        <translation>Sync files</translation>
    </message>
    <message>
        <source>%1 shared a folder with you.</source>
        <translation>%1 shared a folder with you.</translation>
    </message>
    <message>
        <source>Repairs errors in the most recent installation by fixing missing and corrupt files, shortcuts, and registry entries.</source>
        <translation>Repairs errors in the most recent installation by fixing missing and corrupt files, shortcuts, and registry entries.</translation>
    </message>
    <message>
        <source>The local sync folder is missing.</source>
        <translation>The local sync folder is missing.</translation>
    </message>
    <message>
        <source>The server's certificate could not be verified.</source>
        <translation>The server's certificate could not be verified.</translation>
    </message>
    <message>
        <source>Sync log category</source>
        <translation>Sync log category</translation>
    </message>
    <message>
        <source>times</source>
        <translation>times</translation>
    </message>
    <message>
        <source>Destination folder missing</source>
        <translation>Destination folder missing</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Keyword</translation>
    </message>
    <message>
        <source>Choose Sync Folder…</source>
        <translation>Choose Sync Folder…</translation>
    </message>
    <message>
        <source>The server is too old for Vendane Ridod Client. Please update the server.</source>
        <translation>The server is too old for Vendane Ridod Client. Please update the server.</translation>
    </message>
    <message>
        <source>Keep a folder on this computer and a folder on the server the same.</source>
        <translation>Keep a folder on this computer and a folder on the server the same.</translation>
    </message>
    <message>
        <source>Local destination</source>
        <translation>Local destination</translation>
    </message>
    <message>
        <source>The server version is not supported. Please update the server.</source>
        <translation>The server version is not supported. Please update the server.</translation>
    </message>
    <message>
        <source>The link will stop working for everyone who has it.</source>
        <translation>The link will stop working for everyone who has it.</translation>
    </message>
    <message>
        <source>Share with others</source>
        <translation>Share with others</translation>
    </message>
    <message>
        <source>Syncing stopped because of an error.</source>
        <translation>Syncing stopped because of an error.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>The destination folder on the server no longer exists.</source>
        <translation>The destination folder on the server no longer exists.</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Every day</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Public sharing is disabled on the server.</source>
        <translation>Public sharing is disabled on the server.</translation>
    </message>
    <message>
        <source>Set sync folder</source>
        <translation>Set sync folder</translation>
    </message>
    <message>
        <source>Choose how to set up syncing.</source>
        <translation>Choose how to set up syncing.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Save space</source>
        <translation>Save space</translation>
    </message>
    <message>
        <source>Choose where to keep the synced files on this computer.</source>
        <translation>Choose where to keep the synced files on this computer.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Back up %1 times</source>
        <translation>Back up %1 times</translation>
    </message>
    <message>
        <source>Sync files shared with me</source>
        <translation>Sync files shared with me</translation>
    </message>
    <message>
        <source>Automatic connection is disabled by your administrator.</source>
        <translation>Automatic connection is disabled by your administrator.</translation>
    </message>
    <message>
        <source>Completed the [ProductName] Setup Wizard</source>
        <translation>Completed the [ProductName] Setup Wizard</translation>
    </message>
    <message>
        <source>Once a day</source>
        <translation>Once a day</translation>
    </message>
    <message>
        <source>Anyone with the link can view.</source>
        <translation>Anyone with the link can view.</translation>
    </message>
    <message>
        <source>Security warning</source>
        <translation>Security warning</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Downloaded</translation>
    </message>
    <message>
        <source>Files with these names or extensions are not synced.</source>
        <translation>Files with these names or extensions are not synced.</translation>
    </message>
    <message>
        <source>Freed up space</source>
        <translation>Freed up space</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>The server's certificate has changed.</source>
        <translation>The server's certificate has changed.</translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation>Folder name</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>The folder being backed up is on a drive that is not mounted.</source>
        <translation>The folder being backed up is on a drive that is not mounted.</translation>
    </message>
    <message>
        <source>Please enter the verification code from your authenticator app.</source>
        <translation>Please enter the verification code from your authenticator app.</translation>
    </message>
    <message>
        <source>Protect the link with a password</source>
        <translation>Protect the link with a password</translation>
    </message>
    <message>
        <source>Remove [ProductName]</source>
        <translation>Remove [ProductName]</translation>
    </message>
    <message>
        <source>Shared with you</source>
        <translation>Shared with you</translation>
    </message>
    <message>
        <source>The backup server's certificate could not be verified.</source>
        <translation>The backup server's certificate could not be verified.</translation>
    </message>
    <message>
        <source>Advanced logging</source>
        <translation>Advanced logging</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>Permission denied.</translation>
    </message>
    <message>
        <source>Recently changed files</source>
        <translation>Recently changed files</translation>
    </message>
    <message>
        <source>Add a file name</source>
        <translation>Add a file name</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Advanced Settings</translation>
    </message>
    <message>
        <source>Browse versions</source>
        <translation>Browse versions</translation>
    </message>
    <message>
        <source>The backup is complete.</source>
        <translation>The backup is complete.</translation>
    </message>
    <message>
        <source>The logs are packed into one file that you can send to technical support.</source>
        <translation>The logs are packed into one file that you can send to technical support.</translation>
    </message>
    <message>
        <source>Too many failed attempts. Please try again later.</source>
        <translation>Too many failed attempts. Please try again later.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Free up space by keeping files online only; they download again when you open them.</source>
        <translation>Free up space by keeping files online only; they download again when you open them.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Read/Write</source>
        <translation>Read/Write</translation>
    </message>
    <message>
        <source>Open the NAS</source>
        <translation>Open the NAS</translation>
    </message>
    <message>
        <source>Sharing is on</source>
        <translation>Sharing is on</translation>
    </message>
    <message>
        <source>No permission on shared folder</source>
        <translation>No permission on shared folder</translation>
    </message>
    <message>
        <source>This folder is read-only.</source>
        <translation>This folder is read-only.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Finish</translation>
    </message>
    <message>
        <source>The folder is not empty. Its files will be merged with the files on Vendane Ridod.</source>
        <translation>The folder is not empty. Its files will be merged with the files on Vendane Ridod.</translation>
    </message>
    <message>
        <source>The backup server's certificate has changed.</source>
        <translation>The backup server's certificate has changed.</translation>
    </message>
    <message>
        <source>Do not sync files whose names begin with a dot</source>
        <translation>Do not sync files whose names begin with a dot</translation>
    </message>
    <message>
        <source>Sync task</source>
        <translation>Sync task</translation>
    </message>
    <message>
        <source>Next %1 pages</source>
        <translation>Next %1 pages</translation>
    </message>
    <message>
        <source>Choose for each file whether it stays on this computer or online only.</source>
        <translation>Choose for each file whether it stays on this computer or online only.</translation>
    </message>
    <message>
        <source>Advanced logging records more detail to help technical support find problems.</source>
        <translation>Advanced logging records more detail to help technical support find problems.</translation>
    </message>
    <message>
        <source>The following applications are using files that need to be updated by this setup. Close these applications and then click Retry to continue the installation or Cancel to exit it.</source>
        <translation>The following applications are using files that need to be updated by this setup. Close these applications and then click Retry to continue the installation or Cancel to exit it.</translation>
    </message>
    <message>
        <source>Updated files</source>
        <translation>Updated files</translation>
    </message>
    <message>
        <source>Setup mode</source>
        <translation>Setup mode</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Stop Sharing</source>
        <translation>Stop Sharing</translation>
    </message>
    <message>
        <source>Files larger than this size are not synced.</source>
        <translation>Files larger than this size are not synced.</translation>
    </message>
    <message>
        <source>Edit Connection</source>
        <translation>Edit Connection</translation>
    </message>
    <message>
        <source>Troubleshooting</source>
        <translation>Troubleshooting</translation>
    </message>
    <message>
        <source>days</source>
        <translation>days</translation>
    </message>
    <message>
        <source>Start Vendane Ridod Client when I log in</source>
        <translation>Start Vendane Ridod Client when I log in</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>A new version is available</translation>
    </message>
    <message>
        <source>Quota full</source>
        <translation>Quota full</translation>
    </message>
    <message>
        <source>%1 requested access to a spreadsheet.</source>
        <translation>%1 requested access to a spreadsheet.</translation>
    </message>
    <message>
        <source>Applying settings...</source>
        <translation>Applying settings...</translation>
    </message>
    <message>
        <source>Click Install to begin the installation of Vendane Ridod Client. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>Click Install to begin the installation of Vendane Ridod Client. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</translation>
    </message>
    <message>
        <source>Folders on this computer</source>
        <translation>Folders on this computer</translation>
    </message>
    <message>
        <source>Files in Use</source>
        <translation>Files in Use</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Congratulations!</translation>
    </message>
    <message>
        <source>More information</source>
        <translation>More information</translation>
    </message>
    <message>
        <source>Use a secure connection (SSL)</source>
        <translation>Use a secure connection (SSL)</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Access denied</translation>
    </message>
    <message>
        <source>Sharing is disabled for your account.</source>
        <translation>Sharing is disabled for your account.</translation>
    </message>
    <message>
        <source>Checking the password...</source>
        <translation>Checking the password...</translation>
    </message>
    <message>
        <source>Vendane Ridod</source>
        <translation>Vendane Ridod</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Relay connections are disabled on the server.</source>
        <translation>Relay connections are disabled on the server.</translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation>Add Task</translation>
    </message>
    <message>
        <source>This folder is a mount point and cannot be synced.</source>
        <translation>This folder is a mount point and cannot be synced.</translation>
    </message>
    <message>
        <source>More tutorials</source>
        <translation>More tutorials</translation>
    </message>
    <message>
        <source>Quick mode</source>
        <translation>Quick mode</translation>
    </message>
    <message>
        <source>Change, repair, or remove installation</source>
        <translation>Change, repair, or remove installation</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>Renamed</translation>
    </message>
    <message>
        <source>The file could not be downloaded.</source>
        <translation>The file could not be downloaded.</translation>
    </message>
    <message>
        <source>Install [ProductName] on your computer</source>
        <translation>Install [ProductName] on your computer</translation>
    </message>
    <message>
        <source>%1 days ago</source>
        <translation>%1 days ago</translation>
    </message>
    <message>
        <source>New share</source>
        <translation>New share</translation>
    </message>
    <message>
        <source>Maybe Later</source>
        <translation>Maybe Later</translation>
    </message>
    <message>
        <source>Resume Connection</source>
        <translation>Resume Connection</translation>
    </message>
    <message>
        <source>Do not delete files on the server when they are deleted on this computer</source>
        <translation>Do not delete files on the server when they are deleted on this computer</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>The sync folder could not be found. It may have been moved or deleted.</source>
        <translation>The sync folder could not be found. It may have been moved or deleted.</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Just now</translation>
    </message>
    <message>
        <source>Free Up Space</source>
        <translation>Free Up Space</translation>
    </message>
    <message>
        <source>Vendane Ridod Client and the server do not use the same protocol version. Please upgrade them both.</source>
        <translation>Vendane Ridod Client and the server do not use the same protocol version. Please upgrade them both.</translation>
    </message>
    <message>
        <source>The new language is used after you restart the client.</source>
        <translation>The new language is used after you restart the client.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Finished</translation>
    </message>
    <message>
        <source>Search for NAS on the local network</source>
        <translation>Search for NAS on the local network</translation>
    </message>
    <message>
        <source>You have reached the maximum number of shared items.</source>
        <translation>You have reached the maximum number of shared items.</translation>
    </message>
    <message>
        <source>Upgrading the client...</source>
        <translation>Upgrading the client...</translation>
    </message>
    <message>
        <source>An introduction to Vendane Ridod Client</source>
        <translation>An introduction to Vendane Ridod Client</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Viewer</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>This folder is already used by another sync task on this computer.</source>
        <translation>This folder is already used by another sync task on this computer.</translation>
    </message>
    <message>
        <source>Commenter</source>
        <translation>Commenter</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Background tasks</source>
        <translation>Background tasks</translation>
    </message>
    <message>
        <source>December</source>
        <translation>December</translation>
    </message>
    <message>
        <source>Removes [ProductName] from your computer.</source>
        <translation>Removes [ProductName] from your computer.</translation>
    </message>
    <message>
        <source>Next backup:</source>
        <translation>Next backup:</translation>
    </message>
    <message>
        <source>You have not shared anything yet.</source>
        <translation>You have not shared anything yet.</translation>
    </message>
    <message>
        <source>Choose how the backup task runs.</source>
        <translation>Choose how the backup task runs.</translation>
    </message>
    <message>
        <source>The backup failed.</source>
        <translation>The backup failed.</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>Are you sure you want to unlink this connection?</source>
        <translation>Are you sure you want to unlink this connection?</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>Open in File Manager</translation>
    </message>
    <message>
        <source>On-demand Sync is not available for this folder.</source>
        <translation>On-demand Sync is not available for this folder.</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>%1 of %2 used</source>
        <translation>%1 of %2 used</translation>
    </message>
    <message>
        <source>Connecting to Vendane Ridod...</source>
        <translation>Connecting to Vendane Ridod...</translation>
    </message>
    <message>
        <source>Last backup:</source>
        <translation>Last backup:</translation>
    </message>
    <message>
        <source>Connect to your NAS</source>
        <translation>Connect to your NAS</translation>
    </message>
    <message>
        <source>Vendane Ridod Client</source>
        <translation>Vendane Ridod Client</translation>
    </message>
    <message>
        <source>Keep files online and download them only when you need them.</source>
        <translation>Keep files online and download them only when you need them.</translation>
    </message>
    <message>
        <source>Unable to connect to the server. Check the address and your network connection.</source>
        <translation>Unable to connect to the server. Check the address and your network connection.</translation>
    </message>
    <message>
        <source>Temporary file, not backed up</source>
        <translation>Temporary file, not backed up</translation>
    </message>
    <message>
        <source>Your sync task is ready.</source>
        <translation>Your sync task is ready.</translation>
    </message>
    <message>
        <source>A link to this item cannot be shared.</source>
        <translation>A link to this item cannot be shared.</translation>
    </message>
    <message>
        <source>The verification code is not valid.</source>
        <translation>The verification code is not valid.</translation>
    </message>
    <message>
        <source>How do you want to finish?</source>
        <translation>How do you want to finish?</translation>
    </message>
    <message>
        <source>Keep files on the server when they are removed from this computer</source>
        <translation>Keep files on the server when they are removed from this computer</translation>
    </message>
    <message>
        <source>The proxy server requires a password</source>
        <translation>The proxy server requires a password</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>Weekdays</translation>
    </message>
    <message>
        <source>This folder is already the destination of a Vendane Ridod backup task.</source>
        <translation>This folder is already the destination of a Vendane Ridod backup task.</translation>
    </message>
    <message>
        <source>Double-click the icon to open the sync folder.</source>
        <translation>Double-click the icon to open the sync folder.</translation>
    </message>
    <message>
        <source>%1 requested access to a presentation.</source>
        <translation>%1 requested access to a presentation.</translation>
    </message>
    <message>
        <source>You only have read permission on this folder. Choose another one.</source>
        <translation>You only have read permission on this folder. Choose another one.</translation>
    </message>
    <message>
        <source>The download failed. Please check your network connection and try again.</source>
        <translation>The download failed. Please check your network connection and try again.</translation>
    </message>
    <message>
        <source>Detecting the connection mode...</source>
        <translation>Detecting the connection mode...</translation>
    </message>
    <message>
        <source>Vendane Ridod Client is ready to use.</source>
        <translation>Vendane Ridod Client is ready to use.</translation>
    </message>
    <message>
        <source>Can view and edit files through the application.</source>
        <translation>Can view and edit files through the application.</translation>
    </message>
    <message>
        <source>Available on this device</source>
        <translation>Available on this device</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>Connected server</source>
        <translation>Connected server</translation>
    </message>
    <message>
        <source>Backup not allowed</source>
        <translation>Backup not allowed</translation>
    </message>
    <message>
        <source>The server's certificate is not valid.</source>
        <translation>The server's certificate is not valid.</translation>
    </message>
    <message>
        <source>The computer will shut down when the backup is done. Continue?</source>
        <translation>The computer will shut down when the backup is done. Continue?</translation>
    </message>
    <message>
        <source>You do not have permission to back up to this destination.</source>
        <translation>You do not have permission to back up to this destination.</translation>
    </message>
    <message>
        <source>The NAS has changed</source>
        <translation>The NAS has changed</translation>
    </message>
    <message>
        <source>Vendane Ridod Client has encountered an error.</source>
        <translation>Vendane Ridod Client has encountered an error.</translation>
    </message>
    <message>
        <source>Open Sync Folder</source>
        <translation>Open Sync Folder</translation>
    </message>
    <message>
        <source>You are not allowed to use this service. Contact your administrator.</source>
        <translation>You are not allowed to use this service. Contact your administrator.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>The connected NAS has changed.</source>
        <translation>The connected NAS has changed.</translation>
    </message>
    <message>
        <source>Choose another folder, or remove the other task first.</source>
        <translation>Choose another folder, or remove the other task first.</translation>
    </message>
    <message>
        <source>Advanced Setup</source>
        <translation>Advanced Setup</translation>
    </message>
    <message>
        <source>The setup key is not valid.</source>
        <translation>The setup key is not valid.</translation>
    </message>
    <message>
        <source>To</source>
        <translation>To</translation>
    </message>
    <message>
        <source>User</source>
        <translation>User</translation>
    </message>
    <message>
        <source>The shared folder's quota is full.</source>
        <translation>The shared folder's quota is full.</translation>
    </message>
    <message>
        <source>Secure connection</source>
        <translation>Secure connection</translation>
    </message>
    <message>
        <source>Your client version is too old for this backup server. Please upgrade the client.</source>
        <translation>Your client version is too old for this backup server. Please upgrade the client.</translation>
    </message>
    <message>
        <source>Back up the folders on this computer to keep them safe on the server.</source>
        <translation>Back up the folders on this computer to keep them safe on the server.</translation>
    </message>
    <message>
        <source>Create a MistHaven folder in your home folder</source>
        <translation>Create a MistHaven folder in your home folder</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Now</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Yesterday</translation>
    </message>
    <message>
        <source>Repair [ProductName]</source>
        <translation>Repair [ProductName]</translation>
    </message>
    <message>
        <source>Files that others share with you can be synced to this computer too.</source>
        <translation>Files that others share with you can be synced to this computer too.</translation>
    </message>
    <message>
        <source>Files larger than %1 MB cannot be uploaded to this server.</source>
        <translation>Files larger than %1 MB cannot be uploaded to this server.</translation>
    </message>
    <message>
        <source>The server's certificate has changed. Do you trust the new certificate?</source>
        <translation>The server's certificate has changed. Do you trust the new certificate?</translation>
    </message>
    <message>
        <source>File names and extensions</source>
        <translation>File names and extensions</translation>
    </message>
    <message>
        <source>The Vendane Ridod setup key is not valid.</source>
        <translation>The Vendane Ridod setup key is not valid.</translation>
    </message>
    <message>
        <source>Folders on the server</source>
        <translation>Folders on the server</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>The client could not be upgraded.</source>
        <translation>The client could not be upgraded.</translation>
    </message>
    <message>
        <source>Recently changed</source>
        <translation>Recently changed</translation>
    </message>
    <message>
        <source>Shared folder not mounted</source>
        <translation>Shared folder not mounted</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Previous month</translation>
    </message>
    <message>
        <source>A database error occurred.</source>
        <translation>A database error occurred.</translation>
    </message>
    <message>
        <source>This version of Vendane Ridod Client is already installed.\nDo you want to reinstall it?</source>
        <translation>This version of Vendane Ridod Client is already installed.\nDo you want to reinstall it?</translation>
    </message>
    <message>
        <source>Please read the following license agreement carefully.</source>
        <translation>Please read the following license agreement carefully.</translation>
    </message>
    <message>
        <source>Your changes have not been saved. Leave anyway?</source>
        <translation>Your changes have not been saved. Leave anyway?</translation>
    </message>
    <message>
        <source>Local network</source>
        <translation>Local network</translation>
    </message>
    <message>
        <source>Date range</source>
        <translation>Date range</translation>
    </message>
    <message>
        <source>replied to your comment on</source>
        <translation>replied to your comment on</translation>
    </message>
    <message>
        <source>The server does not support this client version.</source>
        <translation>The server does not support this client version.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <source>Click Remove to remove [ProductName] from your computer. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>Click Remove to remove [ProductName] from your computer. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</translation>
    </message>
    <message>
        <source>Your computer is now paired with Vendane Ridod. Click Finish to start syncing.</source>
        <translation>Your computer is now paired with Vendane Ridod. Click Finish to start syncing.</translation>
    </message>
    <message>
        <source>Allow downloads</source>
        <translation>Allow downloads</translation>
    </message>
    <message>
        <source>%1 replied to your comment.</source>
        <translation>%1 replied to your comment.</translation>
    </message>
    <message>
        <source>There is not enough free space on this computer for this folder.</source>
        <translation>There is not enough free space on this computer for this folder.</translation>
    </message>
    <message>
        <source>commented on</source>
        <translation>commented on</translation>
    </message>
    <message>
        <source>Enter the address of the backup server and your account.</source>
        <translation>Enter the address of the backup server and your account.</translation>
    </message>
    <message>
        <source>The server does not report a storage quota.</source>
        <translation>The server does not report a storage quota.</translation>
    </message>
    <message>
        <source>Server folder</source>
        <translation>Server folder</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Created</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>Processing %1 files...</source>
        <translation>Processing %1 files...</translation>
    </message>
    <message>
        <source>You can change these settings at any time in the client settings.</source>
        <translation>You can change these settings at any time in the client settings.</translation>
    </message>
    <message>
        <source>%1 requested access to a file.</source>
        <translation>%1 requested access to a file.</translation>
    </message>
    <message>
        <source>months</source>
        <translation>months</translation>
    </message>
    <message>
        <source>Local sync folder</source>
        <translation>Local sync folder</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Last page</translation>
    </message>
    <message>
        <source>Vendane Ridod is waiting for the network to come back...</source>
        <translation>Vendane Ridod is waiting for the network to come back...</translation>
    </message>
    <message>
        <source>Save space with On-demand Sync</source>
        <translation>Save space with On-demand Sync</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Got it</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disk full</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Keep a folder on this computer in sync with a folder on the server, in both directions.</source>
        <translation>Keep a folder on this computer in sync with a folder on the server, in both directions.</translation>
    </message>
    <message>
        <source>Choose the server folder, the local folder and the sync options yourself.</source>
        <translation>Choose the server folder, the local folder and the sync options yourself.</translation>
    </message>
    <message>
        <source>Read-only folder</source>
        <translation>Read-only folder</translation>
    </message>
    <message>
        <source>New sync task</source>
        <translation>New sync task</translation>
    </message>
    <message>
        <source>Syncing %1 files</source>
        <translation>Syncing %1 files</translation>
    </message>
    <message>
        <source>Don't have a Vendane Ridod Server yet? &lt;a href="%1"&gt;Learn more&lt;/a&gt; on our website.</source>
        <translation>Don't have a Vendane Ridod Server yet? &lt;a href="%1"&gt;Learn more&lt;/a&gt; on our website.</translation>
    </message>
    <message>
        <source>Open the settings at any time from the icon in the system tray.</source>
        <translation>Open the settings at any time from the icon in the system tray.</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacy</translation>
    </message>
    <message>
        <source>Try syncing now</source>
        <translation>Try syncing now</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Files that others share with you are synced into the "Shared with me" folder.</source>
        <translation>Files that others share with you are synced into the "Shared with me" folder.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>New NAS</source>
        <translation>New NAS</translation>
    </message>
    <message>
        <source>Invite people</source>
        <translation>Invite people</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>System default</translation>
    </message>
    <message>
        <source>The sync folder is on a drive that is not mounted.</source>
        <translation>The sync folder is on a drive that is not mounted.</translation>
    </message>
    <message>
        <source>Some selected folders no longer exist and will be skipped.</source>
        <translation>Some selected folders no longer exist and will be skipped.</translation>
    </message>
    <message>
        <source>Processing 1 file...</source>
        <translation>Processing 1 file...</translation>
    </message>
    <message>
        <source>Filter settings</source>
        <translation>Filter settings</translation>
    </message>
    <message>
        <source>Settings window</source>
        <translation>Settings window</translation>
    </message>
    <message>
        <source>One-way download</source>
        <translation>One-way download</translation>
    </message>
    <message>
        <source>Open in the web portal</source>
        <translation>Open in the web portal</translation>
    </message>
    <message>
        <source>Resume syncing this folder</source>
        <translation>Resume syncing this folder</translation>
    </message>
    <message>
        <source>Vendane Ridod tutorial, page 1</source>
        <translation>Vendane Ridod tutorial, page 1</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Preparing...</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Keep the most recently modified version</source>
        <translation>Keep the most recently modified version</translation>
    </message>
    <message>
        <source>Sign-in failed</source>
        <translation>Sign-in failed</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Storage</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Some items have reached their limit.</source>
        <translation>Some items have reached their limit.</translation>
    </message>
    <message>
        <source>Click Install to install the sync and backup features. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>Click Install to install the sync and backup features. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Select Folder</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>[ProductName] setup was interrupted. Your system has not been modified. To install this program at a later time, please run the installation again.</source>
        <translation>[ProductName] setup was interrupted. Your system has not been modified. To install this program at a later time, please run the installation again.</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Updating...</translation>
    </message>
    <message>
        <source>This folder belongs to another user on the server.</source>
        <translation>This folder belongs to another user on the server.</translation>
    </message>
    <message>
        <source>Require a password</source>
        <translation>Require a password</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>Shut down the computer when the backup is done</source>
        <translation>Shut down the computer when the backup is done</translation>
    </message>
    <message>
        <source>Last run:</source>
        <translation>Last run:</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>The versions of this file could not be listed.</source>
        <translation>The versions of this file could not be listed.</translation>
    </message>
    <message>
        <source>Advanced sharing</source>
        <translation>Advanced sharing</translation>
    </message>
    <message>
        <source>A newer version of MistHaven is installed.\nPlease remove it before you install Vendane Ridod Client.</source>
        <translation>A newer version of MistHaven is installed.\nPlease remove it before you install Vendane Ridod Client.</translation>
    </message>
    <message>
        <source>Save space on this computer: turn on On-demand Sync.</source>
        <translation>Save space on this computer: turn on On-demand Sync.</translation>
    </message>
    <message>
        <source>Repair the installation</source>
        <translation>Repair the installation</translation>
    </message>
    <message>
        <source>Operating system information</source>
        <translation>Operating system information</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>The folder does not exist.</translation>
    </message>
    <message>
        <source>Create a new sync task</source>
        <translation>Create a new sync task</translation>
    </message>
    <message>
        <source>Status information</source>
        <translation>Status information</translation>
    </message>
    <message>
        <source>Stop sharing this item? Everyone with the link will lose access.</source>
        <translation>Stop sharing this item? Everyone with the link will lose access.</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>Start automatically when I log in</source>
        <translation>Start automatically when I log in</translation>
    </message>
    <message>
        <source>If the computer was off at the scheduled time, the backup runs when it starts again.</source>
        <translation>If the computer was off at the scheduled time, the backup runs when it starts again.</translation>
    </message>
    <message>
        <source>Please read the following license agreement carefully</source>
        <translation>Please read the following license agreement carefully</translation>
    </message>
    <message>
        <source>%1 requested access to the template %2.</source>
        <translation>%1 requested access to the template %2.</translation>
    </message>
    <message>
        <source>No folder selected.</source>
        <translation>No folder selected.</translation>
    </message>
    <message>
        <source>Use Zelnix relay</source>
        <translation>Use Zelnix relay</translation>
    </message>
    <message>
        <source>June</source>
        <translation>June</translation>
    </message>
    <message>
        <source>Show the tutorial at start-up</source>
        <translation>Show the tutorial at start-up</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>The time is not valid.</source>
        <translation>The time is not valid.</translation>
    </message>
    <message>
        <source>Sharing is disabled. Contact your administrator.</source>
        <translation>Sharing is disabled. Contact your administrator.</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Deleted</translation>
    </message>
    <message>
        <source>Right-click a file to share it with a link.</source>
        <translation>Right-click a file to share it with a link.</translation>
    </message>
    <message>
        <source>Home folder</source>
        <translation>Home folder</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Organizer</source>
        <translation>Organizer</translation>
    </message>
    <message>
        <source>Sync the files that others share with you.</source>
        <translation>Sync the files that others share with you.</translation>
    </message>
    <message>
        <source>Welcome, %1!</source>
        <translation>Welcome, %1!</translation>
    </message>
    <message>
        <source>A newer version of MistHaven is already installed.</source>
        <translation>A newer version of MistHaven is already installed.</translation>
    </message>
    <message>
        <source>The source folder on this computer no longer exists.</source>
        <translation>The source folder on this computer no longer exists.</translation>
    </message>
    <message>
        <source>Folder not empty</source>
        <translation>Folder not empty</translation>
    </message>
    <message>
        <source>A newer version of Vendane Ridod Client is already installed.</source>
        <translation>A newer version of Vendane Ridod Client is already installed.</translation>
    </message>
    <message>
        <source>Task Settings</source>
        <translation>Task Settings</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sync</translation>
    </message>
    <message>
        <source>Sign-in to the backup server failed.</source>
        <translation>Sign-in to the backup server failed.</translation>
    </message>
    <message>
        <source>Connection mode</source>
        <translation>Connection mode</translation>
    </message>
    <message>
        <source>The download was stopped.</source>
        <translation>The download was stopped.</translation>
    </message>
    <message>
        <source>An introduction to the client</source>
        <translation>An introduction to the client</translation>
    </message>
    <message>
        <source>Change the installation</source>
        <translation>Change the installation</translation>
    </message>
    <message>
        <source>Renamed on this computer</source>
        <translation>Renamed on this computer</translation>
    </message>
    <message>
        <source>May</source>
        <translation>May</translation>
    </message>
    <message>
        <source>Backup mode</source>
        <translation>Backup mode</translation>
    </message>
    <message>
        <source>Privacy Statement</source>
        <translation>Privacy Statement</translation>
    </message>
    <message>
        <source>The quota of the destination shared folder is full.</source>
        <translation>The quota of the destination shared folder is full.</translation>
    </message>
    <message>
        <source>File names:</source>
        <translation>File names:</translation>
    </message>
    <message>
        <source>The user name or password is incorrect.</source>
        <translation>The user name or password is incorrect.</translation>
    </message>
    <message>
        <source>Create a new folder for syncing.</source>
        <translation>Create a new folder for syncing.</translation>
    </message>
    <message>
        <source>You are offline.</source>
        <translation>You are offline.</translation>
    </message>
    <message>
        <source>Your Vendane Ridod Client is too old for this backup server. Please upgrade it.</source>
        <translation>Your Vendane Ridod Client is too old for this backup server. Please upgrade it.</translation>
    </message>
    <message>
        <source>Backup Tasks</source>
        <translation>Backup Tasks</translation>
    </message>
    <message>
        <source>Stay up to date</source>
        <translation>Stay up to date</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>Set Up</translation>
    </message>
    <message>
        <source>Sync Tasks</source>
        <translation>Sync Tasks</translation>
    </message>
    <message>
        <source>Please select at least one folder to back up.</source>
        <translation>Please select at least one folder to back up.</translation>
    </message>
    <message>
        <source>%1 hours ago</source>
        <translation>%1 hours ago</translation>
    </message>
    <message>
        <source>Unable to connect to the server.</source>
        <translation>Unable to connect to the server.</translation>
    </message>
    <message>
        <source>This client version is not supported by the server. Please upgrade to the latest version.</source>
        <translation>This client version is not supported by the server. Please upgrade to the latest version.</translation>
    </message>
    <message>
        <source>Upgrading...</source>
        <translation>Upgrading...</translation>
    </message>
    <message>
        <source>Don't have a server yet? &lt;a href="%1"&gt;Learn more&lt;/a&gt; on our website.</source>
        <translation>Don't have a server yet? &lt;a href="%1"&gt;Learn more&lt;/a&gt; on our website.</translation>
    </message>
    <message>
        <source>Client logs</source>
        <translation>Client logs</translation>
    </message>
    <message>
        <source>Unable to connect to the NAS.</source>
        <translation>Unable to connect to the NAS.</translation>
    </message>
    <message>
        <source>Remove Task</source>
        <translation>Remove Task</translation>
    </message>
    <message>
        <source>The user home service is disabled on the server, so the backup cannot run.</source>
        <translation>The user home service is disabled on the server, so the backup cannot run.</translation>
    </message>
    <message>
        <source>Keep your files in sync between this computer and the server.</source>
        <translation>Keep your files in sync between this computer and the server.</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Frequency:</translation>
    </message>
    <message>
        <source>Computer name</source>
        <translation>Computer name</translation>
    </message>
    <message>
        <source>The disk on this computer is full.</source>
        <translation>The disk on this computer is full.</translation>
    </message>
    <message>
        <source>No sync records yet.</source>
        <translation>No sync records yet.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Ready to Install [ProductName]</source>
        <translation>Ready to Install [ProductName]</translation>
    </message>
    <message>
        <source>Notifications tab</source>
        <translation>Notifications tab</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Merge</translation>
    </message>
    <message>
        <source>File sharing is not available through the Zelnix relay.</source>
        <translation>File sharing is not available through the Zelnix relay.</translation>
    </message>
    <message>
        <source>Click Install to begin the installation. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>Click Install to begin the installation. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</translation>
    </message>
    <message>
        <source>Last finished:</source>
        <translation>Last finished:</translation>
    </message>
    <message>
        <source>Pause Connection</source>
        <translation>Pause Connection</translation>
    </message>
    <message>
        <source>Unlink Connection</source>
        <translation>Unlink Connection</translation>
    </message>
    <message>
        <source>Copy the sharing link</source>
        <translation>Copy the sharing link</translation>
    </message>
    <message>
        <source>Create Backup Task</source>
        <translation>Create Backup Task</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Connection list</source>
        <translation>Connection list</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>You do not have permission to access this folder.</source>
        <translation>You do not have permission to access this folder.</translation>
    </message>
    <message>
        <source>Your changes have not been saved. Apply them now?</source>
        <translation>Your changes have not been saved. Apply them now?</translation>
    </message>
    <message>
        <source>Set up proxy manually</source>
        <translation>Set up proxy manually</translation>
    </message>
    <message>
        <source>Source folder not mounted</source>
        <translation>Source folder not mounted</translation>
    </message>
    <message>
        <source>Folder link</source>
        <translation>Folder link</translation>
    </message>
    <message>
        <source>Unable to stop sharing this item.</source>
        <translation>Unable to stop sharing this item.</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>Do Not Sync These Folders</source>
        <translation>Do Not Sync These Folders</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Download only</source>
        <translation>Download only</translation>
    </message>
    <message>
        <source>Run on:</source>
        <translation>Run on:</translation>
    </message>
    <message>
        <source>Create a "Shared with me" folder</source>
        <translation>Create a "Shared with me" folder</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Real-time backup</source>
        <translation>Real-time backup</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Sync, share and back up your files.</source>
        <translation>Sync, share and back up your files.</translation>
    </message>
    <message>
        <source>Folder already in use</source>
        <translation>Folder already in use</translation>
    </message>
    <message>
        <source>January</source>
        <translation>January</translation>
    </message>
    <message>
        <source>Last upload: %1</source>
        <translation>Last upload: %1</translation>
    </message>
    <message>
        <source>Files are ready</source>
        <translation>Files are ready</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>IP address details</source>
        <translation>IP address details</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>%1 minutes ago</source>
        <translation>%1 minutes ago</translation>
    </message>
    <message>
        <source>%1 shared a spreadsheet with you.</source>
        <translation>%1 shared a spreadsheet with you.</translation>
    </message>
    <message>
        <source>A network error occurred while checking this folder.</source>
        <translation>A network error occurred while checking this folder.</translation>
    </message>
    <message>
        <source>The server's certificate has changed, so this folder cannot be checked.</source>
        <translation>The server's certificate has changed, so this folder cannot be checked.</translation>
    </message>
    <message>
        <source>Tutorial, page 1</source>
        <translation>Tutorial, page 1</translation>
    </message>
    <message>
        <source>Advanced logging is on. Turn it off when the problem is solved.</source>
        <translation>Advanced logging is on. Turn it off when the problem is solved.</translation>
    </message>
    <message>
        <source>Download changes from the Vendane Ridod Server only</source>
        <translation>Download changes from the Vendane Ridod Server only</translation>
    </message>
    <message>
        <source>An unexpected error occurred. Please restart the client.</source>
        <translation>An unexpected error occurred. Please restart the client.</translation>
    </message>
    <message>
        <source>Made online-only</source>
        <translation>Made online-only</translation>
    </message>
    <message>
        <source>Users and groups</source>
        <translation>Users and groups</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Apply and Copy Link</source>
        <translation>Apply and Copy Link</translation>
    </message>
    <message>
        <source>Custom days</source>
        <translation>Custom days</translation>
    </message>
    <message>
        <source>Remove the installation</source>
        <translation>Remove the installation</translation>
    </message>
    <message>
        <source>Keep a folder on this computer in sync with the server.</source>
        <translation>Keep a folder on this computer in sync with the server.</translation>
    </message>
    <message>
        <source>This folder cannot be used for syncing.</source>
        <translation>This folder cannot be used for syncing.</translation>
    </message>
    <message>
        <source>October</source>
        <translation>October</translation>
    </message>
    <message>
        <source>No permission</source>
        <translation>No permission</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Reconnect</translation>
    </message>
    <message>
        <source>A network error occurred.</source>
        <translation>A network error occurred.</translation>
    </message>
    <message>
        <source>Unlink</source>
        <translation>Unlink</translation>
    </message>
    <message>
        <source>Connected successfully.</source>
        <translation>Connected successfully.</translation>
    </message>
    <message>
        <source>Choose the source folders</source>
        <translation>Choose the source folders</translation>
    </message>
    <message>
        <source>Choose Files to Sync</source>
        <translation>Choose Files to Sync</translation>
    </message>
    <message>
        <source>Unlinking...</source>
        <translation>Unlinking...</translation>
    </message>
    <message>
        <source>Extensions:</source>
        <translation>Extensions:</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>Syncing</translation>
    </message>
    <message>
        <source>The connection to the server was lost.</source>
        <translation>The connection to the server was lost.</translation>
    </message>
    <message>
        <source>Only the people you choose can open this link.</source>
        <translation>Only the people you choose can open this link.</translation>
    </message>
    <message>
        <source>Files that match these rules are not backed up.</source>
        <translation>Files that match these rules are not backed up.</translation>
    </message>
    <message>
        <source>%1 is initializing...</source>
        <translation>%1 is initializing...</translation>
    </message>
    <message>
        <source>You can only view the files in this Vendane Ridod folder.</source>
        <translation>You can only view the files in this Vendane Ridod folder.</translation>
    </message>
    <message>
        <source>Currently syncing</source>
        <translation>Currently syncing</translation>
    </message>
    <message>
        <source>The restore filter is not valid.</source>
        <translation>The restore filter is not valid.</translation>
    </message>
    <message>
        <source>Connect to NAS</source>
        <translation>Connect to NAS</translation>
    </message>
    <message>
        <source>Merge the folder's contents with the files on the server?</source>
        <translation>Merge the folder's contents with the files on the server?</translation>
    </message>
    <message>
        <source>&amp;Do not close applications. (A reboot will be required.)</source>
        <translation>&amp;Do not close applications. (A reboot will be required.)</translation>
    </message>
    <message>
        <source>You have reached your personal quota limit.</source>
        <translation>You have reached your personal quota limit.</translation>
    </message>
    <message>
        <source>Start Now</source>
        <translation>Start Now</translation>
    </message>
    <message>
        <source>This folder is already used by a backup task.</source>
        <translation>This folder is already used by a backup task.</translation>
    </message>
    <message>
        <source>Loading folders...</source>
        <translation>Loading folders...</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>Filter:</translation>
    </message>
    <message>
        <source>Please wait while the Setup Wizard installs [ProductName].</source>
        <translation>Please wait while the Setup Wizard installs [ProductName].</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Change Folder</translation>
    </message>
    <message>
        <source>Installing [ProductName]</source>
        <translation>Installing [ProductName]</translation>
    </message>
    <message>
        <source>Two-step verification is required for your account. Turn it on in the web portal first.</source>
        <translation>Two-step verification is required for your account. Turn it on in the web portal first.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this link?</source>
        <translation>Are you sure you want to remove this link?</translation>
    </message>
    <message>
        <source>Back up only when you click Back Up Now.</source>
        <translation>Back up only when you click Back Up Now.</translation>
    </message>
    <message>
        <source>The server folder is not mounted.</source>
        <translation>The server folder is not mounted.</translation>
    </message>
    <message>
        <source>Continue Anyway</source>
        <translation>Continue Anyway</translation>
    </message>
    <message>
        <source>Export Logs</source>
        <translation>Export Logs</translation>
    </message>
    <message>
        <source>Start syncing</source>
        <translation>Start syncing</translation>
    </message>
    <message>
        <source>Your user information is not available.</source>
        <translation>Your user information is not available.</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>has been shared.</source>
        <translation>has been shared.</translation>
    </message>
    <message>
        <source>Enable On-demand Sync</source>
        <translation>Enable On-demand Sync</translation>
    </message>
    <message>
        <source>Vendane Ridod Drive</source>
        <translation>Vendane Ridod Drive</translation>
    </message>
    <message>
        <source>Merge mode</source>
        <translation>Merge mode</translation>
    </message>
    <message>
        <source>Excluded Files</source>
        <translation>Excluded Files</translation>
    </message>
    <message>
        <source>Open Vendane Ridod Client</source>
        <translation>Open Vendane Ridod Client</translation>
    </message>
    <message>
        <source>The Vendane Ridod backup server version is not supported.</source>
        <translation>The Vendane Ridod backup server version is not supported.</translation>
    </message>
    <message>
        <source>The version information is missing.</source>
        <translation>The version information is missing.</translation>
    </message>
    <message>
        <source>Protect the link</source>
        <translation>Protect the link</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>Start Vendane Ridod Client automatically when I log in</source>
        <translation>Start Vendane Ridod Client automatically when I log in</translation>
    </message>
    <message>
        <source>Locked file</source>
        <translation>Locked file</translation>
    </message>
    <message>
        <source>Almost done. Preparing the files on this computer.</source>
        <translation>Almost done. Preparing the files on this computer.</translation>
    </message>
    <message>
        <source>This folder is inside a folder that another sync task already uses.</source>
        <translation>This folder is inside a folder that another sync task already uses.</translation>
    </message>
    <message>
        <source>Back up at the times you choose.</source>
        <translation>Back up at the times you choose.</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Your Vendane Ridod Client is too old for this server. Please upgrade it.</source>
        <translation>Your Vendane Ridod Client is too old for this server. Please upgrade it.</translation>
    </message>
    <message>
        <source>Temporary file, not synced</source>
        <translation>Temporary file, not synced</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>All events</translation>
    </message>
    <message>
        <source>This client version is no longer supported. Please install the latest version.</source>
        <translation>This client version is no longer supported. Please install the latest version.</translation>
    </message>
    <message>
        <source>March</source>
        <translation>March</translation>
    </message>
    <message>
        <source>Please enter a port number from 1 to 65535.</source>
        <translation>Please enter a port number from 1 to 65535.</translation>
    </message>
    <message>
        <source>Resume Syncing</source>
        <translation>Resume Syncing</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Connecting</translation>
    </message>
    <message>
        <source>NAS</source>
        <translation>NAS</translation>
    </message>
    <message>
        <source>Find NAS devices on your local network</source>
        <translation>Find NAS devices on your local network</translation>
    </message>
    <message>
        <source>Always Keep on This Device</source>
        <translation>Always Keep on This Device</translation>
    </message>
    <message>
        <source>Download files only when you open them</source>
        <translation>Download files only when you open them</translation>
    </message>
    <message>
        <source>There is not enough free space on this computer for this Vendane Ridod folder.</source>
        <translation>There is not enough free space on this computer for this Vendane Ridod folder.</translation>
    </message>
    <message>
        <source>has been shared with advanced settings.</source>
        <translation>has been shared with advanced settings.</translation>
    </message>
    <message>
        <source>Please wait while the Setup Wizard installs [ProductName]. This may take several minutes.</source>
        <translation>Please wait while the Setup Wizard installs [ProductName]. This may take several minutes.</translation>
    </message>
    <message>
        <source>The connection is inactive.</source>
        <translation>The connection is inactive.</translation>
    </message>
    <message>
        <source>All files in this folder will be downloaded. Continue?</source>
        <translation>All files in this folder will be downloaded. Continue?</translation>
    </message>
    <message>
        <source>This NAS is not the one the task was set up with.</source>
        <translation>This NAS is not the one the task was set up with.</translation>
    </message>
    <message>
        <source>Show desktop notifications</source>
        <translation>Show desktop notifications</translation>
    </message>
    <message>
        <source>Create a folder in your home folder</source>
        <translation>Create a folder in your home folder</translation>
    </message>
    <message>
        <source>Unable to register the sync task with the server.</source>
        <translation>Unable to register the sync task with the server.</translation>
    </message>
    <message>
        <source>This NAS is not the Vendane Ridod Server the task was set up with.</source>
        <translation>This NAS is not the Vendane Ridod Server the task was set up with.</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Next month</translation>
    </message>
    <message>
        <source>Choose the folder on the server to sync.</source>
        <translation>Choose the folder on the server to sync.</translation>
    </message>
    <message>
        <source>All set</source>
        <translation>All set</translation>
    </message>
    <message>
        <source>User home disabled</source>
        <translation>User home disabled</translation>
    </message>
    <message>
        <source>The backup direction of this folder is not allowed by the server.</source>
        <translation>The backup direction of this folder is not allowed by the server.</translation>
    </message>
    <message>
        <source>Sync direction</source>
        <translation>Sync direction</translation>
    </message>
    <message>
        <source>Turn on On-demand Sync</source>
        <translation>Turn on On-demand Sync</translation>
    </message>
    <message>
        <source>The server's certificate has expired.</source>
        <translation>The server's certificate has expired.</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>The sharing link is not available because the file service is disabled.</source>
        <translation>The sharing link is not available because the file service is disabled.</translation>
    </message>
    <message>
        <source>Choose folders to sync</source>
        <translation>Choose folders to sync</translation>
    </message>
    <message>
        <source>Excluded files:</source>
        <translation>Excluded files:</translation>
    </message>
    <message>
        <source>The shared folder conflicts with an existing folder.</source>
        <translation>The shared folder conflicts with an existing folder.</translation>
    </message>
    <message>
        <source>NAS overview</source>
        <translation>NAS overview</translation>
    </message>
    <message>
        <source>Apply to all subfolders</source>
        <translation>Apply to all subfolders</translation>
    </message>
    <message>
        <source>Click to update</source>
        <translation>Click to update</translation>
    </message>
    <message>
        <source>The backup task could not be started.</source>
        <translation>The backup task could not be started.</translation>
    </message>
    <message>
        <source>Choose a shared folder on the Vendane Ridod Server to sync.</source>
        <translation>Choose a shared folder on the Vendane Ridod Server to sync.</translation>
    </message>
    <message>
        <source>This folder is already used as a backup destination.</source>
        <translation>This folder is already used as a backup destination.</translation>
    </message>
    <message>
        <source>Get Link</source>
        <translation>Get Link</translation>
    </message>
    <message>
        <source>Choose a shared folder on the server to sync.</source>
        <translation>Choose a shared folder on the server to sync.</translation>
    </message>
    <message>
        <source>Sync error</source>
        <translation>Sync error</translation>
    </message>
    <message>
        <source>The backup server has changed.</source>
        <translation>The backup server has changed.</translation>
    </message>
    <message>
        <source>Enable sharing</source>
        <translation>Enable sharing</translation>
    </message>
    <message>
        <source>Remove Link</source>
        <translation>Remove Link</translation>
    </message>
    <message>
        <source>Enter the verification code:</source>
        <translation>Enter the verification code:</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Do Not Sync This Folder</source>
        <translation>Do Not Sync This Folder</translation>
    </message>
    <message>
        <source>The shared folder no longer exists on the server.</source>
        <translation>The shared folder no longer exists on the server.</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Next &gt;</translation>
    </message>
    <message>
        <source>%1 (conflicted copy from %2)</source>
        <translation>%1 (conflicted copy from %2)</translation>
    </message>
    <message>
        <source>Settings at hand</source>
        <translation>Settings at hand</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>An unexpected error occurred.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>On-demand Sync</source>
        <translation>On-demand Sync</translation>
    </message>
    <message>
        <source>Back up at the scheduled times.</source>
        <translation>Back up at the scheduled times.</translation>
    </message>
    <message>
        <source>Custom period</source>
        <translation>Custom period</translation>
    </message>
    <message>
        <source>Sync the files that others share with you</source>
        <translation>Sync the files that others share with you</translation>
    </message>
    <message>
        <source>My Vendane Ridod</source>
        <translation>My Vendane Ridod</translation>
    </message>
    <message>
        <source>Your account cannot sync this folder.</source>
        <translation>Your account cannot sync this folder.</translation>
    </message>
    <message>
        <source>[ProductName] has been installed.</source>
        <translation>[ProductName] has been installed.</translation>
    </message>
    <message>
        <source>The client is ready to use.</source>
        <translation>The client is ready to use.</translation>
    </message>
    <message>
        <source>You have chosen to remove the program from your system.</source>
        <translation>You have chosen to remove the program from your system.</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Manager</translation>
    </message>
    <message>
        <source>End-User License Agreement</source>
        <translation>End-User License Agreement</translation>
    </message>
    <message>
        <source>Synced on all your devices</source>
        <translation>Synced on all your devices</translation>
    </message>
    <message>
        <source>Server destination</source>
        <translation>Server destination</translation>
    </message>
    <message>
        <source>People you share with always see the latest version.</source>
        <translation>People you share with always see the latest version.</translation>
    </message>
    <message>
        <source>Team folder</source>
        <translation>Team folder</translation>
    </message>
    <message>
        <source>%1 shared a presentation with you.</source>
        <translation>%1 shared a presentation with you.</translation>
    </message>
    <message>
        <source>%1 requested access to a document.</source>
        <translation>%1 requested access to a document.</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>The local folder could not be created.</source>
        <translation>The local folder could not be created.</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>No proxy</translation>
    </message>
    <message>
        <source>The client could not be upgraded. Please try again later.</source>
        <translation>The client could not be upgraded. Please try again later.</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Every</translation>
    </message>
    <message>
        <source>Enter the address of your server and your account.</source>
        <translation>Enter the address of your server and your account.</translation>
    </message>
    <message>
        <source>Sync notifications</source>
        <translation>Sync notifications</translation>
    </message>
    <message>
        <source>The user home service is disabled on the server.</source>
        <translation>The user home service is disabled on the server.</translation>
    </message>
    <message>
        <source>Tutorial, page 2</source>
        <translation>Tutorial, page 2</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Processing %1</source>
        <translation>Processing %1</translation>
    </message>
    <message>
        <source>requested access to the template</source>
        <translation>requested access to the template</translation>
    </message>
    <message>
        <source>Put files in your sync folder and they are copied to the server and your other devices.</source>
        <translation>Put files in your sync folder and they are copied to the server and your other devices.</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignore</translation>
    </message>
    <message>
        <source>Not synced</source>
        <translation>Not synced</translation>
    </message>
    <message>
        <source>Nothing has changed.</source>
        <translation>Nothing has changed.</translation>
    </message>
    <message>
        <source>Previewer</source>
        <translation>Previewer</translation>
    </message>
    <message>
        <source>Restrict access</source>
        <translation>Restrict access</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Downloading...</translation>
    </message>
    <message>
        <source>Zelnix relay</source>
        <translation>Zelnix relay</translation>
    </message>
    <message>
        <source>Not synced: excluded by a filter</source>
        <translation>Not synced: excluded by a filter</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>Start time:</translation>
    </message>
    <message>
        <source>Double-click to edit the rule.</source>
        <translation>Double-click to edit the rule.</translation>
    </message>
    <message>
        <source>There is not enough free space on this computer for Vendane Ridod.</source>
        <translation>There is not enough free space on this computer for Vendane Ridod.</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Vendane Ridod Client is already running.</source>
        <translation>Vendane Ridod Client is already running.</translation>
    </message>
    <message>
        <source>%1 commented on a file.</source>
        <translation>%1 commented on a file.</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Preparing</translation>
    </message>
    <message>
        <source>Download history</source>
        <translation>Download history</translation>
    </message>
    <message>
        <source>Testing the connection...</source>
        <translation>Testing the connection...</translation>
    </message>
    <message>
        <source>Almost done. The server is preparing your files.</source>
        <translation>Almost done. The server is preparing your files.</translation>
    </message>
    <message>
        <source>Folder path</source>
        <translation>Folder path</translation>
    </message>
    <message>
        <source>Vendane Ridod version not supported</source>
        <translation>Vendane Ridod version not supported</translation>
    </message>
    <message>
        <source>Backup permission denied</source>
        <translation>Backup permission denied</translation>
    </message>
    <message>
        <source>mentioned you in</source>
        <translation>mentioned you in</translation>
    </message>
    <message>
        <source>No, Thanks</source>
        <translation>No, Thanks</translation>
    </message>
    <message>
        <source>No access</source>
        <translation>No access</translation>
    </message>
    <message>
        <source>Scheduled backup</source>
        <translation>Scheduled backup</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>First page</translation>
    </message>
    <message>
        <source>[ProductName] has no independently selectable features.</source>
        <translation>[ProductName] has no independently selectable features.</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Open Containing Folder</translation>
    </message>
    <message>
        <source>shared</source>
        <translation>shared</translation>
    </message>
    <message>
        <source>Back Up Now</source>
        <translation>Back Up Now</translation>
    </message>
    <message>
        <source>Show an icon on files that are not synced</source>
        <translation>Show an icon on files that are not synced</translation>
    </message>
    <message>
        <source>Updated %1 files</source>
        <translation>Updated %1 files</translation>
    </message>
    <message>
        <source>Checking files...</source>
        <translation>Checking files...</translation>
    </message>
    <message>
        <source>Sharing link</source>
        <translation>Sharing link</translation>
    </message>
    <message>
        <source>Show sync status</source>
        <translation>Show sync status</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Standby</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Folders</translation>
    </message>
    <message>
        <source>Choose a folder on this computer</source>
        <translation>Choose a folder on this computer</translation>
    </message>
    <message>
        <source>Backup could not start</source>
        <translation>Backup could not start</translation>
    </message>
    <message>
        <source>Welcome. This wizard helps you connect to your server and set up your first sync task.</source>
        <translation>Welcome. This wizard helps you connect to your server and set up your first sync task.</translation>
    </message>
    <message>
        <source>The following applications should be closed before continuing the install:</source>
        <translation>The following applications should be closed before continuing the install:</translation>
    </message>
    <message>
        <source>Web portal:</source>
        <translation>Web portal:</translation>
    </message>
    <message>
        <source>Show the sync folder in the file manager's side panel.</source>
        <translation>Show the sync folder in the file manager's side panel.</translation>
    </message>
    <message>
        <source>Anyone with the link</source>
        <translation>Anyone with the link</translation>
    </message>
    <message>
        <source>The advanced sharing settings could not be saved.</source>
        <translation>The advanced sharing settings could not be saved.</translation>
    </message>
    <message>
        <source>The value is not valid.</source>
        <translation>The value is not valid.</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Permission</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Used</translation>
    </message>
    <message>
        <source>Click Install to begin the installation of [ProductName]. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>Click Install to begin the installation of [ProductName]. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</translation>
    </message>
    <message>
        <source>Change the sync folder</source>
        <translation>Change the sync folder</translation>
    </message>
    <message>
        <source>Synchronization mode</source>
        <translation>Synchronization mode</translation>
    </message>
    <message>
        <source>[ProductName] Setup Wizard ended prematurely because of an error. Your system has not been modified. To install this program at a later time, please run the installation again.</source>
        <translation>[ProductName] Setup Wizard ended prematurely because of an error. Your system has not been modified. To install this program at a later time, please run the installation again.</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Available</translation>
    </message>
    <message>
        <source>Checking for changes...</source>
        <translation>Checking for changes...</translation>
    </message>
    <message>
        <source>Shared folder</source>
        <translation>Shared folder</translation>
    </message>
    <message>
        <source>Sharing permission</source>
        <translation>Sharing permission</translation>
    </message>
    <message>
        <source>Available from</source>
        <translation>Available from</translation>
    </message>
    <message>
        <source>Start backing up</source>
        <translation>Start backing up</translation>
    </message>
    <message>
        <source>requested access to</source>
        <translation>requested access to</translation>
    </message>
    <message>
        <source>You do not have permission to access this shared folder.</source>
        <translation>You do not have permission to access this shared folder.</translation>
    </message>
    <message>
        <source>Can view and comment on files through the application.</source>
        <translation>Can view and comment on files through the application.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>%1 used of %2</source>
        <translation>%1 used of %2</translation>
    </message>
    <message>
        <source>July</source>
        <translation>July</translation>
    </message>
    <message>
        <source>Add a folder</source>
        <translation>Add a folder</translation>
    </message>
    <message>
        <source>Pause Syncing</source>
        <translation>Pause Syncing</translation>
    </message>
    <message>
        <source>This server runs a different product and cannot be used with Vendane Ridod Client.</source>
        <translation>This server runs a different product and cannot be used with Vendane Ridod Client.</translation>
    </message>
    <message>
        <source>Syncing is paused.</source>
        <translation>Syncing is paused.</translation>
    </message>
    <message>
        <source>The download failed.</source>
        <translation>The download failed.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Record detailed logs to help technical support.</source>
        <translation>Record detailed logs to help technical support.</translation>
    </message>
    <message>
        <source>Tutorial, page 4</source>
        <translation>Tutorial, page 4</translation>
    </message>
    <message>
        <source>The environment is ready.</source>
        <translation>The environment is ready.</translation>
    </message>
    <message>
        <source>There is not enough free space on the backup destination.</source>
        <translation>There is not enough free space on the backup destination.</translation>
    </message>
    <message>
        <source>Your password has expired. Please change it in the web portal.</source>
        <translation>Your password has expired. Please change it in the web portal.</translation>
    </message>
    <message>
        <source>A folder with this name already exists.</source>
        <translation>A folder with this name already exists.</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Downloading</translation>
    </message>
    <message>
        <source>Back up changes as soon as they happen.</source>
        <translation>Back up changes as soon as they happen.</translation>
    </message>
    <message>
        <source>Sync a folder</source>
        <translation>Sync a folder</translation>
    </message>
    <message>
        <source>On-demand Sync cannot be used in this folder.</source>
        <translation>On-demand Sync cannot be used in this folder.</translation>
    </message>
    <message>
        <source>%1 requested access to %2.</source>
        <translation>%1 requested access to %2.</translation>
    </message>
    <message>
        <source>&amp;Install</source>
        <translation>&amp;Install</translation>
    </message>
    <message>
        <source>The file is not available because there is no connection to the server.</source>
        <translation>The file is not available because there is no connection to the server.</translation>
    </message>
    <message>
        <source>Back up the folders on this computer to your server.</source>
        <translation>Back up the folders on this computer to your server.</translation>
    </message>
    <message>
        <source>Source folder missing</source>
        <translation>Source folder missing</translation>
    </message>
    <message>
        <source>Not backed up yet</source>
        <translation>Not backed up yet</translation>
    </message>
    <message>
        <source>Weekends</source>
        <translation>Weekends</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Terms of Service</translation>
    </message>
    <message>
        <source>Choose Folders to Sync</source>
        <translation>Choose Folders to Sync</translation>
    </message>
    <message>
        <source>You are not an administrator.\nThe client is installed for your account only. Continue?</source>
        <translation>You are not an administrator.\nThe client is installed for your account only. Continue?</translation>
    </message>
    <message>
        <source>Show sync status icons on files and folders</source>
        <translation>Show sync status icons on files and folders</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>weeks</translation>
    </message>
    <message>
        <source>Upload changes to the Vendane Ridod Server only</source>
        <translation>Upload changes to the Vendane Ridod Server only</translation>
    </message>
    <message>
        <source>File service disabled</source>
        <translation>File service disabled</translation>
    </message>
</context>
</TS>
