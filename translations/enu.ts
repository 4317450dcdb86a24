<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>global</name>
    <message>
        <source>Msi button retry</source>
        <translation>Msi button retry</translation>
    </message>
    <message>
        <source>Preview commenter</source>
        <translation>Preview commenter</translation>
    </message>
    <message>
        <source>Filter placeholder text</source>
        <translation>Filter placeholder text</translation>
    </message>
    <message>
        <source>File max size label</source>
        <translation>File max size label</translation>
    </message>
    <message>
        <source>Setup choose task type</source>
        <translation>Setup choose task type</translation>
    </message>
    <message>
        <source>Err get file url</source>
        <translation>Err get file url</translation>
    </message>
    <message>
        <source>Common no data</source>
        <translation>Common no data</translation>
    </message>
    <message>
        <source>Err dir file not exist</source>
        <translation>Err dir file not exist</translation>
    </message>
    <message>
        <source>Schedulebkp backup cancelled</source>
        <translation>Schedulebkp backup cancelled</translation>
    </message>
    <message>
        <source>Schedulebkp taking snapshot</source>
        <translation>Schedulebkp taking snapshot</translation>
    </message>
    <message>
        <source>Tooltip folder indexing</source>
        <translation>Tooltip folder indexing</translation>
    </message>
    <message>
        <source>Selective sync remove msg</source>
        <translation>Selective sync remove msg</translation>
    </message>
    <message>
        <source>File max size limit</source>
        <translation>File max size limit</translation>
    </message>
    <message>
        <source>Title inactive</source>
        <translation>Title inactive</translation>
    </message>
    <message>
        <source>Backup err user not allowed desc</source>
        <translation>Backup err user not allowed desc</translation>
    </message>
    <message>
        <source>Sharing enable expire times</source>
        <translation>Sharing enable expire times</translation>
    </message>
    <message>
        <source>Size equal</source>
        <translation>Size equal</translation>
    </message>
    <message>
        <source>Remove link desc</source>
        <translation>Remove link desc</translation>
    </message>
    <message>
        <source>Context menu dehydrate</source>
        <translation>Context menu dehydrate</translation>
    </message>
    <message>
        <source>Filter reset</source>
        <translation>Filter reset</translation>
    </message>
    <message>
        <source>Sync file filter rule desc</source>
        <translation>Sync file filter rule desc</translation>
    </message>
    <message>
        <source>Wizard create vendane ridod folder ridod</source>
        <translation>Wizard create vendane ridod folder ridod</translation>
    </message>
    <message>
        <source>Msi readyremove dlg description</source>
        <translation>Msi readyremove dlg description</translation>
    </message>
    <message>
        <source>Type any</source>
        <translation>Type any</translation>
    </message>
    <message>
        <source>Desc mhvn env preparing</source>
        <translation>Desc mhvn env preparing</translation>
    </message>
    <message>
        <source>Wizard setup quick mode desc</source>
        <translation>Wizard setup quick mode desc</translation>
    </message>
    <message>
        <source>Manage proxy label username</source>
        <translation>Manage proxy label username</translation>
    </message>
    <message>
        <source>Msi maintenance welcome dlg description</source>
        <translation>Msi maintenance welcome dlg description</translation>
    </message>
    <message>
        <source>Msi welcome dlg description</source>
        <translation>Msi welcome dlg description</translation>
    </message>
    <message>
        <source>Msi button back</source>
        <translation>Msi button back</translation>
    </message>
    <message>
        <source>Msi fatalerror dlg subtitle</source>
        <translation>Msi fatalerror dlg subtitle</translation>
    </message>
    <message>
        <source>Schedulebkp do missing backup</source>
        <translation>Schedulebkp do missing backup</translation>
    </message>
    <message>
        <source>Wizard summary desc</source>
        <translation>Wizard summary desc</translation>
    </message>
    <message>
        <source>Status desc syncing</source>
        <translation>Status desc syncing</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Accessible version download description</source>
        <translation>Accessible version download description</translation>
    </message>
    <message>
        <source>Accessible version download delete button</source>
        <translation>Accessible version download delete button</translation>
    </message>
    <message>
        <source>Auto setup key configurated</source>
        <translation>Auto setup key configurated</translation>
    </message>
    <message>
        <source>Quick mode end msg</source>
        <translation>Quick mode end msg</translation>
    </message>
    <message>
        <source>Msi cancel dlg title</source>
        <translation>Msi cancel dlg title</translation>
    </message>
    <message>
        <source>Msi maintenance dlg repair label</source>
        <translation>Msi maintenance dlg repair label</translation>
    </message>
    <message>
        <source>Msi userexit dlg subtitle</source>
        <translation>Msi userexit dlg subtitle</translation>
    </message>
    <message>
        <source>Sharelink manage tooltip</source>
        <translation>Sharelink manage tooltip</translation>
    </message>
    <message>
        <source>Msg confirm unlink</source>
        <translation>Msg confirm unlink</translation>
    </message>
    <message>
        <source>Invalid client ver desc ridod</source>
        <translation>Invalid client ver desc ridod</translation>
    </message>
    <message>
        <source>%1 is ready.</source>
        <translation>%1 is ready.</translation>
    </message>
    <message>
        <source>Err zqmdisable</source>
        <translation>Err zqmdisable</translation>
    </message>
    <message>
        <source>Setup select task backup desc</source>
        <translation>Setup select task backup desc</translation>
    </message>
    <message>
        <source>Setting filter max size</source>
        <translation>Setting filter max size</translation>
    </message>
    <message>
        <source>Err quotafull</source>
        <translation>Err quotafull</translation>
    </message>
    <message>
        <source>Btn select</source>
        <translation>Btn select</translation>
    </message>
    <message>
        <source>Label uploading</source>
        <translation>Label uploading</translation>
    </message>
    <message>
        <source>Selective sync mode title</source>
        <translation>Selective sync mode title</translation>
    </message>
    <message>
        <source>Wizard finish pairing desc</source>
        <translation>Wizard finish pairing desc</translation>
    </message>
    <message>
        <source>Folder location label</source>
        <translation>Folder location label</translation>
    </message>
    <message>
        <source>Err create session fail</source>
        <translation>Err create session fail</translation>
    </message>
    <message>
        <source>Title ip</source>
        <translation>Title ip</translation>
    </message>
    <message>
        <source>Manage share loading</source>
        <translation>Manage share loading</translation>
    </message>
    <message>
        <source>Two way sync</source>
        <translation>Two way sync</translation>
    </message>
    <message>
        <source>Tray opendir</source>
        <translation>Tray opendir</translation>
    </message>
    <message>
        <source>Upgrade failed ridod</source>
        <translation>Upgrade failed ridod</translation>
    </message>
    <message>
        <source>Bkp title err sync direction mismatch</source>
        <translation>Bkp title err sync direction mismatch</translation>
    </message>
    <message>
        <source>Btn ok</source>
        <translation>Btn ok</translation>
    </message>
    <message>
        <source>Time format error</source>
        <translation>Time format error</translation>
    </message>
    <message>
        <source>General setting show tutorial ridod</source>
        <translation>General setting show tutorial ridod</translation>
    </message>
    <message>
        <source>Msi eula dlg accept</source>
        <translation>Msi eula dlg accept</translation>
    </message>
    <message>
        <source>Sharing enable expire at</source>
        <translation>Sharing enable expire at</translation>
    </message>
    <message>
        <source>History upload</source>
        <translation>History upload</translation>
    </message>
    <message>
        <source>Common maxlengthtext</source>
        <translation>Common maxlengthtext</translation>
    </message>
    <message>
        <source>Server info</source>
        <translation>Server info</translation>
    </message>
    <message>
        <source>Size less</source>
        <translation>Size less</translation>
    </message>
    <message>
        <source>Msi filesinuse dlg subtitle</source>
        <translation>Msi filesinuse dlg subtitle</translation>
    </message>
    <message>
        <source>Msi maintenance dlg change text</source>
        <translation>Msi maintenance dlg change text</translation>
    </message>
    <message>
        <source>Msg diskfull</source>
        <translation>Msg diskfull</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>Context menu resume folders</source>
        <translation>Context menu resume folders</translation>
    </message>
    <message>
        <source>Month feb</source>
        <translation>Month feb</translation>
    </message>
    <message>
        <source>Selective sync file title</source>
        <translation>Selective sync file title</translation>
    </message>
    <message>
        <source>Bkp desc err share perm</source>
        <translation>Bkp desc err share perm</translation>
    </message>
    <message>
        <source>Schedulebkp set backup plan title</source>
        <translation>Schedulebkp set backup plan title</translation>
    </message>
    <message>
        <source>Status desc errversion client</source>
        <translation>Status desc errversion client</translation>
    </message>
    <message>
        <source>Err proxy ipport empty</source>
        <translation>Err proxy ipport empty</translation>
    </message>
    <message>
        <source>Btn later</source>
        <translation>Btn later</translation>
    </message>
    <message>
        <source>Wizard setup repeat warning</source>
        <translation>Wizard setup repeat warning</translation>
    </message>
    <message>
        <source>Tray notification download finished</source>
        <translation>Tray notification download finished</translation>
    </message>
    <message>
        <source>History remote rename</source>
        <translation>History remote rename</translation>
    </message>
    <message>
        <source>Tutorial first desc</source>
        <translation>Tutorial first desc</translation>
    </message>
    <message>
        <source>Title welcome</source>
        <translation>Title welcome</translation>
    </message>
    <message>
        <source>Perm ro</source>
        <translation>Perm ro</translation>
    </message>
    <message>
        <source>Btn choseother</source>
        <translation>Btn choseother</translation>
    </message>
    <message>
        <source>History last month</source>
        <translation>History last month</translation>
    </message>
    <message>
        <source>Pkg name ridod</source>
        <translation>Pkg name ridod</translation>
    </message>
    <message>
        <source>Tooltip activity</source>
        <translation>Tooltip activity</translation>
    </message>
    <message>
        <source>Accessible sync log refresh button</source>
        <translation>Accessible sync log refresh button</translation>
    </message>
    <message>
        <source>History unsynced system no perm</source>
        <translation>History unsynced system no perm</translation>
    </message>
    <message>
        <source>Msg linking</source>
        <translation>Msg linking</translation>
    </message>
    <message>
        <source>Wizard ssl verify fail sync folder warning</source>
        <translation>Wizard ssl verify fail sync folder warning</translation>
    </message>
    <message>
        <source>Month sep</source>
        <translation>Month sep</translation>
    </message>
    <message>
        <source>Col file destination</source>
        <translation>Col file destination</translation>
    </message>
    <message>
        <source>Msg running</source>
        <translation>Msg running</translation>
    </message>
    <message>
        <source>Tutorial third title</source>
        <translation>Tutorial third title</translation>
    </message>
    <message>
        <source>Almost done ridod server ridod</source>
        <translation>Almost done ridod server ridod</translation>
    </message>
    <message>
        <source>Err version client</source>
        <translation>Err version client</translation>
    </message>
    <message>
        <source>Invalid package ver desc</source>
        <translation>Invalid package ver desc</translation>
    </message>
    <message>
        <source>Manage option sync mode</source>
        <translation>Manage option sync mode</translation>
    </message>
    <message>
        <source>Msi ready dlg subtitle</source>
        <translation>Msi ready dlg subtitle</translation>
    </message>
    <message>
        <source>Accessible sync log filter lineedit</source>
        <translation>Accessible sync log filter lineedit</translation>
    </message>
    <message>
        <source>Setting filter zero desc</source>
        <translation>Setting filter zero desc</translation>
    </message>
    <message>
        <source>Btn help</source>
        <translation>Btn help</translation>
    </message>
    <message>
        <source>Status desc linking</source>
        <translation>Status desc linking</translation>
    </message>
    <message>
        <source>Msi maintenance dlg remove label</source>
        <translation>Msi maintenance dlg remove label</translation>
    </message>
    <message>
        <source>Perm app</source>
        <translation>Perm app</translation>
    </message>
    <message>
        <source>Desc cannot open portal</source>
        <translation>Desc cannot open portal</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Manage proxy chk sys proxy</source>
        <translation>Manage proxy chk sys proxy</translation>
    </message>
    <message>
        <source>Msi fatalerror dlg title</source>
        <translation>Msi fatalerror dlg title</translation>
    </message>
    <message>
        <source>History from</source>
        <translation>History from</translation>
    </message>
    <message>
        <source>Sync to pc label</source>
        <translation>Sync to pc label</translation>
    </message>
    <message>
        <source>Backup chooser destination</source>
        <translation>Backup chooser destination</translation>
    </message>
    <message>
        <source>Title pwd</source>
        <translation>Title pwd</translation>
    </message>
    <message>
        <source>Setting filter table title</source>
        <translation>Setting filter table title</translation>
    </message>
    <message>
        <source>Notify new share</source>
        <translation>Notify new share</translation>
    </message>
    <message>
        <source>Bkp summary mon</source>
        <translation>Bkp summary mon</translation>
    </message>
    <message>
        <source>Conflict dropbox ridod</source>
        <translation>Conflict dropbox ridod</translation>
    </message>
    <message>
        <source>Bkp desc quotafull</source>
        <translation>Bkp desc quotafull</translation>
    </message>
    <message>
        <source>Tutorial access web portal</source>
        <translation>Tutorial access web portal</translation>
    </message>
    <message>
        <source>Wizard system err sync folder warning</source>
        <translation>Wizard system err sync folder warning</translation>
    </message>
    <message>
        <source>Single file update</source>
        <translation>Single file update</translation>
    </message>
    <message>
        <source>Accessible open web portal ridod</source>
        <translation>Accessible open web portal ridod</translation>
    </message>
    <message>
        <source>Role permission title</source>
        <translation>Role permission title</translation>
    </message>
    <message>
        <source>Common fieldblank</source>
        <translation>Common fieldblank</translation>
    </message>
    <message>
        <source>Perm public commenter desc</source>
        <translation>Perm public commenter desc</translation>
    </message>
    <message>
        <source>Msi maintenance dlg change label</source>
        <translation>Msi maintenance dlg change label</translation>
    </message>
    <message>
        <source>Manage share title</source>
        <translation>Manage share title</translation>
    </message>
    <message>
        <source>Remove link title</source>
        <translation>Remove link title</translation>
    </message>
    <message>
        <source>Tutorial start tour</source>
        <translation>Tutorial start tour</translation>
    </message>
    <message>
        <source>Msi welcome dlg title</source>
        <translation>Msi welcome dlg title</translation>
    </message>
    <message>
        <source>Manage option tab name</source>
        <translation>Manage option tab name</translation>
    </message>
    <message>
        <source>Schedulebkp realtime backup desc</source>
        <translation>Schedulebkp realtime backup desc</translation>
    </message>
    <message>
        <source>Wizard conflict backup warning</source>
        <translation>Wizard conflict backup warning</translation>
    </message>
    <message>
        <source>Tray unstable</source>
        <translation>Tray unstable</translation>
    </message>
    <message>
        <source>Schedulebkp auto shutdown need privilege</source>
        <translation>Schedulebkp auto shutdown need privilege</translation>
    </message>
    <message>
        <source>Schedulebkp err empty weekday</source>
        <translation>Schedulebkp err empty weekday</translation>
    </message>
    <message>
        <source>Setup local folder desc</source>
        <translation>Setup local folder desc</translation>
    </message>
    <message>
        <source>Err common</source>
        <translation>Err common</translation>
    </message>
    <message>
        <source>Conflict policy rename conflict</source>
        <translation>Conflict policy rename conflict</translation>
    </message>
    <message>
        <source>Create sync task title</source>
        <translation>Create sync task title</translation>
    </message>
    <message>
        <source>Connection use zelnix</source>
        <translation>Connection use zelnix</translation>
    </message>
    <message>
        <source>Schedulebkp when done</source>
        <translation>Schedulebkp when done</translation>
    </message>
    <message>
        <source>Link new nas</source>
        <translation>Link new nas</translation>
    </message>
    <message>
        <source>Tray management page</source>
        <translation>Tray management page</translation>
    </message>
    <message>
        <source>Update pkg for selective sync</source>
        <translation>Update pkg for selective sync</translation>
    </message>
    <message>
        <source>Err proto ridod</source>
        <translation>Err proto ridod</translation>
    </message>
    <message>
        <source>Backup err version server</source>
        <translation>Backup err version server</translation>
    </message>
    <message>
        <source>Shared with me confirm</source>
        <translation>Shared with me confirm</translation>
    </message>
    <message>
        <source>Info mergefolder</source>
        <translation>Info mergefolder</translation>
    </message>
    <message>
        <source>Selective sync</source>
        <translation>Selective sync</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Title value</source>
        <translation>Title value</translation>
    </message>
    <message>
        <source>Accessible version download abort button</source>
        <translation>Accessible version download abort button</translation>
    </message>
    <message>
        <source>Desc no per or deleted</source>
        <translation>Desc no per or deleted</translation>
    </message>
    <message>
        <source>Expire field title</source>
        <translation>Expire field title</translation>
    </message>
    <message>
        <source>Share link perm</source>
        <translation>Share link perm</translation>
    </message>
    <message>
        <source>Msi button ok</source>
        <translation>Msi button ok</translation>
    </message>
    <message>
        <source>Msi cancel dlg text</source>
        <translation>Msi cancel dlg text</translation>
    </message>
    <message>
        <source>Wizard conflict backup warning ridod</source>
        <translation>Wizard conflict backup warning ridod</translation>
    </message>
    <message>
        <source>Accessible pairing local machine</source>
        <translation>Accessible pairing local machine</translation>
    </message>
    <message>
        <source>Err share not mounted</source>
        <translation>Err share not mounted</translation>
    </message>
    <message>
        <source>Msi readyrepair dlg description</source>
        <translation>Msi readyrepair dlg description</translation>
    </message>
    <message>
        <source>Msi button repair</source>
        <translation>Msi button repair</translation>
    </message>
    <message>
        <source>Msi readyrepair dlg text</source>
        <translation>Msi readyrepair dlg text</translation>
    </message>
    <message>
        <source>Accessible calendar</source>
        <translation>Accessible calendar</translation>
    </message>
    <message>
        <source>Tooltip show removed</source>
        <translation>Tooltip show removed</translation>
    </message>
    <message>
        <source>Backup err proto</source>
        <translation>Backup err proto</translation>
    </message>
    <message>
        <source>Bkp title msg share quotafull</source>
        <translation>Bkp title msg share quotafull</translation>
    </message>
    <message>
        <source>Context menu version browse</source>
        <translation>Context menu version browse</translation>
    </message>
    <message>
        <source>Err share nonexist short</source>
        <translation>Err share nonexist short</translation>
    </message>
    <message>
        <source>Backup task mode manual info</source>
        <translation>Backup task mode manual info</translation>
    </message>
    <message>
        <source>Size greater</source>
        <translation>Size greater</translation>
    </message>
    <message>
        <source>Enable expiration</source>
        <translation>Enable expiration</translation>
    </message>
    <message>
        <source>Auto setup finishing</source>
        <translation>Auto setup finishing</translation>
    </message>
    <message>
        <source>Create sync task desc</source>
        <translation>Create sync task desc</translation>
    </message>
    <message>
        <source>Accessible pairing sync folder</source>
        <translation>Accessible pairing sync folder</translation>
    </message>
    <message>
        <source>Msg fail</source>
        <translation>Msg fail</translation>
    </message>
    <message>
        <source>Msg slogan</source>
        <translation>Msg slogan</translation>
    </message>
    <message>
        <source>Msi maintenance welcome dlg subtitle</source>
        <translation>Msi maintenance welcome dlg subtitle</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Err link same kx</source>
        <translation>Err link same kx</translation>
    </message>
    <message>
        <source>Notification page</source>
        <translation>Notification page</translation>
    </message>
    <message>
        <source>Perm limit</source>
        <translation>Perm limit</translation>
    </message>
    <message>
        <source>Tray setinfo</source>
        <translation>Tray setinfo</translation>
    </message>
    <message>
        <source>Bkp desc err share not mounted</source>
        <translation>Bkp desc err share not mounted</translation>
    </message>
    <message>
        <source>Accessible tutorial 3</source>
        <translation>Accessible tutorial 3</translation>
    </message>
    <message>
        <source>History file type</source>
        <translation>History file type</translation>
    </message>
    <message>
        <source>Month nov</source>
        <translation>Month nov</translation>
    </message>
    <message>
        <source>Tutorial second desc</source>
        <translation>Tutorial second desc</translation>
    </message>
    <message>
        <source>Msg seldir description</source>
        <translation>Msg seldir description</translation>
    </message>
    <message>
        <source>Err conflict</source>
        <translation>Err conflict</translation>
    </message>
    <message>
        <source>Tray share file</source>
        <translation>Tray share file</translation>
    </message>
    <message>
        <source>Auto setup failed msg</source>
        <translation>Auto setup failed msg</translation>
    </message>
    <message>
        <source>Schedulebkp manual backup</source>
        <translation>Schedulebkp manual backup</translation>
    </message>
    <message>
        <source>Wizard welcome desc ridod</source>
        <translation>Wizard welcome desc ridod</translation>
    </message>
    <message>
        <source>Msi maintenance dlg subtitle</source>
        <translation>Msi maintenance dlg subtitle</translation>
    </message>
    <message>
        <source>Tray status paused</source>
        <translation>Tray status paused</translation>
    </message>
    <message>
        <source>No valid folder</source>
        <translation>No valid folder</translation>
    </message>
    <message>
        <source>Msi eula dlg reject</source>
        <translation>Msi eula dlg reject</translation>
    </message>
    <message>
        <source>Schedulebkp next day desc</source>
        <translation>Schedulebkp next day desc</translation>
    </message>
    <message>
        <source>Accessible shared with me session desc</source>
        <translation>Accessible shared with me session desc</translation>
    </message>
    <message>
        <source>Tray share qdoc</source>
        <translation>Tray share qdoc</translation>
    </message>
    <message>
        <source>Err user name empty</source>
        <translation>Err user name empty</translation>
    </message>
    <message>
        <source>Wizard summary table path</source>
        <translation>Wizard summary table path</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Learn more</translation>
    </message>
    <message>
        <source>Wizard shared with me enable now</source>
        <translation>Wizard shared with me enable now</translation>
    </message>
    <message>
        <source>Wizard task select backup desc</source>
        <translation>Wizard task select backup desc</translation>
    </message>
    <message>
        <source>Notification page mentioned</source>
        <translation>Notification page mentioned</translation>
    </message>
    <message>
        <source>Nsis misthaven installed current</source>
        <translation>Nsis misthaven installed current</translation>
    </message>
    <message>
        <source>Accessible tutorial close button</source>
        <translation>Accessible tutorial close button</translation>
    </message>
    <message>
        <source>Manage option enable context menu</source>
        <translation>Manage option enable context menu</translation>
    </message>
    <message>
        <source>Conflict policy overwrite client</source>
        <translation>Conflict policy overwrite client</translation>
    </message>
    <message>
        <source>Tutorial ver2 p2 pic pin</source>
        <translation>Tutorial ver2 p2 pic pin</translation>
    </message>
    <message>
        <source>One way upload</source>
        <translation>One way upload</translation>
    </message>
    <message>
        <source>Enable on demand sync elaborate</source>
        <translation>Enable on demand sync elaborate</translation>
    </message>
    <message>
        <source>Perm app ro desc</source>
        <translation>Perm app ro desc</translation>
    </message>
    <message>
        <source>Read only tooltip</source>
        <translation>Read only tooltip</translation>
    </message>
    <message>
        <source>Err get sharing info</source>
        <translation>Err get sharing info</translation>
    </message>
    <message>
        <source>Context menu share link</source>
        <translation>Context menu share link</translation>
    </message>
    <message>
        <source>Tray request dir</source>
        <translation>Tray request dir</translation>
    </message>
    <message>
        <source>Common forminvalid</source>
        <translation>Common forminvalid</translation>
    </message>
    <message>
        <source>Tray request access office template</source>
        <translation>Tray request access office template</translation>
    </message>
    <message>
        <source>Msg ssl error</source>
        <translation>Msg ssl error</translation>
    </message>
    <message>
        <source>Perm delete</source>
        <translation>Perm delete</translation>
    </message>
    <message>
        <source>Msi readyrepair dlg subtitle</source>
        <translation>Msi readyrepair dlg subtitle</translation>
    </message>
    <message>
        <source>Msg fail load session</source>
        <translation>Msg fail load session</translation>
    </message>
    <message>
        <source>History customize</source>
        <translation>History customize</translation>
    </message>
    <message>
        <source>Block file name tool tip</source>
        <translation>Block file name tool tip</translation>
    </message>
    <message>
        <source>Schedulebkp update backupplaninfo fail</source>
        <translation>Schedulebkp update backupplaninfo fail</translation>
    </message>
    <message>
        <source>Reach share quota limit</source>
        <translation>Reach share quota limit</translation>
    </message>
    <message>
        <source>Display setting bw desc</source>
        <translation>Display setting bw desc</translation>
    </message>
    <message>
        <source>Tutorial first title</source>
        <translation>Tutorial first title</translation>
    </message>
    <message>
        <source>History unsynced system filter</source>
        <translation>History unsynced system filter</translation>
    </message>
    <message>
        <source>Type file</source>
        <translation>Type file</translation>
    </message>
    <message>
        <source>Status desc uptodate</source>
        <translation>Status desc uptodate</translation>
    </message>
    <message>
        <source>Session unlink confirm msg</source>
        <translation>Session unlink confirm msg</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>One way sync download ridod</source>
        <translation>One way sync download ridod</translation>
    </message>
    <message>
        <source>Shared with me</source>
        <translation>Shared with me</translation>
    </message>
    <message>
        <source>Btn resume</source>
        <translation>Btn resume</translation>
    </message>
    <message>
        <source>Date format error</source>
        <translation>Date format error</translation>
    </message>
    <message>
        <source>Title chart tray</source>
        <translation>Title chart tray</translation>
    </message>
    <message>
        <source>Welcome go</source>
        <translation>Welcome go</translation>
    </message>
    <message>
        <source>Prev x pages</source>
        <translation>Prev x pages</translation>
    </message>
    <message>
        <source>Schedulebkp confirm backup now</source>
        <translation>Schedulebkp confirm backup now</translation>
    </message>
    <message>
        <source>History page title</source>
        <translation>History page title</translation>
    </message>
    <message>
        <source>Protection share title</source>
        <translation>Protection share title</translation>
    </message>
    <message>
        <source>Perm limit only you desc</source>
        <translation>Perm limit only you desc</translation>
    </message>
    <message>
        <source>Tutorial ver2 p2 pic online</source>
        <translation>Tutorial ver2 p2 pic online</translation>
    </message>
    <message>
        <source>Main desc processing count p</source>
        <translation>Main desc processing count p</translation>
    </message>
    <message>
        <source>Manage proxy label password</source>
        <translation>Manage proxy label password</translation>
    </message>
    <message>
        <source>Timescale min</source>
        <translation>Timescale min</translation>
    </message>
    <message>
        <source>Wizard setup advan mode title</source>
        <translation>Wizard setup advan mode title</translation>
    </message>
    <message>
        <source>Err user privilege</source>
        <translation>Err user privilege</translation>
    </message>
    <message>
        <source>Conn mode direct</source>
        <translation>Conn mode direct</translation>
    </message>
    <message>
        <source>Denied access ipaddr desc</source>
        <translation>Denied access ipaddr desc</translation>
    </message>
    <message>
        <source>Tutorial second desc 2</source>
        <translation>Tutorial second desc 2</translation>
    </message>
    <message>
        <source>Wizard quotafull sync folder warning</source>
        <translation>Wizard quotafull sync folder warning</translation>
    </message>
    <message>
        <source>Schedulebkp choose backup mode title</source>
        <translation>Schedulebkp choose backup mode title</translation>
    </message>
    <message>
        <source>Password field title</source>
        <translation>Password field title</translation>
    </message>
    <message>
        <source>Msg folder not empty</source>
        <translation>Msg folder not empty</translation>
    </message>
    <message>
        <source>Err autoconn sys</source>
        <translation>Err autoconn sys</translation>
    </message>
    <message>
        <source>Schedulebkp backup schedule title</source>
        <translation>Schedulebkp backup schedule title</translation>
    </message>
    <message>
        <source>Manage proxy server port</source>
        <translation>Manage proxy server port</translation>
    </message>
    <message>
        <source>Msg info description</source>
        <translation>Msg info description</translation>
    </message>
    <message>
        <source>Dont show msg</source>
        <translation>Dont show msg</translation>
    </message>
    <message>
        <source>Msi exit dlg launch</source>
        <translation>Msi exit dlg launch</translation>
    </message>
    <message>
        <source>Backup chooser desc</source>
        <translation>Backup chooser desc</translation>
    </message>
    <message>
        <source>Schedulebkp set plan description</source>
        <translation>Schedulebkp set plan description</translation>
    </message>
    <message>
        <source>Msg shareitem delete</source>
        <translation>Msg shareitem delete</translation>
    </message>
    <message>
        <source>Conflict policy desc</source>
        <translation>Conflict policy desc</translation>
    </message>
    <message>
        <source>Invalid software ver desc ridod</source>
        <translation>Invalid software ver desc ridod</translation>
    </message>
    <message>
        <source>Quick mode finish page more detail ridod</source>
        <translation>Quick mode finish page more detail ridod</translation>
    </message>
    <message>
        <source>Btn done</source>
        <translation>Btn done</translation>
    </message>
    <message>
        <source>Manage proxy server ip</source>
        <translation>Manage proxy server ip</translation>
    </message>
    <message>
        <source>Main status uptodate</source>
        <translation>Main status uptodate</translation>
    </message>
    <message>
        <source>Err share fail enable</source>
        <translation>Err share fail enable</translation>
    </message>
    <message>
        <source>Title bubble sharing</source>
        <translation>Title bubble sharing</translation>
    </message>
    <message>
        <source>Err sync direction mismatch</source>
        <translation>Err sync direction mismatch</translation>
    </message>
    <message>
        <source>Public rw desc</source>
        <translation>Public rw desc</translation>
    </message>
    <message>
        <source>Msi userexit dlg description2</source>
        <translation>Msi userexit dlg description2</translation>
    </message>
    <message>
        <source>Wizard new sync folder title</source>
        <translation>Wizard new sync folder title</translation>
    </message>
    <message>
        <source>Export log info</source>
        <translation>Export log info</translation>
    </message>
    <message>
        <source>Context menu no option available</source>
        <translation>Context menu no option available</translation>
    </message>
    <message>
        <source>Create task type</source>
        <translation>Create task type</translation>
    </message>
    <message>
        <source>Quick mode end msg ridod</source>
        <translation>Quick mode end msg ridod</translation>
    </message>
    <message>
        <source>Err version server misthaven ridod</source>
        <translation>Err version server misthaven ridod</translation>
    </message>
    <message>
        <source>Sharing exp after</source>
        <translation>Sharing exp after</translation>
    </message>
    <message>
        <source>Wizard enable on demand sync failed</source>
        <translation>Wizard enable on demand sync failed</translation>
    </message>
    <message>
        <source>Filter last week</source>
        <translation>Filter last week</translation>
    </message>
    <message>
        <source>Time time</source>
        <translation>Time time</translation>
    </message>
    <message>
        <source>Msi filesinuse dlg closeall</source>
        <translation>Msi filesinuse dlg closeall</translation>
    </message>
    <message>
        <source>Context menu sendto prefix</source>
        <translation>Context menu sendto prefix</translation>
    </message>
    <message>
        <source>Manage option use black white icon</source>
        <translation>Manage option use black white icon</translation>
    </message>
    <message>
        <source>Connection server</source>
        <translation>Connection server</translation>
    </message>
    <message>
        <source>Wizard welcome mask desc</source>
        <translation>Wizard welcome mask desc</translation>
    </message>
    <message>
        <source>Msg unlinking</source>
        <translation>Msg unlinking</translation>
    </message>
    <message>
        <source>Tutorial ver2 p3 desc</source>
        <translation>Tutorial ver2 p3 desc</translation>
    </message>
    <message>
        <source>History items</source>
        <translation>History items</translation>
    </message>
    <message>
        <source>Msi button exit</source>
        <translation>Msi button exit</translation>
    </message>
    <message>
        <source>Manage proxy title</source>
        <translation>Manage proxy title</translation>
    </message>
    <message>
        <source>Err init failed</source>
        <translation>Err init failed</translation>
    </message>
    <message>
        <source>Msi button remove</source>
        <translation>Msi button remove</translation>
    </message>
    <message>
        <source>Sync direction mismatch</source>
        <translation>Sync direction mismatch</translation>
    </message>
    <message>
        <source>Accessible delete permission button</source>
        <translation>Accessible delete permission button</translation>
    </message>
    <message>
        <source>Timescale hour</source>
        <translation>Timescale hour</translation>
    </message>
    <message>
        <source>Err version short</source>
        <translation>Err version short</translation>
    </message>
    <message>
        <source>Tutorial ver2 p1 title</source>
        <translation>Tutorial ver2 p1 title</translation>
    </message>
    <message>
        <source>Tray share dir</source>
        <translation>Tray share dir</translation>
    </message>
    <message>
        <source>Msi maintenance dlg repair text</source>
        <translation>Msi maintenance dlg repair text</translation>
    </message>
    <message>
        <source>Btn manage</source>
        <translation>Btn manage</translation>
    </message>
    <message>
        <source>Perm public rw desc</source>
        <translation>Perm public rw desc</translation>
    </message>
    <message>
        <source>Err local sync folder miss</source>
        <translation>Err local sync folder miss</translation>
    </message>
    <message>
        <source>Err ssl verify fail</source>
        <translation>Err ssl verify fail</translation>
    </message>
    <message>
        <source>Filter last month</source>
        <translation>Filter last month</translation>
    </message>
    <message>
        <source>Accessible sync log category combobox</source>
        <translation>Accessible sync log category combobox</translation>
    </message>
    <message>
        <source>Schedulebkp run freq unit</source>
        <translation>Schedulebkp run freq unit</translation>
    </message>
    <message>
        <source>Msg quotafull</source>
        <translation>Msg quotafull</translation>
    </message>
    <message>
        <source>Bkp title remote folder nonexist</source>
        <translation>Bkp title remote folder nonexist</translation>
    </message>
    <message>
        <source>Filter keyword</source>
        <translation>Filter keyword</translation>
    </message>
    <message>
        <source>Wizard set sync folder</source>
        <translation>Wizard set sync folder</translation>
    </message>
    <message>
        <source>Err version server ridod</source>
        <translation>Err version server ridod</translation>
    </message>
    <message>
        <source>Create sync task general desc</source>
        <translation>Create sync task general desc</translation>
    </message>
    <message>
        <source>Accessible title local destination</source>
        <translation>Accessible title local destination</translation>
    </message>
    <message>
        <source>Err version server</source>
        <translation>Err version server</translation>
    </message>
    <message>
        <source>Remove link warn desc</source>
        <translation>Remove link warn desc</translation>
    </message>
    <message>
        <source>Tutorial ver2 p3 title</source>
        <translation>Tutorial ver2 p3 title</translation>
    </message>
    <message>
        <source>Notify abnormal</source>
        <translation>Notify abnormal</translation>
    </message>
    <message>
        <source>Wizard summary title</source>
        <translation>Wizard summary title</translation>
    </message>
    <message>
        <source>Bkp desc remote folder nonexist</source>
        <translation>Bkp desc remote folder nonexist</translation>
    </message>
    <message>
        <source>Msi fatalerror dlg description2</source>
        <translation>Msi fatalerror dlg description2</translation>
    </message>
    <message>
        <source>Msg disabled</source>
        <translation>Msg disabled</translation>
    </message>
    <message>
        <source>Schedulebkp everyday</source>
        <translation>Schedulebkp everyday</translation>
    </message>
    <message>
        <source>Manage share name</source>
        <translation>Manage share name</translation>
    </message>
    <message>
        <source>Wizard summary table server</source>
        <translation>Wizard summary table server</translation>
    </message>
    <message>
        <source>Err public sharing disabled</source>
        <translation>Err public sharing disabled</translation>
    </message>
    <message>
        <source>Wizard setsyncfolder title</source>
        <translation>Wizard setsyncfolder title</translation>
    </message>
    <message>
        <source>Wizard setup mode page desc</source>
        <translation>Wizard setup mode page desc</translation>
    </message>
    <message>
        <source>Accessible language button</source>
        <translation>Accessible language button</translation>
    </message>
    <message>
        <source>Tutorial ver2 p4 title</source>
        <translation>Tutorial ver2 p4 title</translation>
    </message>
    <message>
        <source>Wizard set sync folder desc</source>
        <translation>Wizard set sync folder desc</translation>
    </message>
    <message>
        <source>Msi button cancel</source>
        <translation>Msi button cancel</translation>
    </message>
    <message>
        <source>Schedulebkp backup times</source>
        <translation>Schedulebkp backup times</translation>
    </message>
    <message>
        <source>Shared with me tab enable checkbox label</source>
        <translation>Shared with me tab enable checkbox label</translation>
    </message>
    <message>
        <source>Msi exit dlg description</source>
        <translation>Msi exit dlg description</translation>
    </message>
    <message>
        <source>Err autoconn ctrl</source>
        <translation>Err autoconn ctrl</translation>
    </message>
    <message>
        <source>Msi exit dlg title</source>
        <translation>Msi exit dlg title</translation>
    </message>
    <message>
        <source>Schedulebkp once a day</source>
        <translation>Schedulebkp once a day</translation>
    </message>
    <message>
        <source>Public ro desc</source>
        <translation>Public ro desc</translation>
    </message>
    <message>
        <source>Title ssl warning</source>
        <translation>Title ssl warning</translation>
    </message>
    <message>
        <source>Tray download</source>
        <translation>Tray download</translation>
    </message>
    <message>
        <source>Black list desc</source>
        <translation>Black list desc</translation>
    </message>
    <message>
        <source>Public commenter desc</source>
        <translation>Public commenter desc</translation>
    </message>
    <message>
        <source>Tray dehydrate</source>
        <translation>Tray dehydrate</translation>
    </message>
    <message>
        <source>Network management page btn</source>
        <translation>Network management page btn</translation>
    </message>
    <message>
        <source>Err ssl change</source>
        <translation>Err ssl change</translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation>Folder name</translation>
    </message>
    <message>
        <source>Title usr</source>
        <translation>Title usr</translation>
    </message>
    <message>
        <source>Bkp desc err syncfolder not mounted</source>
        <translation>Bkp desc err syncfolder not mounted</translation>
    </message>
    <message>
        <source>Err otp required</source>
        <translation>Err otp required</translation>
    </message>
    <message>
        <source>Protect link title</source>
        <translation>Protect link title</translation>
    </message>
    <message>
        <source>Msi readyremove dlg title</source>
        <translation>Msi readyremove dlg title</translation>
    </message>
    <message>
        <source>Notification page shared</source>
        <translation>Notification page shared</translation>
    </message>
    <message>
        <source>Backup err ssl verify fail</source>
        <translation>Backup err ssl verify fail</translation>
    </message>
    <message>
        <source>Adv log title</source>
        <translation>Adv log title</translation>
    </message>
    <message>
        <source>Err permission</source>
        <translation>Err permission</translation>
    </message>
    <message>
        <source>Accessible tray recently change tab</source>
        <translation>Accessible tray recently change tab</translation>
    </message>
    <message>
        <source>Accessible add filename button</source>
        <translation>Accessible add filename button</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Advanced settings</translation>
    </message>
    <message>
        <source>Op version browse</source>
        <translation>Op version browse</translation>
    </message>
    <message>
        <source>Schedulebkp backup done</source>
        <translation>Schedulebkp backup done</translation>
    </message>
    <message>
        <source>Export log desc</source>
        <translation>Export log desc</translation>
    </message>
    <message>
        <source>Err max tries</source>
        <translation>Err max tries</translation>
    </message>
    <message>
        <source>Btn export</source>
        <translation>Btn export</translation>
    </message>
    <message>
        <source>Tutorial ver2 p4 desc</source>
        <translation>Tutorial ver2 p4 desc</translation>
    </message>
    <message>
        <source>Accessible group</source>
        <translation>Accessible group</translation>
    </message>
    <message>
        <source>Perm rw</source>
        <translation>Perm rw</translation>
    </message>
    <message>
        <source>Title open station</source>
        <translation>Title open station</translation>
    </message>
    <message>
        <source>Share enabled</source>
        <translation>Share enabled</translation>
    </message>
    <message>
        <source>Bkp title err share perm</source>
        <translation>Bkp title err share perm</translation>
    </message>
    <message>
        <source>Msg folder readonly</source>
        <translation>Msg folder readonly</translation>
    </message>
    <message>
        <source>Msg enabled</source>
        <translation>Msg enabled</translation>
    </message>
    <message>
        <source>Msi button finish</source>
        <translation>Msi button finish</translation>
    </message>
    <message>
        <source>Msg folder not empty ridod</source>
        <translation>Msg folder not empty ridod</translation>
    </message>
    <message>
        <source>Backup err ssl change</source>
        <translation>Backup err ssl change</translation>
    </message>
    <message>
        <source>Block point prefix</source>
        <translation>Block point prefix</translation>
    </message>
    <message>
        <source>Accessible sync task session description</source>
        <translation>Accessible sync task session description</translation>
    </message>
    <message>
        <source>Next x pages</source>
        <translation>Next x pages</translation>
    </message>
    <message>
        <source>Tutorial ver2 p2 desc</source>
        <translation>Tutorial ver2 p2 desc</translation>
    </message>
    <message>
        <source>Enable adv log desc</source>
        <translation>Enable adv log desc</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Read only</translation>
    </message>
    <message>
        <source>Msi filesinuse dlg text</source>
        <translation>Msi filesinuse dlg text</translation>
    </message>
    <message>
        <source>Tray updatedfile</source>
        <translation>Tray updatedfile</translation>
    </message>
    <message>
        <source>Err no valid folder</source>
        <translation>Err no valid folder</translation>
    </message>
    <message>
        <source>Wizard setup mode page title</source>
        <translation>Wizard setup mode page title</translation>
    </message>
    <message>
        <source>Col file size</source>
        <translation>Col file size</translation>
    </message>
    <message>
        <source>Btn shareitem delete</source>
        <translation>Btn shareitem delete</translation>
    </message>
    <message>
        <source>Setting filter size limit tooltip</source>
        <translation>Setting filter size limit tooltip</translation>
    </message>
    <message>
        <source>Btn edit connection</source>
        <translation>Btn edit connection</translation>
    </message>
    <message>
        <source>Troubleshooting</source>
        <translation>Troubleshooting</translation>
    </message>
    <message>
        <source>Timescale day</source>
        <translation>Timescale day</translation>
    </message>
    <message>
        <source>Msg startup</source>
        <translation>Msg startup</translation>
    </message>
    <message>
        <source>Tray upgrade</source>
        <translation>Tray upgrade</translation>
    </message>
    <message>
        <source>Bkp title quotafull</source>
        <translation>Bkp title quotafull</translation>
    </message>
    <message>
        <source>Tray request qsheet</source>
        <translation>Tray request qsheet</translation>
    </message>
    <message>
        <source>Wizard set sync folder title</source>
        <translation>Wizard set sync folder title</translation>
    </message>
    <message>
        <source>Manage setting applying</source>
        <translation>Manage setting applying</translation>
    </message>
    <message>
        <source>Msi ready dlg text ridod</source>
        <translation>Msi ready dlg text ridod</translation>
    </message>
    <message>
        <source>Treedialog pcname desc</source>
        <translation>Treedialog pcname desc</translation>
    </message>
    <message>
        <source>Msi filesinuse dlg title</source>
        <translation>Msi filesinuse dlg title</translation>
    </message>
    <message>
        <source>Tutorial congrats</source>
        <translation>Tutorial congrats</translation>
    </message>
    <message>
        <source>Accessible info button</source>
        <translation>Accessible info button</translation>
    </message>
    <message>
        <source>Connection ssl</source>
        <translation>Connection ssl</translation>
    </message>
    <message>
        <source>Err user not allowed short</source>
        <translation>Err user not allowed short</translation>
    </message>
    <message>
        <source>Err user sharing disabled</source>
        <translation>Err user sharing disabled</translation>
    </message>
    <message>
        <source>Msg checkpass</source>
        <translation>Msg checkpass</translation>
    </message>
    <message>
        <source>Tray notification title</source>
        <translation>Tray notification title</translation>
    </message>
    <message>
        <source>Main queue column progress</source>
        <translation>Main queue column progress</translation>
    </message>
    <message>
        <source>Tray exit</source>
        <translation>Tray exit</translation>
    </message>
    <message>
        <source>Main status connecting</source>
        <translation>Main status connecting</translation>
    </message>
    <message>
        <source>Err tunnel disabled</source>
        <translation>Err tunnel disabled</translation>
    </message>
    <message>
        <source>Session add btn</source>
        <translation>Session add btn</translation>
    </message>
    <message>
        <source>Tutorial ver2 p1 pic pc</source>
        <translation>Tutorial ver2 p1 pic pc</translation>
    </message>
    <message>
        <source>Msg folder mount point</source>
        <translation>Msg folder mount point</translation>
    </message>
    <message>
        <source>More tutorial</source>
        <translation>More tutorial</translation>
    </message>
    <message>
        <source>Wizard setup quick mode title</source>
        <translation>Wizard setup quick mode title</translation>
    </message>
    <message>
        <source>Msi maintenance dlg title</source>
        <translation>Msi maintenance dlg title</translation>
    </message>
    <message>
        <source>History rename</source>
        <translation>History rename</translation>
    </message>
    <message>
        <source>Desc cannot download</source>
        <translation>Desc cannot download</translation>
    </message>
    <message>
        <source>Manage proxy tab name</source>
        <translation>Manage proxy tab name</translation>
    </message>
    <message>
        <source>Session resume btn</source>
        <translation>Session resume btn</translation>
    </message>
    <message>
        <source>Msi welcome dlg subtitle</source>
        <translation>Msi welcome dlg subtitle</translation>
    </message>
    <message>
        <source>Time day ago</source>
        <translation>Time day ago</translation>
    </message>
    <message>
        <source>Tray uptodate</source>
        <translation>Tray uptodate</translation>
    </message>
    <message>
        <source>Notify new share short</source>
        <translation>Notify new share short</translation>
    </message>
    <message>
        <source>Wizard shared with me enable later</source>
        <translation>Wizard shared with me enable later</translation>
    </message>
    <message>
        <source>Resume connection</source>
        <translation>Resume connection</translation>
    </message>
    <message>
        <source>Setting filter ignore local delete</source>
        <translation>Setting filter ignore local delete</translation>
    </message>
    <message>
        <source>History file</source>
        <translation>History file</translation>
    </message>
    <message>
        <source>Op operation</source>
        <translation>Op operation</translation>
    </message>
    <message>
        <source>Cloud filter sync root missing</source>
        <translation>Cloud filter sync root missing</translation>
    </message>
    <message>
        <source>Time just now</source>
        <translation>Time just now</translation>
    </message>
    <message>
        <source>Context menu unpin</source>
        <translation>Context menu unpin</translation>
    </message>
    <message>
        <source>Err proto align ridod</source>
        <translation>Err proto align ridod</translation>
    </message>
    <message>
        <source>Msg language restart</source>
        <translation>Msg language restart</translation>
    </message>
    <message>
        <source>Manage option title</source>
        <translation>Manage option title</translation>
    </message>
    <message>
        <source>Btn back</source>
        <translation>Btn back</translation>
    </message>
    <message>
        <source>Msg finish</source>
        <translation>Msg finish</translation>
    </message>
    <message>
        <source>Wizard welcome title</source>
        <translation>Wizard welcome title</translation>
    </message>
    <message>
        <source>Local kx search</source>
        <translation>Local kx search</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Open folder</translation>
    </message>
    <message>
        <source>Err share limit</source>
        <translation>Err share limit</translation>
    </message>
    <message>
        <source>Wizard client upgrade</source>
        <translation>Wizard client upgrade</translation>
    </message>
    <message>
        <source>Accessible tutorial description ridod</source>
        <translation>Accessible tutorial description ridod</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Viewer</translation>
    </message>
    <message>
        <source>Schedulebkp backup times unit</source>
        <translation>Schedulebkp backup times unit</translation>
    </message>
    <message>
        <source>Msi button print</source>
        <translation>Msi button print</translation>
    </message>
    <message>
        <source>Title id</source>
        <translation>Title id</translation>
    </message>
    <message>
        <source>History type</source>
        <translation>History type</translation>
    </message>
    <message>
        <source>Folder in use local sync</source>
        <translation>Folder in use local sync</translation>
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
        <source>Background task</source>
        <translation>Background task</translation>
    </message>
    <message>
        <source>Month dec</source>
        <translation>Month dec</translation>
    </message>
    <message>
        <source>Msg download done</source>
        <translation>Msg download done</translation>
    </message>
    <message>
        <source>Size title</source>
        <translation>Size title</translation>
    </message>
    <message>
        <source>Msi maintenance dlg remove text</source>
        <translation>Msi maintenance dlg remove text</translation>
    </message>
    <message>
        <source>Schedulebkp next backup time</source>
        <translation>Schedulebkp next backup time</translation>
    </message>
    <message>
        <source>Bkp summary tues</source>
        <translation>Bkp summary tues</translation>
    </message>
    <message>
        <source>Empty share</source>
        <translation>Empty share</translation>
    </message>
    <message>
        <source>Schedulebkp choose mode description</source>
        <translation>Schedulebkp choose mode description</translation>
    </message>
    <message>
        <source>Msi maintenance welcome dlg title</source>
        <translation>Msi maintenance welcome dlg title</translation>
    </message>
    <message>
        <source>Err backup fail</source>
        <translation>Err backup fail</translation>
    </message>
    <message>
        <source>Title upgrade</source>
        <translation>Title upgrade</translation>
    </message>
    <message>
        <source>Connection unlink confirm</source>
        <translation>Connection unlink confirm</translation>
    </message>
    <message>
        <source>Btn open explorer</source>
        <translation>Btn open explorer</translation>
    </message>
    <message>
        <source>Setup on demand sync checkbox disabled desc</source>
        <translation>Setup on demand sync checkbox disabled desc</translation>
    </message>
    <message>
        <source>Wizard summary table account</source>
        <translation>Wizard summary table account</translation>
    </message>
    <message>
        <source>Used of quota</source>
        <translation>Used of quota</translation>
    </message>
    <message>
        <source>Wizard welcome mask desc ridod</source>
        <translation>Wizard welcome mask desc ridod</translation>
    </message>
    <message>
        <source>Schedulebkp last backup time</source>
        <translation>Schedulebkp last backup time</translation>
    </message>
    <message>
        <source>Setup connect to nas</source>
        <translation>Setup connect to nas</translation>
    </message>
    <message>
        <source>Vendane Ridod Client</source>
        <translation>Vendane Ridod Client</translation>
    </message>
    <message>
        <source>Wizard file streaming promotion desc</source>
        <translation>Wizard file streaming promotion desc</translation>
    </message>
    <message>
        <source>Err connection failed information</source>
        <translation>Err connection failed information</translation>
    </message>
    <message>
        <source>History time</source>
        <translation>History time</translation>
    </message>
    <message>
        <source>Backup temp file</source>
        <translation>Backup temp file</translation>
    </message>
    <message>
        <source>Quick mode finish page desc</source>
        <translation>Quick mode finish page desc</translation>
    </message>
    <message>
        <source>Main status pause</source>
        <translation>Main status pause</translation>
    </message>
    <message>
        <source>Desc cannot share link</source>
        <translation>Desc cannot share link</translation>
    </message>
    <message>
        <source>Err otp invalid</source>
        <translation>Err otp invalid</translation>
    </message>
    <message>
        <source>Msg finish way</source>
        <translation>Msg finish way</translation>
    </message>
    <message>
        <source>Dont remove server when local remove</source>
        <translation>Dont remove server when local remove</translation>
    </message>
    <message>
        <source>Manage proxy chk account</source>
        <translation>Manage proxy chk account</translation>
    </message>
    <message>
        <source>Schedulebkp weekdays</source>
        <translation>Schedulebkp weekdays</translation>
    </message>
    <message>
        <source>Wizard conflict backup warning ridod backup</source>
        <translation>Wizard conflict backup warning ridod backup</translation>
    </message>
    <message>
        <source>Title icon double clicked</source>
        <translation>Title icon double clicked</translation>
    </message>
    <message>
        <source>Tray request qslides</source>
        <translation>Tray request qslides</translation>
    </message>
    <message>
        <source>Wizard readonly sync folder warning</source>
        <translation>Wizard readonly sync folder warning</translation>
    </message>
    <message>
        <source>Msg download fail long</source>
        <translation>Msg download fail long</translation>
    </message>
    <message>
        <source>Conn mode reading</source>
        <translation>Conn mode reading</translation>
    </message>
    <message>
        <source>Tutorial congrats sub ridod</source>
        <translation>Tutorial congrats sub ridod</translation>
    </message>
    <message>
        <source>Connection password</source>
        <translation>Connection password</translation>
    </message>
    <message>
        <source>History keyword</source>
        <translation>History keyword</translation>
    </message>
    <message>
        <source>Perm app rw desc</source>
        <translation>Perm app rw desc</translation>
    </message>
    <message>
        <source>Tutorial ver2 p2 pic local</source>
        <translation>Tutorial ver2 p2 pic local</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>Accessible connected server</source>
        <translation>Accessible connected server</translation>
    </message>
    <message>
        <source>Backup err user not allowed</source>
        <translation>Backup err user not allowed</translation>
    </message>
    <message>
        <source>Invalid certificate err desc</source>
        <translation>Invalid certificate err desc</translation>
    </message>
    <message>
        <source>Auto shutdown confirm</source>
        <translation>Auto shutdown confirm</translation>
    </message>
    <message>
        <source>Backup err user privilege desc</source>
        <translation>Backup err user privilege desc</translation>
    </message>
    <message>
        <source>Tray kx change</source>
        <translation>Tray kx change</translation>
    </message>
    <message>
        <source>Msg error ridod</source>
        <translation>Msg error ridod</translation>
    </message>
    <message>
        <source>Filter from</source>
        <translation>Filter from</translation>
    </message>
    <message>
        <source>Quick mode open folder btn</source>
        <translation>Quick mode open folder btn</translation>
    </message>
    <message>
        <source>Err user not allowed</source>
        <translation>Err user not allowed</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Status desc kx changed</source>
        <translation>Status desc kx changed</translation>
    </message>
    <message>
        <source>Wizard setup repeat warning desc</source>
        <translation>Wizard setup repeat warning desc</translation>
    </message>
    <message>
        <source>Advan setup wizard</source>
        <translation>Advan setup wizard</translation>
    </message>
    <message>
        <source>Err autoconn invalidid</source>
        <translation>Err autoconn invalidid</translation>
    </message>
    <message>
        <source>History to</source>
        <translation>History to</translation>
    </message>
    <message>
        <source>Accessible user</source>
        <translation>Accessible user</translation>
    </message>
    <message>
        <source>Msg share quotafull</source>
        <translation>Msg share quotafull</translation>
    </message>
    <message>
        <source>Title ssl enable</source>
        <translation>Title ssl enable</translation>
    </message>
    <message>
        <source>Backup err version client</source>
        <translation>Backup err version client</translation>
    </message>
    <message>
        <source>Main backup information desc</source>
        <translation>Main backup information desc</translation>
    </message>
    <message>
        <source>Wizard create misthaven folder</source>
        <translation>Wizard create misthaven folder</translation>
    </message>
    <message>
        <source>Time now</source>
        <translation>Time now</translation>
    </message>
    <message>
        <source>Filter yesterday</source>
        <translation>Filter yesterday</translation>
    </message>
    <message>
        <source>Msi readyrepair dlg title</source>
        <translation>Msi readyrepair dlg title</translation>
    </message>
    <message>
        <source>Wizard shared with me desc</source>
        <translation>Wizard shared with me desc</translation>
    </message>
    <message>
        <source>File size limit tooltip krv</source>
        <translation>File size limit tooltip krv</translation>
    </message>
    <message>
        <source>Msg ssl change</source>
        <translation>Msg ssl change</translation>
    </message>
    <message>
        <source>Create sync task shared with me</source>
        <translation>Create sync task shared with me</translation>
    </message>
    <message>
        <source>Tray rename</source>
        <translation>Tray rename</translation>
    </message>
    <message>
        <source>Block file table title</source>
        <translation>Block file table title</translation>
    </message>
    <message>
        <source>Err autoconn invalidid ridod</source>
        <translation>Err autoconn invalidid ridod</translation>
    </message>
    <message>
        <source>Treedialog server desc</source>
        <translation>Treedialog server desc</translation>
    </message>
    <message>
        <source>Colon</source>
        <translation>Colon</translation>
    </message>
    <message>
        <source>Wizard client upgrade failed</source>
        <translation>Wizard client upgrade failed</translation>
    </message>
    <message>
        <source>Recently changed title</source>
        <translation>Recently changed title</translation>
    </message>
    <message>
        <source>Status desc ssl verify fail</source>
        <translation>Status desc ssl verify fail</translation>
    </message>
    <message>
        <source>Msi error dlg title</source>
        <translation>Msi error dlg title</translation>
    </message>
    <message>
        <source>Bkp title err share not mounted</source>
        <translation>Bkp title err share not mounted</translation>
    </message>
    <message>
        <source>Accessible calendar prev month</source>
        <translation>Accessible calendar prev month</translation>
    </message>
    <message>
        <source>Err database</source>
        <translation>Err database</translation>
    </message>
    <message>
        <source>Msg progress</source>
        <translation>Msg progress</translation>
    </message>
    <message>
        <source>Nsis vendane ridod installed current</source>
        <translation>Nsis vendane ridod installed current</translation>
    </message>
    <message>
        <source>Msi eula dlg description</source>
        <translation>Msi eula dlg description</translation>
    </message>
    <message>
        <source>Confirm lostchange</source>
        <translation>Confirm lostchange</translation>
    </message>
    <message>
        <source>Conn mode lan</source>
        <translation>Conn mode lan</translation>
    </message>
    <message>
        <source>History date range</source>
        <translation>History date range</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Notification page action comment reply</source>
        <translation>Notification page action comment reply</translation>
    </message>
    <message>
        <source>Err proto</source>
        <translation>Err proto</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Loading</translation>
    </message>
    <message>
        <source>Msi maintenance dlg description</source>
        <translation>Msi maintenance dlg description</translation>
    </message>
    <message>
        <source>Msi readyremove dlg text</source>
        <translation>Msi readyremove dlg text</translation>
    </message>
    <message>
        <source>Wizard finish pairing desc ridod</source>
        <translation>Wizard finish pairing desc ridod</translation>
    </message>
    <message>
        <source>Allow download</source>
        <translation>Allow download</translation>
    </message>
    <message>
        <source>Notification page comment reply</source>
        <translation>Notification page comment reply</translation>
    </message>
    <message>
        <source>Err share mountpt short</source>
        <translation>Err share mountpt short</translation>
    </message>
    <message>
        <source>Wizard shared with me title</source>
        <translation>Wizard shared with me title</translation>
    </message>
    <message>
        <source>Wizard diskfull sync folder warning</source>
        <translation>Wizard diskfull sync folder warning</translation>
    </message>
    <message>
        <source>Notification page action comment</source>
        <translation>Notification page action comment</translation>
    </message>
    <message>
        <source>Bkp wizard connection setting desc</source>
        <translation>Bkp wizard connection setting desc</translation>
    </message>
    <message>
        <source>Quota not support</source>
        <translation>Quota not support</translation>
    </message>
    <message>
        <source>Wizard summary table remote title</source>
        <translation>Wizard summary table remote title</translation>
    </message>
    <message>
        <source>Col create time</source>
        <translation>Col create time</translation>
    </message>
    <message>
        <source>Setting tab connection</source>
        <translation>Setting tab connection</translation>
    </message>
    <message>
        <source>Main desc processing count</source>
        <translation>Main desc processing count</translation>
    </message>
    <message>
        <source>Quick mode finish page more detail</source>
        <translation>Quick mode finish page more detail</translation>
    </message>
    <message>
        <source>Err diskfull</source>
        <translation>Err diskfull</translation>
    </message>
    <message>
        <source>Tray request file</source>
        <translation>Tray request file</translation>
    </message>
    <message>
        <source>Timescale month</source>
        <translation>Timescale month</translation>
    </message>
    <message>
        <source>Manage share local syncfolder</source>
        <translation>Manage share local syncfolder</translation>
    </message>
    <message>
        <source>Status desc version short</source>
        <translation>Status desc version short</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Last page</translation>
    </message>
    <message>
        <source>Msi filesinuse dlg description</source>
        <translation>Msi filesinuse dlg description</translation>
    </message>
    <message>
        <source>Msg network ridod watch</source>
        <translation>Msg network ridod watch</translation>
    </message>
    <message>
        <source>Wizard file streaming promotion title</source>
        <translation>Wizard file streaming promotion title</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Got it</translation>
    </message>
    <message>
        <source>History download</source>
        <translation>History download</translation>
    </message>
    <message>
        <source>Btn continue</source>
        <translation>Btn continue</translation>
    </message>
    <message>
        <source>Bkp summary sun</source>
        <translation>Bkp summary sun</translation>
    </message>
    <message>
        <source>Err full short</source>
        <translation>Err full short</translation>
    </message>
    <message>
        <source>History folder</source>
        <translation>History folder</translation>
    </message>
    <message>
        <source>Setup select task sync desc</source>
        <translation>Setup select task sync desc</translation>
    </message>
    <message>
        <source>Wizard setup advan mode desc</source>
        <translation>Wizard setup advan mode desc</translation>
    </message>
    <message>
        <source>Title folder readonly</source>
        <translation>Title folder readonly</translation>
    </message>
    <message>
        <source>Wizard sync folder new session</source>
        <translation>Wizard sync folder new session</translation>
    </message>
    <message>
        <source>Tray syncing file cnt</source>
        <translation>Tray syncing file cnt</translation>
    </message>
    <message>
        <source>Wizard welcome footer info ridod</source>
        <translation>Wizard welcome footer info ridod</translation>
    </message>
    <message>
        <source>Tutorial fourth desc</source>
        <translation>Tutorial fourth desc</translation>
    </message>
    <message>
        <source>Privacy setting</source>
        <translation>Privacy setting</translation>
    </message>
    <message>
        <source>Try syncing</source>
        <translation>Try syncing</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Shared with me tab enable checkbox desc</source>
        <translation>Shared with me tab enable checkbox desc</translation>
    </message>
    <message>
        <source>History search</source>
        <translation>History search</translation>
    </message>
    <message>
        <source>Wizard sync folder new nas</source>
        <translation>Wizard sync folder new nas</translation>
    </message>
    <message>
        <source>Share invite</source>
        <translation>Share invite</translation>
    </message>
    <message>
        <source>Language default</source>
        <translation>Language default</translation>
    </message>
    <message>
        <source>Err syncfolder not mounted</source>
        <translation>Err syncfolder not mounted</translation>
    </message>
    <message>
        <source>Status desc errversion server</source>
        <translation>Status desc errversion server</translation>
    </message>
    <message>
        <source>Backup chooser have fakenode</source>
        <translation>Backup chooser have fakenode</translation>
    </message>
    <message>
        <source>Main desc processing count s</source>
        <translation>Main desc processing count s</translation>
    </message>
    <message>
        <source>Accessible title filter setting</source>
        <translation>Accessible title filter setting</translation>
    </message>
    <message>
        <source>Accessible title settings</source>
        <translation>Accessible title settings</translation>
    </message>
    <message>
        <source>One way download</source>
        <translation>One way download</translation>
    </message>
    <message>
        <source>Notification page open in portal</source>
        <translation>Notification page open in portal</translation>
    </message>
    <message>
        <source>Context menu resume folder</source>
        <translation>Context menu resume folder</translation>
    </message>
    <message>
        <source>Accessible tutorial 1 ridod</source>
        <translation>Accessible tutorial 1 ridod</translation>
    </message>
    <message>
        <source>Progress preparing</source>
        <translation>Progress preparing</translation>
    </message>
    <message>
        <source>Op clean</source>
        <translation>Op clean</translation>
    </message>
    <message>
        <source>Conflict policy compare mtime</source>
        <translation>Conflict policy compare mtime</translation>
    </message>
    <message>
        <source>Open ridod web portal</source>
        <translation>Open ridod web portal</translation>
    </message>
    <message>
        <source>Err auth short</source>
        <translation>Err auth short</translation>
    </message>
    <message>
        <source>Storage tab</source>
        <translation>Storage tab</translation>
    </message>
    <message>
        <source>Title name</source>
        <translation>Title name</translation>
    </message>
    <message>
        <source>Col file status</source>
        <translation>Col file status</translation>
    </message>
    <message>
        <source>Some reach limit</source>
        <translation>Some reach limit</translation>
    </message>
    <message>
        <source>Msi ready dlg sync and backup text</source>
        <translation>Msi ready dlg sync and backup text</translation>
    </message>
    <message>
        <source>Msg seldir</source>
        <translation>Msg seldir</translation>
    </message>
    <message>
        <source>Wizard task select backup title</source>
        <translation>Wizard task select backup title</translation>
    </message>
    <message>
        <source>Btn pause</source>
        <translation>Btn pause</translation>
    </message>
    <message>
        <source>Msi userexit dlg description1</source>
        <translation>Msi userexit dlg description1</translation>
    </message>
    <message>
        <source>Tray updating</source>
        <translation>Tray updating</translation>
    </message>
    <message>
        <source>Wizard user different warning</source>
        <translation>Wizard user different warning</translation>
    </message>
    <message>
        <source>Enable password</source>
        <translation>Enable password</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>Schedulebkp auto shutdown</source>
        <translation>Schedulebkp auto shutdown</translation>
    </message>
    <message>
        <source>Schedulebkp backup schedule last run time</source>
        <translation>Schedulebkp backup schedule last run time</translation>
    </message>
    <message>
        <source>Common share</source>
        <translation>Common share</translation>
    </message>
    <message>
        <source>Msi button yes</source>
        <translation>Msi button yes</translation>
    </message>
    <message>
        <source>Desc cannot list version</source>
        <translation>Desc cannot list version</translation>
    </message>
    <message>
        <source>Advance share title</source>
        <translation>Advance share title</translation>
    </message>
    <message>
        <source>Nsis misthaven installed newer ridod</source>
        <translation>Nsis misthaven installed newer ridod</translation>
    </message>
    <message>
        <source>On demand sync promotion tray desc</source>
        <translation>On demand sync promotion tray desc</translation>
    </message>
    <message>
        <source>Msi maintenance dlg repair tooltip</source>
        <translation>Msi maintenance dlg repair tooltip</translation>
    </message>
    <message>
        <source>Msi userexit dlg title</source>
        <translation>Msi userexit dlg title</translation>
    </message>
    <message>
        <source>Export log content os info desc</source>
        <translation>Export log content os info desc</translation>
    </message>
    <message>
        <source>Msg no such directory</source>
        <translation>Msg no such directory</translation>
    </message>
    <message>
        <source>Accessible create sync task desc</source>
        <translation>Accessible create sync task desc</translation>
    </message>
    <message>
        <source>Title status info</source>
        <translation>Title status info</translation>
    </message>
    <message>
        <source>Share enable remove msg</source>
        <translation>Share enable remove msg</translation>
    </message>
    <message>
        <source>Bkp summary fri</source>
        <translation>Bkp summary fri</translation>
    </message>
    <message>
        <source>Manage option enable startup</source>
        <translation>Manage option enable startup</translation>
    </message>
    <message>
        <source>Msg summary</source>
        <translation>Msg summary</translation>
    </message>
    <message>
        <source>Tray upload</source>
        <translation>Tray upload</translation>
    </message>
    <message>
        <source>Schedulebkp do missing backup tooltip</source>
        <translation>Schedulebkp do missing backup tooltip</translation>
    </message>
    <message>
        <source>Msi eula dlg subtitle</source>
        <translation>Msi eula dlg subtitle</translation>
    </message>
    <message>
        <source>Notification request access office template</source>
        <translation>Notification request access office template</translation>
    </message>
    <message>
        <source>Folder chooser not select desc</source>
        <translation>Folder chooser not select desc</translation>
    </message>
    <message>
        <source>Main queue preparing</source>
        <translation>Main queue preparing</translation>
    </message>
    <message>
        <source>Use quick connect</source>
        <translation>Use quick connect</translation>
    </message>
    <message>
        <source>Month jun</source>
        <translation>Month jun</translation>
    </message>
    <message>
        <source>Col id</source>
        <translation>Col id</translation>
    </message>
    <message>
        <source>General setting show tutorial</source>
        <translation>General setting show tutorial</translation>
    </message>
    <message>
        <source>Msg about</source>
        <translation>Msg about</translation>
    </message>
    <message>
        <source>Invalid time</source>
        <translation>Invalid time</translation>
    </message>
    <message>
        <source>Err sharing disabled contact admin</source>
        <translation>Err sharing disabled contact admin</translation>
    </message>
    <message>
        <source>History delete</source>
        <translation>History delete</translation>
    </message>
    <message>
        <source>Title chart local</source>
        <translation>Title chart local</translation>
    </message>
    <message>
        <source>Tutorial third desc</source>
        <translation>Tutorial third desc</translation>
    </message>
    <message>
        <source>Home folder</source>
        <translation>Home folder</translation>
    </message>
    <message>
        <source>Tray about</source>
        <translation>Tray about</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Perm organizer</source>
        <translation>Perm organizer</translation>
    </message>
    <message>
        <source>Create sync task shared with me desc</source>
        <translation>Create sync task shared with me desc</translation>
    </message>
    <message>
        <source>Msg welcome</source>
        <translation>Msg welcome</translation>
    </message>
    <message>
        <source>Nsis misthaven installed newer</source>
        <translation>Nsis misthaven installed newer</translation>
    </message>
    <message>
        <source>Bkp desc local folder miss</source>
        <translation>Bkp desc local folder miss</translation>
    </message>
    <message>
        <source>Title folder nonempty</source>
        <translation>Title folder nonempty</translation>
    </message>
    <message>
        <source>Col time</source>
        <translation>Col time</translation>
    </message>
    <message>
        <source>Nsis vendane ridod installed newer</source>
        <translation>Nsis vendane ridod installed newer</translation>
    </message>
    <message>
        <source>Main task setting</source>
        <translation>Main task setting</translation>
    </message>
    <message>
        <source>Manage sync tab name</source>
        <translation>Manage sync tab name</translation>
    </message>
    <message>
        <source>Backup err auth</source>
        <translation>Backup err auth</translation>
    </message>
    <message>
        <source>Msg loading</source>
        <translation>Msg loading</translation>
    </message>
    <message>
        <source>Title conn mode</source>
        <translation>Title conn mode</translation>
    </message>
    <message>
        <source>Msg download aborted</source>
        <translation>Msg download aborted</translation>
    </message>
    <message>
        <source>Filter date range</source>
        <translation>Filter date range</translation>
    </message>
    <message>
        <source>Accessible tutorial description</source>
        <translation>Accessible tutorial description</translation>
    </message>
    <message>
        <source>Msi maintenance dlg change tooltip</source>
        <translation>Msi maintenance dlg change tooltip</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>History local rename</source>
        <translation>History local rename</translation>
    </message>
    <message>
        <source>Month may</source>
        <translation>Month may</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>Schedulebkp backup mode</source>
        <translation>Schedulebkp backup mode</translation>
    </message>
    <message>
        <source>Privacy statements</source>
        <translation>Privacy statements</translation>
    </message>
    <message>
        <source>Bkp desc msg share quotafull</source>
        <translation>Bkp desc msg share quotafull</translation>
    </message>
    <message>
        <source>Setting filter table desc</source>
        <translation>Setting filter table desc</translation>
    </message>
    <message>
        <source>Block file name label</source>
        <translation>Block file name label</translation>
    </message>
    <message>
        <source>Wizard auth error warning</source>
        <translation>Wizard auth error warning</translation>
    </message>
    <message>
        <source>Wizard new sync folder desc</source>
        <translation>Wizard new sync folder desc</translation>
    </message>
    <message>
        <source>Notification tab</source>
        <translation>Notification tab</translation>
    </message>
    <message>
        <source>Msg err offline</source>
        <translation>Msg err offline</translation>
    </message>
    <message>
        <source>Backup err version client ridod</source>
        <translation>Backup err version client ridod</translation>
    </message>
    <message>
        <source>Main backup task</source>
        <translation>Main backup task</translation>
    </message>
    <message>
        <source>Tutorial second title</source>
        <translation>Tutorial second title</translation>
    </message>
    <message>
        <source>Btn setup</source>
        <translation>Btn setup</translation>
    </message>
    <message>
        <source>Main sync task</source>
        <translation>Main sync task</translation>
    </message>
    <message>
        <source>Backup chooser no folder selected</source>
        <translation>Backup chooser no folder selected</translation>
    </message>
    <message>
        <source>Time hour ago</source>
        <translation>Time hour ago</translation>
    </message>
    <message>
        <source>Connection error desc</source>
        <translation>Connection error desc</translation>
    </message>
    <message>
        <source>Invalid client ver desc</source>
        <translation>Invalid client ver desc</translation>
    </message>
    <message>
        <source>Msg upgrading</source>
        <translation>Msg upgrading</translation>
    </message>
    <message>
        <source>Wizard welcome footer info</source>
        <translation>Wizard welcome footer info</translation>
    </message>
    <message>
        <source>Export log content client log desc</source>
        <translation>Export log content client log desc</translation>
    </message>
    <message>
        <source>Kx widget connection error</source>
        <translation>Kx widget connection error</translation>
    </message>
    <message>
        <source>Session unlink btn</source>
        <translation>Session unlink btn</translation>
    </message>
    <message>
        <source>Bkp desc err user home disabled</source>
        <translation>Bkp desc err user home disabled</translation>
    </message>
    <message>
        <source>Sync welcome desc</source>
        <translation>Sync welcome desc</translation>
    </message>
    <message>
        <source>Schedulebkp backup schedule freq</source>
        <translation>Schedulebkp backup schedule freq</translation>
    </message>
    <message>
        <source>Col computer name</source>
        <translation>Col computer name</translation>
    </message>
    <message>
        <source>Msg localdiskfull</source>
        <translation>Msg localdiskfull</translation>
    </message>
    <message>
        <source>History no data</source>
        <translation>History no data</translation>
    </message>
    <message>
        <source>Management proxy apply btn</source>
        <translation>Management proxy apply btn</translation>
    </message>
    <message>
        <source>Msi ready dlg title</source>
        <translation>Msi ready dlg title</translation>
    </message>
    <message>
        <source>App name ridod</source>
        <translation>App name ridod</translation>
    </message>
    <message>
        <source>Accessible tray notification tab</source>
        <translation>Accessible tray notification tab</translation>
    </message>
    <message>
        <source>Btn merge</source>
        <translation>Btn merge</translation>
    </message>
    <message>
        <source>Err zelnx file sharing</source>
        <translation>Err zelnx file sharing</translation>
    </message>
    <message>
        <source>Msg test username fail</source>
        <translation>Msg test username fail</translation>
    </message>
    <message>
        <source>Msi ready dlg description</source>
        <translation>Msi ready dlg description</translation>
    </message>
    <message>
        <source>Msg info</source>
        <translation>Msg info</translation>
    </message>
    <message>
        <source>Filter search</source>
        <translation>Filter search</translation>
    </message>
    <message>
        <source>Schedulebkp backup schedule last end time</source>
        <translation>Schedulebkp backup schedule last end time</translation>
    </message>
    <message>
        <source>Pause connection</source>
        <translation>Pause connection</translation>
    </message>
    <message>
        <source>Unlink connection</source>
        <translation>Unlink connection</translation>
    </message>
    <message>
        <source>Accessible copy share link</source>
        <translation>Accessible copy share link</translation>
    </message>
    <message>
        <source>Backup task create</source>
        <translation>Backup task create</translation>
    </message>
    <message>
        <source>Remove btn</source>
        <translation>Remove btn</translation>
    </message>
    <message>
        <source>Accessible conn list</source>
        <translation>Accessible conn list</translation>
    </message>
    <message>
        <source>Btn change</source>
        <translation>Btn change</translation>
    </message>
    <message>
        <source>Wizard access deny sync folder warning</source>
        <translation>Wizard access deny sync folder warning</translation>
    </message>
    <message>
        <source>Manage setting not save</source>
        <translation>Manage setting not save</translation>
    </message>
    <message>
        <source>Setting option language default</source>
        <translation>Setting option language default</translation>
    </message>
    <message>
        <source>Manage proxy chk manual</source>
        <translation>Manage proxy chk manual</translation>
    </message>
    <message>
        <source>Bkp title err syncfolder not mounted</source>
        <translation>Bkp title err syncfolder not mounted</translation>
    </message>
    <message>
        <source>Directory link</source>
        <translation>Directory link</translation>
    </message>
    <message>
        <source>Err shareitem delete</source>
        <translation>Err shareitem delete</translation>
    </message>
    <message>
        <source>Month aug</source>
        <translation>Month aug</translation>
    </message>
    <message>
        <source>Context menu filter folders</source>
        <translation>Context menu filter folders</translation>
    </message>
    <message>
        <source>Op restore</source>
        <translation>Op restore</translation>
    </message>
    <message>
        <source>Download only</source>
        <translation>Download only</translation>
    </message>
    <message>
        <source>Schedulebkp backup schedule run on</source>
        <translation>Schedulebkp backup schedule run on</translation>
    </message>
    <message>
        <source>Wizard create shared with me folder</source>
        <translation>Wizard create shared with me folder</translation>
    </message>
    <message>
        <source>Msg error</source>
        <translation>Msg error</translation>
    </message>
    <message>
        <source>Schedulebkp realtime backup</source>
        <translation>Schedulebkp realtime backup</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Col file action</source>
        <translation>Col file action</translation>
    </message>
    <message>
        <source>Bkp summary thur</source>
        <translation>Bkp summary thur</translation>
    </message>
    <message>
        <source>Msg sub slogan</source>
        <translation>Msg sub slogan</translation>
    </message>
    <message>
        <source>Wizard setup repeat warning title</source>
        <translation>Wizard setup repeat warning title</translation>
    </message>
    <message>
        <source>Month jan</source>
        <translation>Month jan</translation>
    </message>
    <message>
        <source>Bkp title diskfull</source>
        <translation>Bkp title diskfull</translation>
    </message>
    <message>
        <source>Main desc last upload</source>
        <translation>Main desc last upload</translation>
    </message>
    <message>
        <source>Tray populated</source>
        <translation>Tray populated</translation>
    </message>
    <message>
        <source>Op date time</source>
        <translation>Op date time</translation>
    </message>
    <message>
        <source>Title ip detail</source>
        <translation>Title ip detail</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Time minute ago</source>
        <translation>Time minute ago</translation>
    </message>
    <message>
        <source>Tray delete</source>
        <translation>Tray delete</translation>
    </message>
    <message>
        <source>Tray share qsheet</source>
        <translation>Tray share qsheet</translation>
    </message>
    <message>
        <source>Wizard network err sync folder warning</source>
        <translation>Wizard network err sync folder warning</translation>
    </message>
    <message>
        <source>Wizard ssl change sync folder warning</source>
        <translation>Wizard ssl change sync folder warning</translation>
    </message>
    <message>
        <source>Accessible tutorial 1</source>
        <translation>Accessible tutorial 1</translation>
    </message>
    <message>
        <source>Adv log info</source>
        <translation>Adv log info</translation>
    </message>
    <message>
        <source>Status desc quotafull</source>
        <translation>Status desc quotafull</translation>
    </message>
    <message>
        <source>One way sync download from server ridod</source>
        <translation>One way sync download from server ridod</translation>
    </message>
    <message>
        <source>Err abnormal desc</source>
        <translation>Err abnormal desc</translation>
    </message>
    <message>
        <source>History placeholder dehydrate</source>
        <translation>History placeholder dehydrate</translation>
    </message>
    <message>
        <source>Share user group</source>
        <translation>Share user group</translation>
    </message>
    <message>
        <source>Msi button no</source>
        <translation>Msi button no</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>Sharing apply and copy button</source>
        <translation>Sharing apply and copy button</translation>
    </message>
    <message>
        <source>Schedulebkp backup schedule cust days</source>
        <translation>Schedulebkp backup schedule cust days</translation>
    </message>
    <message>
        <source>Msi maintenance dlg remove tooltip</source>
        <translation>Msi maintenance dlg remove tooltip</translation>
    </message>
    <message>
        <source>Wizard task select sync desc</source>
        <translation>Wizard task select sync desc</translation>
    </message>
    <message>
        <source>Wizard invalid sync folder warning</source>
        <translation>Wizard invalid sync folder warning</translation>
    </message>
    <message>
        <source>Month oct</source>
        <translation>Month oct</translation>
    </message>
    <message>
        <source>Err share perm short</source>
        <translation>Err share perm short</translation>
    </message>
    <message>
        <source>Manage share tab name</source>
        <translation>Manage share tab name</translation>
    </message>
    <message>
        <source>Tray relink</source>
        <translation>Tray relink</translation>
    </message>
    <message>
        <source>Err network</source>
        <translation>Err network</translation>
    </message>
    <message>
        <source>Action unlink</source>
        <translation>Action unlink</translation>
    </message>
    <message>
        <source>Msg connectsucc</source>
        <translation>Msg connectsucc</translation>
    </message>
    <message>
        <source>Type folder</source>
        <translation>Type folder</translation>
    </message>
    <message>
        <source>Backup chooser choose source</source>
        <translation>Backup chooser choose source</translation>
    </message>
    <message>
        <source>File selective sync</source>
        <translation>File selective sync</translation>
    </message>
    <message>
        <source>Connection unlinking</source>
        <translation>Connection unlinking</translation>
    </message>
    <message>
        <source>Backup err ip not allowed</source>
        <translation>Backup err ip not allowed</translation>
    </message>
    <message>
        <source>File ext label</source>
        <translation>File ext label</translation>
    </message>
    <message>
        <source>Main status syncing</source>
        <translation>Main status syncing</translation>
    </message>
    <message>
        <source>Err disconn</source>
        <translation>Err disconn</translation>
    </message>
    <message>
        <source>Perm limit desc</source>
        <translation>Perm limit desc</translation>
    </message>
    <message>
        <source>Backup rule desc</source>
        <translation>Backup rule desc</translation>
    </message>
    <message>
        <source>%1 is initializing...</source>
        <translation>%1 is initializing...</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>Read only tooltip ridod</source>
        <translation>Read only tooltip ridod</translation>
    </message>
    <message>
        <source>Tray current syncing</source>
        <translation>Tray current syncing</translation>
    </message>
    <message>
        <source>Err restore filter wrong</source>
        <translation>Err restore filter wrong</translation>
    </message>
    <message>
        <source>History reset</source>
        <translation>History reset</translation>
    </message>
    <message>
        <source>Wizard connection tonas title</source>
        <translation>Wizard connection tonas title</translation>
    </message>
    <message>
        <source>Msg mergefolder</source>
        <translation>Msg mergefolder</translation>
    </message>
    <message>
        <source>Msi filesinuse dlg closenone</source>
        <translation>Msi filesinuse dlg closenone</translation>
    </message>
    <message>
        <source>Reach personal quota limit</source>
        <translation>Reach personal quota limit</translation>
    </message>
    <message>
        <source>Btn start now</source>
        <translation>Btn start now</translation>
    </message>
    <message>
        <source>Authentication err desc</source>
        <translation>Authentication err desc</translation>
    </message>
    <message>
        <source>Wizard conflict backup task warning</source>
        <translation>Wizard conflict backup task warning</translation>
    </message>
    <message>
        <source>Selective sync loading</source>
        <translation>Selective sync loading</translation>
    </message>
    <message>
        <source>Filter label text</source>
        <translation>Filter label text</translation>
    </message>
    <message>
        <source>Msi progress dlg subtitle</source>
        <translation>Msi progress dlg subtitle</translation>
    </message>
    <message>
        <source>Manage share change folder</source>
        <translation>Manage share change folder</translation>
    </message>
    <message>
        <source>Msi progress dlg title</source>
        <translation>Msi progress dlg title</translation>
    </message>
    <message>
        <source>Err otp enforced</source>
        <translation>Err otp enforced</translation>
    </message>
    <message>
        <source>Remove link confirm desc</source>
        <translation>Remove link confirm desc</translation>
    </message>
    <message>
        <source>Schedulebkp manual backup desc</source>
        <translation>Schedulebkp manual backup desc</translation>
    </message>
    <message>
        <source>Wizard remote not mounted</source>
        <translation>Wizard remote not mounted</translation>
    </message>
    <message>
        <source>Btn ssl continue</source>
        <translation>Btn ssl continue</translation>
    </message>
    <message>
        <source>Export log title</source>
        <translation>Export log title</translation>
    </message>
    <message>
        <source>First page sync start</source>
        <translation>First page sync start</translation>
    </message>
    <message>
        <source>Err user info unavailable</source>
        <translation>Err user info unavailable</translation>
    </message>
    <message>
        <source>Bkp summary sat</source>
        <translation>Bkp summary sat</translation>
    </message>
    <message>
        <source>Msg share bubble suffix</source>
        <translation>Msg share bubble suffix</translation>
    </message>
    <message>
        <source>One way sync download</source>
        <translation>One way sync download</translation>
    </message>
    <message>
        <source>Enable on demand sync</source>
        <translation>Enable on demand sync</translation>
    </message>
    <message>
        <source>Sol name ridod</source>
        <translation>Sol name ridod</translation>
    </message>
    <message>
        <source>Manage option merge mode</source>
        <translation>Manage option merge mode</translation>
    </message>
    <message>
        <source>Black list btn</source>
        <translation>Black list btn</translation>
    </message>
    <message>
        <source>Open main app</source>
        <translation>Open main app</translation>
    </message>
    <message>
        <source>Ridod backup server version not support</source>
        <translation>Ridod backup server version not support</translation>
    </message>
    <message>
        <source>Error zero version</source>
        <translation>Error zero version</translation>
    </message>
    <message>
        <source>Enable protection sharing</source>
        <translation>Enable protection sharing</translation>
    </message>
    <message>
        <source>Err remote not mounted</source>
        <translation>Err remote not mounted</translation>
    </message>
    <message>
        <source>Month apr</source>
        <translation>Month apr</translation>
    </message>
    <message>
        <source>Manage option enable startup ridod</source>
        <translation>Manage option enable startup ridod</translation>
    </message>
    <message>
        <source>Label locked file</source>
        <translation>Label locked file</translation>
    </message>
    <message>
        <source>Almost done local</source>
        <translation>Almost done local</translation>
    </message>
    <message>
        <source>Wizard setup repeat warning2</source>
        <translation>Wizard setup repeat warning2</translation>
    </message>
    <message>
        <source>Schedulebkp scheduled backup desc</source>
        <translation>Schedulebkp scheduled backup desc</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Err version client ridod</source>
        <translation>Err version client ridod</translation>
    </message>
    <message>
        <source>Sync temp file</source>
        <translation>Sync temp file</translation>
    </message>
    <message>
        <source>History all event</source>
        <translation>History all event</translation>
    </message>
    <message>
        <source>Invalid software ver desc</source>
        <translation>Invalid software ver desc</translation>
    </message>
    <message>
        <source>Month mar</source>
        <translation>Month mar</translation>
    </message>
    <message>
        <source>Err invalid port number</source>
        <translation>Err invalid port number</translation>
    </message>
    <message>
        <source>Wizard task select sync title</source>
        <translation>Wizard task select sync title</translation>
    </message>
    <message>
        <source>Tray resume</source>
        <translation>Tray resume</translation>
    </message>
    <message>
        <source>Tray status linking</source>
        <translation>Tray status linking</translation>
    </message>
    <message>
        <source>Status desc diskfull</source>
        <translation>Status desc diskfull</translation>
    </message>
    <message>
        <source>Accessible pairing remote nas</source>
        <translation>Accessible pairing remote nas</translation>
    </message>
    <message>
        <source>Wizard find local kx tooltip</source>
        <translation>Wizard find local kx tooltip</translation>
    </message>
    <message>
        <source>Col file type</source>
        <translation>Col file type</translation>
    </message>
    <message>
        <source>Btn apply</source>
        <translation>Btn apply</translation>
    </message>
    <message>
        <source>Context menu pin to local</source>
        <translation>Context menu pin to local</translation>
    </message>
    <message>
        <source>Setup enable on demand sync checkbox desc</source>
        <translation>Setup enable on demand sync checkbox desc</translation>
    </message>
    <message>
        <source>Wizard diskfull sync folder warning ridod</source>
        <translation>Wizard diskfull sync folder warning ridod</translation>
    </message>
    <message>
        <source>Msg adv sharing bubble suffix</source>
        <translation>Msg adv sharing bubble suffix</translation>
    </message>
    <message>
        <source>Msi progress dlg description</source>
        <translation>Msi progress dlg description</translation>
    </message>
    <message>
        <source>Status desc localdisk full</source>
        <translation>Status desc localdisk full</translation>
    </message>
    <message>
        <source>Err ip not allowed</source>
        <translation>Err ip not allowed</translation>
    </message>
    <message>
        <source>Desc inactive</source>
        <translation>Desc inactive</translation>
    </message>
    <message>
        <source>Confirm all files being download</source>
        <translation>Confirm all files being download</translation>
    </message>
    <message>
        <source>Err kx not match</source>
        <translation>Err kx not match</translation>
    </message>
    <message>
        <source>Accessible open web portal</source>
        <translation>Accessible open web portal</translation>
    </message>
    <message>
        <source>Manage option enable desktop notify</source>
        <translation>Manage option enable desktop notify</translation>
    </message>
    <message>
        <source>Wizard create vendane ridod folder</source>
        <translation>Wizard create vendane ridod folder</translation>
    </message>
    <message>
        <source>Wizard register session failed</source>
        <translation>Wizard register session failed</translation>
    </message>
    <message>
        <source>Err kx not match ridod</source>
        <translation>Err kx not match ridod</translation>
    </message>
    <message>
        <source>Accessible calendar next month</source>
        <translation>Accessible calendar next month</translation>
    </message>
    <message>
        <source>Setup remote folder desc</source>
        <translation>Setup remote folder desc</translation>
    </message>
    <message>
        <source>Quick mode finish page title</source>
        <translation>Quick mode finish page title</translation>
    </message>
    <message>
        <source>Main settings</source>
        <translation>Main settings</translation>
    </message>
    <message>
        <source>Wizard setsyncfolder desc</source>
        <translation>Wizard setsyncfolder desc</translation>
    </message>
    <message>
        <source>Bkp title err user home disabled</source>
        <translation>Bkp title err user home disabled</translation>
    </message>
    <message>
        <source>Bkp desc err sync direction mismatch</source>
        <translation>Bkp desc err sync direction mismatch</translation>
    </message>
    <message>
        <source>Selective sync direction title</source>
        <translation>Selective sync direction title</translation>
    </message>
    <message>
        <source>Session pause btn</source>
        <translation>Session pause btn</translation>
    </message>
    <message>
        <source>Setting filter point prefix</source>
        <translation>Setting filter point prefix</translation>
    </message>
    <message>
        <source>App name</source>
        <translation>App name</translation>
    </message>
    <message>
        <source>Wizard file streaming promotion checkbox</source>
        <translation>Wizard file streaming promotion checkbox</translation>
    </message>
    <message>
        <source>Expired certificate err desc</source>
        <translation>Expired certificate err desc</translation>
    </message>
    <message>
        <source>Msi progress dlg text</source>
        <translation>Msi progress dlg text</translation>
    </message>
    <message>
        <source>Err zqm share link</source>
        <translation>Err zqm share link</translation>
    </message>
    <message>
        <source>Selective sync folder title</source>
        <translation>Selective sync folder title</translation>
    </message>
    <message>
        <source>File black list label</source>
        <translation>File black list label</translation>
    </message>
    <message>
        <source>Err share folder conflict</source>
        <translation>Err share folder conflict</translation>
    </message>
    <message>
        <source>Kx overview</source>
        <translation>Kx overview</translation>
    </message>
    <message>
        <source>Status desc perm short</source>
        <translation>Status desc perm short</translation>
    </message>
    <message>
        <source>Selective enable entire attribute check</source>
        <translation>Selective enable entire attribute check</translation>
    </message>
    <message>
        <source>Tray click to update</source>
        <translation>Tray click to update</translation>
    </message>
    <message>
        <source>Bkp desc err init failed</source>
        <translation>Bkp desc err init failed</translation>
    </message>
    <message>
        <source>Advan mode set share folder info ridod</source>
        <translation>Advan mode set share folder info ridod</translation>
    </message>
    <message>
        <source>Wizard conflict backup destination</source>
        <translation>Wizard conflict backup destination</translation>
    </message>
    <message>
        <source>Get file link</source>
        <translation>Get file link</translation>
    </message>
    <message>
        <source>Advan mode set share folder info</source>
        <translation>Advan mode set share folder info</translation>
    </message>
    <message>
        <source>Notify abnormal short</source>
        <translation>Notify abnormal short</translation>
    </message>
    <message>
        <source>Backup err kx change</source>
        <translation>Backup err kx change</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Role</translation>
    </message>
    <message>
        <source>Manage share enable</source>
        <translation>Manage share enable</translation>
    </message>
    <message>
        <source>Remove link confirm title</source>
        <translation>Remove link confirm title</translation>
    </message>
    <message>
        <source>Connection enter otp</source>
        <translation>Connection enter otp</translation>
    </message>
    <message>
        <source>Accessible dialogue</source>
        <translation>Accessible dialogue</translation>
    </message>
    <message>
        <source>Context menu filter folder</source>
        <translation>Context menu filter folder</translation>
    </message>
    <message>
        <source>Manage option enable ssl</source>
        <translation>Manage option enable ssl</translation>
    </message>
    <message>
        <source>Wizard share nonexist sync folder warning</source>
        <translation>Wizard share nonexist sync folder warning</translation>
    </message>
    <message>
        <source>Msi button next</source>
        <translation>Msi button next</translation>
    </message>
    <message>
        <source>Conflict dropbox</source>
        <translation>Conflict dropbox</translation>
    </message>
    <message>
        <source>Tutorial fourth title</source>
        <translation>Tutorial fourth title</translation>
    </message>
    <message>
        <source>Err abnormal</source>
        <translation>Err abnormal</translation>
    </message>
    <message>
        <source>Btn next</source>
        <translation>Btn next</translation>
    </message>
    <message>
        <source>Tutorial ver2 p2 title</source>
        <translation>Tutorial ver2 p2 title</translation>
    </message>
    <message>
        <source>Backup task mode schedule info</source>
        <translation>Backup task mode schedule info</translation>
    </message>
    <message>
        <source>Sharing customize duration</source>
        <translation>Sharing customize duration</translation>
    </message>
    <message>
        <source>Wizard shared with me subtitle</source>
        <translation>Wizard shared with me subtitle</translation>
    </message>
    <message>
        <source>My ridod</source>
        <translation>My ridod</translation>
    </message>
    <message>
        <source>Wizard user disable sync folder warning</source>
        <translation>Wizard user disable sync folder warning</translation>
    </message>
    <message>
        <source>Msi exit dlg subtitle</source>
        <translation>Msi exit dlg subtitle</translation>
    </message>
    <message>
        <source>Tutorial congrats sub</source>
        <translation>Tutorial congrats sub</translation>
    </message>
    <message>
        <source>Msi readyremove dlg subtitle</source>
        <translation>Msi readyremove dlg subtitle</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Manager</translation>
    </message>
    <message>
        <source>Msi eula dlg title</source>
        <translation>Msi eula dlg title</translation>
    </message>
    <message>
        <source>History action</source>
        <translation>History action</translation>
    </message>
    <message>
        <source>Msi progress dlg status label</source>
        <translation>Msi progress dlg status label</translation>
    </message>
    <message>
        <source>Tray synced on all devices</source>
        <translation>Tray synced on all devices</translation>
    </message>
    <message>
        <source>Accessible title remote destination</source>
        <translation>Accessible title remote destination</translation>
    </message>
    <message>
        <source>Tutorial third desc 2</source>
        <translation>Tutorial third desc 2</translation>
    </message>
    <message>
        <source>Team folder</source>
        <translation>Team folder</translation>
    </message>
    <message>
        <source>Tray share qslides</source>
        <translation>Tray share qslides</translation>
    </message>
    <message>
        <source>Tray request qdoc</source>
        <translation>Tray request qdoc</translation>
    </message>
    <message>
        <source>Conn mode wan</source>
        <translation>Conn mode wan</translation>
    </message>
    <message>
        <source>Manage option language</source>
        <translation>Manage option language</translation>
    </message>
    <message>
        <source>Btn close</source>
        <translation>Btn close</translation>
    </message>
    <message>
        <source>Wizard create local folder failed</source>
        <translation>Wizard create local folder failed</translation>
    </message>
    <message>
        <source>Btn settings</source>
        <translation>Btn settings</translation>
    </message>
    <message>
        <source>Manage proxy chk no proxy</source>
        <translation>Manage proxy chk no proxy</translation>
    </message>
    <message>
        <source>Upgrade failed</source>
        <translation>Upgrade failed</translation>
    </message>
    <message>
        <source>Bkp freq unit every</source>
        <translation>Bkp freq unit every</translation>
    </message>
    <message>
        <source>Wizard connection setting desc</source>
        <translation>Wizard connection setting desc</translation>
    </message>
    <message>
        <source>Notification page sync</source>
        <translation>Notification page sync</translation>
    </message>
    <message>
        <source>Err user home disabled</source>
        <translation>Err user home disabled</translation>
    </message>
    <message>
        <source>Accessible tutorial 2</source>
        <translation>Accessible tutorial 2</translation>
    </message>
    <message>
        <source>Setting tab filter</source>
        <translation>Setting tab filter</translation>
    </message>
    <message>
        <source>Main desc processing file</source>
        <translation>Main desc processing file</translation>
    </message>
    <message>
        <source>Notification page action request access office template</source>
        <translation>Notification page action request access office template</translation>
    </message>
    <message>
        <source>Tutorial ver2 p1 desc</source>
        <translation>Tutorial ver2 p1 desc</translation>
    </message>
    <message>
        <source>Msi button ignore</source>
        <translation>Msi button ignore</translation>
    </message>
    <message>
        <source>History unsynced</source>
        <translation>History unsynced</translation>
    </message>
    <message>
        <source>Manage setting no change</source>
        <translation>Manage setting no change</translation>
    </message>
    <message>
        <source>Perm commenter</source>
        <translation>Perm commenter</translation>
    </message>
    <message>
        <source>On demand sync</source>
        <translation>On demand sync</translation>
    </message>
    <message>
        <source>Previewer</source>
        <translation>Previewer</translation>
    </message>
    <message>
        <source>Sharing restrict</source>
        <translation>Sharing restrict</translation>
    </message>
    <message>
        <source>Msg download downloading</source>
        <translation>Msg download downloading</translation>
    </message>
    <message>
        <source>Conn mode ez</source>
        <translation>Conn mode ez</translation>
    </message>
    <message>
        <source>History unsynced common filter</source>
        <translation>History unsynced common filter</translation>
    </message>
    <message>
        <source>Setup set sync folder title</source>
        <translation>Setup set sync folder title</translation>
    </message>
    <message>
        <source>Schedulebkp backup schedule start time</source>
        <translation>Schedulebkp backup schedule start time</translation>
    </message>
    <message>
        <source>Setting filter table editor tooltip</source>
        <translation>Setting filter table editor tooltip</translation>
    </message>
    <message>
        <source>Msg diskfull ridod</source>
        <translation>Msg diskfull ridod</translation>
    </message>
    <message>
        <source>Display tab</source>
        <translation>Display tab</translation>
    </message>
    <message>
        <source>Btn cancel</source>
        <translation>Btn cancel</translation>
    </message>
    <message>
        <source>Perm public ro desc</source>
        <translation>Perm public ro desc</translation>
    </message>
    <message>
        <source>Msg running ridod</source>
        <translation>Msg running ridod</translation>
    </message>
    <message>
        <source>Notification page comment</source>
        <translation>Notification page comment</translation>
    </message>
    <message>
        <source>Label preparing</source>
        <translation>Label preparing</translation>
    </message>
    <message>
        <source>Main download history</source>
        <translation>Main download history</translation>
    </message>
    <message>
        <source>Wizard conflict sync folder warning</source>
        <translation>Wizard conflict sync folder warning</translation>
    </message>
    <message>
        <source>Schedulebkp backup plan</source>
        <translation>Schedulebkp backup plan</translation>
    </message>
    <message>
        <source>Msg test connect</source>
        <translation>Msg test connect</translation>
    </message>
    <message>
        <source>Manage share status</source>
        <translation>Manage share status</translation>
    </message>
    <message>
        <source>Almost done ridod server</source>
        <translation>Almost done ridod server</translation>
    </message>
    <message>
        <source>Title folderpath</source>
        <translation>Title folderpath</translation>
    </message>
    <message>
        <source>Err version short ridod</source>
        <translation>Err version short ridod</translation>
    </message>
    <message>
        <source>Backup err user privilege</source>
        <translation>Backup err user privilege</translation>
    </message>
    <message>
        <source>Notification page action mentioned</source>
        <translation>Notification page action mentioned</translation>
    </message>
    <message>
        <source>Main status error</source>
        <translation>Main status error</translation>
    </message>
    <message>
        <source>Btn no need</source>
        <translation>Btn no need</translation>
    </message>
    <message>
        <source>Status desc abnormal short</source>
        <translation>Status desc abnormal short</translation>
    </message>
    <message>
        <source>History last week</source>
        <translation>History last week</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>Perm na</source>
        <translation>Perm na</translation>
    </message>
    <message>
        <source>Schedulebkp scheduled backup</source>
        <translation>Schedulebkp scheduled backup</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>First page</translation>
    </message>
    <message>
        <source>Filter to</source>
        <translation>Filter to</translation>
    </message>
    <message>
        <source>Msi maintenance dlg change text disabled</source>
        <translation>Msi maintenance dlg change text disabled</translation>
    </message>
    <message>
        <source>Open contain folder</source>
        <translation>Open contain folder</translation>
    </message>
    <message>
        <source>Notification page action shared</source>
        <translation>Notification page action shared</translation>
    </message>
    <message>
        <source>Schedulebkp backup now</source>
        <translation>Schedulebkp backup now</translation>
    </message>
    <message>
        <source>Manage option show filtered icons</source>
        <translation>Manage option show filtered icons</translation>
    </message>
    <message>
        <source>Files update</source>
        <translation>Files update</translation>
    </message>
    <message>
        <source>Tray data checking</source>
        <translation>Tray data checking</translation>
    </message>
    <message>
        <source>Share link</source>
        <translation>Share link</translation>
    </message>
    <message>
        <source>Open sync status</source>
        <translation>Open sync status</translation>
    </message>
    <message>
        <source>Title standby</source>
        <translation>Title standby</translation>
    </message>
    <message>
        <source>History yesterday</source>
        <translation>History yesterday</translation>
    </message>
    <message>
        <source>Setting tab folder</source>
        <translation>Setting tab folder</translation>
    </message>
    <message>
        <source>Treedialog pc title</source>
        <translation>Treedialog pc title</translation>
    </message>
    <message>
        <source>Bkp title err init failed</source>
        <translation>Bkp title err init failed</translation>
    </message>
    <message>
        <source>Wizard welcome desc</source>
        <translation>Wizard welcome desc</translation>
    </message>
    <message>
        <source>Session selective sync btn</source>
        <translation>Session selective sync btn</translation>
    </message>
    <message>
        <source>Msi filesinuse dlg text2</source>
        <translation>Msi filesinuse dlg text2</translation>
    </message>
    <message>
        <source>Management proxy cancel btn</source>
        <translation>Management proxy cancel btn</translation>
    </message>
    <message>
        <source>Web portal label</source>
        <translation>Web portal label</translation>
    </message>
    <message>
        <source>Display setting local folder desc</source>
        <translation>Display setting local folder desc</translation>
    </message>
    <message>
        <source>Err auth</source>
        <translation>Err auth</translation>
    </message>
    <message>
        <source>Perm public</source>
        <translation>Perm public</translation>
    </message>
    <message>
        <source>Adv share error</source>
        <translation>Adv share error</translation>
    </message>
    <message>
        <source>Title changefolder</source>
        <translation>Title changefolder</translation>
    </message>
    <message>
        <source>Err inval</source>
        <translation>Err inval</translation>
    </message>
    <message>
        <source>Share permission</source>
        <translation>Share permission</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Used</translation>
    </message>
    <message>
        <source>Msi ready dlg text</source>
        <translation>Msi ready dlg text</translation>
    </message>
    <message>
        <source>Accessible change sync folder button</source>
        <translation>Accessible change sync folder button</translation>
    </message>
    <message>
        <source>Manage option synchronization mode</source>
        <translation>Manage option synchronization mode</translation>
    </message>
    <message>
        <source>Msi fatalerror dlg description1</source>
        <translation>Msi fatalerror dlg description1</translation>
    </message>
    <message>
        <source>Btn unlink</source>
        <translation>Btn unlink</translation>
    </message>
    <message>
        <source>History placeholder available</source>
        <translation>History placeholder available</translation>
    </message>
    <message>
        <source>Msg catchevent</source>
        <translation>Msg catchevent</translation>
    </message>
    <message>
        <source>Filter customize</source>
        <translation>Filter customize</translation>
    </message>
    <message>
        <source>Shared folder</source>
        <translation>Shared folder</translation>
    </message>
    <message>
        <source>Accessible share permission</source>
        <translation>Accessible share permission</translation>
    </message>
    <message>
        <source>Sharing enable start at</source>
        <translation>Sharing enable start at</translation>
    </message>
    <message>
        <source>First page backup start</source>
        <translation>First page backup start</translation>
    </message>
    <message>
        <source>Notification page action request access</source>
        <translation>Notification page action request access</translation>
    </message>
    <message>
        <source>Err share perm</source>
        <translation>Err share perm</translation>
    </message>
    <message>
        <source>Perm app commenter desc</source>
        <translation>Perm app commenter desc</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>History file name</source>
        <translation>History file name</translation>
    </message>
    <message>
        <source>Quota storage description</source>
        <translation>Quota storage description</translation>
    </message>
    <message>
        <source>Month jul</source>
        <translation>Month jul</translation>
    </message>
    <message>
        <source>Accessible add folder button</source>
        <translation>Accessible add folder button</translation>
    </message>
    <message>
        <source>Tray pause</source>
        <translation>Tray pause</translation>
    </message>
    <message>
        <source>Err proto ridod diffname</source>
        <translation>Err proto ridod diffname</translation>
    </message>
    <message>
        <source>Status desc pause</source>
        <translation>Status desc pause</translation>
    </message>
    <message>
        <source>Msg download fail</source>
        <translation>Msg download fail</translation>
    </message>
    <message>
        <source>History date</source>
        <translation>History date</translation>
    </message>
    <message>
        <source>Adv log desc</source>
        <translation>Adv log desc</translation>
    </message>
    <message>
        <source>Accessible tutorial 4</source>
        <translation>Accessible tutorial 4</translation>
    </message>
    <message>
        <source>Sharing link</source>
        <translation>Sharing link</translation>
    </message>
    <message>
        <source>Desc mhvn env preparation done</source>
        <translation>Desc mhvn env preparation done</translation>
    </message>
    <message>
        <source>Bkp desc diskfull</source>
        <translation>Bkp desc diskfull</translation>
    </message>
    <message>
        <source>Enable adv sharing</source>
        <translation>Enable adv sharing</translation>
    </message>
    <message>
        <source>Err pwd expired</source>
        <translation>Err pwd expired</translation>
    </message>
    <message>
        <source>Wizard share name duplicate warning</source>
        <translation>Wizard share name duplicate warning</translation>
    </message>
    <message>
        <source>Connection username</source>
        <translation>Connection username</translation>
    </message>
    <message>
        <source>No need</source>
        <translation>No need</translation>
    </message>
    <message>
        <source>Label downloading</source>
        <translation>Label downloading</translation>
    </message>
    <message>
        <source>Backup task mode continuous info</source>
        <translation>Backup task mode continuous info</translation>
    </message>
    <message>
        <source>Create sync task general</source>
        <translation>Create sync task general</translation>
    </message>
    <message>
        <source>Wizard warning invalid on demand sync path</source>
        <translation>Wizard warning invalid on demand sync path</translation>
    </message>
    <message>
        <source>Notification request access</source>
        <translation>Notification request access</translation>
    </message>
    <message>
        <source>Msi button install</source>
        <translation>Msi button install</translation>
    </message>
    <message>
        <source>Bkp summary wed</source>
        <translation>Bkp summary wed</translation>
    </message>
    <message>
        <source>Err no connection for file</source>
        <translation>Err no connection for file</translation>
    </message>
    <message>
        <source>Msi exit dlg text</source>
        <translation>Msi exit dlg text</translation>
    </message>
    <message>
        <source>Backup welcome desc</source>
        <translation>Backup welcome desc</translation>
    </message>
    <message>
        <source>Bkp title local folder miss</source>
        <translation>Bkp title local folder miss</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>Main status not backup yet</source>
        <translation>Main status not backup yet</translation>
    </message>
    <message>
        <source>Op download</source>
        <translation>Op download</translation>
    </message>
    <message>
        <source>Schedulebkp weekend</source>
        <translation>Schedulebkp weekend</translation>
    </message>
    <message>
        <source>Col file name</source>
        <translation>Col file name</translation>
    </message>
    <message>
        <source>Terms of service</source>
        <translation>Terms of service</translation>
    </message>
    <message>
        <source>Folder selective sync</source>
        <translation>Folder selective sync</translation>
    </message>
    <message>
        <source>Nsis not admin confirm</source>
        <translation>Nsis not admin confirm</translation>
    </message>
    <message>
        <source>Manage option enable icon overlay</source>
        <translation>Manage option enable icon overlay</translation>
    </message>
    <message>
        <source>Timescale week</source>
        <translation>Timescale week</translation>
    </message>
    <message>
        <source>One way sync upload to server ridod</source>
        <translation>One way sync upload to server ridod</translation>
    </message>
    <message>
        <source>Err zqmdisable short.</source>
        <translation>Err zqmdisable short.</translation>
    </message>
</context>
</TS>
