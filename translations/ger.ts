<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>global</name>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Previewer and commenter</source>
        <translation>Vorschau-Betrachter und Kommentator</translation>
    </message>
    <message>
        <source>Search by file name</source>
        <translation>Nach Dateinamen suchen</translation>
    </message>
    <message>
        <source>Maximum file size:</source>
        <translation>Maximale Dateigröße:</translation>
    </message>
    <message>
        <source>Choose the type of task to create</source>
        <translation>Wählen Sie den Typ der zu erstellenden Aufgabe</translation>
    </message>
    <message>
        <source>Unable to get the link to this file.</source>
        <translation>Der Link zu dieser Datei konnte nicht abgerufen werden.</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Keine Daten</translation>
    </message>
    <message>
        <source>The file or folder does not exist.</source>
        <translation>Die Datei oder der Ordner ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>The backup was cancelled.</source>
        <translation>Die Sicherung wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Taking a snapshot of the source folders...</source>
        <translation>Momentaufnahme der Quellordner wird erstellt...</translation>
    </message>
    <message>
        <source>This folder is being indexed. Its contents will appear when indexing is complete.</source>
        <translation>Dieser Ordner wird indiziert. Sein Inhalt wird angezeigt, sobald die Indizierung abgeschlossen ist.</translation>
    </message>
    <message>
        <source>The folders you deselect will be removed from this computer. They stay on the server.</source>
        <translation>Die Ordner, deren Auswahl Sie aufheben, werden von diesem Computer entfernt. Auf dem Server bleiben sie erhalten.</translation>
    </message>
    <message>
        <source>Files larger than %1 MB will not be synced.</source>
        <translation>Dateien, die größer als %1 MB sind, werden nicht synchronisiert.</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inaktiv</translation>
    </message>
    <message>
        <source>You are not allowed to use the backup service on this server. Contact your administrator.</source>
        <translation>Sie dürfen den Sicherungsdienst auf diesem Server nicht verwenden. Wenden Sie sich an Ihren Administrator.</translation>
    </message>
    <message>
        <source>Expire after number of accesses</source>
        <translation>Ablauf nach Anzahl der Zugriffe</translation>
    </message>
    <message>
        <source>equal to</source>
        <translation>gleich</translation>
    </message>
    <message>
        <source>Anyone with the link will no longer be able to open the file.</source>
        <translation>Jeder mit dem Link kann die Datei nicht mehr öffnen.</translation>
    </message>
    <message>
        <source>Free up space</source>
        <translation>Speicherplatz freigeben</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Files that match these rules are not synced.</source>
        <translation>Dateien, die diesen Regeln entsprechen, werden nicht synchronisiert.</translation>
    </message>
    <message>
        <source>Create a Vendane Ridod folder in your home folder</source>
        <translation>Ordner „Vendane Ridod“ in Ihrem persönlichen Ordner erstellen</translation>
    </message>
    <message>
        <source>Click Remove to remove [ProductName] from your computer.</source>
        <translation>Klicken Sie auf „Entfernen“, um [ProductName] von Ihrem Computer zu entfernen.</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Beliebig</translation>
    </message>
    <message>
        <source>Preparing the environment...</source>
        <translation>Umgebung wird vorbereitet...</translation>
    </message>
    <message>
        <source>Sync your home folder on the server with a folder on this computer, using the recommended settings.</source>
        <translation>Synchronisiert Ihren persönlichen Ordner auf dem Server mit einem Ordner auf diesem Computer – mit den empfohlenen Einstellungen.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>The Setup Wizard allows you to change the way [ProductName] features are installed on your computer or to remove it from your computer. Click Next to continue or Cancel to exit the Setup Wizard.</source>
        <translation>Mit dem Setup-Assistenten können Sie ändern, wie die Funktionen von [ProductName] auf Ihrem Computer installiert werden, oder das Programm von Ihrem Computer entfernen. Klicken Sie auf „Weiter“, um fortzufahren, oder auf „Abbrechen“, um den Setup-Assistenten zu beenden.</translation>
    </message>
    <message>
        <source>The Setup Wizard will install [ProductName] on your computer. Click Next to continue or Cancel to exit the Setup Wizard.</source>
        <translation>Der Setup-Assistent installiert [ProductName] auf Ihrem Computer. Klicken Sie auf „Weiter“, um fortzufahren, oder auf „Abbrechen“, um den Setup-Assistenten zu beenden.</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Zurück</translation>
    </message>
    <message>
        <source>[ProductName] Setup Wizard ended prematurely</source>
        <translation>Der Setup-Assistent von [ProductName] wurde vorzeitig beendet</translation>
    </message>
    <message>
        <source>Run missed backups when the computer starts</source>
        <translation>Verpasste Sicherungen beim Start des Computers ausführen</translation>
    </message>
    <message>
        <source>Please check the settings below before you finish.</source>
        <translation>Bitte überprüfen Sie die folgenden Einstellungen, bevor Sie den Vorgang abschließen.</translation>
    </message>
    <message>
        <source>Syncing files...</source>
        <translation>Dateien werden synchronisiert...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>List of earlier versions of this file</source>
        <translation>Liste früherer Versionen dieser Datei</translation>
    </message>
    <message>
        <source>Delete this version</source>
        <translation>Diese Version löschen</translation>
    </message>
    <message>
        <source>The setup key has already been used on this computer.</source>
        <translation>Der Einrichtungsschlüssel wurde auf diesem Computer bereits verwendet.</translation>
    </message>
    <message>
        <source>Your files are now kept in sync.</source>
        <translation>Ihre Dateien werden ab jetzt synchron gehalten.</translation>
    </message>
    <message>
        <source>[ProductName] Setup</source>
        <translation>Setup von [ProductName]</translation>
    </message>
    <message>
        <source>&amp;Repair</source>
        <translation>&amp;Reparieren</translation>
    </message>
    <message>
        <source>[ProductName] Setup Wizard was interrupted</source>
        <translation>Der Setup-Assistent von [ProductName] wurde unterbrochen</translation>
    </message>
    <message>
        <source>Manage shared links</source>
        <translation>Freigabelinks verwalten</translation>
    </message>
    <message>
        <source>Are you sure you want to unlink this connection? Syncing will stop, and the files already on this computer will stay where they are.</source>
        <translation>Möchten Sie diese Verbindung wirklich trennen? Die Synchronisierung wird beendet, und die Dateien, die sich bereits auf diesem Computer befinden, bleiben, wo sie sind.</translation>
    </message>
    <message>
        <source>This version of Vendane Ridod Client is not supported by the server. Please upgrade to the latest version.</source>
        <translation>Diese Version von Vendane Ridod Client wird vom Server nicht unterstützt. Bitte aktualisieren Sie auf die neueste Version.</translation>
    </message>
    <message>
        <source>%1 is ready.</source>
        <translation>%1 ist bereit.</translation>
    </message>
    <message>
        <source>The file service is disabled on the server. Contact your administrator.</source>
        <translation>Der Dateidienst ist auf dem Server deaktiviert. Wenden Sie sich an Ihren Administrator.</translation>
    </message>
    <message>
        <source>Back up folders on this computer to the server. Changes on the server are not copied back.</source>
        <translation>Sichert Ordner von diesem Computer auf dem Server. Änderungen auf dem Server werden nicht zurückkopiert.</translation>
    </message>
    <message>
        <source>Do not sync files larger than:</source>
        <translation>Keine Dateien synchronisieren, die größer sind als:</translation>
    </message>
    <message>
        <source>Your storage quota on the server is full.</source>
        <translation>Ihr Speicherkontingent auf dem Server ist ausgeschöpft.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>Wird hochgeladen</translation>
    </message>
    <message>
        <source>Choose what to sync</source>
        <translation>Auswählen, was synchronisiert wird</translation>
    </message>
    <message>
        <source>Your computer is now paired with the server. Click Finish to start syncing.</source>
        <translation>Ihr Computer ist jetzt mit dem Server gekoppelt. Klicken Sie auf „Fertig stellen“, um die Synchronisierung zu starten.</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Speicherort:</translation>
    </message>
    <message>
        <source>Unable to create the sync task.</source>
        <translation>Die Sync-Aufgabe konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>Loading shared items...</source>
        <translation>Freigegebene Elemente werden geladen...</translation>
    </message>
    <message>
        <source>Two-way sync</source>
        <translation>Zwei-Wege-Synchronisierung</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Vendane Ridod Client could not be upgraded. Please try again later.</source>
        <translation>Vendane Ridod Client konnte nicht aktualisiert werden. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Sync direction not allowed</source>
        <translation>Sync-Richtung nicht zulässig</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter a valid time.</source>
        <translation>Bitte geben Sie eine gültige Uhrzeit ein.</translation>
    </message>
    <message>
        <source>Show the Vendane Ridod tutorial at start-up</source>
        <translation>Tutorial zu Vendane Ridod beim Start anzeigen</translation>
    </message>
    <message>
        <source>I &amp;accept the terms in the License Agreement</source>
        <translation>Ich &amp;akzeptiere die Bedingungen des Lizenzvertrags</translation>
    </message>
    <message>
        <source>Expire on</source>
        <translation>Ablauf am</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Hochgeladen</translation>
    </message>
    <message>
        <source>This field can contain at most %1 characters.</source>
        <translation>Dieses Feld darf höchstens %1 Zeichen enthalten.</translation>
    </message>
    <message>
        <source>Server information</source>
        <translation>Serverinformationen</translation>
    </message>
    <message>
        <source>smaller than</source>
        <translation>kleiner als</translation>
    </message>
    <message>
        <source>Some files that need to be updated are currently in use.</source>
        <translation>Einige Dateien, die aktualisiert werden müssen, werden zurzeit verwendet.</translation>
    </message>
    <message>
        <source>Lets you change the way features are installed.</source>
        <translation>Ermöglicht es, die Installation der Funktionen zu ändern.</translation>
    </message>
    <message>
        <source>There is not enough free space on this computer.</source>
        <translation>Auf diesem Computer ist nicht genügend freier Speicherplatz vorhanden.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Resume syncing these folders</source>
        <translation>Synchronisierung dieser Ordner fortsetzen</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>Choose files to sync</source>
        <translation>Zu synchronisierende Dateien auswählen</translation>
    </message>
    <message>
        <source>You do not have permission to write to this shared folder.</source>
        <translation>Sie haben keine Berechtigung, in diesen freigegebenen Ordner zu schreiben.</translation>
    </message>
    <message>
        <source>Set backup schedule</source>
        <translation>Sicherungszeitplan festlegen</translation>
    </message>
    <message>
        <source>This client version is not supported by the server.</source>
        <translation>Diese Clientversion wird vom Server nicht unterstützt.</translation>
    </message>
    <message>
        <source>Please enter the proxy server address and port.</source>
        <translation>Bitte geben Sie die Adresse und den Port des Proxyservers ein.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>This folder is already used by another sync task.</source>
        <translation>Dieser Ordner wird bereits von einer anderen Sync-Aufgabe verwendet.</translation>
    </message>
    <message>
        <source>Download complete</source>
        <translation>Download abgeschlossen</translation>
    </message>
    <message>
        <source>Renamed on server</source>
        <translation>Auf dem Server umbenannt</translation>
    </message>
    <message>
        <source>Files you put in your sync folder appear on the server and on your other computers.</source>
        <translation>Dateien, die Sie in Ihren Sync-Ordner legen, erscheinen auf dem Server und auf Ihren anderen Computern.</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Nur lesen</translation>
    </message>
    <message>
        <source>Choose Another</source>
        <translation>Anderen auswählen</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Letzte 30 Tage</translation>
    </message>
    <message>
        <source>Vendane Ridod Server</source>
        <translation>Vendane Ridod Server</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>Letzte Aktivitäten</translation>
    </message>
    <message>
        <source>Refresh the sync log</source>
        <translation>Sync-Protokoll aktualisieren</translation>
    </message>
    <message>
        <source>Not synced: no permission</source>
        <translation>Nicht synchronisiert: keine Berechtigung</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Verbindung wird hergestellt...</translation>
    </message>
    <message>
        <source>The server's certificate could not be verified, so this folder cannot be checked.</source>
        <translation>Das Zertifikat des Servers konnte nicht überprüft werden, daher kann dieser Ordner nicht geprüft werden.</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>The client is already running.</source>
        <translation>Der Client wird bereits ausgeführt.</translation>
    </message>
    <message>
        <source>Share your files</source>
        <translation>Ihre Dateien teilen</translation>
    </message>
    <message>
        <source>Almost done. Vendane Ridod Server is preparing your files.</source>
        <translation>Fast fertig. Vendane Ridod Server bereitet Ihre Dateien vor.</translation>
    </message>
    <message>
        <source>Your client version is too old for this server. Please upgrade the client.</source>
        <translation>Ihre Clientversion ist für diesen Server zu alt. Bitte aktualisieren Sie den Client.</translation>
    </message>
    <message>
        <source>The server package version is not supported. Please update the package on the server.</source>
        <translation>Die Version des Serverpakets wird nicht unterstützt. Bitte aktualisieren Sie das Paket auf dem Server.</translation>
    </message>
    <message>
        <source>Sync mode</source>
        <translation>Synchronisierungsmodus</translation>
    </message>
    <message>
        <source>The Setup Wizard is ready to begin the installation</source>
        <translation>Der Setup-Assistent ist bereit, mit der Installation zu beginnen</translation>
    </message>
    <message>
        <source>Filter the sync log</source>
        <translation>Sync-Protokoll filtern</translation>
    </message>
    <message>
        <source>0 means no size limit.</source>
        <translation>0 bedeutet keine Größenbeschränkung.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Connecting to the server...</source>
        <translation>Verbindung zum Server wird hergestellt...</translation>
    </message>
    <message>
        <source>R&amp;emove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Application permission</source>
        <translation>Anwendungsberechtigung</translation>
    </message>
    <message>
        <source>The web portal could not be opened.</source>
        <translation>Das Webportal konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Use system proxy settings</source>
        <translation>Proxyeinstellungen des Systems verwenden</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>Sync to this computer:</source>
        <translation>Auf diesen Computer synchronisieren:</translation>
    </message>
    <message>
        <source>Backup destination</source>
        <translation>Sicherungsziel</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Filter rules</source>
        <translation>Filterregeln</translation>
    </message>
    <message>
        <source>%1 shared "%2" with you.</source>
        <translation>%1 hat „%2“ mit Ihnen geteilt.</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>%1 (conflicted copy from %2 on Vendane Ridod)</source>
        <translation>%1 (Konfliktkopie von %2 auf Vendane Ridod)</translation>
    </message>
    <message>
        <source>The storage quota on the backup server is full.</source>
        <translation>Das Speicherkontingent auf dem Sicherungsserver ist ausgeschöpft.</translation>
    </message>
    <message>
        <source>Open the web portal</source>
        <translation>Webportal öffnen</translation>
    </message>
    <message>
        <source>A system error occurred while checking this folder.</source>
        <translation>Beim Prüfen dieses Ordners ist ein Systemfehler aufgetreten.</translation>
    </message>
    <message>
        <source>Updated 1 file</source>
        <translation>1 Datei aktualisiert</translation>
    </message>
    <message>
        <source>Open the Vendane Ridod web portal</source>
        <translation>Webportal von Vendane Ridod öffnen</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rolle</translation>
    </message>
    <message>
        <source>This field cannot be empty.</source>
        <translation>Dieses Feld darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Anyone with the link can view and comment.</source>
        <translation>Jeder mit dem Link kann das Element anzeigen und kommentieren.</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>Ä&amp;ndern</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Freigegebene Elemente</translation>
    </message>
    <message>
        <source>Remove link</source>
        <translation>Link entfernen</translation>
    </message>
    <message>
        <source>Start the tour</source>
        <translation>Rundgang starten</translation>
    </message>
    <message>
        <source>Welcome to the [ProductName] Setup Wizard</source>
        <translation>Willkommen beim Setup-Assistenten von [ProductName]</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Changes are backed up as soon as they happen.</source>
        <translation>Änderungen werden gesichert, sobald sie auftreten.</translation>
    </message>
    <message>
        <source>This folder is already the source of a backup task.</source>
        <translation>Dieser Ordner ist bereits die Quelle einer Sicherungsaufgabe.</translation>
    </message>
    <message>
        <source>The connection is unstable.</source>
        <translation>Die Verbindung ist instabil.</translation>
    </message>
    <message>
        <source>Shutting down the computer after a backup needs administrator rights.</source>
        <translation>Zum Herunterfahren des Computers nach einer Sicherung sind Administratorrechte erforderlich.</translation>
    </message>
    <message>
        <source>Please select at least one day of the week.</source>
        <translation>Bitte wählen Sie mindestens einen Wochentag aus.</translation>
    </message>
    <message>
        <source>Choose the folder on this computer to sync.</source>
        <translation>Wählen Sie den Ordner auf diesem Computer aus, der synchronisiert werden soll.</translation>
    </message>
    <message>
        <source>An error occurred. Please try again.</source>
        <translation>Es ist ein Fehler aufgetreten. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Keep both and rename the local file</source>
        <translation>Beide behalten und die lokale Datei umbenennen</translation>
    </message>
    <message>
        <source>Create Sync Task</source>
        <translation>Sync-Aufgabe erstellen</translation>
    </message>
    <message>
        <source>Connect through Zelnix relay</source>
        <translation>Über Zelnix-Relay verbinden</translation>
    </message>
    <message>
        <source>When the backup is done:</source>
        <translation>Nach Abschluss der Sicherung:</translation>
    </message>
    <message>
        <source>Connect to another NAS</source>
        <translation>Mit einem anderen NAS verbinden</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Verwalten</translation>
    </message>
    <message>
        <source>Please update the package on the server to use selective sync.</source>
        <translation>Bitte aktualisieren Sie das Paket auf dem Server, um die selektive Synchronisierung zu verwenden.</translation>
    </message>
    <message>
        <source>The server does not support this version of Vendane Ridod Client.</source>
        <translation>Der Server unterstützt diese Version von Vendane Ridod Client nicht.</translation>
    </message>
    <message>
        <source>The backup server's package version is too old. Please update it.</source>
        <translation>Die Paketversion des Sicherungsservers ist zu alt. Bitte aktualisieren Sie sie.</translation>
    </message>
    <message>
        <source>Sync the files shared with you?</source>
        <translation>Die mit Ihnen geteilten Dateien synchronisieren?</translation>
    </message>
    <message>
        <source>The files in this folder will be merged with the files on the server.</source>
        <translation>Die Dateien in diesem Ordner werden mit den Dateien auf dem Server zusammengeführt.</translation>
    </message>
    <message>
        <source>Selective Sync</source>
        <translation>Selektive Synchronisierung</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Stop downloading this version</source>
        <translation>Herunterladen dieser Version abbrechen</translation>
    </message>
    <message>
        <source>You do not have permission to open this item, or it has been deleted.</source>
        <translation>Sie haben keine Berechtigung, dieses Element zu öffnen, oder es wurde gelöscht.</translation>
    </message>
    <message>
        <source>Expiry</source>
        <translation>Ablauf</translation>
    </message>
    <message>
        <source>Link permission</source>
        <translation>Linkberechtigung</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel [ProductName] installation?</source>
        <translation>Möchten Sie die Installation von [ProductName] wirklich abbrechen?</translation>
    </message>
    <message>
        <source>This folder is already the source of a Vendane Ridod backup task.</source>
        <translation>Dieser Ordner ist bereits die Quelle einer Sicherungsaufgabe von Vendane Ridod.</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>Dieser Computer</translation>
    </message>
    <message>
        <source>The shared folder is not mounted.</source>
        <translation>Der freigegebene Ordner ist nicht eingebunden.</translation>
    </message>
    <message>
        <source>Click Repair to repair the installation of [ProductName]. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>Klicken Sie auf „Reparieren“, um die Installation von [ProductName] zu reparieren. Klicken Sie auf „Zurück“, um Ihre Installationseinstellungen zu überprüfen oder zu ändern. Klicken Sie auf „Abbrechen“, um den Assistenten zu beenden.</translation>
    </message>
    <message>
        <source>Click Repair to repair the installation of [ProductName].</source>
        <translation>Klicken Sie auf „Reparieren“, um die Installation von [ProductName] zu reparieren.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Show removed items</source>
        <translation>Entfernte Elemente anzeigen</translation>
    </message>
    <message>
        <source>The backup server does not support this client version.</source>
        <translation>Der Sicherungsserver unterstützt diese Clientversion nicht.</translation>
    </message>
    <message>
        <source>Shared folder quota full</source>
        <translation>Kontingent des freigegebenen Ordners voll</translation>
    </message>
    <message>
        <source>Browse Previous Versions</source>
        <translation>Vorherige Versionen durchsuchen</translation>
    </message>
    <message>
        <source>Folder not found</source>
        <translation>Ordner nicht gefunden</translation>
    </message>
    <message>
        <source>Back up only when you start it.</source>
        <translation>Nur sichern, wenn Sie die Sicherung selbst starten.</translation>
    </message>
    <message>
        <source>larger than</source>
        <translation>größer als</translation>
    </message>
    <message>
        <source>Set expiry</source>
        <translation>Ablauf festlegen</translation>
    </message>
    <message>
        <source>Finishing the setup...</source>
        <translation>Einrichtung wird abgeschlossen...</translation>
    </message>
    <message>
        <source>Sync a folder on the server with a folder on this computer.</source>
        <translation>Synchronisiert einen Ordner auf dem Server mit einem Ordner auf diesem Computer.</translation>
    </message>
    <message>
        <source>Sync folder</source>
        <translation>Sync-Ordner</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Your files, on every device.</source>
        <translation>Ihre Dateien auf jedem Gerät.</translation>
    </message>
    <message>
        <source>Change, repair or remove [ProductName]</source>
        <translation>[ProductName] ändern, reparieren oder entfernen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>This computer is already connected to this NAS.</source>
        <translation>Dieser Computer ist bereits mit diesem NAS verbunden.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Benachrichtigungen</translation>
    </message>
    <message>
        <source>Restricted</source>
        <translation>Eingeschränkt</translation>
    </message>
    <message>
        <source>Settings changed</source>
        <translation>Einstellungen geändert</translation>
    </message>
    <message>
        <source>The shared folder used as the backup destination is not mounted on the server.</source>
        <translation>Der als Sicherungsziel verwendete freigegebene Ordner ist auf dem Server nicht eingebunden.</translation>
    </message>
    <message>
        <source>Tutorial, page 3</source>
        <translation>Tutorial, Seite 3</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Dateityp</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>Files that change on one computer are updated everywhere.</source>
        <translation>Dateien, die auf einem Computer geändert werden, werden überall aktualisiert.</translation>
    </message>
    <message>
        <source>Select the folder to sync.</source>
        <translation>Wählen Sie den zu synchronisierenden Ordner aus.</translation>
    </message>
    <message>
        <source>The file was changed in two places at once.</source>
        <translation>Die Datei wurde gleichzeitig an zwei Orten geändert.</translation>
    </message>
    <message>
        <source>%1 shared a file with you.</source>
        <translation>%1 hat eine Datei mit Ihnen geteilt.</translation>
    </message>
    <message>
        <source>Automatic setup failed. Please set up the connection yourself.</source>
        <translation>Die automatische Einrichtung ist fehlgeschlagen. Bitte richten Sie die Verbindung manuell ein.</translation>
    </message>
    <message>
        <source>Manual backup</source>
        <translation>Manuelle Sicherung</translation>
    </message>
    <message>
        <source>Welcome to Vendane Ridod Client. This wizard helps you connect to your server and set up your first sync task.</source>
        <translation>Willkommen bei Vendane Ridod Client. Dieser Assistent hilft Ihnen, eine Verbindung zu Ihrem Server herzustellen und Ihre erste Sync-Aufgabe einzurichten.</translation>
    </message>
    <message>
        <source>Select the operation you wish to perform.</source>
        <translation>Wählen Sie den gewünschten Vorgang aus.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>There is no valid folder to sync.</source>
        <translation>Es ist kein gültiger Ordner zum Synchronisieren vorhanden.</translation>
    </message>
    <message>
        <source>I &amp;do not accept the terms in the License Agreement</source>
        <translation>Ich akzeptiere die Bedingungen des Lizenzvertrags &amp;nicht</translation>
    </message>
    <message>
        <source>The backup will continue the next day.</source>
        <translation>Die Sicherung wird am nächsten Tag fortgesetzt.</translation>
    </message>
    <message>
        <source>Sync task for the files shared with you</source>
        <translation>Sync-Aufgabe für die mit Ihnen geteilten Dateien</translation>
    </message>
    <message>
        <source>%1 shared a document with you.</source>
        <translation>%1 hat ein Dokument mit Ihnen geteilt.</translation>
    </message>
    <message>
        <source>Please enter a user name.</source>
        <translation>Bitte geben Sie einen Benutzernamen ein.</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Weitere Informationen</translation>
    </message>
    <message>
        <source>Sync now</source>
        <translation>Jetzt synchronisieren</translation>
    </message>
    <message>
        <source>Back up folders from this computer to the server.</source>
        <translation>Sichert Ordner von diesem Computer auf dem Server.</translation>
    </message>
    <message>
        <source>Mentioned you</source>
        <translation>Hat Sie erwähnt</translation>
    </message>
    <message>
        <source>This version of MistHaven is already installed.\nDo you want to reinstall it?</source>
        <translation>Diese Version von MistHaven ist bereits installiert.\nMöchten Sie sie erneut installieren?</translation>
    </message>
    <message>
        <source>Close the tutorial</source>
        <translation>Tutorial schließen</translation>
    </message>
    <message>
        <source>Show Vendane Ridod in the file manager's context menu</source>
        <translation>Vendane Ridod im Kontextmenü des Dateimanagers anzeigen</translation>
    </message>
    <message>
        <source>Keep the server's version and replace the local file</source>
        <translation>Version des Servers behalten und die lokale Datei ersetzen</translation>
    </message>
    <message>
        <source>Always keep on this device</source>
        <translation>Immer auf diesem Gerät behalten</translation>
    </message>
    <message>
        <source>One-way upload</source>
        <translation>Einweg-Upload</translation>
    </message>
    <message>
        <source>With On-demand Sync, files appear on this computer but are downloaded only when you open them.</source>
        <translation>Mit der Synchronisierung bei Bedarf werden Dateien auf diesem Computer angezeigt, aber erst heruntergeladen, wenn Sie sie öffnen.</translation>
    </message>
    <message>
        <source>Can view files through the application.</source>
        <translation>Kann Dateien über die Anwendung anzeigen.</translation>
    </message>
    <message>
        <source>You can only view the files in this folder.</source>
        <translation>Sie können die Dateien in diesem Ordner nur anzeigen.</translation>
    </message>
    <message>
        <source>Unable to get the sharing information.</source>
        <translation>Die Freigabeinformationen konnten nicht abgerufen werden.</translation>
    </message>
    <message>
        <source>Copy Sharing Link</source>
        <translation>Freigabelink kopieren</translation>
    </message>
    <message>
        <source>%1 requested access to a folder.</source>
        <translation>%1 hat Zugriff auf einen Ordner angefordert.</translation>
    </message>
    <message>
        <source>Some fields are not valid. Please check them.</source>
        <translation>Einige Felder sind ungültig. Bitte überprüfen Sie sie.</translation>
    </message>
    <message>
        <source>%1 requested access to an office template.</source>
        <translation>%1 hat Zugriff auf eine Office-Vorlage angefordert.</translation>
    </message>
    <message>
        <source>An SSL error occurred.</source>
        <translation>Es ist ein SSL-Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>The Setup Wizard is ready to begin the repair of [ProductName]</source>
        <translation>Der Setup-Assistent ist bereit, mit der Reparatur von [ProductName] zu beginnen</translation>
    </message>
    <message>
        <source>Unable to load the sync tasks.</source>
        <translation>Die Sync-Aufgaben konnten nicht geladen werden.</translation>
    </message>
    <message>
        <source>Custom range</source>
        <translation>Benutzerdefinierter Zeitraum</translation>
    </message>
    <message>
        <source>Use * and ? as wildcards.</source>
        <translation>Verwenden Sie * und ? als Platzhalter.</translation>
    </message>
    <message>
        <source>Unable to update the backup schedule.</source>
        <translation>Der Sicherungszeitplan konnte nicht aktualisiert werden.</translation>
    </message>
    <message>
        <source>The shared folder has reached its quota limit.</source>
        <translation>Der freigegebene Ordner hat sein Kontingent erreicht.</translation>
    </message>
    <message>
        <source>Use black-and-white icons in the system tray.</source>
        <translation>Schwarzweiße Symbole im Infobereich verwenden.</translation>
    </message>
    <message>
        <source>Not synced: excluded by the system</source>
        <translation>Nicht synchronisiert: vom System ausgeschlossen</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>All files are up to date.</source>
        <translation>Alle Dateien sind auf dem neuesten Stand.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this sync task? The files on this computer are kept.</source>
        <translation>Möchten Sie diese Sync-Aufgabe wirklich entfernen? Die Dateien auf diesem Computer bleiben erhalten.</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Hochladen</translation>
    </message>
    <message>
        <source>Download changes from Vendane Ridod only</source>
        <translation>Nur herunterladen: Änderungen von Vendane Ridod</translation>
    </message>
    <message>
        <source>Shared with me</source>
        <translation>Mit mir geteilt</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Please enter a valid date.</source>
        <translation>Bitte geben Sie ein gültiges Datum ein.</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>Los geht’s</translation>
    </message>
    <message>
        <source>Previous %1 pages</source>
        <translation>Vorherige %1 Seiten</translation>
    </message>
    <message>
        <source>Do you want to back up now?</source>
        <translation>Möchten Sie jetzt sichern?</translation>
    </message>
    <message>
        <source>Sync Log</source>
        <translation>Sync-Protokoll</translation>
    </message>
    <message>
        <source>Protected link</source>
        <translation>Geschützter Link</translation>
    </message>
    <message>
        <source>Only you can open this link.</source>
        <translation>Nur Sie können diesen Link öffnen.</translation>
    </message>
    <message>
        <source>Online only</source>
        <translation>Nur online</translation>
    </message>
    <message>
        <source>Processing %1 of %2 files...</source>
        <translation>%1 von %2 Dateien werden verarbeitet...</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Advanced mode</source>
        <translation>Erweiterter Modus</translation>
    </message>
    <message>
        <source>You do not have permission to perform this operation.</source>
        <translation>Sie haben keine Berechtigung, diesen Vorgang auszuführen.</translation>
    </message>
    <message>
        <source>Direct connection</source>
        <translation>Direkte Verbindung</translation>
    </message>
    <message>
        <source>Connections from your IP address are not allowed.</source>
        <translation>Verbindungen von Ihrer IP-Adresse sind nicht zulässig.</translation>
    </message>
    <message>
        <source>You can pause and resume syncing at any time.</source>
        <translation>Sie können die Synchronisierung jederzeit anhalten und fortsetzen.</translation>
    </message>
    <message>
        <source>Your quota on the server is full. Free up space before you sync this folder.</source>
        <translation>Ihr Kontingent auf dem Server ist ausgeschöpft. Geben Sie Speicherplatz frei, bevor Sie diesen Ordner synchronisieren.</translation>
    </message>
    <message>
        <source>Choose backup mode</source>
        <translation>Sicherungsmodus auswählen</translation>
    </message>
    <message>
        <source>The folder is not empty. Its files will be merged with the files on the server.</source>
        <translation>Der Ordner ist nicht leer. Seine Dateien werden mit den Dateien auf dem Server zusammengeführt.</translation>
    </message>
    <message>
        <source>Automatic connection failed because of a system error.</source>
        <translation>Die automatische Verbindung ist aufgrund eines Systemfehlers fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Backup schedule</source>
        <translation>Sicherungszeitplan</translation>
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
        <translation>Diese Meldung nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Launch [ProductName]</source>
        <translation>[ProductName] starten</translation>
    </message>
    <message>
        <source>Choose the folders to back up.</source>
        <translation>Wählen Sie die zu sichernden Ordner aus.</translation>
    </message>
    <message>
        <source>Choose when backups run.</source>
        <translation>Legen Sie fest, wann Sicherungen ausgeführt werden.</translation>
    </message>
    <message>
        <source>Do you want to stop sharing this item?</source>
        <translation>Möchten Sie die Freigabe dieses Elements beenden?</translation>
    </message>
    <message>
        <source>When a file has been changed both here and on the server:</source>
        <translation>Wenn eine Datei sowohl hier als auch auf dem Server geändert wurde:</translation>
    </message>
    <message>
        <source>This version of Vendane Ridod Client is no longer supported. Please install the latest version.</source>
        <translation>Diese Version von Vendane Ridod Client wird nicht mehr unterstützt. Bitte installieren Sie die neueste Version.</translation>
    </message>
    <message>
        <source>You can change these settings at any time in the Vendane Ridod Client settings.</source>
        <translation>Sie können diese Einstellungen jederzeit in den Einstellungen von Vendane Ridod Client ändern.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Aktuell</translation>
    </message>
    <message>
        <source>Unable to enable sharing.</source>
        <translation>Die Freigabe konnte nicht aktiviert werden.</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Freigabe</translation>
    </message>
    <message>
        <source>The sync direction of this folder is not allowed by the server.</source>
        <translation>Der Server lässt die Sync-Richtung dieses Ordners nicht zu.</translation>
    </message>
    <message>
        <source>Anyone with the link can view and edit.</source>
        <translation>Jeder mit dem Link kann das Element anzeigen und bearbeiten.</translation>
    </message>
    <message>
        <source>Click the Finish button to exit the Setup Wizard.</source>
        <translation>Klicken Sie auf „Fertig stellen“, um den Setup-Assistenten zu beenden.</translation>
    </message>
    <message>
        <source>New sync folder</source>
        <translation>Neuer Sync-Ordner</translation>
    </message>
    <message>
        <source>Export the logs to send them to technical support.</source>
        <translation>Exportieren Sie die Protokolle, um sie an den technischen Support zu senden.</translation>
    </message>
    <message>
        <source>No options available</source>
        <translation>Keine Optionen verfügbar</translation>
    </message>
    <message>
        <source>Task type</source>
        <translation>Aufgabentyp</translation>
    </message>
    <message>
        <source>Vendane Ridod now keeps your files in sync.</source>
        <translation>Vendane Ridod hält Ihre Dateien jetzt synchron.</translation>
    </message>
    <message>
        <source>The MistHaven server is too old for Vendane Ridod Client. Please update the server.</source>
        <translation>Der MistHaven-Server ist für Vendane Ridod Client zu alt. Bitte aktualisieren Sie den Server.</translation>
    </message>
    <message>
        <source>Expire after</source>
        <translation>Ablauf nach</translation>
    </message>
    <message>
        <source>On-demand Sync could not be enabled.</source>
        <translation>Die Synchronisierung bei Bedarf konnte nicht aktiviert werden.</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>Letzte 7 Tage</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>&amp;Close all</source>
        <translation>&amp;Alle schließen</translation>
    </message>
    <message>
        <source>Send to</source>
        <translation>Senden an</translation>
    </message>
    <message>
        <source>Use black-and-white tray icon</source>
        <translation>Schwarzweißes Symbol im Infobereich verwenden</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Verbindung wird getrennt...</translation>
    </message>
    <message>
        <source>Share files and folders with a link, right from the file manager.</source>
        <translation>Teilen Sie Dateien und Ordner per Link – direkt im Dateimanager.</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 Elemente</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Initialization failed.</source>
        <translation>Die Initialisierung ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>The sync direction is not supported.</source>
        <translation>Die Sync-Richtung wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>Remove this permission</source>
        <translation>Diese Berechtigung entfernen</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Version not supported</source>
        <translation>Version nicht unterstützt</translation>
    </message>
    <message>
        <source>Sync files</source>
        <translation>Dateien synchronisieren</translation>
    </message>
    <message>
        <source>%1 shared a folder with you.</source>
        <translation>%1 hat einen Ordner mit Ihnen geteilt.</translation>
    </message>
    <message>
        <source>Repairs errors in the most recent installation by fixing missing and corrupt files, shortcuts, and registry entries.</source>
        <translation>Behebt Fehler in der letzten Installation, indem fehlende und beschädigte Dateien, Verknüpfungen und Registrierungseinträge repariert werden.</translation>
    </message>
    <message>
        <source>The local sync folder is missing.</source>
        <translation>Der lokale Sync-Ordner fehlt.</translation>
    </message>
    <message>
        <source>The server's certificate could not be verified.</source>
        <translation>Das Zertifikat des Servers konnte nicht überprüft werden.</translation>
    </message>
    <message>
        <source>Sync log category</source>
        <translation>Kategorie des Sync-Protokolls</translation>
    </message>
    <message>
        <source>times</source>
        <translation>Mal</translation>
    </message>
    <message>
        <source>Destination folder missing</source>
        <translation>Zielordner fehlt</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Stichwort</translation>
    </message>
    <message>
        <source>Choose Sync Folder…</source>
        <translation>Sync-Ordner auswählen…</translation>
    </message>
    <message>
        <source>The server is too old for Vendane Ridod Client. Please update the server.</source>
        <translation>Der Server ist für Vendane Ridod Client zu alt. Bitte aktualisieren Sie den Server.</translation>
    </message>
    <message>
        <source>Keep a folder on this computer and a folder on the server the same.</source>
        <translation>Hält einen Ordner auf diesem Computer und einen Ordner auf dem Server auf demselben Stand.</translation>
    </message>
    <message>
        <source>Local destination</source>
        <translation>Lokales Ziel</translation>
    </message>
    <message>
        <source>The server version is not supported. Please update the server.</source>
        <translation>Die Serverversion wird nicht unterstützt. Bitte aktualisieren Sie den Server.</translation>
    </message>
    <message>
        <source>The link will stop working for everyone who has it.</source>
        <translation>Der Link funktioniert dann für alle, die ihn haben, nicht mehr.</translation>
    </message>
    <message>
        <source>Share with others</source>
        <translation>Mit anderen teilen</translation>
    </message>
    <message>
        <source>Syncing stopped because of an error.</source>
        <translation>Die Synchronisierung wurde aufgrund eines Fehlers beendet.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>The destination folder on the server no longer exists.</source>
        <translation>Der Zielordner auf dem Server ist nicht mehr vorhanden.</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Public sharing is disabled on the server.</source>
        <translation>Die öffentliche Freigabe ist auf dem Server deaktiviert.</translation>
    </message>
    <message>
        <source>Set sync folder</source>
        <translation>Sync-Ordner festlegen</translation>
    </message>
    <message>
        <source>Choose how to set up syncing.</source>
        <translation>Wählen Sie aus, wie die Synchronisierung eingerichtet werden soll.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Save space</source>
        <translation>Speicherplatz sparen</translation>
    </message>
    <message>
        <source>Choose where to keep the synced files on this computer.</source>
        <translation>Wählen Sie aus, wo die synchronisierten Dateien auf diesem Computer gespeichert werden.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Back up %1 times</source>
        <translation>%1-mal sichern</translation>
    </message>
    <message>
        <source>Sync files shared with me</source>
        <translation>Mit mir geteilte Dateien synchronisieren</translation>
    </message>
    <message>
        <source>Automatic connection is disabled by your administrator.</source>
        <translation>Die automatische Verbindung wurde von Ihrem Administrator deaktiviert.</translation>
    </message>
    <message>
        <source>Completed the [ProductName] Setup Wizard</source>
        <translation>Der Setup-Assistent von [ProductName] wurde abgeschlossen</translation>
    </message>
    <message>
        <source>Once a day</source>
        <translation>Einmal täglich</translation>
    </message>
    <message>
        <source>Anyone with the link can view.</source>
        <translation>Jeder mit dem Link kann das Element anzeigen.</translation>
    </message>
    <message>
        <source>Security warning</source>
        <translation>Sicherheitswarnung</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Heruntergeladen</translation>
    </message>
    <message>
        <source>Files with these names or extensions are not synced.</source>
        <translation>Dateien mit diesen Namen oder Erweiterungen werden nicht synchronisiert.</translation>
    </message>
    <message>
        <source>Freed up space</source>
        <translation>Speicherplatz freigegeben</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>The server's certificate has changed.</source>
        <translation>Das Zertifikat des Servers hat sich geändert.</translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation>Ordnername</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>The folder being backed up is on a drive that is not mounted.</source>
        <translation>Der zu sichernde Ordner befindet sich auf einem Laufwerk, das nicht eingebunden ist.</translation>
    </message>
    <message>
        <source>Please enter the verification code from your authenticator app.</source>
        <translation>Bitte geben Sie den Bestätigungscode aus Ihrer Authentifizierungs-App ein.</translation>
    </message>
    <message>
        <source>Protect the link with a password</source>
        <translation>Link mit einem Passwort schützen</translation>
    </message>
    <message>
        <source>Remove [ProductName]</source>
        <translation>[ProductName] entfernen</translation>
    </message>
    <message>
        <source>Shared with you</source>
        <translation>Mit Ihnen geteilt</translation>
    </message>
    <message>
        <source>The backup server's certificate could not be verified.</source>
        <translation>Das Zertifikat des Sicherungsservers konnte nicht überprüft werden.</translation>
    </message>
    <message>
        <source>Advanced logging</source>
        <translation>Erweiterte Protokollierung</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>Keine Berechtigung.</translation>
    </message>
    <message>
        <source>Recently changed files</source>
        <translation>Kürzlich geänderte Dateien</translation>
    </message>
    <message>
        <source>Add a file name</source>
        <translation>Dateinamen hinzufügen</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Erweiterte Einstellungen</translation>
    </message>
    <message>
        <source>Browse versions</source>
        <translation>Versionen durchsuchen</translation>
    </message>
    <message>
        <source>The backup is complete.</source>
        <translation>Die Sicherung ist abgeschlossen.</translation>
    </message>
    <message>
        <source>The logs are packed into one file that you can send to technical support.</source>
        <translation>Die Protokolle werden in eine Datei gepackt, die Sie an den technischen Support senden können.</translation>
    </message>
    <message>
        <source>Too many failed attempts. Please try again later.</source>
        <translation>Zu viele fehlgeschlagene Versuche. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Free up space by keeping files online only; they download again when you open them.</source>
        <translation>Geben Sie Speicherplatz frei, indem Sie Dateien nur online behalten – beim Öffnen werden sie wieder heruntergeladen.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Read/Write</source>
        <translation>Lesen/Schreiben</translation>
    </message>
    <message>
        <source>Open the NAS</source>
        <translation>NAS öffnen</translation>
    </message>
    <message>
        <source>Sharing is on</source>
        <translation>Freigabe ist aktiviert</translation>
    </message>
    <message>
        <source>No permission on shared folder</source>
        <translation>Keine Berechtigung für den freigegebenen Ordner</translation>
    </message>
    <message>
        <source>This folder is read-only.</source>
        <translation>Dieser Ordner ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Fertig stellen</translation>
    </message>
    <message>
        <source>The folder is not empty. Its files will be merged with the files on Vendane Ridod.</source>
        <translation>Der Ordner ist nicht leer. Seine Dateien werden mit den Dateien auf Vendane Ridod zusammengeführt.</translation>
    </message>
    <message>
        <source>The backup server's certificate has changed.</source>
        <translation>Das Zertifikat des Sicherungsservers hat sich geändert.</translation>
    </message>
    <message>
        <source>Do not sync files whose names begin with a dot</source>
        <translation>Keine Dateien synchronisieren, deren Name mit einem Punkt beginnt</translation>
    </message>
    <message>
        <source>Sync task</source>
        <translation>Sync-Aufgabe</translation>
    </message>
    <message>
        <source>Next %1 pages</source>
        <translation>Nächste %1 Seiten</translation>
    </message>
    <message>
        <source>Choose for each file whether it stays on this computer or online only.</source>
        <translation>Legen Sie für jede Datei fest, ob sie auf diesem Computer bleibt oder nur online verfügbar ist.</translation>
    </message>
    <message>
        <source>Advanced logging records more detail to help technical support find problems.</source>
        <translation>Die erweiterte Protokollierung zeichnet mehr Details auf, damit der technische Support Probleme finden kann.</translation>
    </message>
    <message>
        <source>The following applications are using files that need to be updated by this setup. Close these applications and then click Retry to continue the installation or Cancel to exit it.</source>
        <translation>Die folgenden Anwendungen verwenden Dateien, die von diesem Setup aktualisiert werden müssen. Schließen Sie diese Anwendungen, und klicken Sie dann auf „Wiederholen“, um die Installation fortzusetzen, oder auf „Abbrechen“, um sie zu beenden.</translation>
    </message>
    <message>
        <source>Updated files</source>
        <translation>Aktualisierte Dateien</translation>
    </message>
    <message>
        <source>Setup mode</source>
        <translation>Einrichtungsmodus</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Stop Sharing</source>
        <translation>Freigabe beenden</translation>
    </message>
    <message>
        <source>Files larger than this size are not synced.</source>
        <translation>Dateien, die diese Größe überschreiten, werden nicht synchronisiert.</translation>
    </message>
    <message>
        <source>Edit Connection</source>
        <translation>Verbindung bearbeiten</translation>
    </message>
    <message>
        <source>Troubleshooting</source>
        <translation>Problembehandlung</translation>
    </message>
    <message>
        <source>days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Start Vendane Ridod Client when I log in</source>
        <translation>Vendane Ridod Client bei der Anmeldung starten</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Eine neue Version ist verfügbar</translation>
    </message>
    <message>
        <source>Quota full</source>
        <translation>Kontingent voll</translation>
    </message>
    <message>
        <source>%1 requested access to a spreadsheet.</source>
        <translation>%1 hat Zugriff auf eine Tabelle angefordert.</translation>
    </message>
    <message>
        <source>Applying settings...</source>
        <translation>Einstellungen werden übernommen...</translation>
    </message>
    <message>
        <source>Click Install to begin the installation of Vendane Ridod Client. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>Klicken Sie auf „Installieren“, um mit der Installation von Vendane Ridod Client zu beginnen. Klicken Sie auf „Zurück“, um Ihre Installationseinstellungen zu überprüfen oder zu ändern. Klicken Sie auf „Abbrechen“, um den Assistenten zu beenden.</translation>
    </message>
    <message>
        <source>Folders on this computer</source>
        <translation>Ordner auf diesem Computer</translation>
    </message>
    <message>
        <source>Files in Use</source>
        <translation>Dateien in Verwendung</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Herzlichen Glückwunsch!</translation>
    </message>
    <message>
        <source>More information</source>
        <translation>Weitere Informationen</translation>
    </message>
    <message>
        <source>Use a secure connection (SSL)</source>
        <translation>Sichere Verbindung (SSL) verwenden</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>Sharing is disabled for your account.</source>
        <translation>Die Freigabe ist für Ihr Konto deaktiviert.</translation>
    </message>
    <message>
        <source>Checking the password...</source>
        <translation>Passwort wird überprüft...</translation>
    </message>
    <message>
        <source>Vendane Ridod</source>
        <translation>Vendane Ridod</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Relay connections are disabled on the server.</source>
        <translation>Relay-Verbindungen sind auf dem Server deaktiviert.</translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation>Aufgabe hinzufügen</translation>
    </message>
    <message>
        <source>This folder is a mount point and cannot be synced.</source>
        <translation>Dieser Ordner ist ein Einhängepunkt und kann nicht synchronisiert werden.</translation>
    </message>
    <message>
        <source>More tutorials</source>
        <translation>Weitere Tutorials</translation>
    </message>
    <message>
        <source>Quick mode</source>
        <translation>Schnellmodus</translation>
    </message>
    <message>
        <source>Change, repair, or remove installation</source>
        <translation>Installation ändern, reparieren oder entfernen</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>Umbenannt</translation>
    </message>
    <message>
        <source>The file could not be downloaded.</source>
        <translation>Die Datei konnte nicht heruntergeladen werden.</translation>
    </message>
    <message>
        <source>Install [ProductName] on your computer</source>
        <translation>[ProductName] auf Ihrem Computer installieren</translation>
    </message>
    <message>
        <source>%1 days ago</source>
        <translation>Vor %1 Tagen</translation>
    </message>
    <message>
        <source>New share</source>
        <translation>Neue Freigabe</translation>
    </message>
    <message>
        <source>Maybe Later</source>
        <translation>Vielleicht später</translation>
    </message>
    <message>
        <source>Resume Connection</source>
        <translation>Verbindung fortsetzen</translation>
    </message>
    <message>
        <source>Do not delete files on the server when they are deleted on this computer</source>
        <translation>Dateien auf dem Server nicht löschen, wenn sie auf diesem Computer gelöscht werden</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Vorgang</translation>
    </message>
    <message>
        <source>The sync folder could not be found. It may have been moved or deleted.</source>
        <translation>Der Sync-Ordner wurde nicht gefunden. Möglicherweise wurde er verschoben oder gelöscht.</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Gerade eben</translation>
    </message>
    <message>
        <source>Free Up Space</source>
        <translation>Speicherplatz freigeben</translation>
    </message>
    <message>
        <source>Vendane Ridod Client and the server do not use the same protocol version. Please upgrade them both.</source>
        <translation>Vendane Ridod Client und der Server verwenden unterschiedliche Protokollversionen. Bitte aktualisieren Sie beide.</translation>
    </message>
    <message>
        <source>The new language is used after you restart the client.</source>
        <translation>Die neue Sprache wird nach einem Neustart des Clients verwendet.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message>
        <source>Search for NAS on the local network</source>
        <translation>Im lokalen Netzwerk nach NAS suchen</translation>
    </message>
    <message>
        <source>You have reached the maximum number of shared items.</source>
        <translation>Sie haben die maximale Anzahl freigegebener Elemente erreicht.</translation>
    </message>
    <message>
        <source>Upgrading the client...</source>
        <translation>Client wird aktualisiert...</translation>
    </message>
    <message>
        <source>An introduction to Vendane Ridod Client</source>
        <translation>Eine Einführung in Vendane Ridod Client</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Betrachter</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>This folder is already used by another sync task on this computer.</source>
        <translation>Dieser Ordner wird auf diesem Computer bereits von einer anderen Sync-Aufgabe verwendet.</translation>
    </message>
    <message>
        <source>Commenter</source>
        <translation>Kommentator</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Background tasks</source>
        <translation>Hintergrundaufgaben</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>Removes [ProductName] from your computer.</source>
        <translation>Entfernt [ProductName] von Ihrem Computer.</translation>
    </message>
    <message>
        <source>Next backup:</source>
        <translation>Nächste Sicherung:</translation>
    </message>
    <message>
        <source>You have not shared anything yet.</source>
        <translation>Sie haben noch nichts geteilt.</translation>
    </message>
    <message>
        <source>Choose how the backup task runs.</source>
        <translation>Wählen Sie aus, wie die Sicherungsaufgabe ausgeführt wird.</translation>
    </message>
    <message>
        <source>The backup failed.</source>
        <translation>Die Sicherung ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aktualisierung</translation>
    </message>
    <message>
        <source>Are you sure you want to unlink this connection?</source>
        <translation>Möchten Sie diese Verbindung wirklich trennen?</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>Im Dateimanager öffnen</translation>
    </message>
    <message>
        <source>On-demand Sync is not available for this folder.</source>
        <translation>Die Synchronisierung bei Bedarf ist für diesen Ordner nicht verfügbar.</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>%1 of %2 used</source>
        <translation>%1 von %2 belegt</translation>
    </message>
    <message>
        <source>Connecting to Vendane Ridod...</source>
        <translation>Verbindung mit Vendane Ridod wird hergestellt...</translation>
    </message>
    <message>
        <source>Last backup:</source>
        <translation>Letzte Sicherung:</translation>
    </message>
    <message>
        <source>Connect to your NAS</source>
        <translation>Mit Ihrem NAS verbinden</translation>
    </message>
    <message>
        <source>Vendane Ridod Client</source>
        <translation>Vendane Ridod Client</translation>
    </message>
    <message>
        <source>Keep files online and download them only when you need them.</source>
        <translation>Dateien online behalten und erst herunterladen, wenn Sie sie benötigen.</translation>
    </message>
    <message>
        <source>Unable to connect to the server. Check the address and your network connection.</source>
        <translation>Es konnte keine Verbindung zum Server hergestellt werden. Überprüfen Sie die Adresse und Ihre Netzwerkverbindung.</translation>
    </message>
    <message>
        <source>Temporary file, not backed up</source>
        <translation>Temporäre Datei, nicht gesichert</translation>
    </message>
    <message>
        <source>Your sync task is ready.</source>
        <translation>Ihre Sync-Aufgabe ist bereit.</translation>
    </message>
    <message>
        <source>A link to this item cannot be shared.</source>
        <translation>Für dieses Element kann kein Link geteilt werden.</translation>
    </message>
    <message>
        <source>The verification code is not valid.</source>
        <translation>Der Bestätigungscode ist ungültig.</translation>
    </message>
    <message>
        <source>How do you want to finish?</source>
        <translation>Wie möchten Sie den Vorgang abschließen?</translation>
    </message>
    <message>
        <source>Keep files on the server when they are removed from this computer</source>
        <translation>Dateien auf dem Server behalten, wenn sie von diesem Computer entfernt werden</translation>
    </message>
    <message>
        <source>The proxy server requires a password</source>
        <translation>Der Proxyserver erfordert ein Passwort</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>Wochentags</translation>
    </message>
    <message>
        <source>This folder is already the destination of a Vendane Ridod backup task.</source>
        <translation>Dieser Ordner ist bereits das Ziel einer Sicherungsaufgabe von Vendane Ridod.</translation>
    </message>
    <message>
        <source>Double-click the icon to open the sync folder.</source>
        <translation>Doppelklicken Sie auf das Symbol, um den Sync-Ordner zu öffnen.</translation>
    </message>
    <message>
        <source>%1 requested access to a presentation.</source>
        <translation>%1 hat Zugriff auf eine Präsentation angefordert.</translation>
    </message>
    <message>
        <source>You only have read permission on this folder. Choose another one.</source>
        <translation>Sie haben für diesen Ordner nur eine Leseberechtigung. Wählen Sie einen anderen aus.</translation>
    </message>
    <message>
        <source>The download failed. Please check your network connection and try again.</source>
        <translation>Der Download ist fehlgeschlagen. Bitte überprüfen Sie Ihre Netzwerkverbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Detecting the connection mode...</source>
        <translation>Verbindungsmodus wird ermittelt...</translation>
    </message>
    <message>
        <source>Vendane Ridod Client is ready to use.</source>
        <translation>Vendane Ridod Client ist einsatzbereit.</translation>
    </message>
    <message>
        <source>Can view and edit files through the application.</source>
        <translation>Kann Dateien über die Anwendung anzeigen und bearbeiten.</translation>
    </message>
    <message>
        <source>Available on this device</source>
        <translation>Auf diesem Gerät verfügbar</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Connected server</source>
        <translation>Verbundener Server</translation>
    </message>
    <message>
        <source>Backup not allowed</source>
        <translation>Sicherung nicht zulässig</translation>
    </message>
    <message>
        <source>The server's certificate is not valid.</source>
        <translation>Das Zertifikat des Servers ist ungültig.</translation>
    </message>
    <message>
        <source>The computer will shut down when the backup is done. Continue?</source>
        <translation>Der Computer wird nach Abschluss der Sicherung heruntergefahren. Fortfahren?</translation>
    </message>
    <message>
        <source>You do not have permission to back up to this destination.</source>
        <translation>Sie haben keine Berechtigung für Sicherungen an diesem Ziel.</translation>
    </message>
    <message>
        <source>The NAS has changed</source>
        <translation>Das NAS hat sich geändert</translation>
    </message>
    <message>
        <source>Vendane Ridod Client has encountered an error.</source>
        <translation>Bei Vendane Ridod Client ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Open Sync Folder</source>
        <translation>Sync-Ordner öffnen</translation>
    </message>
    <message>
        <source>You are not allowed to use this service. Contact your administrator.</source>
        <translation>Sie dürfen diesen Dienst nicht verwenden. Wenden Sie sich an Ihren Administrator.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>The connected NAS has changed.</source>
        <translation>Das verbundene NAS hat sich geändert.</translation>
    </message>
    <message>
        <source>Choose another folder, or remove the other task first.</source>
        <translation>Wählen Sie einen anderen Ordner, oder entfernen Sie zuerst die andere Aufgabe.</translation>
    </message>
    <message>
        <source>Advanced Setup</source>
        <translation>Erweiterte Einrichtung</translation>
    </message>
    <message>
        <source>The setup key is not valid.</source>
        <translation>Der Einrichtungsschlüssel ist ungültig.</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>The shared folder's quota is full.</source>
        <translation>Das Kontingent des freigegebenen Ordners ist ausgeschöpft.</translation>
    </message>
    <message>
        <source>Secure connection</source>
        <translation>Sichere Verbindung</translation>
    </message>
    <message>
        <source>Your client version is too old for this backup server. Please upgrade the client.</source>
        <translation>Ihre Clientversion ist für diesen Sicherungsserver zu alt. Bitte aktualisieren Sie den Client.</translation>
    </message>
    <message>
        <source>Back up the folders on this computer to keep them safe on the server.</source>
        <translation>Sichern Sie die Ordner auf diesem Computer, damit sie auf dem Server geschützt sind.</translation>
    </message>
    <message>
        <source>Create a MistHaven folder in your home folder</source>
        <translation>Ordner „MistHaven“ in Ihrem persönlichen Ordner erstellen</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Gestern</translation>
    </message>
    <message>
        <source>Repair [ProductName]</source>
        <translation>[ProductName] reparieren</translation>
    </message>
    <message>
        <source>Files that others share with you can be synced to this computer too.</source>
        <translation>Dateien, die andere mit Ihnen teilen, können ebenfalls auf diesen Computer synchronisiert werden.</translation>
    </message>
    <message>
        <source>Files larger than %1 MB cannot be uploaded to this server.</source>
        <translation>Dateien, die größer als %1 MB sind, können nicht auf diesen Server hochgeladen werden.</translation>
    </message>
    <message>
        <source>The server's certificate has changed. Do you trust the new certificate?</source>
        <translation>Das Zertifikat des Servers hat sich geändert. Vertrauen Sie dem neuen Zertifikat?</translation>
    </message>
    <message>
        <source>File names and extensions</source>
        <translation>Dateinamen und Erweiterungen</translation>
    </message>
    <message>
        <source>The Vendane Ridod setup key is not valid.</source>
        <translation>Der Einrichtungsschlüssel für Vendane Ridod ist ungültig.</translation>
    </message>
    <message>
        <source>Folders on the server</source>
        <translation>Ordner auf dem Server</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>The client could not be upgraded.</source>
        <translation>Der Client konnte nicht aktualisiert werden.</translation>
    </message>
    <message>
        <source>Recently changed</source>
        <translation>Kürzlich geändert</translation>
    </message>
    <message>
        <source>Shared folder not mounted</source>
        <translation>Freigegebener Ordner nicht eingebunden</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message>
        <source>A database error occurred.</source>
        <translation>Es ist ein Datenbankfehler aufgetreten.</translation>
    </message>
    <message>
        <source>This version of Vendane Ridod Client is already installed.\nDo you want to reinstall it?</source>
        <translation>Diese Version von Vendane Ridod Client ist bereits installiert.\nMöchten Sie sie erneut installieren?</translation>
    </message>
    <message>
        <source>Please read the following license agreement carefully.</source>
        <translation>Bitte lesen Sie den folgenden Lizenzvertrag sorgfältig durch.</translation>
    </message>
    <message>
        <source>Your changes have not been saved. Leave anyway?</source>
        <translation>Ihre Änderungen wurden nicht gespeichert. Trotzdem verlassen?</translation>
    </message>
    <message>
        <source>Local network</source>
        <translation>Lokales Netzwerk</translation>
    </message>
    <message>
        <source>Date range</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>replied to your comment on</source>
        <translation>antwortete auf Ihren Kommentar zu</translation>
    </message>
    <message>
        <source>The server does not support this client version.</source>
        <translation>Der Server unterstützt diese Clientversion nicht.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen...</translation>
    </message>
    <message>
        <source>Click Remove to remove [ProductName] from your computer. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>Klicken Sie auf „Entfernen“, um [ProductName] von Ihrem Computer zu entfernen. Klicken Sie auf „Zurück“, um Ihre Installationseinstellungen zu überprüfen oder zu ändern. Klicken Sie auf „Abbrechen“, um den Assistenten zu beenden.</translation>
    </message>
    <message>
        <source>Your computer is now paired with Vendane Ridod. Click Finish to start syncing.</source>
        <translation>Ihr Computer ist jetzt mit Vendane Ridod gekoppelt. Klicken Sie auf „Fertig stellen“, um die Synchronisierung zu starten.</translation>
    </message>
    <message>
        <source>Allow downloads</source>
        <translation>Herunterladen erlauben</translation>
    </message>
    <message>
        <source>%1 replied to your comment.</source>
        <translation>%1 hat auf Ihren Kommentar geantwortet.</translation>
    </message>
    <message>
        <source>There is not enough free space on this computer for this folder.</source>
        <translation>Auf diesem Computer ist nicht genügend freier Speicherplatz für diesen Ordner vorhanden.</translation>
    </message>
    <message>
        <source>commented on</source>
        <translation>kommentierte</translation>
    </message>
    <message>
        <source>Enter the address of the backup server and your account.</source>
        <translation>Geben Sie die Adresse des Sicherungsservers und Ihre Kontodaten ein.</translation>
    </message>
    <message>
        <source>The server does not report a storage quota.</source>
        <translation>Der Server meldet kein Speicherkontingent.</translation>
    </message>
    <message>
        <source>Server folder</source>
        <translation>Serverordner</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Erstellt</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Verbindung</translation>
    </message>
    <message>
        <source>Processing %1 files...</source>
        <translation>%1 Dateien werden verarbeitet...</translation>
    </message>
    <message>
        <source>You can change these settings at any time in the client settings.</source>
        <translation>Sie können diese Einstellungen jederzeit in den Clienteinstellungen ändern.</translation>
    </message>
    <message>
        <source>%1 requested access to a file.</source>
        <translation>%1 hat Zugriff auf eine Datei angefordert.</translation>
    </message>
    <message>
        <source>months</source>
        <translation>Monate</translation>
    </message>
    <message>
        <source>Local sync folder</source>
        <translation>Lokaler Sync-Ordner</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Letzte Seite</translation>
    </message>
    <message>
        <source>Vendane Ridod is waiting for the network to come back...</source>
        <translation>Vendane Ridod wartet, bis das Netzwerk wieder verfügbar ist...</translation>
    </message>
    <message>
        <source>Save space with On-demand Sync</source>
        <translation>Speicherplatz sparen mit Synchronisierung bei Bedarf</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Verstanden</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Keep a folder on this computer in sync with a folder on the server, in both directions.</source>
        <translation>Hält einen Ordner auf diesem Computer in beide Richtungen mit einem Ordner auf dem Server synchron.</translation>
    </message>
    <message>
        <source>Choose the server folder, the local folder and the sync options yourself.</source>
        <translation>Sie wählen den Serverordner, den lokalen Ordner und die Synchronisierungsoptionen selbst aus.</translation>
    </message>
    <message>
        <source>Read-only folder</source>
        <translation>Schreibgeschützter Ordner</translation>
    </message>
    <message>
        <source>New sync task</source>
        <translation>Neue Sync-Aufgabe</translation>
    </message>
    <message>
        <source>Syncing %1 files</source>
        <translation>%1 Dateien werden synchronisiert</translation>
    </message>
    <message>
        <source>Don't have a Vendane Ridod Server yet? &lt;a href="%1"&gt;Learn more&lt;/a&gt; on our website.</source>
        <translation>Sie haben noch keinen Vendane Ridod Server? &lt;a href="%1"&gt;Weitere Informationen&lt;/a&gt; finden Sie auf unserer Website.</translation>
    </message>
    <message>
        <source>Open the settings at any time from the icon in the system tray.</source>
        <translation>Öffnen Sie die Einstellungen jederzeit über das Symbol im Infobereich.</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Datenschutz</translation>
    </message>
    <message>
        <source>Try syncing now</source>
        <translation>Synchronisierung jetzt ausprobieren</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Files that others share with you are synced into the "Shared with me" folder.</source>
        <translation>Dateien, die andere mit Ihnen teilen, werden in den Ordner „Mit mir geteilt“ synchronisiert.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>New NAS</source>
        <translation>Neues NAS</translation>
    </message>
    <message>
        <source>Invite people</source>
        <translation>Personen einladen</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Systemstandard</translation>
    </message>
    <message>
        <source>The sync folder is on a drive that is not mounted.</source>
        <translation>Der Sync-Ordner befindet sich auf einem Laufwerk, das nicht eingebunden ist.</translation>
    </message>
    <message>
        <source>Some selected folders no longer exist and will be skipped.</source>
        <translation>Einige ausgewählte Ordner sind nicht mehr vorhanden und werden übersprungen.</translation>
    </message>
    <message>
        <source>Processing 1 file...</source>
        <translation>1 Datei wird verarbeitet...</translation>
    </message>
    <message>
        <source>Filter settings</source>
        <translation>Filtereinstellungen</translation>
    </message>
    <message>
        <source>Settings window</source>
        <translation>Einstellungsfenster</translation>
    </message>
    <message>
        <source>One-way download</source>
        <translation>Einweg-Download</translation>
    </message>
    <message>
        <source>Open in the web portal</source>
        <translation>Im Webportal öffnen</translation>
    </message>
    <message>
        <source>Resume syncing this folder</source>
        <translation>Synchronisierung dieses Ordners fortsetzen</translation>
    </message>
    <message>
        <source>Vendane Ridod tutorial, page 1</source>
        <translation>Tutorial zu Vendane Ridod, Seite 1</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Wird vorbereitet...</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Keep the most recently modified version</source>
        <translation>Die zuletzt geänderte Version behalten</translation>
    </message>
    <message>
        <source>Sign-in failed</source>
        <translation>Anmeldung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Speicher</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Some items have reached their limit.</source>
        <translation>Einige Elemente haben ihr Limit erreicht.</translation>
    </message>
    <message>
        <source>Click Install to install the sync and backup features. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>Klicken Sie auf „Installieren“, um die Synchronisierungs- und Sicherungsfunktionen zu installieren. Klicken Sie auf „Zurück“, um Ihre Installationseinstellungen zu überprüfen oder zu ändern. Klicken Sie auf „Abbrechen“, um den Assistenten zu beenden.</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sicherung</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>[ProductName] setup was interrupted. Your system has not been modified. To install this program at a later time, please run the installation again.</source>
        <translation>Das Setup von [ProductName] wurde unterbrochen. Ihr System wurde nicht geändert. Wenn Sie dieses Programm später installieren möchten, führen Sie die Installation erneut aus.</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Wird aktualisiert...</translation>
    </message>
    <message>
        <source>This folder belongs to another user on the server.</source>
        <translation>Dieser Ordner gehört einem anderen Benutzer auf dem Server.</translation>
    </message>
    <message>
        <source>Require a password</source>
        <translation>Passwort verlangen</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Shut down the computer when the backup is done</source>
        <translation>Computer nach Abschluss der Sicherung herunterfahren</translation>
    </message>
    <message>
        <source>Last run:</source>
        <translation>Letzte Ausführung:</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>The versions of this file could not be listed.</source>
        <translation>Die Versionen dieser Datei konnten nicht aufgelistet werden.</translation>
    </message>
    <message>
        <source>Advanced sharing</source>
        <translation>Erweiterte Freigabe</translation>
    </message>
    <message>
        <source>A newer version of MistHaven is installed.\nPlease remove it before you install Vendane Ridod Client.</source>
        <translation>Eine neuere Version von MistHaven ist installiert.\nBitte entfernen Sie sie, bevor Sie Vendane Ridod Client installieren.</translation>
    </message>
    <message>
        <source>Save space on this computer: turn on On-demand Sync.</source>
        <translation>Sparen Sie Speicherplatz auf diesem Computer: Aktivieren Sie die Synchronisierung bei Bedarf.</translation>
    </message>
    <message>
        <source>Repair the installation</source>
        <translation>Installation reparieren</translation>
    </message>
    <message>
        <source>Operating system information</source>
        <translation>Informationen zum Betriebssystem</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>Der Ordner ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>Create a new sync task</source>
        <translation>Neue Sync-Aufgabe erstellen</translation>
    </message>
    <message>
        <source>Status information</source>
        <translation>Statusinformationen</translation>
    </message>
    <message>
        <source>Stop sharing this item? Everyone with the link will lose access.</source>
        <translation>Freigabe dieses Elements beenden? Alle Personen mit dem Link verlieren den Zugriff.</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Start automatically when I log in</source>
        <translation>Bei der Anmeldung automatisch starten</translation>
    </message>
    <message>
        <source>If the computer was off at the scheduled time, the backup runs when it starts again.</source>
        <translation>Wenn der Computer zum geplanten Zeitpunkt ausgeschaltet war, wird die Sicherung beim nächsten Start ausgeführt.</translation>
    </message>
    <message>
        <source>Please read the following license agreement carefully</source>
        <translation>Bitte lesen Sie den folgenden Lizenzvertrag sorgfältig durch</translation>
    </message>
    <message>
        <source>%1 requested access to the template %2.</source>
        <translation>%1 hat Zugriff auf die Vorlage %2 angefordert.</translation>
    </message>
    <message>
        <source>No folder selected.</source>
        <translation>Kein Ordner ausgewählt.</translation>
    </message>
    <message>
        <source>Use Zelnix relay</source>
        <translation>Zelnix-Relay verwenden</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>Show the tutorial at start-up</source>
        <translation>Tutorial beim Start anzeigen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>The time is not valid.</source>
        <translation>Die Uhrzeit ist ungültig.</translation>
    </message>
    <message>
        <source>Sharing is disabled. Contact your administrator.</source>
        <translation>Die Freigabe ist deaktiviert. Wenden Sie sich an Ihren Administrator.</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Gelöscht</translation>
    </message>
    <message>
        <source>Right-click a file to share it with a link.</source>
        <translation>Klicken Sie mit der rechten Maustaste auf eine Datei, um sie per Link zu teilen.</translation>
    </message>
    <message>
        <source>Home folder</source>
        <translation>Persönlicher Ordner</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Organizer</source>
        <translation>Organisator</translation>
    </message>
    <message>
        <source>Sync the files that others share with you.</source>
        <translation>Synchronisiert die Dateien, die andere mit Ihnen teilen.</translation>
    </message>
    <message>
        <source>Welcome, %1!</source>
        <translation>Willkommen, %1!</translation>
    </message>
    <message>
        <source>A newer version of MistHaven is already installed.</source>
        <translation>Eine neuere Version von MistHaven ist bereits installiert.</translation>
    </message>
    <message>
        <source>The source folder on this computer no longer exists.</source>
        <translation>Der Quellordner auf diesem Computer ist nicht mehr vorhanden.</translation>
    </message>
    <message>
        <source>Folder not empty</source>
        <translation>Ordner nicht leer</translation>
    </message>
    <message>
        <source>A newer version of Vendane Ridod Client is already installed.</source>
        <translation>Eine neuere Version von Vendane Ridod Client ist bereits installiert.</translation>
    </message>
    <message>
        <source>Task Settings</source>
        <translation>Aufgabeneinstellungen</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronisierung</translation>
    </message>
    <message>
        <source>Sign-in to the backup server failed.</source>
        <translation>Die Anmeldung am Sicherungsserver ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Connection mode</source>
        <translation>Verbindungsmodus</translation>
    </message>
    <message>
        <source>The download was stopped.</source>
        <translation>Der Download wurde abgebrochen.</translation>
    </message>
    <message>
        <source>An introduction to the client</source>
        <translation>Eine Einführung in den Client</translation>
    </message>
    <message>
        <source>Change the installation</source>
        <translation>Installation ändern</translation>
    </message>
    <message>
        <source>Renamed on this computer</source>
        <translation>Auf diesem Computer umbenannt</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Backup mode</source>
        <translation>Sicherungsmodus</translation>
    </message>
    <message>
        <source>Privacy Statement</source>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message>
        <source>The quota of the destination shared folder is full.</source>
        <translation>Das Kontingent des freigegebenen Zielordners ist ausgeschöpft.</translation>
    </message>
    <message>
        <source>File names:</source>
        <translation>Dateinamen:</translation>
    </message>
    <message>
        <source>The user name or password is incorrect.</source>
        <translation>Der Benutzername oder das Passwort ist falsch.</translation>
    </message>
    <message>
        <source>Create a new folder for syncing.</source>
        <translation>Erstellen Sie einen neuen Ordner für die Synchronisierung.</translation>
    </message>
    <message>
        <source>You are offline.</source>
        <translation>Sie sind offline.</translation>
    </message>
    <message>
        <source>Your Vendane Ridod Client is too old for this backup server. Please upgrade it.</source>
        <translation>Ihr Vendane Ridod Client ist für diesen Sicherungsserver zu alt. Bitte aktualisieren Sie ihn.</translation>
    </message>
    <message>
        <source>Backup Tasks</source>
        <translation>Sicherungsaufgaben</translation>
    </message>
    <message>
        <source>Stay up to date</source>
        <translation>Immer aktuell</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>Einrichten</translation>
    </message>
    <message>
        <source>Sync Tasks</source>
        <translation>Sync-Aufgaben</translation>
    </message>
    <message>
        <source>Please select at least one folder to back up.</source>
        <translation>Bitte wählen Sie mindestens einen Ordner zum Sichern aus.</translation>
    </message>
    <message>
        <source>%1 hours ago</source>
        <translation>Vor %1 Stunden</translation>
    </message>
    <message>
        <source>Unable to connect to the server.</source>
        <translation>Es konnte keine Verbindung zum Server hergestellt werden.</translation>
    </message>
    <message>
        <source>This client version is not supported by the server. Please upgrade to the latest version.</source>
        <translation>Diese Clientversion wird vom Server nicht unterstützt. Bitte aktualisieren Sie auf die neueste Version.</translation>
    </message>
    <message>
        <source>Upgrading...</source>
        <translation>Wird aktualisiert...</translation>
    </message>
    <message>
        <source>Don't have a server yet? &lt;a href="%1"&gt;Learn more&lt;/a&gt; on our website.</source>
        <translation>Sie haben noch keinen Server? &lt;a href="%1"&gt;Weitere Informationen&lt;/a&gt; finden Sie auf unserer Website.</translation>
    </message>
    <message>
        <source>Client logs</source>
        <translation>Clientprotokolle</translation>
    </message>
    <message>
        <source>Unable to connect to the NAS.</source>
        <translation>Es konnte keine Verbindung zum NAS hergestellt werden.</translation>
    </message>
    <message>
        <source>Remove Task</source>
        <translation>Aufgabe entfernen</translation>
    </message>
    <message>
        <source>The user home service is disabled on the server, so the backup cannot run.</source>
        <translation>Der Dienst für persönliche Benutzerordner ist auf dem Server deaktiviert, daher kann die Sicherung nicht ausgeführt werden.</translation>
    </message>
    <message>
        <source>Keep your files in sync between this computer and the server.</source>
        <translation>Halten Sie Ihre Dateien zwischen diesem Computer und dem Server synchron.</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Häufigkeit:</translation>
    </message>
    <message>
        <source>Computer name</source>
        <translation>Computername</translation>
    </message>
    <message>
        <source>The disk on this computer is full.</source>
        <translation>Der Datenträger auf diesem Computer ist voll.</translation>
    </message>
    <message>
        <source>No sync records yet.</source>
        <translation>Noch keine Synchronisierungseinträge.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Ready to Install [ProductName]</source>
        <translation>Bereit zur Installation von [ProductName]</translation>
    </message>
    <message>
        <source>Notifications tab</source>
        <translation>Registerkarte „Benachrichtigungen“</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Zusammenführen</translation>
    </message>
    <message>
        <source>File sharing is not available through the Zelnix relay.</source>
        <translation>Die Dateifreigabe ist über das Zelnix-Relay nicht verfügbar.</translation>
    </message>
    <message>
        <source>Click Install to begin the installation. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>Klicken Sie auf „Installieren“, um mit der Installation zu beginnen. Klicken Sie auf „Zurück“, um Ihre Installationseinstellungen zu überprüfen oder zu ändern. Klicken Sie auf „Abbrechen“, um den Assistenten zu beenden.</translation>
    </message>
    <message>
        <source>Last finished:</source>
        <translation>Zuletzt abgeschlossen:</translation>
    </message>
    <message>
        <source>Pause Connection</source>
        <translation>Verbindung anhalten</translation>
    </message>
    <message>
        <source>Unlink Connection</source>
        <translation>Verbindung trennen</translation>
    </message>
    <message>
        <source>Copy the sharing link</source>
        <translation>Freigabelink kopieren</translation>
    </message>
    <message>
        <source>Create Backup Task</source>
        <translation>Sicherungsaufgabe erstellen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Connection list</source>
        <translation>Verbindungsliste</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>You do not have permission to access this folder.</source>
        <translation>Sie haben keine Berechtigung für den Zugriff auf diesen Ordner.</translation>
    </message>
    <message>
        <source>Your changes have not been saved. Apply them now?</source>
        <translation>Ihre Änderungen wurden nicht gespeichert. Jetzt übernehmen?</translation>
    </message>
    <message>
        <source>Set up proxy manually</source>
        <translation>Proxy manuell einrichten</translation>
    </message>
    <message>
        <source>Source folder not mounted</source>
        <translation>Quellordner nicht eingebunden</translation>
    </message>
    <message>
        <source>Folder link</source>
        <translation>Ordnerlink</translation>
    </message>
    <message>
        <source>Unable to stop sharing this item.</source>
        <translation>Die Freigabe dieses Elements konnte nicht beendet werden.</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>Do Not Sync These Folders</source>
        <translation>Diese Ordner nicht synchronisieren</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Download only</source>
        <translation>Nur herunterladen</translation>
    </message>
    <message>
        <source>Run on:</source>
        <translation>Ausführen an:</translation>
    </message>
    <message>
        <source>Create a "Shared with me" folder</source>
        <translation>Ordner „Mit mir geteilt“ erstellen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Real-time backup</source>
        <translation>Echtzeitsicherung</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Sync, share and back up your files.</source>
        <translation>Synchronisieren, teilen und sichern Sie Ihre Dateien.</translation>
    </message>
    <message>
        <source>Folder already in use</source>
        <translation>Ordner bereits in Verwendung</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>Last upload: %1</source>
        <translation>Letzter Upload: %1</translation>
    </message>
    <message>
        <source>Files are ready</source>
        <translation>Dateien sind bereit</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>IP address details</source>
        <translation>Details zur IP-Adresse</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Bearbeiter</translation>
    </message>
    <message>
        <source>%1 minutes ago</source>
        <translation>Vor %1 Minuten</translation>
    </message>
    <message>
        <source>%1 shared a spreadsheet with you.</source>
        <translation>%1 hat eine Tabelle mit Ihnen geteilt.</translation>
    </message>
    <message>
        <source>A network error occurred while checking this folder.</source>
        <translation>Beim Prüfen dieses Ordners ist ein Netzwerkfehler aufgetreten.</translation>
    </message>
    <message>
        <source>The server's certificate has changed, so this folder cannot be checked.</source>
        <translation>Das Zertifikat des Servers hat sich geändert, daher kann dieser Ordner nicht geprüft werden.</translation>
    </message>
    <message>
        <source>Tutorial, page 1</source>
        <translation>Tutorial, Seite 1</translation>
    </message>
    <message>
        <source>Advanced logging is on. Turn it off when the problem is solved.</source>
        <translation>Die erweiterte Protokollierung ist aktiviert. Deaktivieren Sie sie, sobald das Problem behoben ist.</translation>
    </message>
    <message>
        <source>Download changes from the Vendane Ridod Server only</source>
        <translation>Nur herunterladen: Änderungen vom Vendane Ridod Server</translation>
    </message>
    <message>
        <source>An unexpected error occurred. Please restart the client.</source>
        <translation>Es ist ein unerwarteter Fehler aufgetreten. Bitte starten Sie den Client neu.</translation>
    </message>
    <message>
        <source>Made online-only</source>
        <translation>Auf „Nur online“ umgestellt</translation>
    </message>
    <message>
        <source>Users and groups</source>
        <translation>Benutzer und Gruppen</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>Apply and Copy Link</source>
        <translation>Übernehmen und Link kopieren</translation>
    </message>
    <message>
        <source>Custom days</source>
        <translation>Benutzerdefinierte Tage</translation>
    </message>
    <message>
        <source>Remove the installation</source>
        <translation>Installation entfernen</translation>
    </message>
    <message>
        <source>Keep a folder on this computer in sync with the server.</source>
        <translation>Hält einen Ordner auf diesem Computer mit dem Server synchron.</translation>
    </message>
    <message>
        <source>This folder cannot be used for syncing.</source>
        <translation>Dieser Ordner kann nicht für die Synchronisierung verwendet werden.</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>No permission</source>
        <translation>Keine Berechtigung</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Erneut verbinden</translation>
    </message>
    <message>
        <source>A network error occurred.</source>
        <translation>Es ist ein Netzwerkfehler aufgetreten.</translation>
    </message>
    <message>
        <source>Unlink</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Connected successfully.</source>
        <translation>Verbindung erfolgreich hergestellt.</translation>
    </message>
    <message>
        <source>Choose the source folders</source>
        <translation>Quellordner auswählen</translation>
    </message>
    <message>
        <source>Choose Files to Sync</source>
        <translation>Zu synchronisierende Dateien auswählen</translation>
    </message>
    <message>
        <source>Unlinking...</source>
        <translation>Verbindung wird getrennt...</translation>
    </message>
    <message>
        <source>Extensions:</source>
        <translation>Erweiterungen:</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>Synchronisierung läuft</translation>
    </message>
    <message>
        <source>The connection to the server was lost.</source>
        <translation>Die Verbindung zum Server wurde unterbrochen.</translation>
    </message>
    <message>
        <source>Only the people you choose can open this link.</source>
        <translation>Nur die von Ihnen ausgewählten Personen können diesen Link öffnen.</translation>
    </message>
    <message>
        <source>Files that match these rules are not backed up.</source>
        <translation>Dateien, die diesen Regeln entsprechen, werden nicht gesichert.</translation>
    </message>
    <message>
        <source>%1 is initializing...</source>
        <translation>%1 wird initialisiert...</translation>
    </message>
    <message>
        <source>You can only view the files in this Vendane Ridod folder.</source>
        <translation>Sie können die Dateien in diesem Ordner von Vendane Ridod nur anzeigen.</translation>
    </message>
    <message>
        <source>Currently syncing</source>
        <translation>Wird gerade synchronisiert</translation>
    </message>
    <message>
        <source>The restore filter is not valid.</source>
        <translation>Der Wiederherstellungsfilter ist ungültig.</translation>
    </message>
    <message>
        <source>Connect to NAS</source>
        <translation>Mit NAS verbinden</translation>
    </message>
    <message>
        <source>Merge the folder's contents with the files on the server?</source>
        <translation>Den Inhalt des Ordners mit den Dateien auf dem Server zusammenführen?</translation>
    </message>
    <message>
        <source>&amp;Do not close applications. (A reboot will be required.)</source>
        <translation>Anwendungen &amp;nicht schließen. (Ein Neustart ist erforderlich.)</translation>
    </message>
    <message>
        <source>You have reached your personal quota limit.</source>
        <translation>Sie haben Ihr persönliches Kontingent erreicht.</translation>
    </message>
    <message>
        <source>Start Now</source>
        <translation>Jetzt starten</translation>
    </message>
    <message>
        <source>This folder is already used by a backup task.</source>
        <translation>Dieser Ordner wird bereits von einer Sicherungsaufgabe verwendet.</translation>
    </message>
    <message>
        <source>Loading folders...</source>
        <translation>Ordner werden geladen...</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>Filter:</translation>
    </message>
    <message>
        <source>Please wait while the Setup Wizard installs [ProductName].</source>
        <translation>Bitte warten Sie, während der Setup-Assistent [ProductName] installiert.</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Ordner ändern</translation>
    </message>
    <message>
        <source>Installing [ProductName]</source>
        <translation>[ProductName] wird installiert</translation>
    </message>
    <message>
        <source>Two-step verification is required for your account. Turn it on in the web portal first.</source>
        <translation>Für Ihr Konto ist die zweistufige Überprüfung erforderlich. Aktivieren Sie sie zuerst im Webportal.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this link?</source>
        <translation>Möchten Sie diesen Link wirklich entfernen?</translation>
    </message>
    <message>
        <source>Back up only when you click Back Up Now.</source>
        <translation>Nur sichern, wenn Sie auf „Jetzt sichern“ klicken.</translation>
    </message>
    <message>
        <source>The server folder is not mounted.</source>
        <translation>Der Serverordner ist nicht eingebunden.</translation>
    </message>
    <message>
        <source>Continue Anyway</source>
        <translation>Trotzdem fortfahren</translation>
    </message>
    <message>
        <source>Export Logs</source>
        <translation>Protokolle exportieren</translation>
    </message>
    <message>
        <source>Start syncing</source>
        <translation>Synchronisierung starten</translation>
    </message>
    <message>
        <source>Your user information is not available.</source>
        <translation>Ihre Benutzerinformationen sind nicht verfügbar.</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>has been shared.</source>
        <translation>wurde geteilt.</translation>
    </message>
    <message>
        <source>Enable On-demand Sync</source>
        <translation>Synchronisierung bei Bedarf aktivieren</translation>
    </message>
    <message>
        <source>Vendane Ridod Drive</source>
        <translation>Vendane Ridod Drive</translation>
    </message>
    <message>
        <source>Merge mode</source>
        <translation>Zusammenführungsmodus</translation>
    </message>
    <message>
        <source>Excluded Files</source>
        <translation>Ausgeschlossene Dateien</translation>
    </message>
    <message>
        <source>Open Vendane Ridod Client</source>
        <translation>Vendane Ridod Client öffnen</translation>
    </message>
    <message>
        <source>The Vendane Ridod backup server version is not supported.</source>
        <translation>Die Version des Sicherungsservers von Vendane Ridod wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>The version information is missing.</source>
        <translation>Die Versionsinformationen fehlen.</translation>
    </message>
    <message>
        <source>Protect the link</source>
        <translation>Link schützen</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>Start Vendane Ridod Client automatically when I log in</source>
        <translation>Vendane Ridod Client bei der Anmeldung automatisch starten</translation>
    </message>
    <message>
        <source>Locked file</source>
        <translation>Gesperrte Datei</translation>
    </message>
    <message>
        <source>Almost done. Preparing the files on this computer.</source>
        <translation>Fast fertig. Die Dateien auf diesem Computer werden vorbereitet.</translation>
    </message>
    <message>
        <source>This folder is inside a folder that another sync task already uses.</source>
        <translation>Dieser Ordner befindet sich in einem Ordner, der bereits von einer anderen Sync-Aufgabe verwendet wird.</translation>
    </message>
    <message>
        <source>Back up at the times you choose.</source>
        <translation>Zu den von Ihnen gewählten Zeiten sichern.</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fertig stellen</translation>
    </message>
    <message>
        <source>Your Vendane Ridod Client is too old for this server. Please upgrade it.</source>
        <translation>Ihr Vendane Ridod Client ist für diesen Server zu alt. Bitte aktualisieren Sie ihn.</translation>
    </message>
    <message>
        <source>Temporary file, not synced</source>
        <translation>Temporäre Datei, nicht synchronisiert</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>Alle Ereignisse</translation>
    </message>
    <message>
        <source>This client version is no longer supported. Please install the latest version.</source>
        <translation>Diese Clientversion wird nicht mehr unterstützt. Bitte installieren Sie die neueste Version.</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>Please enter a port number from 1 to 65535.</source>
        <translation>Bitte geben Sie eine Portnummer von 1 bis 65535 ein.</translation>
    </message>
    <message>
        <source>Resume Syncing</source>
        <translation>Synchronisierung fortsetzen</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Verbindung wird hergestellt</translation>
    </message>
    <message>
        <source>NAS</source>
        <translation>NAS</translation>
    </message>
    <message>
        <source>Find NAS devices on your local network</source>
        <translation>NAS-Geräte in Ihrem lokalen Netzwerk suchen</translation>
    </message>
    <message>
        <source>Always Keep on This Device</source>
        <translation>Immer auf diesem Gerät behalten</translation>
    </message>
    <message>
        <source>Download files only when you open them</source>
        <translation>Dateien erst beim Öffnen herunterladen</translation>
    </message>
    <message>
        <source>There is not enough free space on this computer for this Vendane Ridod folder.</source>
        <translation>Auf diesem Computer ist nicht genügend freier Speicherplatz für diesen Ordner von Vendane Ridod vorhanden.</translation>
    </message>
    <message>
        <source>has been shared with advanced settings.</source>
        <translation>wurde mit erweiterten Einstellungen geteilt.</translation>
    </message>
    <message>
        <source>Please wait while the Setup Wizard installs [ProductName]. This may take several minutes.</source>
        <translation>Bitte warten Sie, während der Setup-Assistent [ProductName] installiert. Dies kann einige Minuten dauern.</translation>
    </message>
    <message>
        <source>The connection is inactive.</source>
        <translation>Die Verbindung ist inaktiv.</translation>
    </message>
    <message>
        <source>All files in this folder will be downloaded. Continue?</source>
        <translation>Alle Dateien in diesem Ordner werden heruntergeladen. Fortfahren?</translation>
    </message>
    <message>
        <source>This NAS is not the one the task was set up with.</source>
        <translation>Dieses NAS ist nicht das NAS, mit dem die Aufgabe eingerichtet wurde.</translation>
    </message>
    <message>
        <source>Show desktop notifications</source>
        <translation>Desktopbenachrichtigungen anzeigen</translation>
    </message>
    <message>
        <source>Create a folder in your home folder</source>
        <translation>Einen Ordner in Ihrem persönlichen Ordner erstellen</translation>
    </message>
    <message>
        <source>Unable to register the sync task with the server.</source>
        <translation>Die Sync-Aufgabe konnte nicht beim Server registriert werden.</translation>
    </message>
    <message>
        <source>This NAS is not the Vendane Ridod Server the task was set up with.</source>
        <translation>Dieses NAS ist nicht der Vendane Ridod Server, mit dem die Aufgabe eingerichtet wurde.</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>Choose the folder on the server to sync.</source>
        <translation>Wählen Sie den Ordner auf dem Server aus, der synchronisiert werden soll.</translation>
    </message>
    <message>
        <source>All set</source>
        <translation>Alles bereit</translation>
    </message>
    <message>
        <source>User home disabled</source>
        <translation>Benutzerordner deaktiviert</translation>
    </message>
    <message>
        <source>The backup direction of this folder is not allowed by the server.</source>
        <translation>Der Server lässt die Sicherungsrichtung dieses Ordners nicht zu.</translation>
    </message>
    <message>
        <source>Sync direction</source>
        <translation>Sync-Richtung</translation>
    </message>
    <message>
        <source>Turn on On-demand Sync</source>
        <translation>Synchronisierung bei Bedarf aktivieren</translation>
    </message>
    <message>
        <source>The server's certificate has expired.</source>
        <translation>Das Zertifikat des Servers ist abgelaufen.</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>The sharing link is not available because the file service is disabled.</source>
        <translation>Der Freigabelink ist nicht verfügbar, da der Dateidienst deaktiviert ist.</translation>
    </message>
    <message>
        <source>Choose folders to sync</source>
        <translation>Zu synchronisierende Ordner auswählen</translation>
    </message>
    <message>
        <source>Excluded files:</source>
        <translation>Ausgeschlossene Dateien:</translation>
    </message>
    <message>
        <source>The shared folder conflicts with an existing folder.</source>
        <translation>Der freigegebene Ordner steht in Konflikt mit einem vorhandenen Ordner.</translation>
    </message>
    <message>
        <source>NAS overview</source>
        <translation>NAS-Übersicht</translation>
    </message>
    <message>
        <source>Apply to all subfolders</source>
        <translation>Auf alle Unterordner anwenden</translation>
    </message>
    <message>
        <source>Click to update</source>
        <translation>Zum Aktualisieren klicken</translation>
    </message>
    <message>
        <source>The backup task could not be started.</source>
        <translation>Die Sicherungsaufgabe konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Choose a shared folder on the Vendane Ridod Server to sync.</source>
        <translation>Wählen Sie einen freigegebenen Ordner auf dem Vendane Ridod Server aus, der synchronisiert werden soll.</translation>
    </message>
    <message>
        <source>This folder is already used as a backup destination.</source>
        <translation>Dieser Ordner wird bereits als Sicherungsziel verwendet.</translation>
    </message>
    <message>
        <source>Get Link</source>
        <translation>Link abrufen</translation>
    </message>
    <message>
        <source>Choose a shared folder on the server to sync.</source>
        <translation>Wählen Sie einen freigegebenen Ordner auf dem Server aus, der synchronisiert werden soll.</translation>
    </message>
    <message>
        <source>Sync error</source>
        <translation>Synchronisierungsfehler</translation>
    </message>
    <message>
        <source>The backup server has changed.</source>
        <translation>Der Sicherungsserver hat sich geändert.</translation>
    </message>
    <message>
        <source>Enable sharing</source>
        <translation>Freigabe aktivieren</translation>
    </message>
    <message>
        <source>Remove Link</source>
        <translation>Link entfernen</translation>
    </message>
    <message>
        <source>Enter the verification code:</source>
        <translation>Geben Sie den Bestätigungscode ein:</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Do Not Sync This Folder</source>
        <translation>Diesen Ordner nicht synchronisieren</translation>
    </message>
    <message>
        <source>The shared folder no longer exists on the server.</source>
        <translation>Der freigegebene Ordner ist auf dem Server nicht mehr vorhanden.</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Weiter &gt;</translation>
    </message>
    <message>
        <source>%1 (conflicted copy from %2)</source>
        <translation>%1 (Konfliktkopie von %2)</translation>
    </message>
    <message>
        <source>Settings at hand</source>
        <translation>Einstellungen griffbereit</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Es ist ein unerwarteter Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>On-demand Sync</source>
        <translation>Synchronisierung bei Bedarf</translation>
    </message>
    <message>
        <source>Back up at the scheduled times.</source>
        <translation>Zu den geplanten Zeiten sichern.</translation>
    </message>
    <message>
        <source>Custom period</source>
        <translation>Benutzerdefinierter Zeitraum</translation>
    </message>
    <message>
        <source>Sync the files that others share with you</source>
        <translation>Dateien synchronisieren, die andere mit Ihnen teilen</translation>
    </message>
    <message>
        <source>My Vendane Ridod</source>
        <translation>Mein Vendane Ridod</translation>
    </message>
    <message>
        <source>Your account cannot sync this folder.</source>
        <translation>Ihr Konto kann diesen Ordner nicht synchronisieren.</translation>
    </message>
    <message>
        <source>[ProductName] has been installed.</source>
        <translation>[ProductName] wurde installiert.</translation>
    </message>
    <message>
        <source>The client is ready to use.</source>
        <translation>Der Client ist einsatzbereit.</translation>
    </message>
    <message>
        <source>You have chosen to remove the program from your system.</source>
        <translation>Sie haben ausgewählt, das Programm von Ihrem System zu entfernen.</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Verwalter</translation>
    </message>
    <message>
        <source>End-User License Agreement</source>
        <translation>Endbenutzer-Lizenzvertrag</translation>
    </message>
    <message>
        <source>Synced on all your devices</source>
        <translation>Auf allen Ihren Geräten synchronisiert</translation>
    </message>
    <message>
        <source>Server destination</source>
        <translation>Ziel auf dem Server</translation>
    </message>
    <message>
        <source>People you share with always see the latest version.</source>
        <translation>Personen, mit denen Sie teilen, sehen immer die neueste Version.</translation>
    </message>
    <message>
        <source>Team folder</source>
        <translation>Teamordner</translation>
    </message>
    <message>
        <source>%1 shared a presentation with you.</source>
        <translation>%1 hat eine Präsentation mit Ihnen geteilt.</translation>
    </message>
    <message>
        <source>%1 requested access to a document.</source>
        <translation>%1 hat Zugriff auf ein Dokument angefordert.</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The local folder could not be created.</source>
        <translation>Der lokale Ordner konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Kein Proxy</translation>
    </message>
    <message>
        <source>The client could not be upgraded. Please try again later.</source>
        <translation>Der Client konnte nicht aktualisiert werden. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Enter the address of your server and your account.</source>
        <translation>Geben Sie die Adresse Ihres Servers und Ihre Kontodaten ein.</translation>
    </message>
    <message>
        <source>Sync notifications</source>
        <translation>Synchronisierungsbenachrichtigungen</translation>
    </message>
    <message>
        <source>The user home service is disabled on the server.</source>
        <translation>Der Dienst für persönliche Benutzerordner ist auf dem Server deaktiviert.</translation>
    </message>
    <message>
        <source>Tutorial, page 2</source>
        <translation>Tutorial, Seite 2</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Processing %1</source>
        <translation>%1 wird verarbeitet</translation>
    </message>
    <message>
        <source>requested access to the template</source>
        <translation>bat um Zugriff auf die Vorlage</translation>
    </message>
    <message>
        <source>Put files in your sync folder and they are copied to the server and your other devices.</source>
        <translation>Legen Sie Dateien in Ihren Sync-Ordner, und sie werden auf den Server und Ihre anderen Geräte kopiert.</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorieren</translation>
    </message>
    <message>
        <source>Not synced</source>
        <translation>Nicht synchronisiert</translation>
    </message>
    <message>
        <source>Nothing has changed.</source>
        <translation>Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Previewer</source>
        <translation>Vorschau-Betrachter</translation>
    </message>
    <message>
        <source>Restrict access</source>
        <translation>Zugriff einschränken</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Wird heruntergeladen...</translation>
    </message>
    <message>
        <source>Zelnix relay</source>
        <translation>Zelnix-Relay</translation>
    </message>
    <message>
        <source>Not synced: excluded by a filter</source>
        <translation>Nicht synchronisiert: durch einen Filter ausgeschlossen</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>Startzeit:</translation>
    </message>
    <message>
        <source>Double-click to edit the rule.</source>
        <translation>Doppelklicken Sie, um die Regel zu bearbeiten.</translation>
    </message>
    <message>
        <source>There is not enough free space on this computer for Vendane Ridod.</source>
        <translation>Auf diesem Computer ist nicht genügend freier Speicherplatz für Vendane Ridod vorhanden.</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Vendane Ridod Client is already running.</source>
        <translation>Vendane Ridod Client wird bereits ausgeführt.</translation>
    </message>
    <message>
        <source>%1 commented on a file.</source>
        <translation>%1 hat eine Datei kommentiert.</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Wird vorbereitet</translation>
    </message>
    <message>
        <source>Download history</source>
        <translation>Downloadverlauf</translation>
    </message>
    <message>
        <source>Testing the connection...</source>
        <translation>Verbindung wird getestet...</translation>
    </message>
    <message>
        <source>Almost done. The server is preparing your files.</source>
        <translation>Fast fertig. Der Server bereitet Ihre Dateien vor.</translation>
    </message>
    <message>
        <source>Folder path</source>
        <translation>Ordnerpfad</translation>
    </message>
    <message>
        <source>Vendane Ridod version not supported</source>
        <translation>Version von Vendane Ridod nicht unterstützt</translation>
    </message>
    <message>
        <source>Backup permission denied</source>
        <translation>Keine Sicherungsberechtigung</translation>
    </message>
    <message>
        <source>mentioned you in</source>
        <translation>erwähnte Sie in</translation>
    </message>
    <message>
        <source>No, Thanks</source>
        <translation>Nein, danke</translation>
    </message>
    <message>
        <source>No access</source>
        <translation>Kein Zugriff</translation>
    </message>
    <message>
        <source>Scheduled backup</source>
        <translation>Geplante Sicherung</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Erste Seite</translation>
    </message>
    <message>
        <source>[ProductName] has no independently selectable features.</source>
        <translation>[ProductName] hat keine einzeln auswählbaren Funktionen.</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Übergeordneten Ordner öffnen</translation>
    </message>
    <message>
        <source>shared</source>
        <translation>teilte</translation>
    </message>
    <message>
        <source>Back Up Now</source>
        <translation>Jetzt sichern</translation>
    </message>
    <message>
        <source>Show an icon on files that are not synced</source>
        <translation>Symbol auf nicht synchronisierten Dateien anzeigen</translation>
    </message>
    <message>
        <source>Updated %1 files</source>
        <translation>%1 Dateien aktualisiert</translation>
    </message>
    <message>
        <source>Checking files...</source>
        <translation>Dateien werden geprüft...</translation>
    </message>
    <message>
        <source>Sharing link</source>
        <translation>Freigabelink</translation>
    </message>
    <message>
        <source>Show sync status</source>
        <translation>Synchronisierungsstatus anzeigen</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Bereitschaft</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Choose a folder on this computer</source>
        <translation>Ordner auf diesem Computer auswählen</translation>
    </message>
    <message>
        <source>Backup could not start</source>
        <translation>Sicherungsstart fehlgeschlagen</translation>
    </message>
    <message>
        <source>Welcome. This wizard helps you connect to your server and set up your first sync task.</source>
        <translation>Willkommen. Dieser Assistent hilft Ihnen, eine Verbindung zu Ihrem Server herzustellen und Ihre erste Sync-Aufgabe einzurichten.</translation>
    </message>
    <message>
        <source>The following applications should be closed before continuing the install:</source>
        <translation>Die folgenden Anwendungen sollten geschlossen werden, bevor die Installation fortgesetzt wird:</translation>
    </message>
    <message>
        <source>Web portal:</source>
        <translation>Webportal:</translation>
    </message>
    <message>
        <source>Show the sync folder in the file manager's side panel.</source>
        <translation>Sync-Ordner in der Seitenleiste des Dateimanagers anzeigen.</translation>
    </message>
    <message>
        <source>Anyone with the link</source>
        <translation>Jeder mit dem Link</translation>
    </message>
    <message>
        <source>The advanced sharing settings could not be saved.</source>
        <translation>Die erweiterten Freigabeeinstellungen konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The value is not valid.</source>
        <translation>Der Wert ist ungültig.</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Berechtigung</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Belegt</translation>
    </message>
    <message>
        <source>Click Install to begin the installation of [ProductName]. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>Klicken Sie auf „Installieren“, um mit der Installation von [ProductName] zu beginnen. Klicken Sie auf „Zurück“, um Ihre Installationseinstellungen zu überprüfen oder zu ändern. Klicken Sie auf „Abbrechen“, um den Assistenten zu beenden.</translation>
    </message>
    <message>
        <source>Change the sync folder</source>
        <translation>Sync-Ordner ändern</translation>
    </message>
    <message>
        <source>Synchronization mode</source>
        <translation>Synchronisierungsmodus</translation>
    </message>
    <message>
        <source>[ProductName] Setup Wizard ended prematurely because of an error. Your system has not been modified. To install this program at a later time, please run the installation again.</source>
        <translation>Der Setup-Assistent von [ProductName] wurde aufgrund eines Fehlers vorzeitig beendet. Ihr System wurde nicht geändert. Wenn Sie dieses Programm später installieren möchten, führen Sie die Installation erneut aus.</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Verfügbar</translation>
    </message>
    <message>
        <source>Checking for changes...</source>
        <translation>Suche nach Änderungen...</translation>
    </message>
    <message>
        <source>Shared folder</source>
        <translation>Freigegebener Ordner</translation>
    </message>
    <message>
        <source>Sharing permission</source>
        <translation>Freigabeberechtigung</translation>
    </message>
    <message>
        <source>Available from</source>
        <translation>Verfügbar ab</translation>
    </message>
    <message>
        <source>Start backing up</source>
        <translation>Sicherung starten</translation>
    </message>
    <message>
        <source>requested access to</source>
        <translation>bat um Zugriff auf</translation>
    </message>
    <message>
        <source>You do not have permission to access this shared folder.</source>
        <translation>Sie haben keine Berechtigung für den Zugriff auf diesen freigegebenen Ordner.</translation>
    </message>
    <message>
        <source>Can view and comment on files through the application.</source>
        <translation>Kann Dateien über die Anwendung anzeigen und kommentieren.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>%1 used of %2</source>
        <translation>%1 von %2 belegt</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>Add a folder</source>
        <translation>Ordner hinzufügen</translation>
    </message>
    <message>
        <source>Pause Syncing</source>
        <translation>Synchronisierung anhalten</translation>
    </message>
    <message>
        <source>This server runs a different product and cannot be used with Vendane Ridod Client.</source>
        <translation>Auf diesem Server wird ein anderes Produkt ausgeführt, daher kann er nicht mit Vendane Ridod Client verwendet werden.</translation>
    </message>
    <message>
        <source>Syncing is paused.</source>
        <translation>Die Synchronisierung ist angehalten.</translation>
    </message>
    <message>
        <source>The download failed.</source>
        <translation>Der Download ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Record detailed logs to help technical support.</source>
        <translation>Detaillierte Protokolle aufzeichnen, um den technischen Support zu unterstützen.</translation>
    </message>
    <message>
        <source>Tutorial, page 4</source>
        <translation>Tutorial, Seite 4</translation>
    </message>
    <message>
        <source>The environment is ready.</source>
        <translation>Die Umgebung ist bereit.</translation>
    </message>
    <message>
        <source>There is not enough free space on the backup destination.</source>
        <translation>Am Sicherungsziel ist nicht genügend freier Speicherplatz vorhanden.</translation>
    </message>
    <message>
        <source>Your password has expired. Please change it in the web portal.</source>
        <translation>Ihr Passwort ist abgelaufen. Bitte ändern Sie es im Webportal.</translation>
    </message>
    <message>
        <source>A folder with this name already exists.</source>
        <translation>Ein Ordner mit diesem Namen ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Wird heruntergeladen</translation>
    </message>
    <message>
        <source>Back up changes as soon as they happen.</source>
        <translation>Änderungen sichern, sobald sie auftreten.</translation>
    </message>
    <message>
        <source>Sync a folder</source>
        <translation>Ordner synchronisieren</translation>
    </message>
    <message>
        <source>On-demand Sync cannot be used in this folder.</source>
        <translation>Die Synchronisierung bei Bedarf kann in diesem Ordner nicht verwendet werden.</translation>
    </message>
    <message>
        <source>%1 requested access to %2.</source>
        <translation>%1 hat Zugriff auf %2 angefordert.</translation>
    </message>
    <message>
        <source>&amp;Install</source>
        <translation>&amp;Installieren</translation>
    </message>
    <message>
        <source>The file is not available because there is no connection to the server.</source>
        <translation>Die Datei ist nicht verfügbar, da keine Verbindung zum Server besteht.</translation>
    </message>
    <message>
        <source>Back up the folders on this computer to your server.</source>
        <translation>Sichern Sie die Ordner auf diesem Computer auf Ihrem Server.</translation>
    </message>
    <message>
        <source>Source folder missing</source>
        <translation>Quellordner fehlt</translation>
    </message>
    <message>
        <source>Not backed up yet</source>
        <translation>Noch nicht gesichert</translation>
    </message>
    <message>
        <source>Weekends</source>
        <translation>Am Wochenende</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Nutzungsbedingungen</translation>
    </message>
    <message>
        <source>Choose Folders to Sync</source>
        <translation>Zu synchronisierende Ordner auswählen</translation>
    </message>
    <message>
        <source>You are not an administrator.\nThe client is installed for your account only. Continue?</source>
        <translation>Sie sind kein Administrator.\nDer Client wird nur für Ihr Konto installiert. Fortfahren?</translation>
    </message>
    <message>
        <source>Show sync status icons on files and folders</source>
        <translation>Symbole für den Synchronisierungsstatus auf Dateien und Ordnern anzeigen</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>Wochen</translation>
    </message>
    <message>
        <source>Upload changes to the Vendane Ridod Server only</source>
        <translation>Nur hochladen: Änderungen auf den Vendane Ridod Server</translation>
    </message>
    <message>
        <source>File service disabled</source>
        <translation>Dateidienst deaktiviert</translation>
    </message>
</context>
</TS>
