<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>global</name>
    <message>
        <source>Retry</source>
        <translation>Prøv igen</translation>
    </message>
    <message>
        <source>Previewer and commenter</source>
        <translation>Forhåndsviser og kommentator</translation>
    </message>
    <message>
        <source>Search by file name</source>
        <translation>Søg efter filnavn</translation>
    </message>
    <message>
        <source>Maximum file size:</source>
        <translation>Maksimal filstørrelse:</translation>
    </message>
    <message>
        <source>Choose the type of task to create</source>
        <translation>Vælg, hvilken type opgave der skal oprettes</translation>
    </message>
    <message>
        <source>Unable to get the link to this file.</source>
        <translation>Linket til denne fil kunne ikke hentes.</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Ingen data</translation>
    </message>
    <message>
        <source>The file or folder does not exist.</source>
        <translation>Filen eller mappen findes ikke.</translation>
    </message>
    <message>
        <source>The backup was cancelled.</source>
        <translation>Sikkerhedskopieringen blev annulleret.</translation>
    </message>
    <message>
        <source>Taking a snapshot of the source folders...</source>
        <translation>Tager et øjebliksbillede af kildemapperne...</translation>
    </message>
    <message>
        <source>This folder is being indexed. Its contents will appear when indexing is complete.</source>
        <translation>Denne mappe indekseres. Indholdet vises, når indekseringen er fuldført.</translation>
    </message>
    <message>
        <source>The folders you deselect will be removed from this computer. They stay on the server.</source>
        <translation>De mapper, du fravælger, fjernes fra denne computer. De bliver på serveren.</translation>
    </message>
    <message>
        <source>Files larger than %1 MB will not be synced.</source>
        <translation>Filer, der er større end %1 MB, synkroniseres ikke.</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inaktiv</translation>
    </message>
    <message>
        <source>You are not allowed to use the backup service on this server. Contact your administrator.</source>
        <translation>Du har ikke tilladelse til at bruge tjenesten til sikkerhedskopiering på denne server. Kontakt din administrator.</translation>
    </message>
    <message>
        <source>Expire after number of accesses</source>
        <translation>Udløber efter et antal adgange</translation>
    </message>
    <message>
        <source>equal to</source>
        <translation>lig med</translation>
    </message>
    <message>
        <source>Anyone with the link will no longer be able to open the file.</source>
        <translation>Alle, der har linket, vil ikke længere kunne åbne filen.</translation>
    </message>
    <message>
        <source>Free up space</source>
        <translation>Frigør plads</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nulstil</translation>
    </message>
    <message>
        <source>Files that match these rules are not synced.</source>
        <translation>Filer, der matcher disse regler, synkroniseres ikke.</translation>
    </message>
    <message>
        <source>Create a Vendane Ridod folder in your home folder</source>
        <translation>Opret en Vendane Ridod-mappe i din hjemmemappe</translation>
    </message>
    <message>
        <source>Click Remove to remove [ProductName] from your computer.</source>
        <translation>Klik på Fjern for at fjerne [ProductName] fra computeren.</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Preparing the environment...</source>
        <translation>Forbereder miljøet...</translation>
    </message>
    <message>
        <source>Sync your home folder on the server with a folder on this computer, using the recommended settings.</source>
        <translation>Synkroniser din hjemmemappe på serveren med en mappe på denne computer med de anbefalede indstillinger.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Brugernavn:</translation>
    </message>
    <message>
        <source>The Setup Wizard allows you to change the way [ProductName] features are installed on your computer or to remove it from your computer. Click Next to continue or Cancel to exit the Setup Wizard.</source>
        <translation>Installationsguiden giver dig mulighed for at ændre, hvordan funktionerne i [ProductName] installeres på computeren, eller for at fjerne programmet fra computeren. Klik på Næste for at fortsætte eller på Annuller for at afslutte installationsguiden.</translation>
    </message>
    <message>
        <source>The Setup Wizard will install [ProductName] on your computer. Click Next to continue or Cancel to exit the Setup Wizard.</source>
        <translation>Installationsguiden installerer [ProductName] på computeren. Klik på Næste for at fortsætte eller på Annuller for at afslutte installationsguiden.</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Tilbage</translation>
    </message>
    <message>
        <source>[ProductName] Setup Wizard ended prematurely</source>
        <translation>Installationsguiden til [ProductName] blev afsluttet for tidligt</translation>
    </message>
    <message>
        <source>Run missed backups when the computer starts</source>
        <translation>Kør oversprungne sikkerhedskopieringer, når computeren starter</translation>
    </message>
    <message>
        <source>Please check the settings below before you finish.</source>
        <translation>Kontrollér indstillingerne nedenfor, før du afslutter.</translation>
    </message>
    <message>
        <source>Syncing files...</source>
        <translation>Synkroniserer filer...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>List of earlier versions of this file</source>
        <translation>Liste over tidligere versioner af denne fil</translation>
    </message>
    <message>
        <source>Delete this version</source>
        <translation>Slet denne version</translation>
    </message>
    <message>
        <source>The setup key has already been used on this computer.</source>
        <translation>Installationsnøglen er allerede blevet brugt på denne computer.</translation>
    </message>
    <message>
        <source>Your files are now kept in sync.</source>
        <translation>Dine filer holdes nu synkroniseret.</translation>
    </message>
    <message>
        <source>[ProductName] Setup</source>
        <translation>Installation af [ProductName]</translation>
    </message>
    <message>
        <source>&amp;Repair</source>
        <translation>&amp;Reparer</translation>
    </message>
    <message>
        <source>[ProductName] Setup Wizard was interrupted</source>
        <translation>Installationsguiden til [ProductName] blev afbrudt</translation>
    </message>
    <message>
        <source>Manage shared links</source>
        <translation>Administrer delingslinks</translation>
    </message>
    <message>
        <source>Are you sure you want to unlink this connection? Syncing will stop, and the files already on this computer will stay where they are.</source>
        <translation>Er du sikker på, at du vil fjerne denne forbindelse? Synkroniseringen stopper, og de filer, der allerede er på denne computer, bliver, hvor de er.</translation>
    </message>
    <message>
        <source>This version of Vendane Ridod Client is not supported by the server. Please upgrade to the latest version.</source>
        <translation>Denne version af Vendane Ridod Client understøttes ikke af serveren. Opgrader til den nyeste version.</translation>
    </message>
    <message>
        <source>%1 is ready.</source>
        <translation>%1 er klar.</translation>
    </message>
    <message>
        <source>The file service is disabled on the server. Contact your administrator.</source>
        <translation>Filtjenesten er deaktiveret på serveren. Kontakt din administrator.</translation>
    </message>
    <message>
        <source>Back up folders on this computer to the server. Changes on the server are not copied back.</source>
        <translation>Sikkerhedskopiér mapper på denne computer til serveren. Ændringer på serveren kopieres ikke tilbage.</translation>
    </message>
    <message>
        <source>Do not sync files larger than:</source>
        <translation>Synkroniser ikke filer, der er større end:</translation>
    </message>
    <message>
        <source>Your storage quota on the server is full.</source>
        <translation>Din lagerkvote på serveren er opbrugt.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Vælg</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>Uploader</translation>
    </message>
    <message>
        <source>Choose what to sync</source>
        <translation>Vælg, hvad der skal synkroniseres</translation>
    </message>
    <message>
        <source>Your computer is now paired with the server. Click Finish to start syncing.</source>
        <translation>Computeren er nu parret med serveren. Klik på Udfør for at starte synkroniseringen.</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Placering:</translation>
    </message>
    <message>
        <source>Unable to create the sync task.</source>
        <translation>Synkroniseringsopgaven kunne ikke oprettes.</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP-adresse</translation>
    </message>
    <message>
        <source>Loading shared items...</source>
        <translation>Indlæser delte elementer...</translation>
    </message>
    <message>
        <source>Two-way sync</source>
        <translation>Tovejssynkronisering</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Åbn mappe</translation>
    </message>
    <message>
        <source>Vendane Ridod Client could not be upgraded. Please try again later.</source>
        <translation>Vendane Ridod Client kunne ikke opgraderes. Prøv igen senere.</translation>
    </message>
    <message>
        <source>Sync direction not allowed</source>
        <translation>Synkroniseringsretning ikke tilladt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter a valid time.</source>
        <translation>Angiv et gyldigt klokkeslæt.</translation>
    </message>
    <message>
        <source>Show the Vendane Ridod tutorial at start-up</source>
        <translation>Vis Vendane Ridod-introduktionen ved opstart</translation>
    </message>
    <message>
        <source>I &amp;accept the terms in the License Agreement</source>
        <translation>Jeg &amp;accepterer betingelserne i licensaftalen</translation>
    </message>
    <message>
        <source>Expire on</source>
        <translation>Udløber den</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Uploadet</translation>
    </message>
    <message>
        <source>This field can contain at most %1 characters.</source>
        <translation>Dette felt kan højst indeholde %1 tegn.</translation>
    </message>
    <message>
        <source>Server information</source>
        <translation>Serveroplysninger</translation>
    </message>
    <message>
        <source>smaller than</source>
        <translation>mindre end</translation>
    </message>
    <message>
        <source>Some files that need to be updated are currently in use.</source>
        <translation>Nogle af de filer, der skal opdateres, er i brug.</translation>
    </message>
    <message>
        <source>Lets you change the way features are installed.</source>
        <translation>Giver dig mulighed for at ændre, hvordan funktionerne installeres.</translation>
    </message>
    <message>
        <source>There is not enough free space on this computer.</source>
        <translation>Der er ikke nok ledig plads på denne computer.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Åbn fil</translation>
    </message>
    <message>
        <source>Resume syncing these folders</source>
        <translation>Genoptag synkronisering af disse mapper</translation>
    </message>
    <message>
        <source>February</source>
        <translation>februar</translation>
    </message>
    <message>
        <source>Choose files to sync</source>
        <translation>Vælg filer, der skal synkroniseres</translation>
    </message>
    <message>
        <source>You do not have permission to write to this shared folder.</source>
        <translation>Du har ikke tilladelse til at skrive til denne delte mappe.</translation>
    </message>
    <message>
        <source>Set backup schedule</source>
        <translation>Tidsplan for sikkerhedskopiering</translation>
    </message>
    <message>
        <source>This client version is not supported by the server.</source>
        <translation>Denne klientversion understøttes ikke af serveren.</translation>
    </message>
    <message>
        <source>Please enter the proxy server address and port.</source>
        <translation>Angiv proxyserverens adresse og port.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Senere</translation>
    </message>
    <message>
        <source>This folder is already used by another sync task.</source>
        <translation>Denne mappe bruges allerede af en anden synkroniseringsopgave.</translation>
    </message>
    <message>
        <source>Download complete</source>
        <translation>Download fuldført</translation>
    </message>
    <message>
        <source>Renamed on server</source>
        <translation>Omdøbt på serveren</translation>
    </message>
    <message>
        <source>Files you put in your sync folder appear on the server and on your other computers.</source>
        <translation>Filer, du lægger i din synkroniseringsmappe, vises på serveren og på dine andre computere.</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Velkommen</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Skrivebeskyttet</translation>
    </message>
    <message>
        <source>Choose Another</source>
        <translation>Vælg en anden</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Seneste 30 dage</translation>
    </message>
    <message>
        <source>Vendane Ridod Server</source>
        <translation>Vendane Ridod Server</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>Seneste aktivitet</translation>
    </message>
    <message>
        <source>Refresh the sync log</source>
        <translation>Opdater synkroniseringsloggen</translation>
    </message>
    <message>
        <source>Not synced: no permission</source>
        <translation>Ikke synkroniseret: ingen tilladelse</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Opretter forbindelse...</translation>
    </message>
    <message>
        <source>The server's certificate could not be verified, so this folder cannot be checked.</source>
        <translation>Serverens certifikat kunne ikke bekræftes, så denne mappe kan ikke kontrolleres.</translation>
    </message>
    <message>
        <source>September</source>
        <translation>september</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>The client is already running.</source>
        <translation>Klienten kører allerede.</translation>
    </message>
    <message>
        <source>Share your files</source>
        <translation>Del dine filer</translation>
    </message>
    <message>
        <source>Almost done. Vendane Ridod Server is preparing your files.</source>
        <translation>Næsten færdig. Vendane Ridod Server klargør dine filer.</translation>
    </message>
    <message>
        <source>Your client version is too old for this server. Please upgrade the client.</source>
        <translation>Din klientversion er for gammel til denne server. Opgrader klienten.</translation>
    </message>
    <message>
        <source>The server package version is not supported. Please update the package on the server.</source>
        <translation>Serverpakkens version understøttes ikke. Opdater pakken på serveren.</translation>
    </message>
    <message>
        <source>Sync mode</source>
        <translation>Synkroniseringstilstand</translation>
    </message>
    <message>
        <source>The Setup Wizard is ready to begin the installation</source>
        <translation>Installationsguiden er klar til at starte installationen</translation>
    </message>
    <message>
        <source>Filter the sync log</source>
        <translation>Filtrer synkroniseringsloggen</translation>
    </message>
    <message>
        <source>0 means no size limit.</source>
        <translation>0 betyder ingen størrelsesgrænse.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjælp</translation>
    </message>
    <message>
        <source>Connecting to the server...</source>
        <translation>Opretter forbindelse til serveren...</translation>
    </message>
    <message>
        <source>R&amp;emove</source>
        <translation>&amp;Fjern</translation>
    </message>
    <message>
        <source>Application permission</source>
        <translation>Programtilladelse</translation>
    </message>
    <message>
        <source>The web portal could not be opened.</source>
        <translation>Webportalen kunne ikke åbnes.</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Use system proxy settings</source>
        <translation>Brug systemets proxyindstillinger</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Fra</translation>
    </message>
    <message>
        <source>Sync to this computer:</source>
        <translation>Synkroniser til denne computer:</translation>
    </message>
    <message>
        <source>Backup destination</source>
        <translation>Destination for sikkerhedskopiering</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Adgangskode</translation>
    </message>
    <message>
        <source>Filter rules</source>
        <translation>Filterregler</translation>
    </message>
    <message>
        <source>%1 shared "%2" with you.</source>
        <translation>%1 har delt »%2« med dig.</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>mandag</translation>
    </message>
    <message>
        <source>%1 (conflicted copy from %2 on Vendane Ridod)</source>
        <translation>%1 (kopi i konflikt fra %2 på Vendane Ridod)</translation>
    </message>
    <message>
        <source>The storage quota on the backup server is full.</source>
        <translation>Lagerkvoten på sikkerhedskopieringsserveren er opbrugt.</translation>
    </message>
    <message>
        <source>Open the web portal</source>
        <translation>Åbn webportalen</translation>
    </message>
    <message>
        <source>A system error occurred while checking this folder.</source>
        <translation>Der opstod en systemfejl under kontrol af denne mappe.</translation>
    </message>
    <message>
        <source>Updated 1 file</source>
        <translation>1 fil blev opdateret</translation>
    </message>
    <message>
        <source>Open the Vendane Ridod web portal</source>
        <translation>Åbn Vendane Ridod-webportalen</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rolle</translation>
    </message>
    <message>
        <source>This field cannot be empty.</source>
        <translation>Dette felt skal udfyldes.</translation>
    </message>
    <message>
        <source>Anyone with the link can view and comment.</source>
        <translation>Alle, der har linket, kan se og kommentere.</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>Re&amp;diger</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Delte elementer</translation>
    </message>
    <message>
        <source>Remove link</source>
        <translation>Fjern link</translation>
    </message>
    <message>
        <source>Start the tour</source>
        <translation>Start rundvisningen</translation>
    </message>
    <message>
        <source>Welcome to the [ProductName] Setup Wizard</source>
        <translation>Velkommen til installationsguiden til [ProductName]</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Changes are backed up as soon as they happen.</source>
        <translation>Ændringer sikkerhedskopieres, så snart de sker.</translation>
    </message>
    <message>
        <source>This folder is already the source of a backup task.</source>
        <translation>Denne mappe er allerede kilde til en sikkerhedskopieringsopgave.</translation>
    </message>
    <message>
        <source>The connection is unstable.</source>
        <translation>Forbindelsen er ustabil.</translation>
    </message>
    <message>
        <source>Shutting down the computer after a backup needs administrator rights.</source>
        <translation>Du skal have administratorrettigheder for at lukke computeren efter en sikkerhedskopiering.</translation>
    </message>
    <message>
        <source>Please select at least one day of the week.</source>
        <translation>Vælg mindst én ugedag.</translation>
    </message>
    <message>
        <source>Choose the folder on this computer to sync.</source>
        <translation>Vælg den mappe på denne computer, der skal synkroniseres.</translation>
    </message>
    <message>
        <source>An error occurred. Please try again.</source>
        <translation>Der opstod en fejl. Prøv igen.</translation>
    </message>
    <message>
        <source>Keep both and rename the local file</source>
        <translation>Behold begge, og omdøb den lokale fil</translation>
    </message>
    <message>
        <source>Create Sync Task</source>
        <translation>Opret synkroniseringsopgave</translation>
    </message>
    <message>
        <source>Connect through Zelnix relay</source>
        <translation>Opret forbindelse via Zelnix-relæ</translation>
    </message>
    <message>
        <source>When the backup is done:</source>
        <translation>Når sikkerhedskopieringen er færdig:</translation>
    </message>
    <message>
        <source>Connect to another NAS</source>
        <translation>Opret forbindelse til en anden NAS</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Administrer</translation>
    </message>
    <message>
        <source>Please update the package on the server to use selective sync.</source>
        <translation>Opdater pakken på serveren for at bruge selektiv synkronisering.</translation>
    </message>
    <message>
        <source>The server does not support this version of Vendane Ridod Client.</source>
        <translation>Serveren understøtter ikke denne version af Vendane Ridod Client.</translation>
    </message>
    <message>
        <source>The backup server's package version is too old. Please update it.</source>
        <translation>Pakkeversionen på sikkerhedskopieringsserveren er for gammel. Opdater den.</translation>
    </message>
    <message>
        <source>Sync the files shared with you?</source>
        <translation>Vil du synkronisere de filer, der er delt med dig?</translation>
    </message>
    <message>
        <source>The files in this folder will be merged with the files on the server.</source>
        <translation>Filerne i denne mappe flettes med filerne på serveren.</translation>
    </message>
    <message>
        <source>Selective Sync</source>
        <translation>Selektiv synkronisering</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Værdi</translation>
    </message>
    <message>
        <source>Stop downloading this version</source>
        <translation>Stop download af denne version</translation>
    </message>
    <message>
        <source>You do not have permission to open this item, or it has been deleted.</source>
        <translation>Du har ikke tilladelse til at åbne dette element, eller det er blevet slettet.</translation>
    </message>
    <message>
        <source>Expiry</source>
        <translation>Udløb</translation>
    </message>
    <message>
        <source>Link permission</source>
        <translation>Linktilladelse</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel [ProductName] installation?</source>
        <translation>Er du sikker på, at du vil annullere installationen af [ProductName]?</translation>
    </message>
    <message>
        <source>This folder is already the source of a Vendane Ridod backup task.</source>
        <translation>Denne mappe er allerede kilde til en Vendane Ridod-sikkerhedskopieringsopgave.</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>Denne computer</translation>
    </message>
    <message>
        <source>The shared folder is not mounted.</source>
        <translation>Den delte mappe er ikke monteret.</translation>
    </message>
    <message>
        <source>Click Repair to repair the installation of [ProductName]. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>Klik på Reparer for at reparere installationen af [ProductName]. Klik på Tilbage for at gennemse eller ændre installationsindstillingerne. Klik på Annuller for at afslutte guiden.</translation>
    </message>
    <message>
        <source>Click Repair to repair the installation of [ProductName].</source>
        <translation>Klik på Reparer for at reparere installationen af [ProductName].</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Show removed items</source>
        <translation>Vis fjernede elementer</translation>
    </message>
    <message>
        <source>The backup server does not support this client version.</source>
        <translation>Sikkerhedskopieringsserveren understøtter ikke denne klientversion.</translation>
    </message>
    <message>
        <source>Shared folder quota full</source>
        <translation>Kvote for delt mappe opbrugt</translation>
    </message>
    <message>
        <source>Browse Previous Versions</source>
        <translation>Gennemse tidligere versioner</translation>
    </message>
    <message>
        <source>Folder not found</source>
        <translation>Mappen blev ikke fundet</translation>
    </message>
    <message>
        <source>Back up only when you start it.</source>
        <translation>Sikkerhedskopiér kun, når du selv starter den.</translation>
    </message>
    <message>
        <source>larger than</source>
        <translation>større end</translation>
    </message>
    <message>
        <source>Set expiry</source>
        <translation>Angiv udløb</translation>
    </message>
    <message>
        <source>Finishing the setup...</source>
        <translation>Afslutter konfigurationen...</translation>
    </message>
    <message>
        <source>Sync a folder on the server with a folder on this computer.</source>
        <translation>Synkroniser en mappe på serveren med en mappe på denne computer.</translation>
    </message>
    <message>
        <source>Sync folder</source>
        <translation>Synkroniseringsmappe</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislykkedes</translation>
    </message>
    <message>
        <source>Your files, on every device.</source>
        <translation>Dine filer på alle dine enheder.</translation>
    </message>
    <message>
        <source>Change, repair or remove [ProductName]</source>
        <translation>Rediger, reparer eller fjern [ProductName]</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tilføj</translation>
    </message>
    <message>
        <source>This computer is already connected to this NAS.</source>
        <translation>Denne computer har allerede forbindelse til denne NAS.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Meddelelser</translation>
    </message>
    <message>
        <source>Restricted</source>
        <translation>Begrænset</translation>
    </message>
    <message>
        <source>Settings changed</source>
        <translation>Indstillingerne er ændret</translation>
    </message>
    <message>
        <source>The shared folder used as the backup destination is not mounted on the server.</source>
        <translation>Den delte mappe, der bruges som destination for sikkerhedskopiering, er ikke monteret på serveren.</translation>
    </message>
    <message>
        <source>Tutorial, page 3</source>
        <translation>Introduktion, side 3</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Filtype</translation>
    </message>
    <message>
        <source>November</source>
        <translation>november</translation>
    </message>
    <message>
        <source>Files that change on one computer are updated everywhere.</source>
        <translation>Filer, der ændres på én computer, opdateres alle steder.</translation>
    </message>
    <message>
        <source>Select the folder to sync.</source>
        <translation>Vælg den mappe, der skal synkroniseres.</translation>
    </message>
    <message>
        <source>The file was changed in two places at once.</source>
        <translation>Filen blev ændret to steder på samme tid.</translation>
    </message>
    <message>
        <source>%1 shared a file with you.</source>
        <translation>%1 har delt en fil med dig.</translation>
    </message>
    <message>
        <source>Automatic setup failed. Please set up the connection yourself.</source>
        <translation>Den automatiske konfiguration mislykkedes. Konfigurer forbindelsen manuelt.</translation>
    </message>
    <message>
        <source>Manual backup</source>
        <translation>Manuel sikkerhedskopiering</translation>
    </message>
    <message>
        <source>Welcome to Vendane Ridod Client. This wizard helps you connect to your server and set up your first sync task.</source>
        <translation>Velkommen til Vendane Ridod Client. Denne guide hjælper dig med at oprette forbindelse til din server og konfigurere din første synkroniseringsopgave.</translation>
    </message>
    <message>
        <source>Select the operation you wish to perform.</source>
        <translation>Vælg den handling, du vil udføre.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Sat på pause</translation>
    </message>
    <message>
        <source>There is no valid folder to sync.</source>
        <translation>Der er ingen gyldig mappe at synkronisere.</translation>
    </message>
    <message>
        <source>I &amp;do not accept the terms in the License Agreement</source>
        <translation>Jeg accepterer &amp;ikke betingelserne i licensaftalen</translation>
    </message>
    <message>
        <source>The backup will continue the next day.</source>
        <translation>Sikkerhedskopieringen fortsætter næste dag.</translation>
    </message>
    <message>
        <source>Sync task for the files shared with you</source>
        <translation>Synkroniseringsopgave for de filer, der er delt med dig</translation>
    </message>
    <message>
        <source>%1 shared a document with you.</source>
        <translation>%1 har delt et dokument med dig.</translation>
    </message>
    <message>
        <source>Please enter a user name.</source>
        <translation>Angiv et brugernavn.</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Sti</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Få mere at vide</translation>
    </message>
    <message>
        <source>Sync now</source>
        <translation>Synkroniser nu</translation>
    </message>
    <message>
        <source>Back up folders from this computer to the server.</source>
        <translation>Sikkerhedskopiér mapper fra denne computer til serveren.</translation>
    </message>
    <message>
        <source>Mentioned you</source>
        <translation>Du er nævnt</translation>
    </message>
    <message>
        <source>This version of MistHaven is already installed.\nDo you want to reinstall it?</source>
        <translation>Denne version af MistHaven er allerede installeret.\nVil du geninstallere den?</translation>
    </message>
    <message>
        <source>Close the tutorial</source>
        <translation>Luk introduktionen</translation>
    </message>
    <message>
        <source>Show Vendane Ridod in the file manager's context menu</source>
        <translation>Vis Vendane Ridod i filhåndteringens genvejsmenu</translation>
    </message>
    <message>
        <source>Keep the server's version and replace the local file</source>
        <translation>Behold serverens version, og erstat den lokale fil</translation>
    </message>
    <message>
        <source>Always keep on this device</source>
        <translation>Behold altid på denne enhed</translation>
    </message>
    <message>
        <source>One-way upload</source>
        <translation>Envejsupload</translation>
    </message>
    <message>
        <source>With On-demand Sync, files appear on this computer but are downloaded only when you open them.</source>
        <translation>Med Synkronisering efter behov vises filerne på denne computer, men de downloades først, når du åbner dem.</translation>
    </message>
    <message>
        <source>Can view files through the application.</source>
        <translation>Kan se filer via programmet.</translation>
    </message>
    <message>
        <source>You can only view the files in this folder.</source>
        <translation>Du kan kun se filerne i denne mappe.</translation>
    </message>
    <message>
        <source>Unable to get the sharing information.</source>
        <translation>Delingsoplysningerne kunne ikke hentes.</translation>
    </message>
    <message>
        <source>Copy Sharing Link</source>
        <translation>Kopiér delingslink</translation>
    </message>
    <message>
        <source>%1 requested access to a folder.</source>
        <translation>%1 har anmodet om adgang til en mappe.</translation>
    </message>
    <message>
        <source>Some fields are not valid. Please check them.</source>
        <translation>Nogle felter er ugyldige. Kontrollér dem.</translation>
    </message>
    <message>
        <source>%1 requested access to an office template.</source>
        <translation>%1 har anmodet om adgang til en Office-skabelon.</translation>
    </message>
    <message>
        <source>An SSL error occurred.</source>
        <translation>Der opstod en SSL-fejl.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>The Setup Wizard is ready to begin the repair of [ProductName]</source>
        <translation>Installationsguiden er klar til at starte reparationen af [ProductName]</translation>
    </message>
    <message>
        <source>Unable to load the sync tasks.</source>
        <translation>Synkroniseringsopgaverne kunne ikke indlæses.</translation>
    </message>
    <message>
        <source>Custom range</source>
        <translation>Brugerdefineret periode</translation>
    </message>
    <message>
        <source>Use * and ? as wildcards.</source>
        <translation>Brug * og ? som jokertegn.</translation>
    </message>
    <message>
        <source>Unable to update the backup schedule.</source>
        <translation>Tidsplanen for sikkerhedskopiering kunne ikke opdateres.</translation>
    </message>
    <message>
        <source>The shared folder has reached its quota limit.</source>
        <translation>Den delte mappe har nået sin kvotegrænse.</translation>
    </message>
    <message>
        <source>Use black-and-white icons in the system tray.</source>
        <translation>Brug sort-hvide ikoner i meddelelsesområdet.</translation>
    </message>
    <message>
        <source>Not synced: excluded by the system</source>
        <translation>Ikke synkroniseret: udelukket af systemet</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>All files are up to date.</source>
        <translation>Alle filer er opdaterede.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this sync task? The files on this computer are kept.</source>
        <translation>Er du sikker på, at du vil fjerne denne synkroniseringsopgave? Filerne på denne computer bevares.</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>Download changes from Vendane Ridod only</source>
        <translation>Kun download: ændringer fra Vendane Ridod</translation>
    </message>
    <message>
        <source>Shared with me</source>
        <translation>Delt med mig</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Genoptag</translation>
    </message>
    <message>
        <source>Please enter a valid date.</source>
        <translation>Angiv en gyldig dato.</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>Kom i gang</translation>
    </message>
    <message>
        <source>Previous %1 pages</source>
        <translation>Forrige %1 sider</translation>
    </message>
    <message>
        <source>Do you want to back up now?</source>
        <translation>Vil du sikkerhedskopiere nu?</translation>
    </message>
    <message>
        <source>Sync Log</source>
        <translation>Synkroniseringslog</translation>
    </message>
    <message>
        <source>Protected link</source>
        <translation>Beskyttet link</translation>
    </message>
    <message>
        <source>Only you can open this link.</source>
        <translation>Kun du kan åbne dette link.</translation>
    </message>
    <message>
        <source>Online only</source>
        <translation>Kun online</translation>
    </message>
    <message>
        <source>Processing %1 of %2 files...</source>
        <translation>Behandler %1 af %2 filer...</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Adgangskode:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutter</translation>
    </message>
    <message>
        <source>Advanced mode</source>
        <translation>Avanceret tilstand</translation>
    </message>
    <message>
        <source>You do not have permission to perform this operation.</source>
        <translation>Du har ikke tilladelse til at udføre denne handling.</translation>
    </message>
    <message>
        <source>Direct connection</source>
        <translation>Direkte forbindelse</translation>
    </message>
    <message>
        <source>Connections from your IP address are not allowed.</source>
        <translation>Forbindelser fra din IP-adresse er ikke tilladt.</translation>
    </message>
    <message>
        <source>You can pause and resume syncing at any time.</source>
        <translation>Du kan til enhver tid sætte synkroniseringen på pause og genoptage den.</translation>
    </message>
    <message>
        <source>Your quota on the server is full. Free up space before you sync this folder.</source>
        <translation>Din kvote på serveren er opbrugt. Frigør plads, før du synkroniserer denne mappe.</translation>
    </message>
    <message>
        <source>Choose backup mode</source>
        <translation>Vælg tilstand for sikkerhedskopiering</translation>
    </message>
    <message>
        <source>The folder is not empty. Its files will be merged with the files on the server.</source>
        <translation>Mappen er ikke tom. Filerne i den flettes med filerne på serveren.</translation>
    </message>
    <message>
        <source>Automatic connection failed because of a system error.</source>
        <translation>Den automatiske forbindelse mislykkedes på grund af en systemfejl.</translation>
    </message>
    <message>
        <source>Backup schedule</source>
        <translation>Tidsplan for sikkerhedskopiering</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Oplysninger</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Vis ikke denne meddelelse igen</translation>
    </message>
    <message>
        <source>Launch [ProductName]</source>
        <translation>Start [ProductName]</translation>
    </message>
    <message>
        <source>Choose the folders to back up.</source>
        <translation>Vælg de mapper, der skal sikkerhedskopieres.</translation>
    </message>
    <message>
        <source>Choose when backups run.</source>
        <translation>Vælg, hvornår sikkerhedskopieringer skal køre.</translation>
    </message>
    <message>
        <source>Do you want to stop sharing this item?</source>
        <translation>Vil du stoppe med at dele dette element?</translation>
    </message>
    <message>
        <source>When a file has been changed both here and on the server:</source>
        <translation>Når en fil er blevet ændret både her og på serveren:</translation>
    </message>
    <message>
        <source>This version of Vendane Ridod Client is no longer supported. Please install the latest version.</source>
        <translation>Denne version af Vendane Ridod Client understøttes ikke længere. Installer den nyeste version.</translation>
    </message>
    <message>
        <source>You can change these settings at any time in the Vendane Ridod Client settings.</source>
        <translation>Du kan til enhver tid ændre disse indstillinger i indstillingerne for Vendane Ridod Client.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Færdig</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Opdateret</translation>
    </message>
    <message>
        <source>Unable to enable sharing.</source>
        <translation>Deling kunne ikke aktiveres.</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Deling</translation>
    </message>
    <message>
        <source>The sync direction of this folder is not allowed by the server.</source>
        <translation>Serveren tillader ikke denne mappes synkroniseringsretning.</translation>
    </message>
    <message>
        <source>Anyone with the link can view and edit.</source>
        <translation>Alle, der har linket, kan se og redigere.</translation>
    </message>
    <message>
        <source>Click the Finish button to exit the Setup Wizard.</source>
        <translation>Klik på Udfør for at afslutte installationsguiden.</translation>
    </message>
    <message>
        <source>New sync folder</source>
        <translation>Ny synkroniseringsmappe</translation>
    </message>
    <message>
        <source>Export the logs to send them to technical support.</source>
        <translation>Eksportér logfilerne for at sende dem til teknisk support.</translation>
    </message>
    <message>
        <source>No options available</source>
        <translation>Ingen tilgængelige muligheder</translation>
    </message>
    <message>
        <source>Task type</source>
        <translation>Opgavetype</translation>
    </message>
    <message>
        <source>Vendane Ridod now keeps your files in sync.</source>
        <translation>Vendane Ridod holder nu dine filer synkroniseret.</translation>
    </message>
    <message>
        <source>The MistHaven server is too old for Vendane Ridod Client. Please update the server.</source>
        <translation>MistHaven-serveren er for gammel til Vendane Ridod Client. Opdater serveren.</translation>
    </message>
    <message>
        <source>Expire after</source>
        <translation>Udløber efter</translation>
    </message>
    <message>
        <source>On-demand Sync could not be enabled.</source>
        <translation>Synkronisering efter behov kunne ikke aktiveres.</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>Seneste 7 dage</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tidspunkt</translation>
    </message>
    <message>
        <source>&amp;Close all</source>
        <translation>&amp;Luk alle</translation>
    </message>
    <message>
        <source>Send to</source>
        <translation>Send til</translation>
    </message>
    <message>
        <source>Use black-and-white tray icon</source>
        <translation>Brug sort-hvidt ikon i meddelelsesområdet</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Afbryder forbindelsen...</translation>
    </message>
    <message>
        <source>Share files and folders with a link, right from the file manager.</source>
        <translation>Del filer og mapper med et link direkte fra filhåndteringen.</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 elementer</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afslut</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Initialization failed.</source>
        <translation>Initialiseringen mislykkedes.</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Fjern</translation>
    </message>
    <message>
        <source>The sync direction is not supported.</source>
        <translation>Synkroniseringsretningen understøttes ikke.</translation>
    </message>
    <message>
        <source>Remove this permission</source>
        <translation>Fjern denne tilladelse</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>timer</translation>
    </message>
    <message>
        <source>Version not supported</source>
        <translation>Versionen understøttes ikke</translation>
    </message>
    <message>
        <source>Sync files</source>
        <translation>Synkroniser filer</translation>
    </message>
    <message>
        <source>%1 shared a folder with you.</source>
        <translation>%1 har delt en mappe med dig.</translation>
    </message>
    <message>
        <source>Repairs errors in the most recent installation by fixing missing and corrupt files, shortcuts, and registry entries.</source>
        <translation>Reparerer fejl i den seneste installation ved at rette manglende og beskadigede filer, genveje og poster i registreringsdatabasen.</translation>
    </message>
    <message>
        <source>The local sync folder is missing.</source>
        <translation>Den lokale synkroniseringsmappe mangler.</translation>
    </message>
    <message>
        <source>The server's certificate could not be verified.</source>
        <translation>Serverens certifikat kunne ikke bekræftes.</translation>
    </message>
    <message>
        <source>Sync log category</source>
        <translation>Kategori i synkroniseringsloggen</translation>
    </message>
    <message>
        <source>times</source>
        <translation>gange</translation>
    </message>
    <message>
        <source>Destination folder missing</source>
        <translation>Destinationsmappen mangler</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Nøgleord</translation>
    </message>
    <message>
        <source>Choose Sync Folder…</source>
        <translation>Vælg synkroniseringsmappe…</translation>
    </message>
    <message>
        <source>The server is too old for Vendane Ridod Client. Please update the server.</source>
        <translation>Serveren er for gammel til Vendane Ridod Client. Opdater serveren.</translation>
    </message>
    <message>
        <source>Keep a folder on this computer and a folder on the server the same.</source>
        <translation>Hold en mappe på denne computer og en mappe på serveren ens.</translation>
    </message>
    <message>
        <source>Local destination</source>
        <translation>Lokal destination</translation>
    </message>
    <message>
        <source>The server version is not supported. Please update the server.</source>
        <translation>Serverversionen understøttes ikke. Opdater serveren.</translation>
    </message>
    <message>
        <source>The link will stop working for everyone who has it.</source>
        <translation>Linket holder op med at virke for alle, der har det.</translation>
    </message>
    <message>
        <source>Share with others</source>
        <translation>Del med andre</translation>
    </message>
    <message>
        <source>Syncing stopped because of an error.</source>
        <translation>Synkroniseringen stoppede på grund af en fejl.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Oversigt</translation>
    </message>
    <message>
        <source>The destination folder on the server no longer exists.</source>
        <translation>Destinationsmappen på serveren findes ikke længere.</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiveret</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Hver dag</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Public sharing is disabled on the server.</source>
        <translation>Offentlig deling er deaktiveret på serveren.</translation>
    </message>
    <message>
        <source>Set sync folder</source>
        <translation>Angiv synkroniseringsmappe</translation>
    </message>
    <message>
        <source>Choose how to set up syncing.</source>
        <translation>Vælg, hvordan synkroniseringen skal konfigureres.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprog</translation>
    </message>
    <message>
        <source>Save space</source>
        <translation>Spar plads</translation>
    </message>
    <message>
        <source>Choose where to keep the synced files on this computer.</source>
        <translation>Vælg, hvor de synkroniserede filer skal gemmes på denne computer.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Back up %1 times</source>
        <translation>Sikkerhedskopiér %1 gange</translation>
    </message>
    <message>
        <source>Sync files shared with me</source>
        <translation>Synkroniser filer, der er delt med mig</translation>
    </message>
    <message>
        <source>Automatic connection is disabled by your administrator.</source>
        <translation>Automatisk forbindelse er deaktiveret af din administrator.</translation>
    </message>
    <message>
        <source>Completed the [ProductName] Setup Wizard</source>
        <translation>Installationsguiden til [ProductName] er fuldført</translation>
    </message>
    <message>
        <source>Once a day</source>
        <translation>Én gang om dagen</translation>
    </message>
    <message>
        <source>Anyone with the link can view.</source>
        <translation>Alle, der har linket, kan se.</translation>
    </message>
    <message>
        <source>Security warning</source>
        <translation>Sikkerhedsadvarsel</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Downloadet</translation>
    </message>
    <message>
        <source>Files with these names or extensions are not synced.</source>
        <translation>Filer med disse navne eller filtypenavne synkroniseres ikke.</translation>
    </message>
    <message>
        <source>Freed up space</source>
        <translation>Plads frigjort</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netværk</translation>
    </message>
    <message>
        <source>The server's certificate has changed.</source>
        <translation>Serverens certifikat er ændret.</translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation>Mappenavn</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Brugernavn</translation>
    </message>
    <message>
        <source>The folder being backed up is on a drive that is not mounted.</source>
        <translation>Den mappe, der sikkerhedskopieres, ligger på et drev, der ikke er monteret.</translation>
    </message>
    <message>
        <source>Please enter the verification code from your authenticator app.</source>
        <translation>Angiv bekræftelseskoden fra din godkendelsesapp.</translation>
    </message>
    <message>
        <source>Protect the link with a password</source>
        <translation>Beskyt linket med en adgangskode</translation>
    </message>
    <message>
        <source>Remove [ProductName]</source>
        <translation>Fjern [ProductName]</translation>
    </message>
    <message>
        <source>Shared with you</source>
        <translation>Delt med dig</translation>
    </message>
    <message>
        <source>The backup server's certificate could not be verified.</source>
        <translation>Sikkerhedskopieringsserverens certifikat kunne ikke bekræftes.</translation>
    </message>
    <message>
        <source>Advanced logging</source>
        <translation>Avanceret logføring</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>Ingen tilladelse.</translation>
    </message>
    <message>
        <source>Recently changed files</source>
        <translation>Senest ændrede filer</translation>
    </message>
    <message>
        <source>Add a file name</source>
        <translation>Tilføj et filnavn</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Avancerede indstillinger</translation>
    </message>
    <message>
        <source>Browse versions</source>
        <translation>Gennemse versioner</translation>
    </message>
    <message>
        <source>The backup is complete.</source>
        <translation>Sikkerhedskopieringen er fuldført.</translation>
    </message>
    <message>
        <source>The logs are packed into one file that you can send to technical support.</source>
        <translation>Logfilerne pakkes i én fil, som du kan sende til teknisk support.</translation>
    </message>
    <message>
        <source>Too many failed attempts. Please try again later.</source>
        <translation>For mange mislykkede forsøg. Prøv igen senere.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportér</translation>
    </message>
    <message>
        <source>Free up space by keeping files online only; they download again when you open them.</source>
        <translation>Frigør plads ved kun at have filer online. De downloades igen, når du åbner dem.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Read/Write</source>
        <translation>Læse/skrive</translation>
    </message>
    <message>
        <source>Open the NAS</source>
        <translation>Åbn NAS-enheden</translation>
    </message>
    <message>
        <source>Sharing is on</source>
        <translation>Deling er slået til</translation>
    </message>
    <message>
        <source>No permission on shared folder</source>
        <translation>Ingen tilladelse til den delte mappe</translation>
    </message>
    <message>
        <source>This folder is read-only.</source>
        <translation>Denne mappe er skrivebeskyttet.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiveret</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Udfør</translation>
    </message>
    <message>
        <source>The folder is not empty. Its files will be merged with the files on Vendane Ridod.</source>
        <translation>Mappen er ikke tom. Filerne i den flettes med filerne på Vendane Ridod.</translation>
    </message>
    <message>
        <source>The backup server's certificate has changed.</source>
        <translation>Sikkerhedskopieringsserverens certifikat er ændret.</translation>
    </message>
    <message>
        <source>Do not sync files whose names begin with a dot</source>
        <translation>Synkroniser ikke filer, hvis navn begynder med et punktum</translation>
    </message>
    <message>
        <source>Sync task</source>
        <translation>Synkroniseringsopgave</translation>
    </message>
    <message>
        <source>Next %1 pages</source>
        <translation>Næste %1 sider</translation>
    </message>
    <message>
        <source>Choose for each file whether it stays on this computer or online only.</source>
        <translation>Vælg for hver fil, om den skal blive på denne computer eller kun være online.</translation>
    </message>
    <message>
        <source>Advanced logging records more detail to help technical support find problems.</source>
        <translation>Avanceret logføring registrerer flere detaljer, så teknisk support lettere kan finde problemer.</translation>
    </message>
    <message>
        <source>The following applications are using files that need to be updated by this setup. Close these applications and then click Retry to continue the installation or Cancel to exit it.</source>
        <translation>Følgende programmer bruger filer, der skal opdateres af denne installation. Luk programmerne, og klik derefter på Prøv igen for at fortsætte installationen eller på Annuller for at afslutte den.</translation>
    </message>
    <message>
        <source>Updated files</source>
        <translation>Opdaterede filer</translation>
    </message>
    <message>
        <source>Setup mode</source>
        <translation>Konfigurationstilstand</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Størrelse</translation>
    </message>
    <message>
        <source>Stop Sharing</source>
        <translation>Stop deling</translation>
    </message>
    <message>
        <source>Files larger than this size are not synced.</source>
        <translation>Filer, der er større end denne størrelse, synkroniseres ikke.</translation>
    </message>
    <message>
        <source>Edit Connection</source>
        <translation>Rediger forbindelse</translation>
    </message>
    <message>
        <source>Troubleshooting</source>
        <translation>Fejlfinding</translation>
    </message>
    <message>
        <source>days</source>
        <translation>dage</translation>
    </message>
    <message>
        <source>Start Vendane Ridod Client when I log in</source>
        <translation>Start Vendane Ridod Client, når jeg logger på</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Der er en ny version tilgængelig</translation>
    </message>
    <message>
        <source>Quota full</source>
        <translation>Kvote opbrugt</translation>
    </message>
    <message>
        <source>%1 requested access to a spreadsheet.</source>
        <translation>%1 har anmodet om adgang til et regneark.</translation>
    </message>
    <message>
        <source>Applying settings...</source>
        <translation>Anvender indstillinger...</translation>
    </message>
    <message>
        <source>Click Install to begin the installation of Vendane Ridod Client. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>Klik på Installer for at starte installationen af Vendane Ridod Client. Klik på Tilbage for at gennemse eller ændre installationsindstillingerne. Klik på Annuller for at afslutte guiden.</translation>
    </message>
    <message>
        <source>Folders on this computer</source>
        <translation>Mapper på denne computer</translation>
    </message>
    <message>
        <source>Files in Use</source>
        <translation>Filer i brug</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Tillykke!</translation>
    </message>
    <message>
        <source>More information</source>
        <translation>Flere oplysninger</translation>
    </message>
    <message>
        <source>Use a secure connection (SSL)</source>
        <translation>Brug en sikker forbindelse (SSL)</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Adgang nægtet</translation>
    </message>
    <message>
        <source>Sharing is disabled for your account.</source>
        <translation>Deling er deaktiveret for din konto.</translation>
    </message>
    <message>
        <source>Checking the password...</source>
        <translation>Kontrollerer adgangskoden...</translation>
    </message>
    <message>
        <source>Vendane Ridod</source>
        <translation>Vendane Ridod</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Forløb</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>Relay connections are disabled on the server.</source>
        <translation>Relæforbindelser er deaktiveret på serveren.</translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation>Tilføj opgave</translation>
    </message>
    <message>
        <source>This folder is a mount point and cannot be synced.</source>
        <translation>Denne mappe er et monteringspunkt og kan ikke synkroniseres.</translation>
    </message>
    <message>
        <source>More tutorials</source>
        <translation>Flere introduktioner</translation>
    </message>
    <message>
        <source>Quick mode</source>
        <translation>Hurtig tilstand</translation>
    </message>
    <message>
        <source>Change, repair, or remove installation</source>
        <translation>Rediger, reparer eller fjern installationen</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>Omdøbt</translation>
    </message>
    <message>
        <source>The file could not be downloaded.</source>
        <translation>Filen kunne ikke downloades.</translation>
    </message>
    <message>
        <source>Install [ProductName] on your computer</source>
        <translation>Installer [ProductName] på computeren</translation>
    </message>
    <message>
        <source>%1 days ago</source>
        <translation>For %1 dage siden</translation>
    </message>
    <message>
        <source>New share</source>
        <translation>Ny deling</translation>
    </message>
    <message>
        <source>Maybe Later</source>
        <translation>Måske senere</translation>
    </message>
    <message>
        <source>Resume Connection</source>
        <translation>Genoptag forbindelse</translation>
    </message>
    <message>
        <source>Do not delete files on the server when they are deleted on this computer</source>
        <translation>Slet ikke filer på serveren, når de slettes på denne computer</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Handling</translation>
    </message>
    <message>
        <source>The sync folder could not be found. It may have been moved or deleted.</source>
        <translation>Synkroniseringsmappen blev ikke fundet. Den er muligvis blevet flyttet eller slettet.</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Lige nu</translation>
    </message>
    <message>
        <source>Free Up Space</source>
        <translation>Frigør plads</translation>
    </message>
    <message>
        <source>Vendane Ridod Client and the server do not use the same protocol version. Please upgrade them both.</source>
        <translation>Vendane Ridod Client og serveren bruger ikke samme protokolversion. Opgrader dem begge.</translation>
    </message>
    <message>
        <source>The new language is used after you restart the client.</source>
        <translation>Det nye sprog bruges, når du har genstartet klienten.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Valgmuligheder</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tilbage</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Fuldført</translation>
    </message>
    <message>
        <source>Search for NAS on the local network</source>
        <translation>Søg efter NAS-enheder på det lokale netværk</translation>
    </message>
    <message>
        <source>You have reached the maximum number of shared items.</source>
        <translation>Du har nået det maksimale antal delte elementer.</translation>
    </message>
    <message>
        <source>Upgrading the client...</source>
        <translation>Opgraderer klienten...</translation>
    </message>
    <message>
        <source>An introduction to Vendane Ridod Client</source>
        <translation>En introduktion til Vendane Ridod Client</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Læser</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Udskriv</translation>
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
        <translation>Denne mappe bruges allerede af en anden synkroniseringsopgave på denne computer.</translation>
    </message>
    <message>
        <source>Commenter</source>
        <translation>Kommentator</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>tirsdag</translation>
    </message>
    <message>
        <source>Background tasks</source>
        <translation>Baggrundsopgaver</translation>
    </message>
    <message>
        <source>December</source>
        <translation>december</translation>
    </message>
    <message>
        <source>Removes [ProductName] from your computer.</source>
        <translation>Fjerner [ProductName] fra computeren.</translation>
    </message>
    <message>
        <source>Next backup:</source>
        <translation>Næste sikkerhedskopiering:</translation>
    </message>
    <message>
        <source>You have not shared anything yet.</source>
        <translation>Du har ikke delt noget endnu.</translation>
    </message>
    <message>
        <source>Choose how the backup task runs.</source>
        <translation>Vælg, hvordan sikkerhedskopieringsopgaven skal køre.</translation>
    </message>
    <message>
        <source>The backup failed.</source>
        <translation>Sikkerhedskopieringen mislykkedes.</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Opgradering</translation>
    </message>
    <message>
        <source>Are you sure you want to unlink this connection?</source>
        <translation>Er du sikker på, at du vil fjerne denne forbindelse?</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>Åbn i filhåndtering</translation>
    </message>
    <message>
        <source>On-demand Sync is not available for this folder.</source>
        <translation>Synkronisering efter behov er ikke tilgængelig for denne mappe.</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>%1 of %2 used</source>
        <translation>%1 af %2 brugt</translation>
    </message>
    <message>
        <source>Connecting to Vendane Ridod...</source>
        <translation>Opretter forbindelse til Vendane Ridod...</translation>
    </message>
    <message>
        <source>Last backup:</source>
        <translation>Seneste sikkerhedskopiering:</translation>
    </message>
    <message>
        <source>Connect to your NAS</source>
        <translation>Opret forbindelse til din NAS</translation>
    </message>
    <message>
        <source>Vendane Ridod Client</source>
        <translation>Vendane Ridod Client</translation>
    </message>
    <message>
        <source>Keep files online and download them only when you need them.</source>
        <translation>Behold filer online, og download dem kun, når du har brug for dem.</translation>
    </message>
    <message>
        <source>Unable to connect to the server. Check the address and your network connection.</source>
        <translation>Der kunne ikke oprettes forbindelse til serveren. Kontrollér adressen og din netværksforbindelse.</translation>
    </message>
    <message>
        <source>Temporary file, not backed up</source>
        <translation>Midlertidig fil, ikke sikkerhedskopieret</translation>
    </message>
    <message>
        <source>Your sync task is ready.</source>
        <translation>Din synkroniseringsopgave er klar.</translation>
    </message>
    <message>
        <source>A link to this item cannot be shared.</source>
        <translation>Et link til dette element kan ikke deles.</translation>
    </message>
    <message>
        <source>The verification code is not valid.</source>
        <translation>Bekræftelseskoden er ugyldig.</translation>
    </message>
    <message>
        <source>How do you want to finish?</source>
        <translation>Hvordan vil du afslutte?</translation>
    </message>
    <message>
        <source>Keep files on the server when they are removed from this computer</source>
        <translation>Behold filer på serveren, når de fjernes fra denne computer</translation>
    </message>
    <message>
        <source>The proxy server requires a password</source>
        <translation>Proxyserveren kræver en adgangskode</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>Hverdage</translation>
    </message>
    <message>
        <source>This folder is already the destination of a Vendane Ridod backup task.</source>
        <translation>Denne mappe er allerede destination for en Vendane Ridod-sikkerhedskopieringsopgave.</translation>
    </message>
    <message>
        <source>Double-click the icon to open the sync folder.</source>
        <translation>Dobbeltklik på ikonet for at åbne synkroniseringsmappen.</translation>
    </message>
    <message>
        <source>%1 requested access to a presentation.</source>
        <translation>%1 har anmodet om adgang til en præsentation.</translation>
    </message>
    <message>
        <source>You only have read permission on this folder. Choose another one.</source>
        <translation>Du har kun læsetilladelse til denne mappe. Vælg en anden.</translation>
    </message>
    <message>
        <source>The download failed. Please check your network connection and try again.</source>
        <translation>Downloaden mislykkedes. Kontrollér din netværksforbindelse, og prøv igen.</translation>
    </message>
    <message>
        <source>Detecting the connection mode...</source>
        <translation>Registrerer forbindelsestilstanden...</translation>
    </message>
    <message>
        <source>Vendane Ridod Client is ready to use.</source>
        <translation>Vendane Ridod Client er klar til brug.</translation>
    </message>
    <message>
        <source>Can view and edit files through the application.</source>
        <translation>Kan se og redigere filer via programmet.</translation>
    </message>
    <message>
        <source>Available on this device</source>
        <translation>Tilgængelig på denne enhed</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>onsdag</translation>
    </message>
    <message>
        <source>Connected server</source>
        <translation>Tilsluttet server</translation>
    </message>
    <message>
        <source>Backup not allowed</source>
        <translation>Sikkerhedskopiering er ikke tilladt</translation>
    </message>
    <message>
        <source>The server's certificate is not valid.</source>
        <translation>Serverens certifikat er ugyldigt.</translation>
    </message>
    <message>
        <source>The computer will shut down when the backup is done. Continue?</source>
        <translation>Computeren lukkes, når sikkerhedskopieringen er færdig. Vil du fortsætte?</translation>
    </message>
    <message>
        <source>You do not have permission to back up to this destination.</source>
        <translation>Du har ikke tilladelse til at sikkerhedskopiere til denne destination.</translation>
    </message>
    <message>
        <source>The NAS has changed</source>
        <translation>NAS-enheden er ændret</translation>
    </message>
    <message>
        <source>Vendane Ridod Client has encountered an error.</source>
        <translation>Der er opstået en fejl i Vendane Ridod Client.</translation>
    </message>
    <message>
        <source>Open Sync Folder</source>
        <translation>Åbn synkroniseringsmappe</translation>
    </message>
    <message>
        <source>You are not allowed to use this service. Contact your administrator.</source>
        <translation>Du har ikke tilladelse til at bruge denne tjeneste. Kontakt din administrator.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>The connected NAS has changed.</source>
        <translation>Den tilsluttede NAS er ændret.</translation>
    </message>
    <message>
        <source>Choose another folder, or remove the other task first.</source>
        <translation>Vælg en anden mappe, eller fjern først den anden opgave.</translation>
    </message>
    <message>
        <source>Advanced Setup</source>
        <translation>Avanceret konfiguration</translation>
    </message>
    <message>
        <source>The setup key is not valid.</source>
        <translation>Installationsnøglen er ugyldig.</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Til</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Bruger</translation>
    </message>
    <message>
        <source>The shared folder's quota is full.</source>
        <translation>Kvoten for den delte mappe er opbrugt.</translation>
    </message>
    <message>
        <source>Secure connection</source>
        <translation>Sikker forbindelse</translation>
    </message>
    <message>
        <source>Your client version is too old for this backup server. Please upgrade the client.</source>
        <translation>Din klientversion er for gammel til denne sikkerhedskopieringsserver. Opgrader klienten.</translation>
    </message>
    <message>
        <source>Back up the folders on this computer to keep them safe on the server.</source>
        <translation>Sikkerhedskopiér mapperne på denne computer, så de opbevares sikkert på serveren.</translation>
    </message>
    <message>
        <source>Create a MistHaven folder in your home folder</source>
        <translation>Opret en MistHaven-mappe i din hjemmemappe</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>I går</translation>
    </message>
    <message>
        <source>Repair [ProductName]</source>
        <translation>Reparer [ProductName]</translation>
    </message>
    <message>
        <source>Files that others share with you can be synced to this computer too.</source>
        <translation>Filer, som andre deler med dig, kan også synkroniseres til denne computer.</translation>
    </message>
    <message>
        <source>Files larger than %1 MB cannot be uploaded to this server.</source>
        <translation>Filer, der er større end %1 MB, kan ikke uploades til denne server.</translation>
    </message>
    <message>
        <source>The server's certificate has changed. Do you trust the new certificate?</source>
        <translation>Serverens certifikat er ændret. Har du tillid til det nye certifikat?</translation>
    </message>
    <message>
        <source>File names and extensions</source>
        <translation>Filnavne og filtypenavne</translation>
    </message>
    <message>
        <source>The Vendane Ridod setup key is not valid.</source>
        <translation>Vendane Ridod-installationsnøglen er ugyldig.</translation>
    </message>
    <message>
        <source>Folders on the server</source>
        <translation>Mapper på serveren</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>The client could not be upgraded.</source>
        <translation>Klienten kunne ikke opgraderes.</translation>
    </message>
    <message>
        <source>Recently changed</source>
        <translation>Senest ændret</translation>
    </message>
    <message>
        <source>Shared folder not mounted</source>
        <translation>Den delte mappe er ikke monteret</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Forrige måned</translation>
    </message>
    <message>
        <source>A database error occurred.</source>
        <translation>Der opstod en databasefejl.</translation>
    </message>
    <message>
        <source>This version of Vendane Ridod Client is already installed.\nDo you want to reinstall it?</source>
        <translation>Denne version af Vendane Ridod Client er allerede installeret.\nVil du geninstallere den?</translation>
    </message>
    <message>
        <source>Please read the following license agreement carefully.</source>
        <translation>Læs følgende licensaftale omhyggeligt.</translation>
    </message>
    <message>
        <source>Your changes have not been saved. Leave anyway?</source>
        <translation>Dine ændringer er ikke gemt. Vil du forlade siden alligevel?</translation>
    </message>
    <message>
        <source>Local network</source>
        <translation>Lokalt netværk</translation>
    </message>
    <message>
        <source>Date range</source>
        <translation>Datointerval</translation>
    </message>
    <message>
        <source>replied to your comment on</source>
        <translation>har svaret på din kommentar til</translation>
    </message>
    <message>
        <source>The server does not support this client version.</source>
        <translation>Serveren understøtter ikke denne klientversion.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Indlæser...</translation>
    </message>
    <message>
        <source>Click Remove to remove [ProductName] from your computer. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>Klik på Fjern for at fjerne [ProductName] fra computeren. Klik på Tilbage for at gennemse eller ændre installationsindstillingerne. Klik på Annuller for at afslutte guiden.</translation>
    </message>
    <message>
        <source>Your computer is now paired with Vendane Ridod. Click Finish to start syncing.</source>
        <translation>Computeren er nu parret med Vendane Ridod. Klik på Udfør for at starte synkroniseringen.</translation>
    </message>
    <message>
        <source>Allow downloads</source>
        <translation>Tillad download</translation>
    </message>
    <message>
        <source>%1 replied to your comment.</source>
        <translation>%1 har svaret på din kommentar.</translation>
    </message>
    <message>
        <source>There is not enough free space on this computer for this folder.</source>
        <translation>Der er ikke nok ledig plads på denne computer til denne mappe.</translation>
    </message>
    <message>
        <source>commented on</source>
        <translation>har kommenteret</translation>
    </message>
    <message>
        <source>Enter the address of the backup server and your account.</source>
        <translation>Angiv adressen på sikkerhedskopieringsserveren og din konto.</translation>
    </message>
    <message>
        <source>The server does not report a storage quota.</source>
        <translation>Serveren oplyser ikke en lagerkvote.</translation>
    </message>
    <message>
        <source>Server folder</source>
        <translation>Servermappe</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Oprettet</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Forbindelse</translation>
    </message>
    <message>
        <source>Processing %1 files...</source>
        <translation>Behandler %1 filer...</translation>
    </message>
    <message>
        <source>You can change these settings at any time in the client settings.</source>
        <translation>Du kan til enhver tid ændre disse indstillinger i klientens indstillinger.</translation>
    </message>
    <message>
        <source>%1 requested access to a file.</source>
        <translation>%1 har anmodet om adgang til en fil.</translation>
    </message>
    <message>
        <source>months</source>
        <translation>måneder</translation>
    </message>
    <message>
        <source>Local sync folder</source>
        <translation>Lokal synkroniseringsmappe</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Sidste side</translation>
    </message>
    <message>
        <source>Vendane Ridod is waiting for the network to come back...</source>
        <translation>Vendane Ridod venter på, at netværket bliver tilgængeligt igen...</translation>
    </message>
    <message>
        <source>Save space with On-demand Sync</source>
        <translation>Spar plads med Synkronisering efter behov</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Forstået</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsæt</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>søndag</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disken er fuld</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Mappe</translation>
    </message>
    <message>
        <source>Keep a folder on this computer in sync with a folder on the server, in both directions.</source>
        <translation>Hold en mappe på denne computer synkroniseret med en mappe på serveren i begge retninger.</translation>
    </message>
    <message>
        <source>Choose the server folder, the local folder and the sync options yourself.</source>
        <translation>Vælg selv servermappen, den lokale mappe og synkroniseringsindstillingerne.</translation>
    </message>
    <message>
        <source>Read-only folder</source>
        <translation>Skrivebeskyttet mappe</translation>
    </message>
    <message>
        <source>New sync task</source>
        <translation>Ny synkroniseringsopgave</translation>
    </message>
    <message>
        <source>Syncing %1 files</source>
        <translation>Synkroniserer %1 filer</translation>
    </message>
    <message>
        <source>Don't have a Vendane Ridod Server yet? &lt;a href="%1"&gt;Learn more&lt;/a&gt; on our website.</source>
        <translation>Har du ikke en Vendane Ridod Server endnu? &lt;a href="%1"&gt;Få mere at vide&lt;/a&gt; på vores websted.</translation>
    </message>
    <message>
        <source>Open the settings at any time from the icon in the system tray.</source>
        <translation>Du kan til enhver tid åbne indstillingerne fra ikonet i meddelelsesområdet.</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privatliv</translation>
    </message>
    <message>
        <source>Try syncing now</source>
        <translation>Prøv at synkronisere nu</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Rediger</translation>
    </message>
    <message>
        <source>Files that others share with you are synced into the "Shared with me" folder.</source>
        <translation>Filer, som andre deler med dig, synkroniseres til mappen »Delt med mig«.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Søg</translation>
    </message>
    <message>
        <source>New NAS</source>
        <translation>Ny NAS</translation>
    </message>
    <message>
        <source>Invite people</source>
        <translation>Inviter personer</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Systemstandard</translation>
    </message>
    <message>
        <source>The sync folder is on a drive that is not mounted.</source>
        <translation>Synkroniseringsmappen ligger på et drev, der ikke er monteret.</translation>
    </message>
    <message>
        <source>Some selected folders no longer exist and will be skipped.</source>
        <translation>Nogle valgte mapper findes ikke længere og springes over.</translation>
    </message>
    <message>
        <source>Processing 1 file...</source>
        <translation>Behandler 1 fil...</translation>
    </message>
    <message>
        <source>Filter settings</source>
        <translation>Filterindstillinger</translation>
    </message>
    <message>
        <source>Settings window</source>
        <translation>Vinduet Indstillinger</translation>
    </message>
    <message>
        <source>One-way download</source>
        <translation>Envejsdownload</translation>
    </message>
    <message>
        <source>Open in the web portal</source>
        <translation>Åbn i webportalen</translation>
    </message>
    <message>
        <source>Resume syncing this folder</source>
        <translation>Genoptag synkronisering af denne mappe</translation>
    </message>
    <message>
        <source>Vendane Ridod tutorial, page 1</source>
        <translation>Vendane Ridod-introduktion, side 1</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Forbereder...</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Ryd</translation>
    </message>
    <message>
        <source>Keep the most recently modified version</source>
        <translation>Behold den senest ændrede version</translation>
    </message>
    <message>
        <source>Sign-in failed</source>
        <translation>Logon mislykkedes</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Lagerplads</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Some items have reached their limit.</source>
        <translation>Nogle elementer har nået deres grænse.</translation>
    </message>
    <message>
        <source>Click Install to install the sync and backup features. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>Klik på Installer for at installere funktionerne til synkronisering og sikkerhedskopiering. Klik på Tilbage for at gennemse eller ændre installationsindstillingerne. Klik på Annuller for at afslutte guiden.</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Vælg mappe</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sikkerhedskopiering</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>[ProductName] setup was interrupted. Your system has not been modified. To install this program at a later time, please run the installation again.</source>
        <translation>Installationen af [ProductName] blev afbrudt. Systemet er ikke blevet ændret. Kør installationen igen for at installere programmet på et senere tidspunkt.</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Opdaterer...</translation>
    </message>
    <message>
        <source>This folder belongs to another user on the server.</source>
        <translation>Denne mappe tilhører en anden bruger på serveren.</translation>
    </message>
    <message>
        <source>Require a password</source>
        <translation>Kræv en adgangskode</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>torsdag</translation>
    </message>
    <message>
        <source>Shut down the computer when the backup is done</source>
        <translation>Luk computeren, når sikkerhedskopieringen er færdig</translation>
    </message>
    <message>
        <source>Last run:</source>
        <translation>Seneste kørsel:</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>The versions of this file could not be listed.</source>
        <translation>Versionerne af denne fil kunne ikke vises.</translation>
    </message>
    <message>
        <source>Advanced sharing</source>
        <translation>Avanceret deling</translation>
    </message>
    <message>
        <source>A newer version of MistHaven is installed.\nPlease remove it before you install Vendane Ridod Client.</source>
        <translation>Der er installeret en nyere version af MistHaven.\nFjern den, før du installerer Vendane Ridod Client.</translation>
    </message>
    <message>
        <source>Save space on this computer: turn on On-demand Sync.</source>
        <translation>Spar plads på denne computer: Slå Synkronisering efter behov til.</translation>
    </message>
    <message>
        <source>Repair the installation</source>
        <translation>Reparer installationen</translation>
    </message>
    <message>
        <source>Operating system information</source>
        <translation>Oplysninger om operativsystemet</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>Mappen findes ikke.</translation>
    </message>
    <message>
        <source>Create a new sync task</source>
        <translation>Opret en ny synkroniseringsopgave</translation>
    </message>
    <message>
        <source>Status information</source>
        <translation>Statusoplysninger</translation>
    </message>
    <message>
        <source>Stop sharing this item? Everyone with the link will lose access.</source>
        <translation>Vil du stoppe med at dele dette element? Alle, der har linket, mister adgangen.</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>fredag</translation>
    </message>
    <message>
        <source>Start automatically when I log in</source>
        <translation>Start automatisk, når jeg logger på</translation>
    </message>
    <message>
        <source>If the computer was off at the scheduled time, the backup runs when it starts again.</source>
        <translation>Hvis computeren var slukket på det planlagte tidspunkt, kører sikkerhedskopieringen, når den starter igen.</translation>
    </message>
    <message>
        <source>Please read the following license agreement carefully</source>
        <translation>Læs følgende licensaftale omhyggeligt</translation>
    </message>
    <message>
        <source>%1 requested access to the template %2.</source>
        <translation>%1 har anmodet om adgang til skabelonen %2.</translation>
    </message>
    <message>
        <source>No folder selected.</source>
        <translation>Der er ikke valgt nogen mappe.</translation>
    </message>
    <message>
        <source>Use Zelnix relay</source>
        <translation>Brug Zelnix-relæ</translation>
    </message>
    <message>
        <source>June</source>
        <translation>juni</translation>
    </message>
    <message>
        <source>Show the tutorial at start-up</source>
        <translation>Vis introduktionen ved opstart</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>The time is not valid.</source>
        <translation>Klokkeslættet er ugyldigt.</translation>
    </message>
    <message>
        <source>Sharing is disabled. Contact your administrator.</source>
        <translation>Deling er deaktiveret. Kontakt din administrator.</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Slettet</translation>
    </message>
    <message>
        <source>Right-click a file to share it with a link.</source>
        <translation>Højreklik på en fil for at dele den med et link.</translation>
    </message>
    <message>
        <source>Home folder</source>
        <translation>Hjemmemappe</translation>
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
        <translation>Synkroniser de filer, som andre deler med dig.</translation>
    </message>
    <message>
        <source>Welcome, %1!</source>
        <translation>Velkommen, %1!</translation>
    </message>
    <message>
        <source>A newer version of MistHaven is already installed.</source>
        <translation>Der er allerede installeret en nyere version af MistHaven.</translation>
    </message>
    <message>
        <source>The source folder on this computer no longer exists.</source>
        <translation>Kildemappen på denne computer findes ikke længere.</translation>
    </message>
    <message>
        <source>Folder not empty</source>
        <translation>Mappen er ikke tom</translation>
    </message>
    <message>
        <source>A newer version of Vendane Ridod Client is already installed.</source>
        <translation>Der er allerede installeret en nyere version af Vendane Ridod Client.</translation>
    </message>
    <message>
        <source>Task Settings</source>
        <translation>Opgaveindstillinger</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synkronisering</translation>
    </message>
    <message>
        <source>Sign-in to the backup server failed.</source>
        <translation>Logon på sikkerhedskopieringsserveren mislykkedes.</translation>
    </message>
    <message>
        <source>Connection mode</source>
        <translation>Forbindelsestilstand</translation>
    </message>
    <message>
        <source>The download was stopped.</source>
        <translation>Downloaden blev stoppet.</translation>
    </message>
    <message>
        <source>An introduction to the client</source>
        <translation>En introduktion til klienten</translation>
    </message>
    <message>
        <source>Change the installation</source>
        <translation>Rediger installationen</translation>
    </message>
    <message>
        <source>Renamed on this computer</source>
        <translation>Omdøbt på denne computer</translation>
    </message>
    <message>
        <source>May</source>
        <translation>maj</translation>
    </message>
    <message>
        <source>Backup mode</source>
        <translation>Tilstand for sikkerhedskopiering</translation>
    </message>
    <message>
        <source>Privacy Statement</source>
        <translation>Privatlivspolitik</translation>
    </message>
    <message>
        <source>The quota of the destination shared folder is full.</source>
        <translation>Kvoten for den delte mappe, der bruges som destination, er opbrugt.</translation>
    </message>
    <message>
        <source>File names:</source>
        <translation>Filnavne:</translation>
    </message>
    <message>
        <source>The user name or password is incorrect.</source>
        <translation>Brugernavnet eller adgangskoden er forkert.</translation>
    </message>
    <message>
        <source>Create a new folder for syncing.</source>
        <translation>Opret en ny mappe til synkronisering.</translation>
    </message>
    <message>
        <source>You are offline.</source>
        <translation>Du er offline.</translation>
    </message>
    <message>
        <source>Your Vendane Ridod Client is too old for this backup server. Please upgrade it.</source>
        <translation>Din Vendane Ridod Client er for gammel til denne sikkerhedskopieringsserver. Opgrader den.</translation>
    </message>
    <message>
        <source>Backup Tasks</source>
        <translation>Sikkerhedskopieringsopgaver</translation>
    </message>
    <message>
        <source>Stay up to date</source>
        <translation>Hold dig opdateret</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>Konfigurer</translation>
    </message>
    <message>
        <source>Sync Tasks</source>
        <translation>Synkroniseringsopgaver</translation>
    </message>
    <message>
        <source>Please select at least one folder to back up.</source>
        <translation>Vælg mindst én mappe, der skal sikkerhedskopieres.</translation>
    </message>
    <message>
        <source>%1 hours ago</source>
        <translation>For %1 timer siden</translation>
    </message>
    <message>
        <source>Unable to connect to the server.</source>
        <translation>Der kunne ikke oprettes forbindelse til serveren.</translation>
    </message>
    <message>
        <source>This client version is not supported by the server. Please upgrade to the latest version.</source>
        <translation>Denne klientversion understøttes ikke af serveren. Opgrader til den nyeste version.</translation>
    </message>
    <message>
        <source>Upgrading...</source>
        <translation>Opgraderer...</translation>
    </message>
    <message>
        <source>Don't have a server yet? &lt;a href="%1"&gt;Learn more&lt;/a&gt; on our website.</source>
        <translation>Har du ikke en server endnu? &lt;a href="%1"&gt;Få mere at vide&lt;/a&gt; på vores websted.</translation>
    </message>
    <message>
        <source>Client logs</source>
        <translation>Klientlogfiler</translation>
    </message>
    <message>
        <source>Unable to connect to the NAS.</source>
        <translation>Der kunne ikke oprettes forbindelse til NAS-enheden.</translation>
    </message>
    <message>
        <source>Remove Task</source>
        <translation>Fjern opgave</translation>
    </message>
    <message>
        <source>The user home service is disabled on the server, so the backup cannot run.</source>
        <translation>Tjenesten til brugerhjemmemapper er deaktiveret på serveren, så sikkerhedskopieringen kan ikke køre.</translation>
    </message>
    <message>
        <source>Keep your files in sync between this computer and the server.</source>
        <translation>Hold dine filer synkroniseret mellem denne computer og serveren.</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Hyppighed:</translation>
    </message>
    <message>
        <source>Computer name</source>
        <translation>Computernavn</translation>
    </message>
    <message>
        <source>The disk on this computer is full.</source>
        <translation>Disken på denne computer er fuld.</translation>
    </message>
    <message>
        <source>No sync records yet.</source>
        <translation>Der er ingen synkroniseringsposter endnu.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anvend</translation>
    </message>
    <message>
        <source>Ready to Install [ProductName]</source>
        <translation>Klar til at installere [ProductName]</translation>
    </message>
    <message>
        <source>Notifications tab</source>
        <translation>Fanen Meddelelser</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Flet</translation>
    </message>
    <message>
        <source>File sharing is not available through the Zelnix relay.</source>
        <translation>Fildeling er ikke tilgængelig via Zelnix-relæet.</translation>
    </message>
    <message>
        <source>Click Install to begin the installation. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>Klik på Installer for at starte installationen. Klik på Tilbage for at gennemse eller ændre installationsindstillingerne. Klik på Annuller for at afslutte guiden.</translation>
    </message>
    <message>
        <source>Last finished:</source>
        <translation>Senest fuldført:</translation>
    </message>
    <message>
        <source>Pause Connection</source>
        <translation>Pausér forbindelse</translation>
    </message>
    <message>
        <source>Unlink Connection</source>
        <translation>Fjern forbindelse</translation>
    </message>
    <message>
        <source>Copy the sharing link</source>
        <translation>Kopiér delingslinket</translation>
    </message>
    <message>
        <source>Create Backup Task</source>
        <translation>Opret sikkerhedskopieringsopgave</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Connection list</source>
        <translation>Liste over forbindelser</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Rediger</translation>
    </message>
    <message>
        <source>You do not have permission to access this folder.</source>
        <translation>Du har ikke tilladelse til at få adgang til denne mappe.</translation>
    </message>
    <message>
        <source>Your changes have not been saved. Apply them now?</source>
        <translation>Dine ændringer er ikke gemt. Vil du anvende dem nu?</translation>
    </message>
    <message>
        <source>Set up proxy manually</source>
        <translation>Konfigurer proxy manuelt</translation>
    </message>
    <message>
        <source>Source folder not mounted</source>
        <translation>Kildemappen er ikke monteret</translation>
    </message>
    <message>
        <source>Folder link</source>
        <translation>Mappelink</translation>
    </message>
    <message>
        <source>Unable to stop sharing this item.</source>
        <translation>Delingen af dette element kunne ikke stoppes.</translation>
    </message>
    <message>
        <source>August</source>
        <translation>august</translation>
    </message>
    <message>
        <source>Do Not Sync These Folders</source>
        <translation>Synkroniser ikke disse mapper</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Gendan</translation>
    </message>
    <message>
        <source>Download only</source>
        <translation>Kun download</translation>
    </message>
    <message>
        <source>Run on:</source>
        <translation>Kørselsdage:</translation>
    </message>
    <message>
        <source>Create a "Shared with me" folder</source>
        <translation>Opret mappen »Delt med mig«</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>Real-time backup</source>
        <translation>Sikkerhedskopiering i realtid</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Forhåndsvisning</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Handling</translation>
    </message>
    <message>
        <source>Sync, share and back up your files.</source>
        <translation>Synkroniser, del og sikkerhedskopiér dine filer.</translation>
    </message>
    <message>
        <source>Folder already in use</source>
        <translation>Mappen er allerede i brug</translation>
    </message>
    <message>
        <source>January</source>
        <translation>januar</translation>
    </message>
    <message>
        <source>Last upload: %1</source>
        <translation>Seneste upload: %1</translation>
    </message>
    <message>
        <source>Files are ready</source>
        <translation>Filerne er klar</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Dato og klokkeslæt</translation>
    </message>
    <message>
        <source>IP address details</source>
        <translation>Oplysninger om IP-adresse</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Redaktør</translation>
    </message>
    <message>
        <source>%1 minutes ago</source>
        <translation>For %1 minutter siden</translation>
    </message>
    <message>
        <source>%1 shared a spreadsheet with you.</source>
        <translation>%1 har delt et regneark med dig.</translation>
    </message>
    <message>
        <source>A network error occurred while checking this folder.</source>
        <translation>Der opstod en netværksfejl under kontrol af denne mappe.</translation>
    </message>
    <message>
        <source>The server's certificate has changed, so this folder cannot be checked.</source>
        <translation>Serverens certifikat er ændret, så denne mappe kan ikke kontrolleres.</translation>
    </message>
    <message>
        <source>Tutorial, page 1</source>
        <translation>Introduktion, side 1</translation>
    </message>
    <message>
        <source>Advanced logging is on. Turn it off when the problem is solved.</source>
        <translation>Avanceret logføring er slået til. Slå den fra, når problemet er løst.</translation>
    </message>
    <message>
        <source>Download changes from the Vendane Ridod Server only</source>
        <translation>Kun download: ændringer fra Vendane Ridod Server</translation>
    </message>
    <message>
        <source>An unexpected error occurred. Please restart the client.</source>
        <translation>Der opstod en uventet fejl. Genstart klienten.</translation>
    </message>
    <message>
        <source>Made online-only</source>
        <translation>Ændret til kun online</translation>
    </message>
    <message>
        <source>Users and groups</source>
        <translation>Brugere og grupper</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nej</translation>
    </message>
    <message>
        <source>Apply and Copy Link</source>
        <translation>Anvend og kopiér link</translation>
    </message>
    <message>
        <source>Custom days</source>
        <translation>Brugerdefinerede dage</translation>
    </message>
    <message>
        <source>Remove the installation</source>
        <translation>Fjern installationen</translation>
    </message>
    <message>
        <source>Keep a folder on this computer in sync with the server.</source>
        <translation>Hold en mappe på denne computer synkroniseret med serveren.</translation>
    </message>
    <message>
        <source>This folder cannot be used for syncing.</source>
        <translation>Denne mappe kan ikke bruges til synkronisering.</translation>
    </message>
    <message>
        <source>October</source>
        <translation>oktober</translation>
    </message>
    <message>
        <source>No permission</source>
        <translation>Ingen tilladelse</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Genopret forbindelse</translation>
    </message>
    <message>
        <source>A network error occurred.</source>
        <translation>Der opstod en netværksfejl.</translation>
    </message>
    <message>
        <source>Unlink</source>
        <translation>Fjern tilknytning</translation>
    </message>
    <message>
        <source>Connected successfully.</source>
        <translation>Forbindelsen blev oprettet.</translation>
    </message>
    <message>
        <source>Choose the source folders</source>
        <translation>Vælg kildemapperne</translation>
    </message>
    <message>
        <source>Choose Files to Sync</source>
        <translation>Vælg filer, der skal synkroniseres</translation>
    </message>
    <message>
        <source>Unlinking...</source>
        <translation>Fjerner tilknytning...</translation>
    </message>
    <message>
        <source>Extensions:</source>
        <translation>Filtypenavne:</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>Synkroniserer</translation>
    </message>
    <message>
        <source>The connection to the server was lost.</source>
        <translation>Forbindelsen til serveren blev afbrudt.</translation>
    </message>
    <message>
        <source>Only the people you choose can open this link.</source>
        <translation>Kun de personer, du vælger, kan åbne dette link.</translation>
    </message>
    <message>
        <source>Files that match these rules are not backed up.</source>
        <translation>Filer, der matcher disse regler, sikkerhedskopieres ikke.</translation>
    </message>
    <message>
        <source>%1 is initializing...</source>
        <translation>%1 initialiseres...</translation>
    </message>
    <message>
        <source>You can only view the files in this Vendane Ridod folder.</source>
        <translation>Du kan kun se filerne i denne Vendane Ridod-mappe.</translation>
    </message>
    <message>
        <source>Currently syncing</source>
        <translation>Synkroniseres nu</translation>
    </message>
    <message>
        <source>The restore filter is not valid.</source>
        <translation>Filteret til gendannelse er ugyldigt.</translation>
    </message>
    <message>
        <source>Connect to NAS</source>
        <translation>Opret forbindelse til NAS</translation>
    </message>
    <message>
        <source>Merge the folder's contents with the files on the server?</source>
        <translation>Vil du flette mappens indhold med filerne på serveren?</translation>
    </message>
    <message>
        <source>&amp;Do not close applications. (A reboot will be required.)</source>
        <translation>Luk ikke &amp;programmerne. (Det kræver en genstart.)</translation>
    </message>
    <message>
        <source>You have reached your personal quota limit.</source>
        <translation>Du har nået din personlige kvotegrænse.</translation>
    </message>
    <message>
        <source>Start Now</source>
        <translation>Start nu</translation>
    </message>
    <message>
        <source>This folder is already used by a backup task.</source>
        <translation>Denne mappe bruges allerede af en sikkerhedskopieringsopgave.</translation>
    </message>
    <message>
        <source>Loading folders...</source>
        <translation>Indlæser mapper...</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>Filter:</translation>
    </message>
    <message>
        <source>Please wait while the Setup Wizard installs [ProductName].</source>
        <translation>Vent, mens installationsguiden installerer [ProductName].</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Skift mappe</translation>
    </message>
    <message>
        <source>Installing [ProductName]</source>
        <translation>Installerer [ProductName]</translation>
    </message>
    <message>
        <source>Two-step verification is required for your account. Turn it on in the web portal first.</source>
        <translation>Totrinsbekræftelse er påkrævet for din konto. Slå den først til i webportalen.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this link?</source>
        <translation>Er du sikker på, at du vil fjerne dette link?</translation>
    </message>
    <message>
        <source>Back up only when you click Back Up Now.</source>
        <translation>Sikkerhedskopiér kun, når du klikker på Sikkerhedskopiér nu.</translation>
    </message>
    <message>
        <source>The server folder is not mounted.</source>
        <translation>Servermappen er ikke monteret.</translation>
    </message>
    <message>
        <source>Continue Anyway</source>
        <translation>Fortsæt alligevel</translation>
    </message>
    <message>
        <source>Export Logs</source>
        <translation>Eksportér logfiler</translation>
    </message>
    <message>
        <source>Start syncing</source>
        <translation>Start synkronisering</translation>
    </message>
    <message>
        <source>Your user information is not available.</source>
        <translation>Dine brugeroplysninger er ikke tilgængelige.</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>lørdag</translation>
    </message>
    <message>
        <source>has been shared.</source>
        <translation>er blevet delt.</translation>
    </message>
    <message>
        <source>Enable On-demand Sync</source>
        <translation>Aktivér Synkronisering efter behov</translation>
    </message>
    <message>
        <source>Vendane Ridod Drive</source>
        <translation>Vendane Ridod Drive</translation>
    </message>
    <message>
        <source>Merge mode</source>
        <translation>Fletningstilstand</translation>
    </message>
    <message>
        <source>Excluded Files</source>
        <translation>Udeladte filer</translation>
    </message>
    <message>
        <source>Open Vendane Ridod Client</source>
        <translation>Åbn Vendane Ridod Client</translation>
    </message>
    <message>
        <source>The Vendane Ridod backup server version is not supported.</source>
        <translation>Versionen af Vendane Ridod-sikkerhedskopieringsserveren understøttes ikke.</translation>
    </message>
    <message>
        <source>The version information is missing.</source>
        <translation>Versionsoplysningerne mangler.</translation>
    </message>
    <message>
        <source>Protect the link</source>
        <translation>Beskyt linket</translation>
    </message>
    <message>
        <source>April</source>
        <translation>april</translation>
    </message>
    <message>
        <source>Start Vendane Ridod Client automatically when I log in</source>
        <translation>Start Vendane Ridod Client automatisk, når jeg logger på</translation>
    </message>
    <message>
        <source>Locked file</source>
        <translation>Låst fil</translation>
    </message>
    <message>
        <source>Almost done. Preparing the files on this computer.</source>
        <translation>Næsten færdig. Klargør filerne på denne computer.</translation>
    </message>
    <message>
        <source>This folder is inside a folder that another sync task already uses.</source>
        <translation>Denne mappe ligger i en mappe, som en anden synkroniseringsopgave allerede bruger.</translation>
    </message>
    <message>
        <source>Back up at the times you choose.</source>
        <translation>Sikkerhedskopiér på de tidspunkter, du vælger.</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Udfør</translation>
    </message>
    <message>
        <source>Your Vendane Ridod Client is too old for this server. Please upgrade it.</source>
        <translation>Din Vendane Ridod Client er for gammel til denne server. Opgrader den.</translation>
    </message>
    <message>
        <source>Temporary file, not synced</source>
        <translation>Midlertidig fil, ikke synkroniseret</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>Alle hændelser</translation>
    </message>
    <message>
        <source>This client version is no longer supported. Please install the latest version.</source>
        <translation>Denne klientversion understøttes ikke længere. Installer den nyeste version.</translation>
    </message>
    <message>
        <source>March</source>
        <translation>marts</translation>
    </message>
    <message>
        <source>Please enter a port number from 1 to 65535.</source>
        <translation>Angiv et portnummer fra 1 til 65535.</translation>
    </message>
    <message>
        <source>Resume Syncing</source>
        <translation>Genoptag synkronisering</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Opretter forbindelse</translation>
    </message>
    <message>
        <source>NAS</source>
        <translation>NAS</translation>
    </message>
    <message>
        <source>Find NAS devices on your local network</source>
        <translation>Find NAS-enheder på dit lokale netværk</translation>
    </message>
    <message>
        <source>Always Keep on This Device</source>
        <translation>Behold altid på denne enhed</translation>
    </message>
    <message>
        <source>Download files only when you open them</source>
        <translation>Download filer først, når du åbner dem</translation>
    </message>
    <message>
        <source>There is not enough free space on this computer for this Vendane Ridod folder.</source>
        <translation>Der er ikke nok ledig plads på denne computer til denne Vendane Ridod-mappe.</translation>
    </message>
    <message>
        <source>has been shared with advanced settings.</source>
        <translation>er blevet delt med avancerede indstillinger.</translation>
    </message>
    <message>
        <source>Please wait while the Setup Wizard installs [ProductName]. This may take several minutes.</source>
        <translation>Vent, mens installationsguiden installerer [ProductName]. Det kan tage flere minutter.</translation>
    </message>
    <message>
        <source>The connection is inactive.</source>
        <translation>Forbindelsen er inaktiv.</translation>
    </message>
    <message>
        <source>All files in this folder will be downloaded. Continue?</source>
        <translation>Alle filer i denne mappe downloades. Vil du fortsætte?</translation>
    </message>
    <message>
        <source>This NAS is not the one the task was set up with.</source>
        <translation>Denne NAS er ikke den, som opgaven blev konfigureret med.</translation>
    </message>
    <message>
        <source>Show desktop notifications</source>
        <translation>Vis skrivebordsmeddelelser</translation>
    </message>
    <message>
        <source>Create a folder in your home folder</source>
        <translation>Opret en mappe i din hjemmemappe</translation>
    </message>
    <message>
        <source>Unable to register the sync task with the server.</source>
        <translation>Synkroniseringsopgaven kunne ikke registreres hos serveren.</translation>
    </message>
    <message>
        <source>This NAS is not the Vendane Ridod Server the task was set up with.</source>
        <translation>Denne NAS er ikke den Vendane Ridod Server, som opgaven blev konfigureret med.</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Næste måned</translation>
    </message>
    <message>
        <source>Choose the folder on the server to sync.</source>
        <translation>Vælg den mappe på serveren, der skal synkroniseres.</translation>
    </message>
    <message>
        <source>All set</source>
        <translation>Alt er klar</translation>
    </message>
    <message>
        <source>User home disabled</source>
        <translation>Brugerhjemmemappe deaktiveret</translation>
    </message>
    <message>
        <source>The backup direction of this folder is not allowed by the server.</source>
        <translation>Serveren tillader ikke denne mappes retning for sikkerhedskopiering.</translation>
    </message>
    <message>
        <source>Sync direction</source>
        <translation>Synkroniseringsretning</translation>
    </message>
    <message>
        <source>Turn on On-demand Sync</source>
        <translation>Slå Synkronisering efter behov til</translation>
    </message>
    <message>
        <source>The server's certificate has expired.</source>
        <translation>Serverens certifikat er udløbet.</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>The sharing link is not available because the file service is disabled.</source>
        <translation>Delingslinket er ikke tilgængeligt, fordi filtjenesten er deaktiveret.</translation>
    </message>
    <message>
        <source>Choose folders to sync</source>
        <translation>Vælg mapper, der skal synkroniseres</translation>
    </message>
    <message>
        <source>Excluded files:</source>
        <translation>Udeladte filer:</translation>
    </message>
    <message>
        <source>The shared folder conflicts with an existing folder.</source>
        <translation>Den delte mappe er i konflikt med en eksisterende mappe.</translation>
    </message>
    <message>
        <source>NAS overview</source>
        <translation>NAS-oversigt</translation>
    </message>
    <message>
        <source>Apply to all subfolders</source>
        <translation>Anvend på alle undermapper</translation>
    </message>
    <message>
        <source>Click to update</source>
        <translation>Klik for at opdatere</translation>
    </message>
    <message>
        <source>The backup task could not be started.</source>
        <translation>Sikkerhedskopieringsopgaven kunne ikke startes.</translation>
    </message>
    <message>
        <source>Choose a shared folder on the Vendane Ridod Server to sync.</source>
        <translation>Vælg en delt mappe på Vendane Ridod Server, der skal synkroniseres.</translation>
    </message>
    <message>
        <source>This folder is already used as a backup destination.</source>
        <translation>Denne mappe bruges allerede som destination for sikkerhedskopiering.</translation>
    </message>
    <message>
        <source>Get Link</source>
        <translation>Hent link</translation>
    </message>
    <message>
        <source>Choose a shared folder on the server to sync.</source>
        <translation>Vælg en delt mappe på serveren, der skal synkroniseres.</translation>
    </message>
    <message>
        <source>Sync error</source>
        <translation>Synkroniseringsfejl</translation>
    </message>
    <message>
        <source>The backup server has changed.</source>
        <translation>Sikkerhedskopieringsserveren er ændret.</translation>
    </message>
    <message>
        <source>Enable sharing</source>
        <translation>Aktivér deling</translation>
    </message>
    <message>
        <source>Remove Link</source>
        <translation>Fjern link</translation>
    </message>
    <message>
        <source>Enter the verification code:</source>
        <translation>Angiv bekræftelseskoden:</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialogboks</translation>
    </message>
    <message>
        <source>Do Not Sync This Folder</source>
        <translation>Synkroniser ikke denne mappe</translation>
    </message>
    <message>
        <source>The shared folder no longer exists on the server.</source>
        <translation>Den delte mappe findes ikke længere på serveren.</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Næste &gt;</translation>
    </message>
    <message>
        <source>%1 (conflicted copy from %2)</source>
        <translation>%1 (kopi i konflikt fra %2)</translation>
    </message>
    <message>
        <source>Settings at hand</source>
        <translation>Indstillinger lige ved hånden</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Der opstod en uventet fejl.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Næste</translation>
    </message>
    <message>
        <source>On-demand Sync</source>
        <translation>Synkronisering efter behov</translation>
    </message>
    <message>
        <source>Back up at the scheduled times.</source>
        <translation>Sikkerhedskopiér på de planlagte tidspunkter.</translation>
    </message>
    <message>
        <source>Custom period</source>
        <translation>Brugerdefineret periode</translation>
    </message>
    <message>
        <source>Sync the files that others share with you</source>
        <translation>Synkroniser de filer, som andre deler med dig</translation>
    </message>
    <message>
        <source>My Vendane Ridod</source>
        <translation>Mit Vendane Ridod</translation>
    </message>
    <message>
        <source>Your account cannot sync this folder.</source>
        <translation>Din konto kan ikke synkronisere denne mappe.</translation>
    </message>
    <message>
        <source>[ProductName] has been installed.</source>
        <translation>[ProductName] er blevet installeret.</translation>
    </message>
    <message>
        <source>The client is ready to use.</source>
        <translation>Klienten er klar til brug.</translation>
    </message>
    <message>
        <source>You have chosen to remove the program from your system.</source>
        <translation>Du har valgt at fjerne programmet fra systemet.</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Leder</translation>
    </message>
    <message>
        <source>End-User License Agreement</source>
        <translation>Slutbrugerlicensaftale</translation>
    </message>
    <message>
        <source>Synced on all your devices</source>
        <translation>Synkroniseret på alle dine enheder</translation>
    </message>
    <message>
        <source>Server destination</source>
        <translation>Serverdestination</translation>
    </message>
    <message>
        <source>People you share with always see the latest version.</source>
        <translation>De personer, du deler med, ser altid den nyeste version.</translation>
    </message>
    <message>
        <source>Team folder</source>
        <translation>Teammappe</translation>
    </message>
    <message>
        <source>%1 shared a presentation with you.</source>
        <translation>%1 har delt en præsentation med dig.</translation>
    </message>
    <message>
        <source>%1 requested access to a document.</source>
        <translation>%1 har anmodet om adgang til et dokument.</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprog:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>The local folder could not be created.</source>
        <translation>Den lokale mappe kunne ikke oprettes.</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Ingen proxy</translation>
    </message>
    <message>
        <source>The client could not be upgraded. Please try again later.</source>
        <translation>Klienten kunne ikke opgraderes. Prøv igen senere.</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Hver</translation>
    </message>
    <message>
        <source>Enter the address of your server and your account.</source>
        <translation>Angiv adressen på din server og din konto.</translation>
    </message>
    <message>
        <source>Sync notifications</source>
        <translation>Synkroniseringsmeddelelser</translation>
    </message>
    <message>
        <source>The user home service is disabled on the server.</source>
        <translation>Tjenesten til brugerhjemmemapper er deaktiveret på serveren.</translation>
    </message>
    <message>
        <source>Tutorial, page 2</source>
        <translation>Introduktion, side 2</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Processing %1</source>
        <translation>Behandler %1</translation>
    </message>
    <message>
        <source>requested access to the template</source>
        <translation>har anmodet om adgang til skabelonen</translation>
    </message>
    <message>
        <source>Put files in your sync folder and they are copied to the server and your other devices.</source>
        <translation>Læg filer i din synkroniseringsmappe, så kopieres de til serveren og dine andre enheder.</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorer</translation>
    </message>
    <message>
        <source>Not synced</source>
        <translation>Ikke synkroniseret</translation>
    </message>
    <message>
        <source>Nothing has changed.</source>
        <translation>Intet er ændret.</translation>
    </message>
    <message>
        <source>Previewer</source>
        <translation>Forhåndsviser</translation>
    </message>
    <message>
        <source>Restrict access</source>
        <translation>Begræns adgang</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Downloader...</translation>
    </message>
    <message>
        <source>Zelnix relay</source>
        <translation>Zelnix-relæ</translation>
    </message>
    <message>
        <source>Not synced: excluded by a filter</source>
        <translation>Ikke synkroniseret: udelukket af et filter</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>Starttidspunkt:</translation>
    </message>
    <message>
        <source>Double-click to edit the rule.</source>
        <translation>Dobbeltklik for at redigere reglen.</translation>
    </message>
    <message>
        <source>There is not enough free space on this computer for Vendane Ridod.</source>
        <translation>Der er ikke nok ledig plads på denne computer til Vendane Ridod.</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visning</translation>
    </message>
    <message>
        <source>Vendane Ridod Client is already running.</source>
        <translation>Vendane Ridod Client kører allerede.</translation>
    </message>
    <message>
        <source>%1 commented on a file.</source>
        <translation>%1 har kommenteret en fil.</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Forbereder</translation>
    </message>
    <message>
        <source>Download history</source>
        <translation>Downloadhistorik</translation>
    </message>
    <message>
        <source>Testing the connection...</source>
        <translation>Tester forbindelsen...</translation>
    </message>
    <message>
        <source>Almost done. The server is preparing your files.</source>
        <translation>Næsten færdig. Serveren klargør dine filer.</translation>
    </message>
    <message>
        <source>Folder path</source>
        <translation>Mappesti</translation>
    </message>
    <message>
        <source>Vendane Ridod version not supported</source>
        <translation>Vendane Ridod-versionen understøttes ikke</translation>
    </message>
    <message>
        <source>Backup permission denied</source>
        <translation>Ingen tilladelse til sikkerhedskopiering</translation>
    </message>
    <message>
        <source>mentioned you in</source>
        <translation>har nævnt dig i</translation>
    </message>
    <message>
        <source>No, Thanks</source>
        <translation>Nej tak</translation>
    </message>
    <message>
        <source>No access</source>
        <translation>Ingen adgang</translation>
    </message>
    <message>
        <source>Scheduled backup</source>
        <translation>Planlagt sikkerhedskopiering</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Første side</translation>
    </message>
    <message>
        <source>[ProductName] has no independently selectable features.</source>
        <translation>[ProductName] har ingen funktioner, der kan vælges enkeltvis.</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Åbn overordnet mappe</translation>
    </message>
    <message>
        <source>shared</source>
        <translation>har delt</translation>
    </message>
    <message>
        <source>Back Up Now</source>
        <translation>Sikkerhedskopiér nu</translation>
    </message>
    <message>
        <source>Show an icon on files that are not synced</source>
        <translation>Vis et ikon på filer, der ikke synkroniseres</translation>
    </message>
    <message>
        <source>Updated %1 files</source>
        <translation>%1 filer blev opdateret</translation>
    </message>
    <message>
        <source>Checking files...</source>
        <translation>Kontrollerer filer...</translation>
    </message>
    <message>
        <source>Sharing link</source>
        <translation>Delingslink</translation>
    </message>
    <message>
        <source>Show sync status</source>
        <translation>Vis synkroniseringsstatus</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>På standby</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Mapper</translation>
    </message>
    <message>
        <source>Choose a folder on this computer</source>
        <translation>Vælg en mappe på denne computer</translation>
    </message>
    <message>
        <source>Backup could not start</source>
        <translation>Sikkerhedskopiering kunne ikke starte</translation>
    </message>
    <message>
        <source>Welcome. This wizard helps you connect to your server and set up your first sync task.</source>
        <translation>Velkommen. Denne guide hjælper dig med at oprette forbindelse til din server og konfigurere din første synkroniseringsopgave.</translation>
    </message>
    <message>
        <source>The following applications should be closed before continuing the install:</source>
        <translation>Følgende programmer skal lukkes, før installationen kan fortsætte:</translation>
    </message>
    <message>
        <source>Web portal:</source>
        <translation>Webportal:</translation>
    </message>
    <message>
        <source>Show the sync folder in the file manager's side panel.</source>
        <translation>Vis synkroniseringsmappen i filhåndteringens sidepanel.</translation>
    </message>
    <message>
        <source>Anyone with the link</source>
        <translation>Alle, der har linket</translation>
    </message>
    <message>
        <source>The advanced sharing settings could not be saved.</source>
        <translation>De avancerede delingsindstillinger kunne ikke gemmes.</translation>
    </message>
    <message>
        <source>The value is not valid.</source>
        <translation>Værdien er ugyldig.</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Tilladelse</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Brugt</translation>
    </message>
    <message>
        <source>Click Install to begin the installation of [ProductName]. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>Klik på Installer for at starte installationen af [ProductName]. Klik på Tilbage for at gennemse eller ændre installationsindstillingerne. Klik på Annuller for at afslutte guiden.</translation>
    </message>
    <message>
        <source>Change the sync folder</source>
        <translation>Skift synkroniseringsmappen</translation>
    </message>
    <message>
        <source>Synchronization mode</source>
        <translation>Synkroniseringstilstand</translation>
    </message>
    <message>
        <source>[ProductName] Setup Wizard ended prematurely because of an error. Your system has not been modified. To install this program at a later time, please run the installation again.</source>
        <translation>Installationsguiden til [ProductName] blev afsluttet for tidligt på grund af en fejl. Systemet er ikke blevet ændret. Kør installationen igen for at installere programmet på et senere tidspunkt.</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Tilgængelig</translation>
    </message>
    <message>
        <source>Checking for changes...</source>
        <translation>Søger efter ændringer...</translation>
    </message>
    <message>
        <source>Shared folder</source>
        <translation>Delt mappe</translation>
    </message>
    <message>
        <source>Sharing permission</source>
        <translation>Delingstilladelse</translation>
    </message>
    <message>
        <source>Available from</source>
        <translation>Tilgængelig fra</translation>
    </message>
    <message>
        <source>Start backing up</source>
        <translation>Start sikkerhedskopiering</translation>
    </message>
    <message>
        <source>requested access to</source>
        <translation>har anmodet om adgang til</translation>
    </message>
    <message>
        <source>You do not have permission to access this shared folder.</source>
        <translation>Du har ikke tilladelse til at få adgang til denne delte mappe.</translation>
    </message>
    <message>
        <source>Can view and comment on files through the application.</source>
        <translation>Kan se og kommentere filer via programmet.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>I dag</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Filnavn</translation>
    </message>
    <message>
        <source>%1 used of %2</source>
        <translation>%1 brugt af %2</translation>
    </message>
    <message>
        <source>July</source>
        <translation>juli</translation>
    </message>
    <message>
        <source>Add a folder</source>
        <translation>Tilføj en mappe</translation>
    </message>
    <message>
        <source>Pause Syncing</source>
        <translation>Pausér synkronisering</translation>
    </message>
    <message>
        <source>This server runs a different product and cannot be used with Vendane Ridod Client.</source>
        <translation>Denne server kører et andet produkt og kan ikke bruges med Vendane Ridod Client.</translation>
    </message>
    <message>
        <source>Syncing is paused.</source>
        <translation>Synkroniseringen er sat på pause.</translation>
    </message>
    <message>
        <source>The download failed.</source>
        <translation>Downloaden mislykkedes.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Record detailed logs to help technical support.</source>
        <translation>Registrer detaljerede logfiler for at hjælpe teknisk support.</translation>
    </message>
    <message>
        <source>Tutorial, page 4</source>
        <translation>Introduktion, side 4</translation>
    </message>
    <message>
        <source>The environment is ready.</source>
        <translation>Miljøet er klar.</translation>
    </message>
    <message>
        <source>There is not enough free space on the backup destination.</source>
        <translation>Der er ikke nok ledig plads på destinationen for sikkerhedskopiering.</translation>
    </message>
    <message>
        <source>Your password has expired. Please change it in the web portal.</source>
        <translation>Din adgangskode er udløbet. Skift den i webportalen.</translation>
    </message>
    <message>
        <source>A folder with this name already exists.</source>
        <translation>Der findes allerede en mappe med dette navn.</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Downloader</translation>
    </message>
    <message>
        <source>Back up changes as soon as they happen.</source>
        <translation>Sikkerhedskopiér ændringer, så snart de sker.</translation>
    </message>
    <message>
        <source>Sync a folder</source>
        <translation>Synkroniser en mappe</translation>
    </message>
    <message>
        <source>On-demand Sync cannot be used in this folder.</source>
        <translation>Synkronisering efter behov kan ikke bruges i denne mappe.</translation>
    </message>
    <message>
        <source>%1 requested access to %2.</source>
        <translation>%1 har anmodet om adgang til %2.</translation>
    </message>
    <message>
        <source>&amp;Install</source>
        <translation>&amp;Installer</translation>
    </message>
    <message>
        <source>The file is not available because there is no connection to the server.</source>
        <translation>Filen er ikke tilgængelig, fordi der ikke er forbindelse til serveren.</translation>
    </message>
    <message>
        <source>Back up the folders on this computer to your server.</source>
        <translation>Sikkerhedskopiér mapperne på denne computer til din server.</translation>
    </message>
    <message>
        <source>Source folder missing</source>
        <translation>Kildemappen mangler</translation>
    </message>
    <message>
        <source>Not backed up yet</source>
        <translation>Endnu ikke sikkerhedskopieret</translation>
    </message>
    <message>
        <source>Weekends</source>
        <translation>Weekender</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Servicevilkår</translation>
    </message>
    <message>
        <source>Choose Folders to Sync</source>
        <translation>Vælg mapper, der skal synkroniseres</translation>
    </message>
    <message>
        <source>You are not an administrator.\nThe client is installed for your account only. Continue?</source>
        <translation>Du er ikke administrator.\nKlienten installeres kun for din konto. Vil du fortsætte?</translation>
    </message>
    <message>
        <source>Show sync status icons on files and folders</source>
        <translation>Vis synkroniseringsstatusikoner på filer og mapper</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>uger</translation>
    </message>
    <message>
        <source>Upload changes to the Vendane Ridod Server only</source>
        <translation>Kun upload: ændringer til Vendane Ridod Server</translation>
    </message>
    <message>
        <source>File service disabled</source>
        <translation>Filtjenesten er deaktiveret</translation>
    </message>
</context>
</TS>
