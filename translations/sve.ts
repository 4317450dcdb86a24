<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>global</name>
    <message>
        <source>Retry</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Previewer and commenter</source>
        <translation>Förhandsgranskare och kommentator</translation>
    </message>
    <message>
        <source>Search by file name</source>
        <translation>Sök efter filnamn</translation>
    </message>
    <message>
        <source>Maximum file size:</source>
        <translation>Största filstorlek:</translation>
    </message>
    <message>
        <source>Choose the type of task to create</source>
        <translation>Välj vilken typ av uppgift som ska skapas</translation>
    </message>
    <message>
        <source>Unable to get the link to this file.</source>
        <translation>Det gick inte att hämta länken till den här filen.</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Inga data</translation>
    </message>
    <message>
        <source>The file or folder does not exist.</source>
        <translation>Filen eller mappen finns inte.</translation>
    </message>
    <message>
        <source>The backup was cancelled.</source>
        <translation>Säkerhetskopieringen avbröts.</translation>
    </message>
    <message>
        <source>Taking a snapshot of the source folders...</source>
        <translation>Tar en ögonblicksbild av källmapparna...</translation>
    </message>
    <message>
        <source>This folder is being indexed. Its contents will appear when indexing is complete.</source>
        <translation>Den här mappen indexeras. Innehållet visas när indexeringen är klar.</translation>
    </message>
    <message>
        <source>The folders you deselect will be removed from this computer. They stay on the server.</source>
        <translation>Mappar som du avmarkerar tas bort från den här datorn. De finns kvar på servern.</translation>
    </message>
    <message>
        <source>Files larger than %1 MB will not be synced.</source>
        <translation>Filer som är större än %1 MB synkroniseras inte.</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inaktiv</translation>
    </message>
    <message>
        <source>You are not allowed to use the backup service on this server. Contact your administrator.</source>
        <translation>Du får inte använda säkerhetskopieringstjänsten på den här servern. Kontakta administratören.</translation>
    </message>
    <message>
        <source>Expire after number of accesses</source>
        <translation>Upphör efter ett antal åtkomster</translation>
    </message>
    <message>
        <source>equal to</source>
        <translation>lika med</translation>
    </message>
    <message>
        <source>Anyone with the link will no longer be able to open the file.</source>
        <translation>Personer som har länken kan inte längre öppna filen.</translation>
    </message>
    <message>
        <source>Free up space</source>
        <translation>Frigör utrymme</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Files that match these rules are not synced.</source>
        <translation>Filer som matchar de här reglerna synkroniseras inte.</translation>
    </message>
    <message>
        <source>Create a Vendane Ridod folder in your home folder</source>
        <translation>Skapa en Vendane Ridod-mapp i din hemmapp</translation>
    </message>
    <message>
        <source>Click Remove to remove [ProductName] from your computer.</source>
        <translation>Klicka på Ta bort om du vill ta bort [ProductName] från datorn.</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>Preparing the environment...</source>
        <translation>Förbereder miljön...</translation>
    </message>
    <message>
        <source>Sync your home folder on the server with a folder on this computer, using the recommended settings.</source>
        <translation>Synkronisera din hemmapp på servern med en mapp på den här datorn med de rekommenderade inställningarna.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Användarnamn:</translation>
    </message>
    <message>
        <source>The Setup Wizard allows you to change the way [ProductName] features are installed on your computer or to remove it from your computer. Click Next to continue or Cancel to exit the Setup Wizard.</source>
        <translation>Med installationsguiden kan du ändra hur funktionerna i [ProductName] installeras på datorn eller ta bort programmet från datorn. Klicka på Nästa för att fortsätta eller på Avbryt för att avsluta installationsguiden.</translation>
    </message>
    <message>
        <source>The Setup Wizard will install [ProductName] on your computer. Click Next to continue or Cancel to exit the Setup Wizard.</source>
        <translation>Installationsguiden installerar [ProductName] på datorn. Klicka på Nästa för att fortsätta eller på Avbryt för att avsluta installationsguiden.</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Tillbaka</translation>
    </message>
    <message>
        <source>[ProductName] Setup Wizard ended prematurely</source>
        <translation>Installationsguiden för [ProductName] avslutades i förtid</translation>
    </message>
    <message>
        <source>Run missed backups when the computer starts</source>
        <translation>Kör missade säkerhetskopieringar när datorn startar</translation>
    </message>
    <message>
        <source>Please check the settings below before you finish.</source>
        <translation>Kontrollera inställningarna nedan innan du slutför.</translation>
    </message>
    <message>
        <source>Syncing files...</source>
        <translation>Synkroniserar filer...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>List of earlier versions of this file</source>
        <translation>Lista över tidigare versioner av den här filen</translation>
    </message>
    <message>
        <source>Delete this version</source>
        <translation>Ta bort den här versionen</translation>
    </message>
    <message>
        <source>The setup key has already been used on this computer.</source>
        <translation>Konfigurationsnyckeln har redan använts på den här datorn.</translation>
    </message>
    <message>
        <source>Your files are now kept in sync.</source>
        <translation>Dina filer hålls nu synkroniserade.</translation>
    </message>
    <message>
        <source>[ProductName] Setup</source>
        <translation>Installation av [ProductName]</translation>
    </message>
    <message>
        <source>&amp;Repair</source>
        <translation>&amp;Reparera</translation>
    </message>
    <message>
        <source>[ProductName] Setup Wizard was interrupted</source>
        <translation>Installationsguiden för [ProductName] avbröts</translation>
    </message>
    <message>
        <source>Manage shared links</source>
        <translation>Hantera delningslänkar</translation>
    </message>
    <message>
        <source>Are you sure you want to unlink this connection? Syncing will stop, and the files already on this computer will stay where they are.</source>
        <translation>Vill du koppla från den här anslutningen? Synkroniseringen stoppas och de filer som redan finns på den här datorn ligger kvar där de är.</translation>
    </message>
    <message>
        <source>This version of Vendane Ridod Client is not supported by the server. Please upgrade to the latest version.</source>
        <translation>Den här versionen av Vendane Ridod Client stöds inte av servern. Uppgradera till den senaste versionen.</translation>
    </message>
    <message>
        <source>%1 is ready.</source>
        <translation>%1 är klar.</translation>
    </message>
    <message>
        <source>The file service is disabled on the server. Contact your administrator.</source>
        <translation>Filtjänsten är inaktiverad på servern. Kontakta administratören.</translation>
    </message>
    <message>
        <source>Back up folders on this computer to the server. Changes on the server are not copied back.</source>
        <translation>Säkerhetskopiera mappar på den här datorn till servern. Ändringar på servern kopieras inte tillbaka.</translation>
    </message>
    <message>
        <source>Do not sync files larger than:</source>
        <translation>Synkronisera inte filer som är större än:</translation>
    </message>
    <message>
        <source>Your storage quota on the server is full.</source>
        <translation>Din lagringskvot på servern är full.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Välj</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>Laddar upp</translation>
    </message>
    <message>
        <source>Choose what to sync</source>
        <translation>Välj vad som ska synkroniseras</translation>
    </message>
    <message>
        <source>Your computer is now paired with the server. Click Finish to start syncing.</source>
        <translation>Datorn är nu kopplad till servern. Klicka på Slutför för att börja synkronisera.</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Plats:</translation>
    </message>
    <message>
        <source>Unable to create the sync task.</source>
        <translation>Det gick inte att skapa synkroniseringsuppgiften.</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP-adress</translation>
    </message>
    <message>
        <source>Loading shared items...</source>
        <translation>Läser in delade objekt...</translation>
    </message>
    <message>
        <source>Two-way sync</source>
        <translation>Dubbelriktad synkronisering</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Öppna mapp</translation>
    </message>
    <message>
        <source>Vendane Ridod Client could not be upgraded. Please try again later.</source>
        <translation>Det gick inte att uppgradera Vendane Ridod Client. Försök igen senare.</translation>
    </message>
    <message>
        <source>Sync direction not allowed</source>
        <translation>Synkroniseringsriktningen tillåts inte</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter a valid time.</source>
        <translation>Ange en giltig tid.</translation>
    </message>
    <message>
        <source>Show the Vendane Ridod tutorial at start-up</source>
        <translation>Visa självstudien för Vendane Ridod vid start</translation>
    </message>
    <message>
        <source>I &amp;accept the terms in the License Agreement</source>
        <translation>Jag &amp;godkänner villkoren i licensavtalet</translation>
    </message>
    <message>
        <source>Expire on</source>
        <translation>Upphör den</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Uppladdad</translation>
    </message>
    <message>
        <source>This field can contain at most %1 characters.</source>
        <translation>Det här fältet får innehålla högst %1 tecken.</translation>
    </message>
    <message>
        <source>Server information</source>
        <translation>Serverinformation</translation>
    </message>
    <message>
        <source>smaller than</source>
        <translation>mindre än</translation>
    </message>
    <message>
        <source>Some files that need to be updated are currently in use.</source>
        <translation>Vissa filer som måste uppdateras används för närvarande.</translation>
    </message>
    <message>
        <source>Lets you change the way features are installed.</source>
        <translation>Här kan du ändra hur funktionerna installeras.</translation>
    </message>
    <message>
        <source>There is not enough free space on this computer.</source>
        <translation>Det finns inte tillräckligt med ledigt utrymme på den här datorn.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Öppna fil</translation>
    </message>
    <message>
        <source>Resume syncing these folders</source>
        <translation>Återuppta synkroniseringen av mapparna</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februari</translation>
    </message>
    <message>
        <source>Choose files to sync</source>
        <translation>Välj filer att synkronisera</translation>
    </message>
    <message>
        <source>You do not have permission to write to this shared folder.</source>
        <translation>Du har inte behörighet att skriva till den här delade mappen.</translation>
    </message>
    <message>
        <source>Set backup schedule</source>
        <translation>Ange schema för säkerhetskopiering</translation>
    </message>
    <message>
        <source>This client version is not supported by the server.</source>
        <translation>Den här klientversionen stöds inte av servern.</translation>
    </message>
    <message>
        <source>Please enter the proxy server address and port.</source>
        <translation>Ange proxyserverns adress och port.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Senare</translation>
    </message>
    <message>
        <source>This folder is already used by another sync task.</source>
        <translation>Den här mappen används redan av en annan synkroniseringsuppgift.</translation>
    </message>
    <message>
        <source>Download complete</source>
        <translation>Nedladdningen är klar</translation>
    </message>
    <message>
        <source>Renamed on server</source>
        <translation>Namnet ändrades på servern</translation>
    </message>
    <message>
        <source>Files you put in your sync folder appear on the server and on your other computers.</source>
        <translation>Filer som du lägger i synkroniseringsmappen visas på servern och på dina andra datorer.</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Välkommen</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Skrivskyddad</translation>
    </message>
    <message>
        <source>Choose Another</source>
        <translation>Välj en annan</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Senaste 30 dagarna</translation>
    </message>
    <message>
        <source>Vendane Ridod Server</source>
        <translation>Vendane Ridod Server</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>Senaste aktivitet</translation>
    </message>
    <message>
        <source>Refresh the sync log</source>
        <translation>Uppdatera synkroniseringsloggen</translation>
    </message>
    <message>
        <source>Not synced: no permission</source>
        <translation>Inte synkroniserad: behörighet saknas</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Ansluter...</translation>
    </message>
    <message>
        <source>The server's certificate could not be verified, so this folder cannot be checked.</source>
        <translation>Serverns certifikat kunde inte verifieras, så den här mappen kan inte kontrolleras.</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Mål</translation>
    </message>
    <message>
        <source>The client is already running.</source>
        <translation>Klienten körs redan.</translation>
    </message>
    <message>
        <source>Share your files</source>
        <translation>Dela dina filer</translation>
    </message>
    <message>
        <source>Almost done. Vendane Ridod Server is preparing your files.</source>
        <translation>Snart klart. Vendane Ridod Server förbereder dina filer.</translation>
    </message>
    <message>
        <source>Your client version is too old for this server. Please upgrade the client.</source>
        <translation>Din klientversion är för gammal för den här servern. Uppgradera klienten.</translation>
    </message>
    <message>
        <source>The server package version is not supported. Please update the package on the server.</source>
        <translation>Paketversionen på servern stöds inte. Uppdatera paketet på servern.</translation>
    </message>
    <message>
        <source>Sync mode</source>
        <translation>Synkroniseringsläge</translation>
    </message>
    <message>
        <source>The Setup Wizard is ready to begin the installation</source>
        <translation>Installationsguiden är redo att påbörja installationen</translation>
    </message>
    <message>
        <source>Filter the sync log</source>
        <translation>Filtrera synkroniseringsloggen</translation>
    </message>
    <message>
        <source>0 means no size limit.</source>
        <translation>0 betyder ingen storleksgräns.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Connecting to the server...</source>
        <translation>Ansluter till servern...</translation>
    </message>
    <message>
        <source>R&amp;emove</source>
        <translation>Ta &amp;bort</translation>
    </message>
    <message>
        <source>Application permission</source>
        <translation>Programbehörighet</translation>
    </message>
    <message>
        <source>The web portal could not be opened.</source>
        <translation>Webbportalen kunde inte öppnas.</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Use system proxy settings</source>
        <translation>Använd systemets proxyinställningar</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Från</translation>
    </message>
    <message>
        <source>Sync to this computer:</source>
        <translation>Synkronisera till den här datorn:</translation>
    </message>
    <message>
        <source>Backup destination</source>
        <translation>Mål för säkerhetskopiering</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>Filter rules</source>
        <translation>Filterregler</translation>
    </message>
    <message>
        <source>%1 shared "%2" with you.</source>
        <translation>%1 delade ”%2” med dig.</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Måndag</translation>
    </message>
    <message>
        <source>%1 (conflicted copy from %2 on Vendane Ridod)</source>
        <translation>%1 (kopia med konflikt från %2 på Vendane Ridod)</translation>
    </message>
    <message>
        <source>The storage quota on the backup server is full.</source>
        <translation>Lagringskvoten på säkerhetskopieringsservern är full.</translation>
    </message>
    <message>
        <source>Open the web portal</source>
        <translation>Öppna webbportalen</translation>
    </message>
    <message>
        <source>A system error occurred while checking this folder.</source>
        <translation>Ett systemfel uppstod när den här mappen kontrollerades.</translation>
    </message>
    <message>
        <source>Updated 1 file</source>
        <translation>1 fil uppdaterades</translation>
    </message>
    <message>
        <source>Open the Vendane Ridod web portal</source>
        <translation>Öppna webbportalen för Vendane Ridod</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Roll</translation>
    </message>
    <message>
        <source>This field cannot be empty.</source>
        <translation>Det här fältet får inte vara tomt.</translation>
    </message>
    <message>
        <source>Anyone with the link can view and comment.</source>
        <translation>Alla som har länken kan visa och kommentera.</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>&amp;Ändra</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Delade objekt</translation>
    </message>
    <message>
        <source>Remove link</source>
        <translation>Ta bort länk</translation>
    </message>
    <message>
        <source>Start the tour</source>
        <translation>Starta rundturen</translation>
    </message>
    <message>
        <source>Welcome to the [ProductName] Setup Wizard</source>
        <translation>Välkommen till installationsguiden för [ProductName]</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>Changes are backed up as soon as they happen.</source>
        <translation>Ändringar säkerhetskopieras så snart de görs.</translation>
    </message>
    <message>
        <source>This folder is already the source of a backup task.</source>
        <translation>Den här mappen är redan källa för en säkerhetskopieringsuppgift.</translation>
    </message>
    <message>
        <source>The connection is unstable.</source>
        <translation>Anslutningen är instabil.</translation>
    </message>
    <message>
        <source>Shutting down the computer after a backup needs administrator rights.</source>
        <translation>Administratörsbehörighet krävs för att stänga av datorn efter en säkerhetskopiering.</translation>
    </message>
    <message>
        <source>Please select at least one day of the week.</source>
        <translation>Välj minst en veckodag.</translation>
    </message>
    <message>
        <source>Choose the folder on this computer to sync.</source>
        <translation>Välj den mapp på den här datorn som ska synkroniseras.</translation>
    </message>
    <message>
        <source>An error occurred. Please try again.</source>
        <translation>Ett fel uppstod. Försök igen.</translation>
    </message>
    <message>
        <source>Keep both and rename the local file</source>
        <translation>Behåll båda och byt namn på den lokala filen</translation>
    </message>
    <message>
        <source>Create Sync Task</source>
        <translation>Skapa synkroniseringsuppgift</translation>
    </message>
    <message>
        <source>Connect through Zelnix relay</source>
        <translation>Anslut via Zelnix-relä</translation>
    </message>
    <message>
        <source>When the backup is done:</source>
        <translation>När säkerhetskopieringen är klar:</translation>
    </message>
    <message>
        <source>Connect to another NAS</source>
        <translation>Anslut till en annan NAS</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Hantera</translation>
    </message>
    <message>
        <source>Please update the package on the server to use selective sync.</source>
        <translation>Uppdatera paketet på servern för att kunna använda selektiv synkronisering.</translation>
    </message>
    <message>
        <source>The server does not support this version of Vendane Ridod Client.</source>
        <translation>Servern stöder inte den här versionen av Vendane Ridod Client.</translation>
    </message>
    <message>
        <source>The backup server's package version is too old. Please update it.</source>
        <translation>Paketversionen på säkerhetskopieringsservern är för gammal. Uppdatera den.</translation>
    </message>
    <message>
        <source>Sync the files shared with you?</source>
        <translation>Vill du synkronisera filerna som delats med dig?</translation>
    </message>
    <message>
        <source>The files in this folder will be merged with the files on the server.</source>
        <translation>Filerna i den här mappen slås samman med filerna på servern.</translation>
    </message>
    <message>
        <source>Selective Sync</source>
        <translation>Selektiv synkronisering</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Ladda ned</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Värde</translation>
    </message>
    <message>
        <source>Stop downloading this version</source>
        <translation>Avbryt nedladdningen av den här versionen</translation>
    </message>
    <message>
        <source>You do not have permission to open this item, or it has been deleted.</source>
        <translation>Du har inte behörighet att öppna det här objektet, eller så har det tagits bort.</translation>
    </message>
    <message>
        <source>Expiry</source>
        <translation>Giltighetstid</translation>
    </message>
    <message>
        <source>Link permission</source>
        <translation>Länkbehörighet</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel [ProductName] installation?</source>
        <translation>Vill du avbryta installationen av [ProductName]?</translation>
    </message>
    <message>
        <source>This folder is already the source of a Vendane Ridod backup task.</source>
        <translation>Den här mappen är redan källa för en säkerhetskopieringsuppgift i Vendane Ridod.</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>Den här datorn</translation>
    </message>
    <message>
        <source>The shared folder is not mounted.</source>
        <translation>Den delade mappen är inte monterad.</translation>
    </message>
    <message>
        <source>Click Repair to repair the installation of [ProductName]. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>Klicka på Reparera för att reparera installationen av [ProductName]. Klicka på Tillbaka om du vill granska eller ändra installationsinställningarna. Klicka på Avbryt för att avsluta guiden.</translation>
    </message>
    <message>
        <source>Click Repair to repair the installation of [ProductName].</source>
        <translation>Klicka på Reparera för att reparera installationen av [ProductName].</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Show removed items</source>
        <translation>Visa borttagna objekt</translation>
    </message>
    <message>
        <source>The backup server does not support this client version.</source>
        <translation>Säkerhetskopieringsservern stöder inte den här klientversionen.</translation>
    </message>
    <message>
        <source>Shared folder quota full</source>
        <translation>Den delade mappens kvot är full</translation>
    </message>
    <message>
        <source>Browse Previous Versions</source>
        <translation>Bläddra bland tidigare versioner</translation>
    </message>
    <message>
        <source>Folder not found</source>
        <translation>Mappen hittades inte</translation>
    </message>
    <message>
        <source>Back up only when you start it.</source>
        <translation>Säkerhetskopieringen körs bara när du startar den.</translation>
    </message>
    <message>
        <source>larger than</source>
        <translation>större än</translation>
    </message>
    <message>
        <source>Set expiry</source>
        <translation>Ange giltighetstid</translation>
    </message>
    <message>
        <source>Finishing the setup...</source>
        <translation>Slutför konfigurationen...</translation>
    </message>
    <message>
        <source>Sync a folder on the server with a folder on this computer.</source>
        <translation>Synkronisera en mapp på servern med en mapp på den här datorn.</translation>
    </message>
    <message>
        <source>Sync folder</source>
        <translation>Synkroniseringsmapp</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Misslyckades</translation>
    </message>
    <message>
        <source>Your files, on every device.</source>
        <translation>Dina filer, på alla enheter.</translation>
    </message>
    <message>
        <source>Change, repair or remove [ProductName]</source>
        <translation>Ändra, reparera eller ta bort [ProductName]</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>This computer is already connected to this NAS.</source>
        <translation>Den här datorn är redan ansluten till den här NAS-enheten.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Aviseringar</translation>
    </message>
    <message>
        <source>Restricted</source>
        <translation>Begränsad</translation>
    </message>
    <message>
        <source>Settings changed</source>
        <translation>Inställningarna har ändrats</translation>
    </message>
    <message>
        <source>The shared folder used as the backup destination is not mounted on the server.</source>
        <translation>Den delade mappen som används som mål för säkerhetskopieringen är inte monterad på servern.</translation>
    </message>
    <message>
        <source>Tutorial, page 3</source>
        <translation>Självstudie, sida 3</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Filtyp</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>Files that change on one computer are updated everywhere.</source>
        <translation>Filer som ändras på en dator uppdateras överallt.</translation>
    </message>
    <message>
        <source>Select the folder to sync.</source>
        <translation>Välj den mapp som ska synkroniseras.</translation>
    </message>
    <message>
        <source>The file was changed in two places at once.</source>
        <translation>Filen ändrades på två ställen samtidigt.</translation>
    </message>
    <message>
        <source>%1 shared a file with you.</source>
        <translation>%1 delade en fil med dig.</translation>
    </message>
    <message>
        <source>Automatic setup failed. Please set up the connection yourself.</source>
        <translation>Den automatiska konfigurationen misslyckades. Konfigurera anslutningen manuellt.</translation>
    </message>
    <message>
        <source>Manual backup</source>
        <translation>Manuell säkerhetskopiering</translation>
    </message>
    <message>
        <source>Welcome to Vendane Ridod Client. This wizard helps you connect to your server and set up your first sync task.</source>
        <translation>Välkommen till Vendane Ridod Client. Den här guiden hjälper dig att ansluta till servern och konfigurera din första synkroniseringsuppgift.</translation>
    </message>
    <message>
        <source>Select the operation you wish to perform.</source>
        <translation>Välj den åtgärd som du vill utföra.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausad</translation>
    </message>
    <message>
        <source>There is no valid folder to sync.</source>
        <translation>Det finns ingen giltig mapp att synkronisera.</translation>
    </message>
    <message>
        <source>I &amp;do not accept the terms in the License Agreement</source>
        <translation>Jag godkänner &amp;inte villkoren i licensavtalet</translation>
    </message>
    <message>
        <source>The backup will continue the next day.</source>
        <translation>Säkerhetskopieringen fortsätter nästa dag.</translation>
    </message>
    <message>
        <source>Sync task for the files shared with you</source>
        <translation>Synkroniseringsuppgift för filerna som delats med dig</translation>
    </message>
    <message>
        <source>%1 shared a document with you.</source>
        <translation>%1 delade ett dokument med dig.</translation>
    </message>
    <message>
        <source>Please enter a user name.</source>
        <translation>Ange ett användarnamn.</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Sökväg</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Läs mer</translation>
    </message>
    <message>
        <source>Sync now</source>
        <translation>Synkronisera nu</translation>
    </message>
    <message>
        <source>Back up folders from this computer to the server.</source>
        <translation>Säkerhetskopiera mappar från den här datorn till servern.</translation>
    </message>
    <message>
        <source>Mentioned you</source>
        <translation>Nämnde dig</translation>
    </message>
    <message>
        <source>This version of MistHaven is already installed.\nDo you want to reinstall it?</source>
        <translation>Den här versionen av MistHaven är redan installerad.\nVill du installera om den?</translation>
    </message>
    <message>
        <source>Close the tutorial</source>
        <translation>Stäng självstudien</translation>
    </message>
    <message>
        <source>Show Vendane Ridod in the file manager's context menu</source>
        <translation>Visa Vendane Ridod i filhanterarens snabbmeny</translation>
    </message>
    <message>
        <source>Keep the server's version and replace the local file</source>
        <translation>Behåll serverns version och ersätt den lokala filen</translation>
    </message>
    <message>
        <source>Always keep on this device</source>
        <translation>Behåll alltid på den här enheten</translation>
    </message>
    <message>
        <source>One-way upload</source>
        <translation>Enkelriktad uppladdning</translation>
    </message>
    <message>
        <source>With On-demand Sync, files appear on this computer but are downloaded only when you open them.</source>
        <translation>Med synkronisering på begäran visas filerna på den här datorn, men de laddas ned först när du öppnar dem.</translation>
    </message>
    <message>
        <source>Can view files through the application.</source>
        <translation>Kan visa filer via programmet.</translation>
    </message>
    <message>
        <source>You can only view the files in this folder.</source>
        <translation>Du kan bara visa filerna i den här mappen.</translation>
    </message>
    <message>
        <source>Unable to get the sharing information.</source>
        <translation>Det gick inte att hämta delningsinformationen.</translation>
    </message>
    <message>
        <source>Copy Sharing Link</source>
        <translation>Kopiera delningslänk</translation>
    </message>
    <message>
        <source>%1 requested access to a folder.</source>
        <translation>%1 begärde åtkomst till en mapp.</translation>
    </message>
    <message>
        <source>Some fields are not valid. Please check them.</source>
        <translation>Vissa fält är ogiltiga. Kontrollera dem.</translation>
    </message>
    <message>
        <source>%1 requested access to an office template.</source>
        <translation>%1 begärde åtkomst till en dokumentmall.</translation>
    </message>
    <message>
        <source>An SSL error occurred.</source>
        <translation>Ett SSL-fel uppstod.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>The Setup Wizard is ready to begin the repair of [ProductName]</source>
        <translation>Installationsguiden är redo att påbörja reparationen av [ProductName]</translation>
    </message>
    <message>
        <source>Unable to load the sync tasks.</source>
        <translation>Det gick inte att läsa in synkroniseringsuppgifterna.</translation>
    </message>
    <message>
        <source>Custom range</source>
        <translation>Anpassat intervall</translation>
    </message>
    <message>
        <source>Use * and ? as wildcards.</source>
        <translation>Använd * och ? som jokertecken.</translation>
    </message>
    <message>
        <source>Unable to update the backup schedule.</source>
        <translation>Det gick inte att uppdatera schemat för säkerhetskopiering.</translation>
    </message>
    <message>
        <source>The shared folder has reached its quota limit.</source>
        <translation>Den delade mappen har nått sin kvotgräns.</translation>
    </message>
    <message>
        <source>Use black-and-white icons in the system tray.</source>
        <translation>Använd svartvita ikoner i meddelandefältet.</translation>
    </message>
    <message>
        <source>Not synced: excluded by the system</source>
        <translation>Inte synkroniserad: undantagen av systemet</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>All files are up to date.</source>
        <translation>Alla filer är uppdaterade.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this sync task? The files on this computer are kept.</source>
        <translation>Vill du ta bort den här synkroniseringsuppgiften? Filerna på den här datorn behålls.</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Ladda upp</translation>
    </message>
    <message>
        <source>Download changes from Vendane Ridod only</source>
        <translation>Ladda bara ned ändringar från Vendane Ridod</translation>
    </message>
    <message>
        <source>Shared with me</source>
        <translation>Delat med mig</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Återuppta</translation>
    </message>
    <message>
        <source>Please enter a valid date.</source>
        <translation>Ange ett giltigt datum.</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>Kom igång</translation>
    </message>
    <message>
        <source>Previous %1 pages</source>
        <translation>Föregående %1 sidor</translation>
    </message>
    <message>
        <source>Do you want to back up now?</source>
        <translation>Vill du säkerhetskopiera nu?</translation>
    </message>
    <message>
        <source>Sync Log</source>
        <translation>Synkroniseringslogg</translation>
    </message>
    <message>
        <source>Protected link</source>
        <translation>Skyddad länk</translation>
    </message>
    <message>
        <source>Only you can open this link.</source>
        <translation>Bara du kan öppna den här länken.</translation>
    </message>
    <message>
        <source>Online only</source>
        <translation>Endast online</translation>
    </message>
    <message>
        <source>Processing %1 of %2 files...</source>
        <translation>Bearbetar %1 av %2 filer...</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Lösenord:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuter</translation>
    </message>
    <message>
        <source>Advanced mode</source>
        <translation>Avancerat läge</translation>
    </message>
    <message>
        <source>You do not have permission to perform this operation.</source>
        <translation>Du har inte behörighet att utföra den här åtgärden.</translation>
    </message>
    <message>
        <source>Direct connection</source>
        <translation>Direktanslutning</translation>
    </message>
    <message>
        <source>Connections from your IP address are not allowed.</source>
        <translation>Anslutningar från din IP-adress tillåts inte.</translation>
    </message>
    <message>
        <source>You can pause and resume syncing at any time.</source>
        <translation>Du kan pausa och återuppta synkroniseringen när som helst.</translation>
    </message>
    <message>
        <source>Your quota on the server is full. Free up space before you sync this folder.</source>
        <translation>Din kvot på servern är full. Frigör utrymme innan du synkroniserar den här mappen.</translation>
    </message>
    <message>
        <source>Choose backup mode</source>
        <translation>Välj läge för säkerhetskopiering</translation>
    </message>
    <message>
        <source>The folder is not empty. Its files will be merged with the files on the server.</source>
        <translation>Mappen är inte tom. Filerna i den slås samman med filerna på servern.</translation>
    </message>
    <message>
        <source>Automatic connection failed because of a system error.</source>
        <translation>Den automatiska anslutningen misslyckades på grund av ett systemfel.</translation>
    </message>
    <message>
        <source>Backup schedule</source>
        <translation>Schema för säkerhetskopiering</translation>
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
        <translation>Visa inte det här meddelandet igen</translation>
    </message>
    <message>
        <source>Launch [ProductName]</source>
        <translation>Starta [ProductName]</translation>
    </message>
    <message>
        <source>Choose the folders to back up.</source>
        <translation>Välj de mappar som ska säkerhetskopieras.</translation>
    </message>
    <message>
        <source>Choose when backups run.</source>
        <translation>Välj när säkerhetskopieringar ska köras.</translation>
    </message>
    <message>
        <source>Do you want to stop sharing this item?</source>
        <translation>Vill du sluta dela det här objektet?</translation>
    </message>
    <message>
        <source>When a file has been changed both here and on the server:</source>
        <translation>När en fil har ändrats både här och på servern:</translation>
    </message>
    <message>
        <source>This version of Vendane Ridod Client is no longer supported. Please install the latest version.</source>
        <translation>Den här versionen av Vendane Ridod Client stöds inte längre. Installera den senaste versionen.</translation>
    </message>
    <message>
        <source>You can change these settings at any time in the Vendane Ridod Client settings.</source>
        <translation>Du kan när som helst ändra de här inställningarna i inställningarna för Vendane Ridod Client.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adress:</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Uppdaterad</translation>
    </message>
    <message>
        <source>Unable to enable sharing.</source>
        <translation>Det gick inte att aktivera delning.</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Delning</translation>
    </message>
    <message>
        <source>The sync direction of this folder is not allowed by the server.</source>
        <translation>Servern tillåter inte synkroniseringsriktningen för den här mappen.</translation>
    </message>
    <message>
        <source>Anyone with the link can view and edit.</source>
        <translation>Alla som har länken kan visa och redigera.</translation>
    </message>
    <message>
        <source>Click the Finish button to exit the Setup Wizard.</source>
        <translation>Klicka på Slutför för att avsluta installationsguiden.</translation>
    </message>
    <message>
        <source>New sync folder</source>
        <translation>Ny synkroniseringsmapp</translation>
    </message>
    <message>
        <source>Export the logs to send them to technical support.</source>
        <translation>Exportera loggarna för att skicka dem till teknisk support.</translation>
    </message>
    <message>
        <source>No options available</source>
        <translation>Inga alternativ tillgängliga</translation>
    </message>
    <message>
        <source>Task type</source>
        <translation>Uppgiftstyp</translation>
    </message>
    <message>
        <source>Vendane Ridod now keeps your files in sync.</source>
        <translation>Vendane Ridod håller nu dina filer synkroniserade.</translation>
    </message>
    <message>
        <source>The MistHaven server is too old for Vendane Ridod Client. Please update the server.</source>
        <translation>MistHaven-servern är för gammal för Vendane Ridod Client. Uppdatera servern.</translation>
    </message>
    <message>
        <source>Expire after</source>
        <translation>Upphör efter</translation>
    </message>
    <message>
        <source>On-demand Sync could not be enabled.</source>
        <translation>Det gick inte att aktivera synkronisering på begäran.</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>Senaste 7 dagarna</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>&amp;Close all</source>
        <translation>&amp;Stäng alla</translation>
    </message>
    <message>
        <source>Send to</source>
        <translation>Skicka till</translation>
    </message>
    <message>
        <source>Use black-and-white tray icon</source>
        <translation>Använd svartvit ikon i meddelandefältet</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Kopplar från...</translation>
    </message>
    <message>
        <source>Share files and folders with a link, right from the file manager.</source>
        <translation>Dela filer och mappar med en länk direkt från filhanteraren.</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 objekt</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Avsluta</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Initialization failed.</source>
        <translation>Initieringen misslyckades.</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>Ta &amp;bort</translation>
    </message>
    <message>
        <source>The sync direction is not supported.</source>
        <translation>Synkroniseringsriktningen stöds inte.</translation>
    </message>
    <message>
        <source>Remove this permission</source>
        <translation>Ta bort den här behörigheten</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>timmar</translation>
    </message>
    <message>
        <source>Version not supported</source>
        <translation>Versionen stöds inte</translation>
    </message>
    <message>
        <source>Sync files</source>
        <translation>Synkronisera filer</translation>
    </message>
    <message>
        <source>%1 shared a folder with you.</source>
        <translation>%1 delade en mapp med dig.</translation>
    </message>
    <message>
        <source>Repairs errors in the most recent installation by fixing missing and corrupt files, shortcuts, and registry entries.</source>
        <translation>Reparerar fel i den senaste installationen genom att åtgärda saknade och skadade filer, genvägar och registerposter.</translation>
    </message>
    <message>
        <source>The local sync folder is missing.</source>
        <translation>Den lokala synkroniseringsmappen saknas.</translation>
    </message>
    <message>
        <source>The server's certificate could not be verified.</source>
        <translation>Serverns certifikat kunde inte verifieras.</translation>
    </message>
    <message>
        <source>Sync log category</source>
        <translation>Kategori i synkroniseringsloggen</translation>
    </message>
    <message>
        <source>times</source>
        <translation>gånger</translation>
    </message>
    <message>
        <source>Destination folder missing</source>
        <translation>Målmappen saknas</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Nyckelord</translation>
    </message>
    <message>
        <source>Choose Sync Folder…</source>
        <translation>Välj synkroniseringsmapp…</translation>
    </message>
    <message>
        <source>The server is too old for Vendane Ridod Client. Please update the server.</source>
        <translation>Servern är för gammal för Vendane Ridod Client. Uppdatera servern.</translation>
    </message>
    <message>
        <source>Keep a folder on this computer and a folder on the server the same.</source>
        <translation>Håll en mapp på den här datorn och en mapp på servern likadana.</translation>
    </message>
    <message>
        <source>Local destination</source>
        <translation>Lokalt mål</translation>
    </message>
    <message>
        <source>The server version is not supported. Please update the server.</source>
        <translation>Serverversionen stöds inte. Uppdatera servern.</translation>
    </message>
    <message>
        <source>The link will stop working for everyone who has it.</source>
        <translation>Länken slutar fungera för alla som har den.</translation>
    </message>
    <message>
        <source>Share with others</source>
        <translation>Dela med andra</translation>
    </message>
    <message>
        <source>Syncing stopped because of an error.</source>
        <translation>Synkroniseringen stoppades på grund av ett fel.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Sammanfattning</translation>
    </message>
    <message>
        <source>The destination folder on the server no longer exists.</source>
        <translation>Målmappen på servern finns inte längre.</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Inaktiverad</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Varje dag</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Public sharing is disabled on the server.</source>
        <translation>Offentlig delning är inaktiverad på servern.</translation>
    </message>
    <message>
        <source>Set sync folder</source>
        <translation>Ange synkroniseringsmapp</translation>
    </message>
    <message>
        <source>Choose how to set up syncing.</source>
        <translation>Välj hur synkroniseringen ska konfigureras.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Save space</source>
        <translation>Spara utrymme</translation>
    </message>
    <message>
        <source>Choose where to keep the synced files on this computer.</source>
        <translation>Välj var de synkroniserade filerna ska lagras på den här datorn.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Back up %1 times</source>
        <translation>Säkerhetskopiera %1 gånger</translation>
    </message>
    <message>
        <source>Sync files shared with me</source>
        <translation>Synkronisera filer som delats med mig</translation>
    </message>
    <message>
        <source>Automatic connection is disabled by your administrator.</source>
        <translation>Automatisk anslutning har inaktiverats av administratören.</translation>
    </message>
    <message>
        <source>Completed the [ProductName] Setup Wizard</source>
        <translation>Installationsguiden för [ProductName] har slutförts</translation>
    </message>
    <message>
        <source>Once a day</source>
        <translation>En gång om dagen</translation>
    </message>
    <message>
        <source>Anyone with the link can view.</source>
        <translation>Alla som har länken kan visa.</translation>
    </message>
    <message>
        <source>Security warning</source>
        <translation>Säkerhetsvarning</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Nedladdad</translation>
    </message>
    <message>
        <source>Files with these names or extensions are not synced.</source>
        <translation>Filer med de här namnen eller filnamnstilläggen synkroniseras inte.</translation>
    </message>
    <message>
        <source>Freed up space</source>
        <translation>Utrymme frigjort</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Nätverk</translation>
    </message>
    <message>
        <source>The server's certificate has changed.</source>
        <translation>Serverns certifikat har ändrats.</translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation>Mappnamn</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Användarnamn</translation>
    </message>
    <message>
        <source>The folder being backed up is on a drive that is not mounted.</source>
        <translation>Mappen som säkerhetskopieras finns på en enhet som inte är monterad.</translation>
    </message>
    <message>
        <source>Please enter the verification code from your authenticator app.</source>
        <translation>Ange verifieringskoden från din autentiseringsapp.</translation>
    </message>
    <message>
        <source>Protect the link with a password</source>
        <translation>Skydda länken med ett lösenord</translation>
    </message>
    <message>
        <source>Remove [ProductName]</source>
        <translation>Ta bort [ProductName]</translation>
    </message>
    <message>
        <source>Shared with you</source>
        <translation>Delat med dig</translation>
    </message>
    <message>
        <source>The backup server's certificate could not be verified.</source>
        <translation>Säkerhetskopieringsserverns certifikat kunde inte verifieras.</translation>
    </message>
    <message>
        <source>Advanced logging</source>
        <translation>Avancerad loggning</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>Behörighet saknas.</translation>
    </message>
    <message>
        <source>Recently changed files</source>
        <translation>Nyligen ändrade filer</translation>
    </message>
    <message>
        <source>Add a file name</source>
        <translation>Lägg till ett filnamn</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Avancerade inställningar</translation>
    </message>
    <message>
        <source>Browse versions</source>
        <translation>Bläddra bland versioner</translation>
    </message>
    <message>
        <source>The backup is complete.</source>
        <translation>Säkerhetskopieringen är klar.</translation>
    </message>
    <message>
        <source>The logs are packed into one file that you can send to technical support.</source>
        <translation>Loggarna packas i en fil som du kan skicka till teknisk support.</translation>
    </message>
    <message>
        <source>Too many failed attempts. Please try again later.</source>
        <translation>För många misslyckade försök. Försök igen senare.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>Free up space by keeping files online only; they download again when you open them.</source>
        <translation>Frigör utrymme genom att bara ha filer online. De laddas ned igen när du öppnar dem.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupp</translation>
    </message>
    <message>
        <source>Read/Write</source>
        <translation>Läs/skriv</translation>
    </message>
    <message>
        <source>Open the NAS</source>
        <translation>Öppna NAS-enheten</translation>
    </message>
    <message>
        <source>Sharing is on</source>
        <translation>Delning är på</translation>
    </message>
    <message>
        <source>No permission on shared folder</source>
        <translation>Behörighet saknas för den delade mappen</translation>
    </message>
    <message>
        <source>This folder is read-only.</source>
        <translation>Den här mappen är skrivskyddad.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiverad</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Slutför</translation>
    </message>
    <message>
        <source>The folder is not empty. Its files will be merged with the files on Vendane Ridod.</source>
        <translation>Mappen är inte tom. Filerna i den slås samman med filerna på Vendane Ridod.</translation>
    </message>
    <message>
        <source>The backup server's certificate has changed.</source>
        <translation>Säkerhetskopieringsserverns certifikat har ändrats.</translation>
    </message>
    <message>
        <source>Do not sync files whose names begin with a dot</source>
        <translation>Synkronisera inte filer vars namn börjar med en punkt</translation>
    </message>
    <message>
        <source>Sync task</source>
        <translation>Synkroniseringsuppgift</translation>
    </message>
    <message>
        <source>Next %1 pages</source>
        <translation>Nästa %1 sidor</translation>
    </message>
    <message>
        <source>Choose for each file whether it stays on this computer or online only.</source>
        <translation>Välj för varje fil om den ska finnas kvar på den här datorn eller bara online.</translation>
    </message>
    <message>
        <source>Advanced logging records more detail to help technical support find problems.</source>
        <translation>Med avancerad loggning sparas mer information så att teknisk support lättare kan hitta problem.</translation>
    </message>
    <message>
        <source>The following applications are using files that need to be updated by this setup. Close these applications and then click Retry to continue the installation or Cancel to exit it.</source>
        <translation>Följande program använder filer som måste uppdateras av den här installationen. Stäng programmen och klicka sedan på Försök igen för att fortsätta installationen eller på Avbryt för att avsluta den.</translation>
    </message>
    <message>
        <source>Updated files</source>
        <translation>Uppdaterade filer</translation>
    </message>
    <message>
        <source>Setup mode</source>
        <translation>Konfigurationsläge</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>Stop Sharing</source>
        <translation>Sluta dela</translation>
    </message>
    <message>
        <source>Files larger than this size are not synced.</source>
        <translation>Filer som är större än den här storleken synkroniseras inte.</translation>
    </message>
    <message>
        <source>Edit Connection</source>
        <translation>Redigera anslutning</translation>
    </message>
    <message>
        <source>Troubleshooting</source>
        <translation>Felsökning</translation>
    </message>
    <message>
        <source>days</source>
        <translation>dagar</translation>
    </message>
    <message>
        <source>Start Vendane Ridod Client when I log in</source>
        <translation>Starta Vendane Ridod Client när jag loggar in</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>En ny version är tillgänglig</translation>
    </message>
    <message>
        <source>Quota full</source>
        <translation>Kvoten är full</translation>
    </message>
    <message>
        <source>%1 requested access to a spreadsheet.</source>
        <translation>%1 begärde åtkomst till ett kalkylblad.</translation>
    </message>
    <message>
        <source>Applying settings...</source>
        <translation>Tillämpar inställningar...</translation>
    </message>
    <message>
        <source>Click Install to begin the installation of Vendane Ridod Client. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>Klicka på Installera för att påbörja installationen av Vendane Ridod Client. Klicka på Tillbaka om du vill granska eller ändra installationsinställningarna. Klicka på Avbryt för att avsluta guiden.</translation>
    </message>
    <message>
        <source>Folders on this computer</source>
        <translation>Mappar på den här datorn</translation>
    </message>
    <message>
        <source>Files in Use</source>
        <translation>Filer som används</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Grattis!</translation>
    </message>
    <message>
        <source>More information</source>
        <translation>Mer information</translation>
    </message>
    <message>
        <source>Use a secure connection (SSL)</source>
        <translation>Använd en säker anslutning (SSL)</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Åtkomst nekad</translation>
    </message>
    <message>
        <source>Sharing is disabled for your account.</source>
        <translation>Delning är inaktiverad för ditt konto.</translation>
    </message>
    <message>
        <source>Checking the password...</source>
        <translation>Kontrollerar lösenordet...</translation>
    </message>
    <message>
        <source>Vendane Ridod</source>
        <translation>Vendane Ridod</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Förlopp</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>Relay connections are disabled on the server.</source>
        <translation>Reläanslutningar är inaktiverade på servern.</translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation>Lägg till uppgift</translation>
    </message>
    <message>
        <source>This folder is a mount point and cannot be synced.</source>
        <translation>Den här mappen är en monteringspunkt och kan inte synkroniseras.</translation>
    </message>
    <message>
        <source>More tutorials</source>
        <translation>Fler självstudier</translation>
    </message>
    <message>
        <source>Quick mode</source>
        <translation>Snabbläge</translation>
    </message>
    <message>
        <source>Change, repair, or remove installation</source>
        <translation>Ändra, reparera eller ta bort installationen</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>Namnet ändrades</translation>
    </message>
    <message>
        <source>The file could not be downloaded.</source>
        <translation>Filen kunde inte laddas ned.</translation>
    </message>
    <message>
        <source>Install [ProductName] on your computer</source>
        <translation>Installera [ProductName] på datorn</translation>
    </message>
    <message>
        <source>%1 days ago</source>
        <translation>För %1 dagar sedan</translation>
    </message>
    <message>
        <source>New share</source>
        <translation>Ny delning</translation>
    </message>
    <message>
        <source>Maybe Later</source>
        <translation>Kanske senare</translation>
    </message>
    <message>
        <source>Resume Connection</source>
        <translation>Återuppta anslutning</translation>
    </message>
    <message>
        <source>Do not delete files on the server when they are deleted on this computer</source>
        <translation>Ta inte bort filer på servern när de tas bort på den här datorn</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Åtgärd</translation>
    </message>
    <message>
        <source>The sync folder could not be found. It may have been moved or deleted.</source>
        <translation>Synkroniseringsmappen kunde inte hittas. Den kan ha flyttats eller tagits bort.</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Nyss</translation>
    </message>
    <message>
        <source>Free Up Space</source>
        <translation>Frigör utrymme</translation>
    </message>
    <message>
        <source>Vendane Ridod Client and the server do not use the same protocol version. Please upgrade them both.</source>
        <translation>Vendane Ridod Client och servern använder inte samma protokollversion. Uppgradera båda.</translation>
    </message>
    <message>
        <source>The new language is used after you restart the client.</source>
        <translation>Det nya språket används när du har startat om klienten.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Alternativ</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Slutförd</translation>
    </message>
    <message>
        <source>Search for NAS on the local network</source>
        <translation>Sök efter NAS-enheter i det lokala nätverket</translation>
    </message>
    <message>
        <source>You have reached the maximum number of shared items.</source>
        <translation>Du har nått det högsta antalet delade objekt.</translation>
    </message>
    <message>
        <source>Upgrading the client...</source>
        <translation>Uppgraderar klienten...</translation>
    </message>
    <message>
        <source>An introduction to Vendane Ridod Client</source>
        <translation>En introduktion till Vendane Ridod Client</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Läsare</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Skriv &amp;ut</translation>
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
        <translation>Den här mappen används redan av en annan synkroniseringsuppgift på den här datorn.</translation>
    </message>
    <message>
        <source>Commenter</source>
        <translation>Kommentator</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Tisdag</translation>
    </message>
    <message>
        <source>Background tasks</source>
        <translation>Bakgrundsuppgifter</translation>
    </message>
    <message>
        <source>December</source>
        <translation>December</translation>
    </message>
    <message>
        <source>Removes [ProductName] from your computer.</source>
        <translation>Tar bort [ProductName] från datorn.</translation>
    </message>
    <message>
        <source>Next backup:</source>
        <translation>Nästa säkerhetskopiering:</translation>
    </message>
    <message>
        <source>You have not shared anything yet.</source>
        <translation>Du har inte delat något ännu.</translation>
    </message>
    <message>
        <source>Choose how the backup task runs.</source>
        <translation>Välj hur säkerhetskopieringsuppgiften ska köras.</translation>
    </message>
    <message>
        <source>The backup failed.</source>
        <translation>Säkerhetskopieringen misslyckades.</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Uppgradering</translation>
    </message>
    <message>
        <source>Are you sure you want to unlink this connection?</source>
        <translation>Vill du koppla från den här anslutningen?</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>Öppna i filhanteraren</translation>
    </message>
    <message>
        <source>On-demand Sync is not available for this folder.</source>
        <translation>Synkronisering på begäran är inte tillgänglig för den här mappen.</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>%1 of %2 used</source>
        <translation>%1 av %2 används</translation>
    </message>
    <message>
        <source>Connecting to Vendane Ridod...</source>
        <translation>Ansluter till Vendane Ridod...</translation>
    </message>
    <message>
        <source>Last backup:</source>
        <translation>Senaste säkerhetskopiering:</translation>
    </message>
    <message>
        <source>Connect to your NAS</source>
        <translation>Anslut till din NAS</translation>
    </message>
    <message>
        <source>Vendane Ridod Client</source>
        <translation>Vendane Ridod Client</translation>
    </message>
    <message>
        <source>Keep files online and download them only when you need them.</source>
        <translation>Behåll filerna online och ladda ned dem bara när du behöver dem.</translation>
    </message>
    <message>
        <source>Unable to connect to the server. Check the address and your network connection.</source>
        <translation>Det gick inte att ansluta till servern. Kontrollera adressen och nätverksanslutningen.</translation>
    </message>
    <message>
        <source>Temporary file, not backed up</source>
        <translation>Tillfällig fil, säkerhetskopieras inte</translation>
    </message>
    <message>
        <source>Your sync task is ready.</source>
        <translation>Din synkroniseringsuppgift är klar.</translation>
    </message>
    <message>
        <source>A link to this item cannot be shared.</source>
        <translation>En länk till det här objektet kan inte delas.</translation>
    </message>
    <message>
        <source>The verification code is not valid.</source>
        <translation>Verifieringskoden är ogiltig.</translation>
    </message>
    <message>
        <source>How do you want to finish?</source>
        <translation>Hur vill du slutföra?</translation>
    </message>
    <message>
        <source>Keep files on the server when they are removed from this computer</source>
        <translation>Behåll filer på servern när de tas bort från den här datorn</translation>
    </message>
    <message>
        <source>The proxy server requires a password</source>
        <translation>Proxyservern kräver ett lösenord</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>Vardagar</translation>
    </message>
    <message>
        <source>This folder is already the destination of a Vendane Ridod backup task.</source>
        <translation>Den här mappen är redan mål för en säkerhetskopieringsuppgift i Vendane Ridod.</translation>
    </message>
    <message>
        <source>Double-click the icon to open the sync folder.</source>
        <translation>Dubbelklicka på ikonen för att öppna synkroniseringsmappen.</translation>
    </message>
    <message>
        <source>%1 requested access to a presentation.</source>
        <translation>%1 begärde åtkomst till en presentation.</translation>
    </message>
    <message>
        <source>You only have read permission on this folder. Choose another one.</source>
        <translation>Du har bara läsbehörighet för den här mappen. Välj en annan.</translation>
    </message>
    <message>
        <source>The download failed. Please check your network connection and try again.</source>
        <translation>Nedladdningen misslyckades. Kontrollera nätverksanslutningen och försök igen.</translation>
    </message>
    <message>
        <source>Detecting the connection mode...</source>
        <translation>Identifierar anslutningsläget...</translation>
    </message>
    <message>
        <source>Vendane Ridod Client is ready to use.</source>
        <translation>Vendane Ridod Client är klar att använda.</translation>
    </message>
    <message>
        <source>Can view and edit files through the application.</source>
        <translation>Kan visa och redigera filer via programmet.</translation>
    </message>
    <message>
        <source>Available on this device</source>
        <translation>Tillgänglig på den här enheten</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Onsdag</translation>
    </message>
    <message>
        <source>Connected server</source>
        <translation>Ansluten server</translation>
    </message>
    <message>
        <source>Backup not allowed</source>
        <translation>Säkerhetskopiering tillåts inte</translation>
    </message>
    <message>
        <source>The server's certificate is not valid.</source>
        <translation>Serverns certifikat är ogiltigt.</translation>
    </message>
    <message>
        <source>The computer will shut down when the backup is done. Continue?</source>
        <translation>Datorn stängs av när säkerhetskopieringen är klar. Vill du fortsätta?</translation>
    </message>
    <message>
        <source>You do not have permission to back up to this destination.</source>
        <translation>Du har inte behörighet att säkerhetskopiera till det här målet.</translation>
    </message>
    <message>
        <source>The NAS has changed</source>
        <translation>NAS-enheten har ändrats</translation>
    </message>
    <message>
        <source>Vendane Ridod Client has encountered an error.</source>
        <translation>Ett fel uppstod i Vendane Ridod Client.</translation>
    </message>
    <message>
        <source>Open Sync Folder</source>
        <translation>Öppna synkroniseringsmapp</translation>
    </message>
    <message>
        <source>You are not allowed to use this service. Contact your administrator.</source>
        <translation>Du får inte använda den här tjänsten. Kontakta administratören.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>The connected NAS has changed.</source>
        <translation>Den anslutna NAS-enheten har ändrats.</translation>
    </message>
    <message>
        <source>Choose another folder, or remove the other task first.</source>
        <translation>Välj en annan mapp eller ta bort den andra uppgiften först.</translation>
    </message>
    <message>
        <source>Advanced Setup</source>
        <translation>Avancerad konfiguration</translation>
    </message>
    <message>
        <source>The setup key is not valid.</source>
        <translation>Konfigurationsnyckeln är ogiltig.</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Till</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Användare</translation>
    </message>
    <message>
        <source>The shared folder's quota is full.</source>
        <translation>Den delade mappens kvot är full.</translation>
    </message>
    <message>
        <source>Secure connection</source>
        <translation>Säker anslutning</translation>
    </message>
    <message>
        <source>Your client version is too old for this backup server. Please upgrade the client.</source>
        <translation>Din klientversion är för gammal för den här säkerhetskopieringsservern. Uppgradera klienten.</translation>
    </message>
    <message>
        <source>Back up the folders on this computer to keep them safe on the server.</source>
        <translation>Säkerhetskopiera mapparna på den här datorn så att de förvaras säkert på servern.</translation>
    </message>
    <message>
        <source>Create a MistHaven folder in your home folder</source>
        <translation>Skapa en MistHaven-mapp i din hemmapp</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Igår</translation>
    </message>
    <message>
        <source>Repair [ProductName]</source>
        <translation>Reparera [ProductName]</translation>
    </message>
    <message>
        <source>Files that others share with you can be synced to this computer too.</source>
        <translation>Filer som andra delar med dig kan också synkroniseras till den här datorn.</translation>
    </message>
    <message>
        <source>Files larger than %1 MB cannot be uploaded to this server.</source>
        <translation>Filer som är större än %1 MB kan inte laddas upp till den här servern.</translation>
    </message>
    <message>
        <source>The server's certificate has changed. Do you trust the new certificate?</source>
        <translation>Serverns certifikat har ändrats. Litar du på det nya certifikatet?</translation>
    </message>
    <message>
        <source>File names and extensions</source>
        <translation>Filnamn och filnamnstillägg</translation>
    </message>
    <message>
        <source>The Vendane Ridod setup key is not valid.</source>
        <translation>Konfigurationsnyckeln för Vendane Ridod är ogiltig.</translation>
    </message>
    <message>
        <source>Folders on the server</source>
        <translation>Mappar på servern</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>The client could not be upgraded.</source>
        <translation>Det gick inte att uppgradera klienten.</translation>
    </message>
    <message>
        <source>Recently changed</source>
        <translation>Nyligen ändrade</translation>
    </message>
    <message>
        <source>Shared folder not mounted</source>
        <translation>Den delade mappen är inte monterad</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Föregående månad</translation>
    </message>
    <message>
        <source>A database error occurred.</source>
        <translation>Ett databasfel uppstod.</translation>
    </message>
    <message>
        <source>This version of Vendane Ridod Client is already installed.\nDo you want to reinstall it?</source>
        <translation>Den här versionen av Vendane Ridod Client är redan installerad.\nVill du installera om den?</translation>
    </message>
    <message>
        <source>Please read the following license agreement carefully.</source>
        <translation>Läs följande licensavtal noggrant.</translation>
    </message>
    <message>
        <source>Your changes have not been saved. Leave anyway?</source>
        <translation>Dina ändringar har inte sparats. Vill du lämna ändå?</translation>
    </message>
    <message>
        <source>Local network</source>
        <translation>Lokalt nätverk</translation>
    </message>
    <message>
        <source>Date range</source>
        <translation>Datumintervall</translation>
    </message>
    <message>
        <source>replied to your comment on</source>
        <translation>svarade på din kommentar i</translation>
    </message>
    <message>
        <source>The server does not support this client version.</source>
        <translation>Servern stöder inte den här klientversionen.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Läser in...</translation>
    </message>
    <message>
        <source>Click Remove to remove [ProductName] from your computer. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>Klicka på Ta bort för att ta bort [ProductName] från datorn. Klicka på Tillbaka om du vill granska eller ändra installationsinställningarna. Klicka på Avbryt för att avsluta guiden.</translation>
    </message>
    <message>
        <source>Your computer is now paired with Vendane Ridod. Click Finish to start syncing.</source>
        <translation>Datorn är nu kopplad till Vendane Ridod. Klicka på Slutför för att börja synkronisera.</translation>
    </message>
    <message>
        <source>Allow downloads</source>
        <translation>Tillåt nedladdningar</translation>
    </message>
    <message>
        <source>%1 replied to your comment.</source>
        <translation>%1 svarade på din kommentar.</translation>
    </message>
    <message>
        <source>There is not enough free space on this computer for this folder.</source>
        <translation>Det finns inte tillräckligt med ledigt utrymme på den här datorn för den här mappen.</translation>
    </message>
    <message>
        <source>commented on</source>
        <translation>kommenterade</translation>
    </message>
    <message>
        <source>Enter the address of the backup server and your account.</source>
        <translation>Ange adressen till säkerhetskopieringsservern och ditt konto.</translation>
    </message>
    <message>
        <source>The server does not report a storage quota.</source>
        <translation>Servern anger ingen lagringskvot.</translation>
    </message>
    <message>
        <source>Server folder</source>
        <translation>Servermapp</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Skapad</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Anslutning</translation>
    </message>
    <message>
        <source>Processing %1 files...</source>
        <translation>Bearbetar %1 filer...</translation>
    </message>
    <message>
        <source>You can change these settings at any time in the client settings.</source>
        <translation>Du kan när som helst ändra de här inställningarna i klientens inställningar.</translation>
    </message>
    <message>
        <source>%1 requested access to a file.</source>
        <translation>%1 begärde åtkomst till en fil.</translation>
    </message>
    <message>
        <source>months</source>
        <translation>månader</translation>
    </message>
    <message>
        <source>Local sync folder</source>
        <translation>Lokal synkroniseringsmapp</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Sista sidan</translation>
    </message>
    <message>
        <source>Vendane Ridod is waiting for the network to come back...</source>
        <translation>Vendane Ridod väntar på att nätverket ska bli tillgängligt igen...</translation>
    </message>
    <message>
        <source>Save space with On-demand Sync</source>
        <translation>Spara utrymme med synkronisering på begäran</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Jag förstår</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsätt</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Söndag</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disken är full</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Mapp</translation>
    </message>
    <message>
        <source>Keep a folder on this computer in sync with a folder on the server, in both directions.</source>
        <translation>Håll en mapp på den här datorn synkroniserad med en mapp på servern, i båda riktningarna.</translation>
    </message>
    <message>
        <source>Choose the server folder, the local folder and the sync options yourself.</source>
        <translation>Välj servermappen, den lokala mappen och synkroniseringsalternativen själv.</translation>
    </message>
    <message>
        <source>Read-only folder</source>
        <translation>Skrivskyddad mapp</translation>
    </message>
    <message>
        <source>New sync task</source>
        <translation>Ny synkroniseringsuppgift</translation>
    </message>
    <message>
        <source>Syncing %1 files</source>
        <translation>Synkroniserar %1 filer</translation>
    </message>
    <message>
        <source>Don't have a Vendane Ridod Server yet? &lt;a href="%1"&gt;Learn more&lt;/a&gt; on our website.</source>
        <translation>Har du ingen Vendane Ridod Server ännu? &lt;a href="%1"&gt;Läs mer&lt;/a&gt; på vår webbplats.</translation>
    </message>
    <message>
        <source>Open the settings at any time from the icon in the system tray.</source>
        <translation>Öppna inställningarna när som helst via ikonen i meddelandefältet.</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Sekretess</translation>
    </message>
    <message>
        <source>Try syncing now</source>
        <translation>Försök synkronisera nu</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
    <message>
        <source>Files that others share with you are synced into the "Shared with me" folder.</source>
        <translation>Filer som andra delar med dig synkroniseras till mappen ”Delat med mig”.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Sök</translation>
    </message>
    <message>
        <source>New NAS</source>
        <translation>Ny NAS</translation>
    </message>
    <message>
        <source>Invite people</source>
        <translation>Bjud in personer</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Systemstandard</translation>
    </message>
    <message>
        <source>The sync folder is on a drive that is not mounted.</source>
        <translation>Synkroniseringsmappen finns på en enhet som inte är monterad.</translation>
    </message>
    <message>
        <source>Some selected folders no longer exist and will be skipped.</source>
        <translation>Vissa valda mappar finns inte längre och hoppas över.</translation>
    </message>
    <message>
        <source>Processing 1 file...</source>
        <translation>Bearbetar 1 fil...</translation>
    </message>
    <message>
        <source>Filter settings</source>
        <translation>Filterinställningar</translation>
    </message>
    <message>
        <source>Settings window</source>
        <translation>Inställningsfönstret</translation>
    </message>
    <message>
        <source>One-way download</source>
        <translation>Enkelriktad nedladdning</translation>
    </message>
    <message>
        <source>Open in the web portal</source>
        <translation>Öppna i webbportalen</translation>
    </message>
    <message>
        <source>Resume syncing this folder</source>
        <translation>Återuppta synkroniseringen av mappen</translation>
    </message>
    <message>
        <source>Vendane Ridod tutorial, page 1</source>
        <translation>Självstudie för Vendane Ridod, sida 1</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Förbereder...</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Rensa</translation>
    </message>
    <message>
        <source>Keep the most recently modified version</source>
        <translation>Behåll den senast ändrade versionen</translation>
    </message>
    <message>
        <source>Sign-in failed</source>
        <translation>Inloggningen misslyckades</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Lagring</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Some items have reached their limit.</source>
        <translation>Vissa objekt har nått sin gräns.</translation>
    </message>
    <message>
        <source>Click Install to install the sync and backup features. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>Klicka på Installera för att installera funktionerna för synkronisering och säkerhetskopiering. Klicka på Tillbaka om du vill granska eller ändra installationsinställningarna. Klicka på Avbryt för att avsluta guiden.</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Välj mapp</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Säkerhetskopiering</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>[ProductName] setup was interrupted. Your system has not been modified. To install this program at a later time, please run the installation again.</source>
        <translation>Installationen av [ProductName] avbröts. Systemet har inte ändrats. Om du vill installera programmet senare kör du installationen igen.</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Uppdaterar...</translation>
    </message>
    <message>
        <source>This folder belongs to another user on the server.</source>
        <translation>Den här mappen tillhör en annan användare på servern.</translation>
    </message>
    <message>
        <source>Require a password</source>
        <translation>Kräv ett lösenord</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Torsdag</translation>
    </message>
    <message>
        <source>Shut down the computer when the backup is done</source>
        <translation>Stäng av datorn när säkerhetskopieringen är klar</translation>
    </message>
    <message>
        <source>Last run:</source>
        <translation>Senaste körning:</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Dela</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>The versions of this file could not be listed.</source>
        <translation>Det gick inte att visa versionerna av den här filen.</translation>
    </message>
    <message>
        <source>Advanced sharing</source>
        <translation>Avancerad delning</translation>
    </message>
    <message>
        <source>A newer version of MistHaven is installed.\nPlease remove it before you install Vendane Ridod Client.</source>
        <translation>En nyare version av MistHaven är installerad.\nTa bort den innan du installerar Vendane Ridod Client.</translation>
    </message>
    <message>
        <source>Save space on this computer: turn on On-demand Sync.</source>
        <translation>Spara utrymme på den här datorn: aktivera synkronisering på begäran.</translation>
    </message>
    <message>
        <source>Repair the installation</source>
        <translation>Reparera installationen</translation>
    </message>
    <message>
        <source>Operating system information</source>
        <translation>Information om operativsystemet</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>Mappen finns inte.</translation>
    </message>
    <message>
        <source>Create a new sync task</source>
        <translation>Skapa en ny synkroniseringsuppgift</translation>
    </message>
    <message>
        <source>Status information</source>
        <translation>Statusinformation</translation>
    </message>
    <message>
        <source>Stop sharing this item? Everyone with the link will lose access.</source>
        <translation>Vill du sluta dela det här objektet? Alla som har länken förlorar åtkomsten.</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Fredag</translation>
    </message>
    <message>
        <source>Start automatically when I log in</source>
        <translation>Starta automatiskt när jag loggar in</translation>
    </message>
    <message>
        <source>If the computer was off at the scheduled time, the backup runs when it starts again.</source>
        <translation>Om datorn var avstängd vid den schemalagda tiden körs säkerhetskopieringen när den startas igen.</translation>
    </message>
    <message>
        <source>Please read the following license agreement carefully</source>
        <translation>Läs följande licensavtal noggrant</translation>
    </message>
    <message>
        <source>%1 requested access to the template %2.</source>
        <translation>%1 begärde åtkomst till mallen %2.</translation>
    </message>
    <message>
        <source>No folder selected.</source>
        <translation>Ingen mapp har valts.</translation>
    </message>
    <message>
        <source>Use Zelnix relay</source>
        <translation>Använd Zelnix-relä</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>Show the tutorial at start-up</source>
        <translation>Visa självstudien vid start</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>The time is not valid.</source>
        <translation>Tiden är ogiltig.</translation>
    </message>
    <message>
        <source>Sharing is disabled. Contact your administrator.</source>
        <translation>Delning är inaktiverad. Kontakta administratören.</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Borttagen</translation>
    </message>
    <message>
        <source>Right-click a file to share it with a link.</source>
        <translation>Högerklicka på en fil för att dela den med en länk.</translation>
    </message>
    <message>
        <source>Home folder</source>
        <translation>Hemmapp</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Organizer</source>
        <translation>Organisatör</translation>
    </message>
    <message>
        <source>Sync the files that others share with you.</source>
        <translation>Synkronisera filerna som andra delar med dig.</translation>
    </message>
    <message>
        <source>Welcome, %1!</source>
        <translation>Välkommen, %1!</translation>
    </message>
    <message>
        <source>A newer version of MistHaven is already installed.</source>
        <translation>En nyare version av MistHaven är redan installerad.</translation>
    </message>
    <message>
        <source>The source folder on this computer no longer exists.</source>
        <translation>Källmappen på den här datorn finns inte längre.</translation>
    </message>
    <message>
        <source>Folder not empty</source>
        <translation>Mappen är inte tom</translation>
    </message>
    <message>
        <source>A newer version of Vendane Ridod Client is already installed.</source>
        <translation>En nyare version av Vendane Ridod Client är redan installerad.</translation>
    </message>
    <message>
        <source>Task Settings</source>
        <translation>Uppgiftsinställningar</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synkronisering</translation>
    </message>
    <message>
        <source>Sign-in to the backup server failed.</source>
        <translation>Inloggningen på säkerhetskopieringsservern misslyckades.</translation>
    </message>
    <message>
        <source>Connection mode</source>
        <translation>Anslutningsläge</translation>
    </message>
    <message>
        <source>The download was stopped.</source>
        <translation>Nedladdningen stoppades.</translation>
    </message>
    <message>
        <source>An introduction to the client</source>
        <translation>En introduktion till klienten</translation>
    </message>
    <message>
        <source>Change the installation</source>
        <translation>Ändra installationen</translation>
    </message>
    <message>
        <source>Renamed on this computer</source>
        <translation>Namnet ändrades på den här datorn</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Maj</translation>
    </message>
    <message>
        <source>Backup mode</source>
        <translation>Läge för säkerhetskopiering</translation>
    </message>
    <message>
        <source>Privacy Statement</source>
        <translation>Sekretesspolicy</translation>
    </message>
    <message>
        <source>The quota of the destination shared folder is full.</source>
        <translation>Kvoten för den delade mappen som används som mål är full.</translation>
    </message>
    <message>
        <source>File names:</source>
        <translation>Filnamn:</translation>
    </message>
    <message>
        <source>The user name or password is incorrect.</source>
        <translation>Användarnamnet eller lösenordet är felaktigt.</translation>
    </message>
    <message>
        <source>Create a new folder for syncing.</source>
        <translation>Skapa en ny mapp för synkronisering.</translation>
    </message>
    <message>
        <source>You are offline.</source>
        <translation>Du är offline.</translation>
    </message>
    <message>
        <source>Your Vendane Ridod Client is too old for this backup server. Please upgrade it.</source>
        <translation>Din Vendane Ridod Client är för gammal för den här säkerhetskopieringsservern. Uppgradera den.</translation>
    </message>
    <message>
        <source>Backup Tasks</source>
        <translation>Säkerhetskopieringsuppgifter</translation>
    </message>
    <message>
        <source>Stay up to date</source>
        <translation>Håll dig uppdaterad</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>Konfigurera</translation>
    </message>
    <message>
        <source>Sync Tasks</source>
        <translation>Synkroniseringsuppgifter</translation>
    </message>
    <message>
        <source>Please select at least one folder to back up.</source>
        <translation>Välj minst en mapp att säkerhetskopiera.</translation>
    </message>
    <message>
        <source>%1 hours ago</source>
        <translation>För %1 timmar sedan</translation>
    </message>
    <message>
        <source>Unable to connect to the server.</source>
        <translation>Det gick inte att ansluta till servern.</translation>
    </message>
    <message>
        <source>This client version is not supported by the server. Please upgrade to the latest version.</source>
        <translation>Den här klientversionen stöds inte av servern. Uppgradera till den senaste versionen.</translation>
    </message>
    <message>
        <source>Upgrading...</source>
        <translation>Uppgraderar...</translation>
    </message>
    <message>
        <source>Don't have a server yet? &lt;a href="%1"&gt;Learn more&lt;/a&gt; on our website.</source>
        <translation>Har du ingen server ännu? &lt;a href="%1"&gt;Läs mer&lt;/a&gt; på vår webbplats.</translation>
    </message>
    <message>
        <source>Client logs</source>
        <translation>Klientloggar</translation>
    </message>
    <message>
        <source>Unable to connect to the NAS.</source>
        <translation>Det gick inte att ansluta till NAS-enheten.</translation>
    </message>
    <message>
        <source>Remove Task</source>
        <translation>Ta bort uppgift</translation>
    </message>
    <message>
        <source>The user home service is disabled on the server, so the backup cannot run.</source>
        <translation>Tjänsten för användarnas hemmappar är inaktiverad på servern, så säkerhetskopieringen kan inte köras.</translation>
    </message>
    <message>
        <source>Keep your files in sync between this computer and the server.</source>
        <translation>Håll dina filer synkroniserade mellan den här datorn och servern.</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Frekvens:</translation>
    </message>
    <message>
        <source>Computer name</source>
        <translation>Datornamn</translation>
    </message>
    <message>
        <source>The disk on this computer is full.</source>
        <translation>Disken på den här datorn är full.</translation>
    </message>
    <message>
        <source>No sync records yet.</source>
        <translation>Det finns inga synkroniseringsposter ännu.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Tillämpa</translation>
    </message>
    <message>
        <source>Ready to Install [ProductName]</source>
        <translation>Redo att installera [ProductName]</translation>
    </message>
    <message>
        <source>Notifications tab</source>
        <translation>Fliken Aviseringar</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Slå samman</translation>
    </message>
    <message>
        <source>File sharing is not available through the Zelnix relay.</source>
        <translation>Fildelning är inte tillgänglig via Zelnix-reläet.</translation>
    </message>
    <message>
        <source>Click Install to begin the installation. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>Klicka på Installera för att påbörja installationen. Klicka på Tillbaka om du vill granska eller ändra installationsinställningarna. Klicka på Avbryt för att avsluta guiden.</translation>
    </message>
    <message>
        <source>Last finished:</source>
        <translation>Senast slutförd:</translation>
    </message>
    <message>
        <source>Pause Connection</source>
        <translation>Pausa anslutning</translation>
    </message>
    <message>
        <source>Unlink Connection</source>
        <translation>Koppla från anslutning</translation>
    </message>
    <message>
        <source>Copy the sharing link</source>
        <translation>Kopiera delningslänken</translation>
    </message>
    <message>
        <source>Create Backup Task</source>
        <translation>Skapa säkerhetskopieringsuppgift</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Connection list</source>
        <translation>Anslutningslista</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändra</translation>
    </message>
    <message>
        <source>You do not have permission to access this folder.</source>
        <translation>Du har inte behörighet att komma åt den här mappen.</translation>
    </message>
    <message>
        <source>Your changes have not been saved. Apply them now?</source>
        <translation>Dina ändringar har inte sparats. Vill du tillämpa dem nu?</translation>
    </message>
    <message>
        <source>Set up proxy manually</source>
        <translation>Konfigurera proxy manuellt</translation>
    </message>
    <message>
        <source>Source folder not mounted</source>
        <translation>Källmappen är inte monterad</translation>
    </message>
    <message>
        <source>Folder link</source>
        <translation>Mapplänk</translation>
    </message>
    <message>
        <source>Unable to stop sharing this item.</source>
        <translation>Det gick inte att sluta dela det här objektet.</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Augusti</translation>
    </message>
    <message>
        <source>Do Not Sync These Folders</source>
        <translation>Synkronisera inte de här mapparna</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Download only</source>
        <translation>Endast nedladdning</translation>
    </message>
    <message>
        <source>Run on:</source>
        <translation>Kör på:</translation>
    </message>
    <message>
        <source>Create a "Shared with me" folder</source>
        <translation>Skapa mappen ”Delat med mig”</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Real-time backup</source>
        <translation>Säkerhetskopiering i realtid</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Förhandsgranska</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Åtgärd</translation>
    </message>
    <message>
        <source>Sync, share and back up your files.</source>
        <translation>Synkronisera, dela och säkerhetskopiera dina filer.</translation>
    </message>
    <message>
        <source>Folder already in use</source>
        <translation>Mappen används redan</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Januari</translation>
    </message>
    <message>
        <source>Last upload: %1</source>
        <translation>Senaste uppladdning: %1</translation>
    </message>
    <message>
        <source>Files are ready</source>
        <translation>Filerna är klara</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Datum och tid</translation>
    </message>
    <message>
        <source>IP address details</source>
        <translation>Information om IP-adress</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Redigerare</translation>
    </message>
    <message>
        <source>%1 minutes ago</source>
        <translation>För %1 minuter sedan</translation>
    </message>
    <message>
        <source>%1 shared a spreadsheet with you.</source>
        <translation>%1 delade ett kalkylblad med dig.</translation>
    </message>
    <message>
        <source>A network error occurred while checking this folder.</source>
        <translation>Ett nätverksfel uppstod när den här mappen kontrollerades.</translation>
    </message>
    <message>
        <source>The server's certificate has changed, so this folder cannot be checked.</source>
        <translation>Serverns certifikat har ändrats, så den här mappen kan inte kontrolleras.</translation>
    </message>
    <message>
        <source>Tutorial, page 1</source>
        <translation>Självstudie, sida 1</translation>
    </message>
    <message>
        <source>Advanced logging is on. Turn it off when the problem is solved.</source>
        <translation>Avancerad loggning är på. Stäng av den när problemet är löst.</translation>
    </message>
    <message>
        <source>Download changes from the Vendane Ridod Server only</source>
        <translation>Ladda bara ned ändringar från Vendane Ridod Server</translation>
    </message>
    <message>
        <source>An unexpected error occurred. Please restart the client.</source>
        <translation>Ett oväntat fel uppstod. Starta om klienten.</translation>
    </message>
    <message>
        <source>Made online-only</source>
        <translation>Ändrad till endast online</translation>
    </message>
    <message>
        <source>Users and groups</source>
        <translation>Användare och grupper</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nej</translation>
    </message>
    <message>
        <source>Apply and Copy Link</source>
        <translation>Tillämpa och kopiera länk</translation>
    </message>
    <message>
        <source>Custom days</source>
        <translation>Anpassade dagar</translation>
    </message>
    <message>
        <source>Remove the installation</source>
        <translation>Ta bort installationen</translation>
    </message>
    <message>
        <source>Keep a folder on this computer in sync with the server.</source>
        <translation>Håll en mapp på den här datorn synkroniserad med servern.</translation>
    </message>
    <message>
        <source>This folder cannot be used for syncing.</source>
        <translation>Den här mappen kan inte användas för synkronisering.</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>No permission</source>
        <translation>Behörighet saknas</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Återanslut</translation>
    </message>
    <message>
        <source>A network error occurred.</source>
        <translation>Ett nätverksfel uppstod.</translation>
    </message>
    <message>
        <source>Unlink</source>
        <translation>Koppla från</translation>
    </message>
    <message>
        <source>Connected successfully.</source>
        <translation>Anslutningen lyckades.</translation>
    </message>
    <message>
        <source>Choose the source folders</source>
        <translation>Välj källmapparna</translation>
    </message>
    <message>
        <source>Choose Files to Sync</source>
        <translation>Välj filer att synkronisera</translation>
    </message>
    <message>
        <source>Unlinking...</source>
        <translation>Kopplar från...</translation>
    </message>
    <message>
        <source>Extensions:</source>
        <translation>Filnamnstillägg:</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>Synkroniserar</translation>
    </message>
    <message>
        <source>The connection to the server was lost.</source>
        <translation>Anslutningen till servern bröts.</translation>
    </message>
    <message>
        <source>Only the people you choose can open this link.</source>
        <translation>Bara de personer du väljer kan öppna den här länken.</translation>
    </message>
    <message>
        <source>Files that match these rules are not backed up.</source>
        <translation>Filer som matchar de här reglerna säkerhetskopieras inte.</translation>
    </message>
    <message>
        <source>%1 is initializing...</source>
        <translation>%1 initieras...</translation>
    </message>
    <message>
        <source>You can only view the files in this Vendane Ridod folder.</source>
        <translation>Du kan bara visa filerna i den här Vendane Ridod-mappen.</translation>
    </message>
    <message>
        <source>Currently syncing</source>
        <translation>Synkroniseras just nu</translation>
    </message>
    <message>
        <source>The restore filter is not valid.</source>
        <translation>Återställningsfiltret är ogiltigt.</translation>
    </message>
    <message>
        <source>Connect to NAS</source>
        <translation>Anslut till NAS</translation>
    </message>
    <message>
        <source>Merge the folder's contents with the files on the server?</source>
        <translation>Vill du slå samman mappens innehåll med filerna på servern?</translation>
    </message>
    <message>
        <source>&amp;Do not close applications. (A reboot will be required.)</source>
        <translation>Stäng inte &amp;programmen. (Datorn måste startas om.)</translation>
    </message>
    <message>
        <source>You have reached your personal quota limit.</source>
        <translation>Du har nått gränsen för din personliga kvot.</translation>
    </message>
    <message>
        <source>Start Now</source>
        <translation>Starta nu</translation>
    </message>
    <message>
        <source>This folder is already used by a backup task.</source>
        <translation>Den här mappen används redan av en säkerhetskopieringsuppgift.</translation>
    </message>
    <message>
        <source>Loading folders...</source>
        <translation>Läser in mappar...</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>Filter:</translation>
    </message>
    <message>
        <source>Please wait while the Setup Wizard installs [ProductName].</source>
        <translation>Vänta medan installationsguiden installerar [ProductName].</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Byt mapp</translation>
    </message>
    <message>
        <source>Installing [ProductName]</source>
        <translation>Installerar [ProductName]</translation>
    </message>
    <message>
        <source>Two-step verification is required for your account. Turn it on in the web portal first.</source>
        <translation>Tvåstegsverifiering krävs för ditt konto. Aktivera den först i webbportalen.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this link?</source>
        <translation>Vill du ta bort den här länken?</translation>
    </message>
    <message>
        <source>Back up only when you click Back Up Now.</source>
        <translation>Säkerhetskopiera endast när du klickar på Säkerhetskopiera nu.</translation>
    </message>
    <message>
        <source>The server folder is not mounted.</source>
        <translation>Servermappen är inte monterad.</translation>
    </message>
    <message>
        <source>Continue Anyway</source>
        <translation>Fortsätt ändå</translation>
    </message>
    <message>
        <source>Export Logs</source>
        <translation>Exportera loggar</translation>
    </message>
    <message>
        <source>Start syncing</source>
        <translation>Börja synkronisera</translation>
    </message>
    <message>
        <source>Your user information is not available.</source>
        <translation>Din användarinformation är inte tillgänglig.</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Lördag</translation>
    </message>
    <message>
        <source>has been shared.</source>
        <translation>har delats.</translation>
    </message>
    <message>
        <source>Enable On-demand Sync</source>
        <translation>Aktivera synkronisering på begäran</translation>
    </message>
    <message>
        <source>Vendane Ridod Drive</source>
        <translation>Vendane Ridod Drive</translation>
    </message>
    <message>
        <source>Merge mode</source>
        <translation>Sammanslagningsläge</translation>
    </message>
    <message>
        <source>Excluded Files</source>
        <translation>Undantagna filer</translation>
    </message>
    <message>
        <source>Open Vendane Ridod Client</source>
        <translation>Öppna Vendane Ridod Client</translation>
    </message>
    <message>
        <source>The Vendane Ridod backup server version is not supported.</source>
        <translation>Versionen av säkerhetskopieringsservern för Vendane Ridod stöds inte.</translation>
    </message>
    <message>
        <source>The version information is missing.</source>
        <translation>Versionsinformationen saknas.</translation>
    </message>
    <message>
        <source>Protect the link</source>
        <translation>Skydda länken</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>Start Vendane Ridod Client automatically when I log in</source>
        <translation>Starta Vendane Ridod Client automatiskt när jag loggar in</translation>
    </message>
    <message>
        <source>Locked file</source>
        <translation>Låst fil</translation>
    </message>
    <message>
        <source>Almost done. Preparing the files on this computer.</source>
        <translation>Snart klart. Filerna på den här datorn förbereds.</translation>
    </message>
    <message>
        <source>This folder is inside a folder that another sync task already uses.</source>
        <translation>Den här mappen ligger i en mapp som redan används av en annan synkroniseringsuppgift.</translation>
    </message>
    <message>
        <source>Back up at the times you choose.</source>
        <translation>Säkerhetskopiera vid de tider du väljer.</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Slutför</translation>
    </message>
    <message>
        <source>Your Vendane Ridod Client is too old for this server. Please upgrade it.</source>
        <translation>Din Vendane Ridod Client är för gammal för den här servern. Uppgradera den.</translation>
    </message>
    <message>
        <source>Temporary file, not synced</source>
        <translation>Tillfällig fil, synkroniseras inte</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>Alla händelser</translation>
    </message>
    <message>
        <source>This client version is no longer supported. Please install the latest version.</source>
        <translation>Den här klientversionen stöds inte längre. Installera den senaste versionen.</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>Please enter a port number from 1 to 65535.</source>
        <translation>Ange ett portnummer mellan 1 och 65535.</translation>
    </message>
    <message>
        <source>Resume Syncing</source>
        <translation>Återuppta synkronisering</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Ansluter</translation>
    </message>
    <message>
        <source>NAS</source>
        <translation>NAS</translation>
    </message>
    <message>
        <source>Find NAS devices on your local network</source>
        <translation>Hitta NAS-enheter i det lokala nätverket</translation>
    </message>
    <message>
        <source>Always Keep on This Device</source>
        <translation>Behåll alltid på den här enheten</translation>
    </message>
    <message>
        <source>Download files only when you open them</source>
        <translation>Ladda ned filer först när du öppnar dem</translation>
    </message>
    <message>
        <source>There is not enough free space on this computer for this Vendane Ridod folder.</source>
        <translation>Det finns inte tillräckligt med ledigt utrymme på den här datorn för den här Vendane Ridod-mappen.</translation>
    </message>
    <message>
        <source>has been shared with advanced settings.</source>
        <translation>har delats med avancerade inställningar.</translation>
    </message>
    <message>
        <source>Please wait while the Setup Wizard installs [ProductName]. This may take several minutes.</source>
        <translation>Vänta medan installationsguiden installerar [ProductName]. Det kan ta flera minuter.</translation>
    </message>
    <message>
        <source>The connection is inactive.</source>
        <translation>Anslutningen är inaktiv.</translation>
    </message>
    <message>
        <source>All files in this folder will be downloaded. Continue?</source>
        <translation>Alla filer i den här mappen kommer att laddas ned. Vill du fortsätta?</translation>
    </message>
    <message>
        <source>This NAS is not the one the task was set up with.</source>
        <translation>Den här NAS-enheten är inte den som uppgiften konfigurerades med.</translation>
    </message>
    <message>
        <source>Show desktop notifications</source>
        <translation>Visa skrivbordsaviseringar</translation>
    </message>
    <message>
        <source>Create a folder in your home folder</source>
        <translation>Skapa en mapp i din hemmapp</translation>
    </message>
    <message>
        <source>Unable to register the sync task with the server.</source>
        <translation>Det gick inte att registrera synkroniseringsuppgiften på servern.</translation>
    </message>
    <message>
        <source>This NAS is not the Vendane Ridod Server the task was set up with.</source>
        <translation>Den här NAS-enheten är inte den Vendane Ridod Server som uppgiften konfigurerades med.</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Nästa månad</translation>
    </message>
    <message>
        <source>Choose the folder on the server to sync.</source>
        <translation>Välj den mapp på servern som ska synkroniseras.</translation>
    </message>
    <message>
        <source>All set</source>
        <translation>Allt är klart</translation>
    </message>
    <message>
        <source>User home disabled</source>
        <translation>Hemmappar inaktiverade</translation>
    </message>
    <message>
        <source>The backup direction of this folder is not allowed by the server.</source>
        <translation>Servern tillåter inte säkerhetskopieringsriktningen för den här mappen.</translation>
    </message>
    <message>
        <source>Sync direction</source>
        <translation>Synkroniseringsriktning</translation>
    </message>
    <message>
        <source>Turn on On-demand Sync</source>
        <translation>Aktivera synkronisering på begäran</translation>
    </message>
    <message>
        <source>The server's certificate has expired.</source>
        <translation>Serverns certifikat har upphört att gälla.</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>The sharing link is not available because the file service is disabled.</source>
        <translation>Delningslänken är inte tillgänglig eftersom filtjänsten är inaktiverad.</translation>
    </message>
    <message>
        <source>Choose folders to sync</source>
        <translation>Välj mappar att synkronisera</translation>
    </message>
    <message>
        <source>Excluded files:</source>
        <translation>Undantagna filer:</translation>
    </message>
    <message>
        <source>The shared folder conflicts with an existing folder.</source>
        <translation>Den delade mappen står i konflikt med en befintlig mapp.</translation>
    </message>
    <message>
        <source>NAS overview</source>
        <translation>Översikt över NAS</translation>
    </message>
    <message>
        <source>Apply to all subfolders</source>
        <translation>Tillämpa på alla undermappar</translation>
    </message>
    <message>
        <source>Click to update</source>
        <translation>Klicka för att uppdatera</translation>
    </message>
    <message>
        <source>The backup task could not be started.</source>
        <translation>Säkerhetskopieringsuppgiften kunde inte startas.</translation>
    </message>
    <message>
        <source>Choose a shared folder on the Vendane Ridod Server to sync.</source>
        <translation>Välj en delad mapp på Vendane Ridod Server att synkronisera.</translation>
    </message>
    <message>
        <source>This folder is already used as a backup destination.</source>
        <translation>Den här mappen används redan som mål för säkerhetskopiering.</translation>
    </message>
    <message>
        <source>Get Link</source>
        <translation>Hämta länk</translation>
    </message>
    <message>
        <source>Choose a shared folder on the server to sync.</source>
        <translation>Välj en delad mapp på servern att synkronisera.</translation>
    </message>
    <message>
        <source>Sync error</source>
        <translation>Synkroniseringsfel</translation>
    </message>
    <message>
        <source>The backup server has changed.</source>
        <translation>Säkerhetskopieringsservern har ändrats.</translation>
    </message>
    <message>
        <source>Enable sharing</source>
        <translation>Aktivera delning</translation>
    </message>
    <message>
        <source>Remove Link</source>
        <translation>Ta bort länk</translation>
    </message>
    <message>
        <source>Enter the verification code:</source>
        <translation>Ange verifieringskoden:</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialogruta</translation>
    </message>
    <message>
        <source>Do Not Sync This Folder</source>
        <translation>Synkronisera inte den här mappen</translation>
    </message>
    <message>
        <source>The shared folder no longer exists on the server.</source>
        <translation>Den delade mappen finns inte längre på servern.</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Nästa &gt;</translation>
    </message>
    <message>
        <source>%1 (conflicted copy from %2)</source>
        <translation>%1 (kopia med konflikt från %2)</translation>
    </message>
    <message>
        <source>Settings at hand</source>
        <translation>Inställningar nära till hands</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Ett oväntat fel uppstod.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>On-demand Sync</source>
        <translation>Synkronisering på begäran</translation>
    </message>
    <message>
        <source>Back up at the scheduled times.</source>
        <translation>Säkerhetskopiera vid de schemalagda tiderna.</translation>
    </message>
    <message>
        <source>Custom period</source>
        <translation>Anpassad period</translation>
    </message>
    <message>
        <source>Sync the files that others share with you</source>
        <translation>Synkronisera filerna som andra delar med dig</translation>
    </message>
    <message>
        <source>My Vendane Ridod</source>
        <translation>Min Vendane Ridod</translation>
    </message>
    <message>
        <source>Your account cannot sync this folder.</source>
        <translation>Ditt konto kan inte synkronisera den här mappen.</translation>
    </message>
    <message>
        <source>[ProductName] has been installed.</source>
        <translation>[ProductName] har installerats.</translation>
    </message>
    <message>
        <source>The client is ready to use.</source>
        <translation>Klienten är klar att använda.</translation>
    </message>
    <message>
        <source>You have chosen to remove the program from your system.</source>
        <translation>Du har valt att ta bort programmet från systemet.</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Ansvarig</translation>
    </message>
    <message>
        <source>End-User License Agreement</source>
        <translation>Licensavtal för slutanvändare</translation>
    </message>
    <message>
        <source>Synced on all your devices</source>
        <translation>Synkroniserad på alla dina enheter</translation>
    </message>
    <message>
        <source>Server destination</source>
        <translation>Mål på servern</translation>
    </message>
    <message>
        <source>People you share with always see the latest version.</source>
        <translation>De du delar med ser alltid den senaste versionen.</translation>
    </message>
    <message>
        <source>Team folder</source>
        <translation>Teammapp</translation>
    </message>
    <message>
        <source>%1 shared a presentation with you.</source>
        <translation>%1 delade en presentation med dig.</translation>
    </message>
    <message>
        <source>%1 requested access to a document.</source>
        <translation>%1 begärde åtkomst till ett dokument.</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Språk:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>The local folder could not be created.</source>
        <translation>Den lokala mappen kunde inte skapas.</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Ingen proxy</translation>
    </message>
    <message>
        <source>The client could not be upgraded. Please try again later.</source>
        <translation>Det gick inte att uppgradera klienten. Försök igen senare.</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Var</translation>
    </message>
    <message>
        <source>Enter the address of your server and your account.</source>
        <translation>Ange adressen till din server och ditt konto.</translation>
    </message>
    <message>
        <source>Sync notifications</source>
        <translation>Synkroniseringsaviseringar</translation>
    </message>
    <message>
        <source>The user home service is disabled on the server.</source>
        <translation>Tjänsten för användarnas hemmappar är inaktiverad på servern.</translation>
    </message>
    <message>
        <source>Tutorial, page 2</source>
        <translation>Självstudie, sida 2</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Processing %1</source>
        <translation>Bearbetar %1</translation>
    </message>
    <message>
        <source>requested access to the template</source>
        <translation>begärde åtkomst till mallen</translation>
    </message>
    <message>
        <source>Put files in your sync folder and they are copied to the server and your other devices.</source>
        <translation>Lägg filer i synkroniseringsmappen så kopieras de till servern och dina andra enheter.</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorera</translation>
    </message>
    <message>
        <source>Not synced</source>
        <translation>Inte synkroniserad</translation>
    </message>
    <message>
        <source>Nothing has changed.</source>
        <translation>Ingenting har ändrats.</translation>
    </message>
    <message>
        <source>Previewer</source>
        <translation>Förhandsgranskare</translation>
    </message>
    <message>
        <source>Restrict access</source>
        <translation>Begränsa åtkomst</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Laddar ned...</translation>
    </message>
    <message>
        <source>Zelnix relay</source>
        <translation>Zelnix-relä</translation>
    </message>
    <message>
        <source>Not synced: excluded by a filter</source>
        <translation>Inte synkroniserad: undantagen av ett filter</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>Starttid:</translation>
    </message>
    <message>
        <source>Double-click to edit the rule.</source>
        <translation>Dubbelklicka för att redigera regeln.</translation>
    </message>
    <message>
        <source>There is not enough free space on this computer for Vendane Ridod.</source>
        <translation>Det finns inte tillräckligt med ledigt utrymme på den här datorn för Vendane Ridod.</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visning</translation>
    </message>
    <message>
        <source>Vendane Ridod Client is already running.</source>
        <translation>Vendane Ridod Client körs redan.</translation>
    </message>
    <message>
        <source>%1 commented on a file.</source>
        <translation>%1 kommenterade en fil.</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Förbereder</translation>
    </message>
    <message>
        <source>Download history</source>
        <translation>Nedladdningshistorik</translation>
    </message>
    <message>
        <source>Testing the connection...</source>
        <translation>Testar anslutningen...</translation>
    </message>
    <message>
        <source>Almost done. The server is preparing your files.</source>
        <translation>Snart klart. Servern förbereder dina filer.</translation>
    </message>
    <message>
        <source>Folder path</source>
        <translation>Mappsökväg</translation>
    </message>
    <message>
        <source>Vendane Ridod version not supported</source>
        <translation>Versionen av Vendane Ridod stöds inte</translation>
    </message>
    <message>
        <source>Backup permission denied</source>
        <translation>Behörighet att säkerhetskopiera saknas</translation>
    </message>
    <message>
        <source>mentioned you in</source>
        <translation>nämnde dig i</translation>
    </message>
    <message>
        <source>No, Thanks</source>
        <translation>Nej tack</translation>
    </message>
    <message>
        <source>No access</source>
        <translation>Ingen åtkomst</translation>
    </message>
    <message>
        <source>Scheduled backup</source>
        <translation>Schemalagd säkerhetskopiering</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Första sidan</translation>
    </message>
    <message>
        <source>[ProductName] has no independently selectable features.</source>
        <translation>[ProductName] har inga funktioner som kan väljas separat.</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Öppna överordnad mapp</translation>
    </message>
    <message>
        <source>shared</source>
        <translation>delade</translation>
    </message>
    <message>
        <source>Back Up Now</source>
        <translation>Säkerhetskopiera nu</translation>
    </message>
    <message>
        <source>Show an icon on files that are not synced</source>
        <translation>Visa en ikon på filer som inte synkroniseras</translation>
    </message>
    <message>
        <source>Updated %1 files</source>
        <translation>%1 filer uppdaterades</translation>
    </message>
    <message>
        <source>Checking files...</source>
        <translation>Kontrollerar filer...</translation>
    </message>
    <message>
        <source>Sharing link</source>
        <translation>Delningslänk</translation>
    </message>
    <message>
        <source>Show sync status</source>
        <translation>Visa synkroniseringsstatus</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Vänteläge</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Mappar</translation>
    </message>
    <message>
        <source>Choose a folder on this computer</source>
        <translation>Välj en mapp på den här datorn</translation>
    </message>
    <message>
        <source>Backup could not start</source>
        <translation>Säkerhetskopieringen kunde inte starta</translation>
    </message>
    <message>
        <source>Welcome. This wizard helps you connect to your server and set up your first sync task.</source>
        <translation>Välkommen. Den här guiden hjälper dig att ansluta till servern och konfigurera din första synkroniseringsuppgift.</translation>
    </message>
    <message>
        <source>The following applications should be closed before continuing the install:</source>
        <translation>Följande program bör stängas innan installationen fortsätter:</translation>
    </message>
    <message>
        <source>Web portal:</source>
        <translation>Webbportal:</translation>
    </message>
    <message>
        <source>Show the sync folder in the file manager's side panel.</source>
        <translation>Visa synkroniseringsmappen i filhanterarens sidopanel.</translation>
    </message>
    <message>
        <source>Anyone with the link</source>
        <translation>Alla som har länken</translation>
    </message>
    <message>
        <source>The advanced sharing settings could not be saved.</source>
        <translation>De avancerade delningsinställningarna kunde inte sparas.</translation>
    </message>
    <message>
        <source>The value is not valid.</source>
        <translation>Värdet är ogiltigt.</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Behörighet</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Använt</translation>
    </message>
    <message>
        <source>Click Install to begin the installation of [ProductName]. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>Klicka på Installera för att påbörja installationen av [ProductName]. Klicka på Tillbaka om du vill granska eller ändra installationsinställningarna. Klicka på Avbryt för att avsluta guiden.</translation>
    </message>
    <message>
        <source>Change the sync folder</source>
        <translation>Byt synkroniseringsmapp</translation>
    </message>
    <message>
        <source>Synchronization mode</source>
        <translation>Synkroniseringsläge</translation>
    </message>
    <message>
        <source>[ProductName] Setup Wizard ended prematurely because of an error. Your system has not been modified. To install this program at a later time, please run the installation again.</source>
        <translation>Installationsguiden för [ProductName] avslutades i förtid på grund av ett fel. Systemet har inte ändrats. Om du vill installera programmet senare kör du installationen igen.</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Tillgänglig</translation>
    </message>
    <message>
        <source>Checking for changes...</source>
        <translation>Söker efter ändringar...</translation>
    </message>
    <message>
        <source>Shared folder</source>
        <translation>Delad mapp</translation>
    </message>
    <message>
        <source>Sharing permission</source>
        <translation>Delningsbehörighet</translation>
    </message>
    <message>
        <source>Available from</source>
        <translation>Tillgänglig från</translation>
    </message>
    <message>
        <source>Start backing up</source>
        <translation>Börja säkerhetskopiera</translation>
    </message>
    <message>
        <source>requested access to</source>
        <translation>begärde åtkomst till</translation>
    </message>
    <message>
        <source>You do not have permission to access this shared folder.</source>
        <translation>Du har inte behörighet att komma åt den här delade mappen.</translation>
    </message>
    <message>
        <source>Can view and comment on files through the application.</source>
        <translation>Kan visa och kommentera filer via programmet.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Idag</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Filnamn</translation>
    </message>
    <message>
        <source>%1 used of %2</source>
        <translation>%1 av %2 används</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>Add a folder</source>
        <translation>Lägg till en mapp</translation>
    </message>
    <message>
        <source>Pause Syncing</source>
        <translation>Pausa synkronisering</translation>
    </message>
    <message>
        <source>This server runs a different product and cannot be used with Vendane Ridod Client.</source>
        <translation>Den här servern kör en annan produkt och kan inte användas med Vendane Ridod Client.</translation>
    </message>
    <message>
        <source>Syncing is paused.</source>
        <translation>Synkroniseringen är pausad.</translation>
    </message>
    <message>
        <source>The download failed.</source>
        <translation>Nedladdningen misslyckades.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Record detailed logs to help technical support.</source>
        <translation>Spara detaljerade loggar för att hjälpa teknisk support.</translation>
    </message>
    <message>
        <source>Tutorial, page 4</source>
        <translation>Självstudie, sida 4</translation>
    </message>
    <message>
        <source>The environment is ready.</source>
        <translation>Miljön är klar.</translation>
    </message>
    <message>
        <source>There is not enough free space on the backup destination.</source>
        <translation>Det finns inte tillräckligt med ledigt utrymme på målet för säkerhetskopieringen.</translation>
    </message>
    <message>
        <source>Your password has expired. Please change it in the web portal.</source>
        <translation>Ditt lösenord har upphört att gälla. Ändra det i webbportalen.</translation>
    </message>
    <message>
        <source>A folder with this name already exists.</source>
        <translation>Det finns redan en mapp med det här namnet.</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Laddar ned</translation>
    </message>
    <message>
        <source>Back up changes as soon as they happen.</source>
        <translation>Säkerhetskopiera ändringar så snart de görs.</translation>
    </message>
    <message>
        <source>Sync a folder</source>
        <translation>Synkronisera en mapp</translation>
    </message>
    <message>
        <source>On-demand Sync cannot be used in this folder.</source>
        <translation>Synkronisering på begäran kan inte användas i den här mappen.</translation>
    </message>
    <message>
        <source>%1 requested access to %2.</source>
        <translation>%1 begärde åtkomst till %2.</translation>
    </message>
    <message>
        <source>&amp;Install</source>
        <translation>&amp;Installera</translation>
    </message>
    <message>
        <source>The file is not available because there is no connection to the server.</source>
        <translation>Filen är inte tillgänglig eftersom det inte finns någon anslutning till servern.</translation>
    </message>
    <message>
        <source>Back up the folders on this computer to your server.</source>
        <translation>Säkerhetskopiera mapparna på den här datorn till din server.</translation>
    </message>
    <message>
        <source>Source folder missing</source>
        <translation>Källmappen saknas</translation>
    </message>
    <message>
        <source>Not backed up yet</source>
        <translation>Inte säkerhetskopierad ännu</translation>
    </message>
    <message>
        <source>Weekends</source>
        <translation>Helger</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Användarvillkor</translation>
    </message>
    <message>
        <source>Choose Folders to Sync</source>
        <translation>Välj mappar att synkronisera</translation>
    </message>
    <message>
        <source>You are not an administrator.\nThe client is installed for your account only. Continue?</source>
        <translation>Du är inte administratör.\nKlienten installeras endast för ditt konto. Vill du fortsätta?</translation>
    </message>
    <message>
        <source>Show sync status icons on files and folders</source>
        <translation>Visa ikoner för synkroniseringsstatus på filer och mappar</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>veckor</translation>
    </message>
    <message>
        <source>Upload changes to the Vendane Ridod Server only</source>
        <translation>Ladda bara upp ändringar till Vendane Ridod Server</translation>
    </message>
    <message>
        <source>File service disabled</source>
        <translation>Filtjänsten är inaktiverad</translation>
    </message>
</context>
</TS>
