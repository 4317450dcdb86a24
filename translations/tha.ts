<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>global</name>
    <message>
        <source>Msi button retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview commenter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter placeholder text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File max size label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup choose task type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err get file url</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common no data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err dir file not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedulebkp backup cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedulebkp taking snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip folder indexing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selective sync remove msg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File max size limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title inactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup err user not allowed desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharing enable expire times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size equal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove link desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Context menu dehydrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync file filter rule desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard create vendane ridod folder ridod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msi readyremove dlg description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type any</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desc mhvn env preparing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard setup quick mode desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage proxy label username</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msi maintenance welcome dlg description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msi welcome dlg description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msi button back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msi fatalerror dlg subtitle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedulebkp do missing backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard summary desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status desc syncing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accessible version download description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accessible version download delete button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto setup key configurated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick mode end msg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msi cancel dlg title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msi maintenance dlg repair label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msi userexit dlg subtitle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharelink manage tooltip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msg confirm unlink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid client ver desc ridod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is ready.</source>
        <translation>%1 พร้อมใช้งานแล้ว</translation>
    </message>
    <message>
        <source>Err zqmdisable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup select task backup desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting filter max size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err quotafull</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Btn select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label uploading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selective sync mode title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard finish pairing desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder location label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err create session fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title ip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage share loading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two way sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tray opendir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade failed ridod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bkp title err sync direction mismatch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Btn ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time format error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General setting show tutorial ridod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msi eula dlg accept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharing enable expire at</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common maxlengthtext</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size less</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msi filesinuse dlg subtitle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msi maintenance dlg change text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msg diskfull</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Context menu resume folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month feb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selective sync file title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bkp desc err share perm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedulebkp set backup plan title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status desc errversion client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err proxy ipport empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Btn later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard setup repeat warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tray notification download finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History remote rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tutorial first desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title welcome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perm ro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Btn choseother</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History last month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pkg name ridod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accessible sync log refresh button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History unsynced system no perm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msg linking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard ssl verify fail sync folder warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month sep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Col file destination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msg running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tutorial third title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Almost done ridod server ridod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err version client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid package ver desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage option sync mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msi ready dlg subtitle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accessible sync log filter lineedit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting filter zero desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Btn help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status desc linking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msi maintenance dlg remove label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perm app</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desc cannot open portal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage proxy chk sys proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msi fatalerror dlg title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync to pc label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup chooser destination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title pwd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting filter table title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notify new share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bkp summary mon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conflict dropbox ridod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bkp desc quotafull</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tutorial access web portal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard system err sync folder warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single file update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accessible open web portal ridod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Role permission title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common fieldblank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perm public commenter desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msi maintenance dlg change label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage share title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove link title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tutorial start tour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msi welcome dlg title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage option tab name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedulebkp realtime backup desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard conflict backup warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tray unstable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedulebkp auto shutdown need privilege</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedulebkp err empty weekday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup local folder desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err common</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conflict policy rename conflict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create sync task title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection use zelnix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedulebkp when done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link new nas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tray management page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update pkg for selective sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err proto ridod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup err version server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shared with me confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info mergefolder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selective sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accessible version download abort button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desc no per or deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expire field title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share link perm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msi button ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msi cancel dlg text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard conflict backup warning ridod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accessible pairing local machine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err share not mounted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msi readyrepair dlg description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msi button repair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msi readyrepair dlg text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accessible calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip show removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup err proto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bkp title msg share quotafull</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Context menu version browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err share nonexist short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup task mode manual info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size greater</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable expiration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto setup finishing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create sync task desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accessible pairing sync folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msg fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msg slogan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msi maintenance welcome dlg subtitle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err link same kx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notification page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perm limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tray setinfo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bkp desc err share not mounted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accessible tutorial 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History file type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month nov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tutorial second desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msg seldir description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err conflict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tray share file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto setup failed msg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedulebkp manual backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard welcome desc ridod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msi maintenance dlg subtitle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tray status paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No valid folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msi eula dlg reject</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedulebkp next day desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accessible shared with me session desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tray share qdoc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err user name empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard summary table path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard shared with me enable now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard task select backup desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notification page mentioned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nsis misthaven installed current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accessible tutorial close button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage option enable context menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conflict policy overwrite client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tutorial ver2 p2 pic pin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One way upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable on demand sync elaborate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perm app ro desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read only tooltip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err get sharing info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Context menu share link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tray request dir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common forminvalid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tray request access office template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msg ssl error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perm delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msi readyrepair dlg subtitle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msg fail load session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History customize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block file name tool tip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedulebkp update backupplaninfo fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reach share quota limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display setting bw desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tutorial first title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History unsynced system filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status desc uptodate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session unlink confirm msg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One way sync download ridod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shared with me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Btn resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date format error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title chart tray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome go</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prev x pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedulebkp confirm backup now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History page title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protection share title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perm limit only you desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tutorial ver2 p2 pic online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main desc processing count p</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage proxy label password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timescale min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard setup advan mode title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err user privilege</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conn mode direct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Denied access ipaddr desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tutorial second desc 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard quotafull sync folder warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedulebkp choose backup mode title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password field title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msg folder not empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err autoconn sys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedulebkp backup schedule title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage proxy server port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msg info description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dont show msg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msi exit dlg launch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup chooser desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedulebkp set plan description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msg shareitem delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conflict policy desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid software ver desc ridod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick mode finish page more detail ridod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Btn done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage proxy server ip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main status uptodate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err share fail enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title bubble sharing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err sync direction mismatch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Public rw desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msi userexit dlg description2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard new sync folder title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export log info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Context menu no option available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create task type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick mode end msg ridod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err version server misthaven ridod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharing exp after</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard enable on demand sync failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter last week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msi filesinuse dlg closeall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Context menu sendto prefix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage option use black white icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard welcome mask desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msg unlinking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tutorial ver2 p3 desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msi button exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage proxy title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err init failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msi button remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync direction mismatch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accessible delete permission button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timescale hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err version short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tutorial ver2 p1 title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tray share dir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msi maintenance dlg repair text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Btn manage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perm public rw desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err local sync folder miss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err ssl verify fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter last month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accessible sync log category combobox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedulebkp run freq unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msg quotafull</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bkp title remote folder nonexist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter keyword</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard set sync folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err version server ridod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create sync task general desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accessible title local destination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err version server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove link warn desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tutorial ver2 p3 title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notify abnormal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard summary title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bkp desc remote folder nonexist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msi fatalerror dlg description2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msg disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedulebkp everyday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage share name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard summary table server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err public sharing disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard setsyncfolder title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard setup mode page desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accessible language button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tutorial ver2 p4 title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard set sync folder desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msi button cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedulebkp backup times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shared with me tab enable checkbox label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msi exit dlg description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err autoconn ctrl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msi exit dlg title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedulebkp once a day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Public ro desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title ssl warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tray download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black list desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Public commenter desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tray dehydrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network management page btn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err ssl change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title usr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bkp desc err syncfolder not mounted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err otp required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protect link title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msi readyremove dlg title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notification page shared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup err ssl verify fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adv log title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err permission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accessible tray recently change tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accessible add filename button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Op version browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedulebkp backup done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export log desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err max tries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Btn export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tutorial ver2 p4 desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accessible group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perm rw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title open station</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bkp title err share perm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msg folder readonly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msg enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msi button finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msg folder not empty ridod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup err ssl change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block point prefix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accessible sync task session description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next x pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tutorial ver2 p2 desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable adv log desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msi filesinuse dlg text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tray updatedfile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err no valid folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard setup mode page title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Col file size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Btn shareitem delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting filter size limit tooltip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Btn edit connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Troubleshooting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timescale day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msg startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tray upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bkp title quotafull</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tray request qsheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard set sync folder title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage setting applying</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msi ready dlg text ridod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Treedialog pcname desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msi filesinuse dlg title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tutorial congrats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accessible info button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection ssl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err user not allowed short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err user sharing disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msg checkpass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tray notification title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main queue column progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tray exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main status connecting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err tunnel disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session add btn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tutorial ver2 p1 pic pc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msg folder mount point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More tutorial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard setup quick mode title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msi maintenance dlg title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desc cannot download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage proxy tab name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session resume btn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msi welcome dlg subtitle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time day ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tray uptodate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notify new share short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard shared with me enable later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting filter ignore local delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Op operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloud filter sync root missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time just now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Context menu unpin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err proto align ridod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msg language restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage option title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Btn back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msg finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard welcome title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local kx search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err share limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard client upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accessible tutorial description ridod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedulebkp backup times unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msi button print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder in use local sync</source>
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
        <source>Background task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month dec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msg download done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msi maintenance dlg remove text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedulebkp next backup time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bkp summary tues</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedulebkp choose mode description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msi maintenance welcome dlg title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err backup fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection unlink confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Btn open explorer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup on demand sync checkbox disabled desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard summary table account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used of quota</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard welcome mask desc ridod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedulebkp last backup time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup connect to nas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vendane Ridod Client</source>
        <translation>Vendane Ridod Client</translation>
    </message>
    <message>
        <source>Wizard file streaming promotion desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err connection failed information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup temp file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick mode finish page desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main status pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desc cannot share link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err otp invalid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msg finish way</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dont remove server when local remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage proxy chk account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedulebkp weekdays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard conflict backup warning ridod backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title icon double clicked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tray request qslides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard readonly sync folder warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msg download fail long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conn mode reading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tutorial congrats sub ridod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History keyword</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perm app rw desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tutorial ver2 p2 pic local</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accessible connected server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup err user not allowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid certificate err desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto shutdown confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup err user privilege desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tray kx change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msg error ridod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick mode open folder btn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err user not allowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status desc kx changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard setup repeat warning desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advan setup wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err autoconn invalidid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accessible user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msg share quotafull</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title ssl enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup err version client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main backup information desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard create misthaven folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter yesterday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msi readyrepair dlg title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard shared with me desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File size limit tooltip krv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msg ssl change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create sync task shared with me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tray rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block file table title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err autoconn invalidid ridod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Treedialog server desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard client upgrade failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recently changed title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status desc ssl verify fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msi error dlg title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bkp title err share not mounted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accessible calendar prev month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msg progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nsis vendane ridod installed current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msi eula dlg description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm lostchange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conn mode lan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History date range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Del</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notification page action comment reply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err proto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msi maintenance dlg description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msi readyremove dlg text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard finish pairing desc ridod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notification page comment reply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err share mountpt short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard shared with me title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard diskfull sync folder warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notification page action comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bkp wizard connection setting desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quota not support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard summary table remote title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Col create time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting tab connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main desc processing count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick mode finish page more detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err diskfull</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tray request file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timescale month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage share local syncfolder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status desc version short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msi filesinuse dlg description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msg network ridod watch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard file streaming promotion title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Got it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Btn continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bkp summary sun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err full short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup select task sync desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard setup advan mode desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title folder readonly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard sync folder new session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tray syncing file cnt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard welcome footer info ridod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tutorial fourth desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Privacy setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try syncing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shared with me tab enable checkbox desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard sync folder new nas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share invite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err syncfolder not mounted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status desc errversion server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup chooser have fakenode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main desc processing count s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accessible title filter setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accessible title settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One way download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notification page open in portal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Context menu resume folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accessible tutorial 1 ridod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress preparing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Op clean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conflict policy compare mtime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open ridod web portal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err auth short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storage tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Col file status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some reach limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msi ready dlg sync and backup text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msg seldir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard task select backup title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Btn pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msi userexit dlg description1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tray updating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard user different warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedulebkp auto shutdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedulebkp backup schedule last run time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msi button yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desc cannot list version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advance share title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nsis misthaven installed newer ridod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On demand sync promotion tray desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msi maintenance dlg repair tooltip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msi userexit dlg title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export log content os info desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msg no such directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accessible create sync task desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title status info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share enable remove msg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bkp summary fri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage option enable startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msg summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tray upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedulebkp do missing backup tooltip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msi eula dlg subtitle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notification request access office template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder chooser not select desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main queue preparing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use quick connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month jun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Col id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General setting show tutorial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msg about</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err sharing disabled contact admin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title chart local</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tutorial third desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tray about</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perm organizer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create sync task shared with me desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msg welcome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nsis misthaven installed newer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bkp desc local folder miss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title folder nonempty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Col time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nsis vendane ridod installed newer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main task setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage sync tab name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup err auth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msg loading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title conn mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msg download aborted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter date range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accessible tutorial description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msi maintenance dlg change tooltip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History local rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month may</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedulebkp backup mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Privacy statements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bkp desc msg share quotafull</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting filter table desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block file name label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard auth error warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard new sync folder desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notification tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msg err offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup err version client ridod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main backup task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tutorial second title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Btn setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main sync task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup chooser no folder selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time hour ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection error desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid client ver desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msg upgrading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard welcome footer info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export log content client log desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kx widget connection error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session unlink btn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bkp desc err user home disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync welcome desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedulebkp backup schedule freq</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Col computer name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msg localdiskfull</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History no data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Management proxy apply btn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msi ready dlg title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App name ridod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accessible tray notification tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Btn merge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err zelnx file sharing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msg test username fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msi ready dlg description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msg info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedulebkp backup schedule last end time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlink connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accessible copy share link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup task create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove btn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accessible conn list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Btn change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard access deny sync folder warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage setting not save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting option language default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage proxy chk manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bkp title err syncfolder not mounted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directory link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err shareitem delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month aug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Context menu filter folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Op restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedulebkp backup schedule run on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard create shared with me folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msg error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedulebkp realtime backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Col file action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bkp summary thur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msg sub slogan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard setup repeat warning title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month jan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bkp title diskfull</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main desc last upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tray populated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Op date time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title ip detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time minute ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tray delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tray share qsheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard network err sync folder warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard ssl change sync folder warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accessible tutorial 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adv log info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status desc quotafull</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One way sync download from server ridod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err abnormal desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History placeholder dehydrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share user group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msi button no</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharing apply and copy button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedulebkp backup schedule cust days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msi maintenance dlg remove tooltip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard task select sync desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard invalid sync folder warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month oct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err share perm short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage share tab name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tray relink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action unlink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msg connectsucc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup chooser choose source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File selective sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection unlinking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup err ip not allowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File ext label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main status syncing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err disconn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perm limit desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup rule desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is initializing...</source>
        <translation>กำลังเริ่มต้น %1...</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read only tooltip ridod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tray current syncing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err restore filter wrong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard connection tonas title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msg mergefolder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msi filesinuse dlg closenone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reach personal quota limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Btn start now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authentication err desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard conflict backup task warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selective sync loading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter label text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msi progress dlg subtitle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage share change folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msi progress dlg title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err otp enforced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove link confirm desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedulebkp manual backup desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard remote not mounted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Btn ssl continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export log title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First page sync start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err user info unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bkp summary sat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msg share bubble suffix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One way sync download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable on demand sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sol name ridod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage option merge mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black list btn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open main app</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ridod backup server version not support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error zero version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable protection sharing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err remote not mounted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month apr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage option enable startup ridod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label locked file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Almost done local</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard setup repeat warning2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedulebkp scheduled backup desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err version client ridod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync temp file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History all event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid software ver desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month mar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err invalid port number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard task select sync title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tray resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tray status linking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status desc diskfull</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accessible pairing remote nas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard find local kx tooltip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Col file type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Btn apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Context menu pin to local</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup enable on demand sync checkbox desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard diskfull sync folder warning ridod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msg adv sharing bubble suffix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msi progress dlg description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status desc localdisk full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err ip not allowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desc inactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm all files being download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err kx not match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accessible open web portal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage option enable desktop notify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard create vendane ridod folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard register session failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err kx not match ridod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accessible calendar next month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup remote folder desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick mode finish page title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard setsyncfolder desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bkp title err user home disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bkp desc err sync direction mismatch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selective sync direction title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session pause btn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting filter point prefix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard file streaming promotion checkbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expired certificate err desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msi progress dlg text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err zqm share link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selective sync folder title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File black list label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err share folder conflict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kx overview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status desc perm short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selective enable entire attribute check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tray click to update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bkp desc err init failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advan mode set share folder info ridod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard conflict backup destination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get file link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advan mode set share folder info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notify abnormal short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup err kx change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Role</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage share enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove link confirm title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection enter otp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accessible dialogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Context menu filter folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage option enable ssl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard share nonexist sync folder warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msi button next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conflict dropbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tutorial fourth title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err abnormal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Btn next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tutorial ver2 p2 title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup task mode schedule info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharing customize duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard shared with me subtitle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My ridod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard user disable sync folder warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msi exit dlg subtitle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tutorial congrats sub</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msi readyremove dlg subtitle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msi eula dlg title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msi progress dlg status label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tray synced on all devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accessible title remote destination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tutorial third desc 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Team folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tray share qslides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tray request qdoc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conn mode wan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage option language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Btn close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard create local folder failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Btn settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage proxy chk no proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bkp freq unit every</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard connection setting desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notification page sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err user home disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accessible tutorial 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting tab filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main desc processing file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notification page action request access office template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tutorial ver2 p1 desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msi button ignore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History unsynced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage setting no change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perm commenter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On demand sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previewer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharing restrict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msg download downloading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conn mode ez</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History unsynced common filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup set sync folder title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedulebkp backup schedule start time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting filter table editor tooltip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msg diskfull ridod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Btn cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perm public ro desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msg running ridod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notification page comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label preparing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main download history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard conflict sync folder warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedulebkp backup plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msg test connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage share status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Almost done ridod server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title folderpath</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err version short ridod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup err user privilege</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notification page action mentioned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main status error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Btn no need</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status desc abnormal short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History last week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perm na</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedulebkp scheduled backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msi maintenance dlg change text disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open contain folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notification page action shared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedulebkp backup now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage option show filtered icons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tray data checking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open sync status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title standby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History yesterday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting tab folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Treedialog pc title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bkp title err init failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard welcome desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session selective sync btn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msi filesinuse dlg text2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Management proxy cancel btn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web portal label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display setting local folder desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err auth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perm public</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adv share error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title changefolder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err inval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share permission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msi ready dlg text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accessible change sync folder button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage option synchronization mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msi fatalerror dlg description1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Btn unlink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History placeholder available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msg catchevent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter customize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shared folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accessible share permission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharing enable start at</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First page backup start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notification page action request access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err share perm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perm app commenter desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quota storage description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month jul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accessible add folder button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tray pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err proto ridod diffname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status desc pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msg download fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adv log desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accessible tutorial 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharing link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desc mhvn env preparation done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bkp desc diskfull</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable adv sharing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err pwd expired</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard share name duplicate warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection username</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No need</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label downloading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup task mode continuous info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create sync task general</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard warning invalid on demand sync path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notification request access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msi button install</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bkp summary wed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err no connection for file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msi exit dlg text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup welcome desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bkp title local folder miss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main status not backup yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Op download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedulebkp weekend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Col file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terms of service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder selective sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nsis not admin confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage option enable icon overlay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timescale week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One way sync upload to server ridod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err zqmdisable short.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
