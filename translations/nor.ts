<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>global</name>
    <message>
        <source>Retry</source>
        <translation>Prøv igjen</translation>
    </message>
    <message>
        <source>Previewer and commenter</source>
        <translation>Forhåndsviser og kommentator</translation>
    </message>
    <message>
        <source>Search by file name</source>
        <translation>Søk etter filnavn</translation>
    </message>
    <message>
        <source>Maximum file size:</source>
        <translation>Maksimal filstørrelse:</translation>
    </message>
    <message>
        <source>Choose the type of task to create</source>
        <translation>Velg hvilken type oppgave du vil opprette</translation>
    </message>
    <message>
        <source>Unable to get the link to this file.</source>
        <translation>Kan ikke hente lenken til denne filen.</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Ingen data</translation>
    </message>
    <message>
        <source>The file or folder does not exist.</source>
        <translation>Filen eller mappen finnes ikke.</translation>
    </message>
    <message>
        <source>The backup was cancelled.</source>
        <translation>Sikkerhetskopieringen ble avbrutt.</translation>
    </message>
    <message>
        <source>Taking a snapshot of the source folders...</source>
        <translation>Tar øyeblikksbilde av kildemappene...</translation>
    </message>
    <message>
        <source>This folder is being indexed. Its contents will appear when indexing is complete.</source>
        <translation>Denne mappen indekseres. Innholdet vises når indekseringen er fullført.</translation>
    </message>
    <message>
        <source>The folders you deselect will be removed from this computer. They stay on the server.</source>
        <translation>Mappene du fjerner merket for, blir fjernet fra denne datamaskinen. De blir værende på serveren.</translation>
    </message>
    <message>
        <source>Files larger than %1 MB will not be synced.</source>
        <translation>Filer som er større enn %1 MB, blir ikke synkronisert.</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inaktiv</translation>
    </message>
    <message>
        <source>You are not allowed to use the backup service on this server. Contact your administrator.</source>
        <translation>Du har ikke tillatelse til å bruke sikkerhetskopitjenesten på denne serveren. Kontakt administratoren.</translation>
    </message>
    <message>
        <source>Expire after number of accesses</source>
        <translation>Utløper etter antall åpninger</translation>
    </message>
    <message>
        <source>equal to</source>
        <translation>lik</translation>
    </message>
    <message>
        <source>Anyone with the link will no longer be able to open the file.</source>
        <translation>Alle som har lenken, vil ikke lenger kunne åpne filen.</translation>
    </message>
    <message>
        <source>Free up space</source>
        <translation>Frigjør plass</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Tilbakestill</translation>
    </message>
    <message>
        <source>Files that match these rules are not synced.</source>
        <translation>Filer som samsvarer med disse reglene, blir ikke synkronisert.</translation>
    </message>
    <message>
        <source>Create a Vendane Ridod folder in your home folder</source>
        <translation>Opprett en Vendane Ridod-mappe i hjemmemappen din</translation>
    </message>
    <message>
        <source>Click Remove to remove [ProductName] from your computer.</source>
        <translation>Klikk Fjern for å fjerne [ProductName] fra datamaskinen.</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Preparing the environment...</source>
        <translation>Klargjør miljøet...</translation>
    </message>
    <message>
        <source>Sync your home folder on the server with a folder on this computer, using the recommended settings.</source>
        <translation>Synkroniser hjemmemappen din på serveren med en mappe på denne datamaskinen, med de anbefalte innstillingene.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Brukernavn:</translation>
    </message>
    <message>
        <source>The Setup Wizard allows you to change the way [ProductName] features are installed on your computer or to remove it from your computer. Click Next to continue or Cancel to exit the Setup Wizard.</source>
        <translation>Med installasjonsveiviseren kan du endre hvordan funksjonene i [ProductName] installeres på datamaskinen, eller fjerne programmet fra datamaskinen. Klikk Neste for å fortsette eller Avbryt for å avslutte installasjonsveiviseren.</translation>
    </message>
    <message>
        <source>The Setup Wizard will install [ProductName] on your computer. Click Next to continue or Cancel to exit the Setup Wizard.</source>
        <translation>Installasjonsveiviseren installerer [ProductName] på datamaskinen. Klikk Neste for å fortsette eller Avbryt for å avslutte installasjonsveiviseren.</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Tilbake</translation>
    </message>
    <message>
        <source>[ProductName] Setup Wizard ended prematurely</source>
        <translation>Installasjonsveiviseren for [ProductName] ble avsluttet for tidlig</translation>
    </message>
    <message>
        <source>Run missed backups when the computer starts</source>
        <translation>Kjør sikkerhetskopieringer som ikke ble kjørt, når datamaskinen starter</translation>
    </message>
    <message>
        <source>Please check the settings below before you finish.</source>
        <translation>Kontroller innstillingene nedenfor før du fullfører.</translation>
    </message>
    <message>
        <source>Syncing files...</source>
        <translation>Synkroniserer filer...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Innstillinger</translation>
    </message>
    <message>
        <source>List of earlier versions of this file</source>
        <translation>Liste over tidligere versjoner av denne filen</translation>
    </message>
    <message>
        <source>Delete this version</source>
        <translation>Slett denne versjonen</translation>
    </message>
    <message>
        <source>The setup key has already been used on this computer.</source>
        <translation>Oppsettsnøkkelen er allerede brukt på denne datamaskinen.</translation>
    </message>
    <message>
        <source>Your files are now kept in sync.</source>
        <translation>Filene dine holdes nå synkronisert.</translation>
    </message>
    <message>
        <source>[ProductName] Setup</source>
        <translation>Installasjon av [ProductName]</translation>
    </message>
    <message>
        <source>&amp;Repair</source>
        <translation>&amp;Reparer</translation>
    </message>
    <message>
        <source>[ProductName] Setup Wizard was interrupted</source>
        <translation>Installasjonsveiviseren for [ProductName] ble avbrutt</translation>
    </message>
    <message>
        <source>Manage shared links</source>
        <translation>Administrer delingslenker</translation>
    </message>
    <message>
        <source>Are you sure you want to unlink this connection? Syncing will stop, and the files already on this computer will stay where they are.</source>
        <translation>Er du sikker på at du vil fjerne denne tilkoblingen? Synkroniseringen stopper, og filene som allerede er på denne datamaskinen, blir liggende der de er.</translation>
    </message>
    <message>
        <source>This version of Vendane Ridod Client is not supported by the server. Please upgrade to the latest version.</source>
        <translation>Denne versjonen av Vendane Ridod Client støttes ikke av serveren. Oppgrader til nyeste versjon.</translation>
    </message>
    <message>
        <source>%1 is ready.</source>
        <translation>%1 er klar.</translation>
    </message>
    <message>
        <source>The file service is disabled on the server. Contact your administrator.</source>
        <translation>Filtjenesten er deaktivert på serveren. Kontakt administratoren.</translation>
    </message>
    <message>
        <source>Back up folders on this computer to the server. Changes on the server are not copied back.</source>
        <translation>Sikkerhetskopier mapper på denne datamaskinen til serveren. Endringer på serveren kopieres ikke tilbake.</translation>
    </message>
    <message>
        <source>Do not sync files larger than:</source>
        <translation>Ikke synkroniser filer som er større enn:</translation>
    </message>
    <message>
        <source>Your storage quota on the server is full.</source>
        <translation>Lagringskvoten din på serveren er full.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Velg</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>Laster opp</translation>
    </message>
    <message>
        <source>Choose what to sync</source>
        <translation>Velg hva som skal synkroniseres</translation>
    </message>
    <message>
        <source>Your computer is now paired with the server. Click Finish to start syncing.</source>
        <translation>Datamaskinen er nå koblet til serveren. Klikk Fullfør for å starte synkroniseringen.</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Plassering:</translation>
    </message>
    <message>
        <source>Unable to create the sync task.</source>
        <translation>Kan ikke opprette synkroniseringsoppgaven.</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP-adresse</translation>
    </message>
    <message>
        <source>Loading shared items...</source>
        <translation>Laster inn delte elementer...</translation>
    </message>
    <message>
        <source>Two-way sync</source>
        <translation>Toveis synkronisering</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Åpne mappe</translation>
    </message>
    <message>
        <source>Vendane Ridod Client could not be upgraded. Please try again later.</source>
        <translation>Vendane Ridod Client kunne ikke oppgraderes. Prøv igjen senere.</translation>
    </message>
    <message>
        <source>Sync direction not allowed</source>
        <translation>Synkroniseringsretning ikke tillatt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter a valid time.</source>
        <translation>Angi et gyldig klokkeslett.</translation>
    </message>
    <message>
        <source>Show the Vendane Ridod tutorial at start-up</source>
        <translation>Vis Vendane Ridod-innføringen ved oppstart</translation>
    </message>
    <message>
        <source>I &amp;accept the terms in the License Agreement</source>
        <translation>Jeg &amp;godtar vilkårene i lisensavtalen</translation>
    </message>
    <message>
        <source>Expire on</source>
        <translation>Utløper den</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Lastet opp</translation>
    </message>
    <message>
        <source>This field can contain at most %1 characters.</source>
        <translation>Dette feltet kan inneholde maksimalt %1 tegn.</translation>
    </message>
    <message>
        <source>Server information</source>
        <translation>Serverinformasjon</translation>
    </message>
    <message>
        <source>smaller than</source>
        <translation>mindre enn</translation>
    </message>
    <message>
        <source>Some files that need to be updated are currently in use.</source>
        <translation>Noen filer som må oppdateres, er i bruk.</translation>
    </message>
    <message>
        <source>Lets you change the way features are installed.</source>
        <translation>Lar deg endre hvordan funksjonene installeres.</translation>
    </message>
    <message>
        <source>There is not enough free space on this computer.</source>
        <translation>Det er ikke nok ledig plass på denne datamaskinen.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Åpne fil</translation>
    </message>
    <message>
        <source>Resume syncing these folders</source>
        <translation>Gjenoppta synkronisering av disse mappene</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>Choose files to sync</source>
        <translation>Velg filer som skal synkroniseres</translation>
    </message>
    <message>
        <source>You do not have permission to write to this shared folder.</source>
        <translation>Du har ikke tillatelse til å skrive til denne delte mappen.</translation>
    </message>
    <message>
        <source>Set backup schedule</source>
        <translation>Angi tidsplan for sikkerhetskopiering</translation>
    </message>
    <message>
        <source>This client version is not supported by the server.</source>
        <translation>Denne klientversjonen støttes ikke av serveren.</translation>
    </message>
    <message>
        <source>Please enter the proxy server address and port.</source>
        <translation>Angi adressen og porten til proxyserveren.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Senere</translation>
    </message>
    <message>
        <source>This folder is already used by another sync task.</source>
        <translation>Denne mappen brukes allerede av en annen synkroniseringsoppgave.</translation>
    </message>
    <message>
        <source>Download complete</source>
        <translation>Nedlastingen er fullført</translation>
    </message>
    <message>
        <source>Renamed on server</source>
        <translation>Navn endret på serveren</translation>
    </message>
    <message>
        <source>Files you put in your sync folder appear on the server and on your other computers.</source>
        <translation>Filer du legger i synkroniseringsmappen, vises på serveren og på de andre datamaskinene dine.</translation>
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
        <translation>Velg en annen</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Siste 30 dager</translation>
    </message>
    <message>
        <source>Vendane Ridod Server</source>
        <translation>Vendane Ridod Server</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>Nylig aktivitet</translation>
    </message>
    <message>
        <source>Refresh the sync log</source>
        <translation>Oppdater synkroniseringsloggen</translation>
    </message>
    <message>
        <source>Not synced: no permission</source>
        <translation>Ikke synkronisert: mangler tillatelse</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Kobler til...</translation>
    </message>
    <message>
        <source>The server's certificate could not be verified, so this folder cannot be checked.</source>
        <translation>Serverens sertifikat kunne ikke bekreftes, så denne mappen kan ikke kontrolleres.</translation>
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
        <translation>Klienten kjører allerede.</translation>
    </message>
    <message>
        <source>Share your files</source>
        <translation>Del filene dine</translation>
    </message>
    <message>
        <source>Almost done. Vendane Ridod Server is preparing your files.</source>
        <translation>Nesten ferdig. Vendane Ridod Server klargjør filene dine.</translation>
    </message>
    <message>
        <source>Your client version is too old for this server. Please upgrade the client.</source>
        <translation>Klientversjonen din er for gammel for denne serveren. Oppgrader klienten.</translation>
    </message>
    <message>
        <source>The server package version is not supported. Please update the package on the server.</source>
        <translation>Versjonen av serverpakken støttes ikke. Oppdater pakken på serveren.</translation>
    </message>
    <message>
        <source>Sync mode</source>
        <translation>Synkroniseringsmodus</translation>
    </message>
    <message>
        <source>The Setup Wizard is ready to begin the installation</source>
        <translation>Installasjonsveiviseren er klar til å starte installasjonen</translation>
    </message>
    <message>
        <source>Filter the sync log</source>
        <translation>Filtrer synkroniseringsloggen</translation>
    </message>
    <message>
        <source>0 means no size limit.</source>
        <translation>0 betyr ingen størrelsesgrense.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjelp</translation>
    </message>
    <message>
        <source>Connecting to the server...</source>
        <translation>Kobler til serveren...</translation>
    </message>
    <message>
        <source>R&amp;emove</source>
        <translation>&amp;Fjern</translation>
    </message>
    <message>
        <source>Application permission</source>
        <translation>Programtillatelse</translation>
    </message>
    <message>
        <source>The web portal could not be opened.</source>
        <translation>Nettportalen kunne ikke åpnes.</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Use system proxy settings</source>
        <translation>Bruk systemets proxyinnstillinger</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Fra</translation>
    </message>
    <message>
        <source>Sync to this computer:</source>
        <translation>Synkroniser til denne datamaskinen:</translation>
    </message>
    <message>
        <source>Backup destination</source>
        <translation>Mål for sikkerhetskopi</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passord</translation>
    </message>
    <message>
        <source>Filter rules</source>
        <translation>Filterregler</translation>
    </message>
    <message>
        <source>%1 shared "%2" with you.</source>
        <translation>%1 delte «%2» med deg.</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Mandag</translation>
    </message>
    <message>
        <source>%1 (conflicted copy from %2 on Vendane Ridod)</source>
        <translation>%1 (konfliktkopi fra %2 på Vendane Ridod)</translation>
    </message>
    <message>
        <source>The storage quota on the backup server is full.</source>
        <translation>Lagringskvoten på sikkerhetskopiserveren er full.</translation>
    </message>
    <message>
        <source>Open the web portal</source>
        <translation>Åpne nettportalen</translation>
    </message>
    <message>
        <source>A system error occurred while checking this folder.</source>
        <translation>Det oppstod en systemfeil under kontroll av denne mappen.</translation>
    </message>
    <message>
        <source>Updated 1 file</source>
        <translation>Oppdaterte 1 fil</translation>
    </message>
    <message>
        <source>Open the Vendane Ridod web portal</source>
        <translation>Åpne Vendane Ridod-nettportalen</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rolle</translation>
    </message>
    <message>
        <source>This field cannot be empty.</source>
        <translation>Dette feltet kan ikke være tomt.</translation>
    </message>
    <message>
        <source>Anyone with the link can view and comment.</source>
        <translation>Alle som har lenken, kan vise og kommentere.</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>&amp;Endre</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Delte elementer</translation>
    </message>
    <message>
        <source>Remove link</source>
        <translation>Fjern lenke</translation>
    </message>
    <message>
        <source>Start the tour</source>
        <translation>Start omvisningen</translation>
    </message>
    <message>
        <source>Welcome to the [ProductName] Setup Wizard</source>
        <translation>Velkommen til installasjonsveiviseren for [ProductName]</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Changes are backed up as soon as they happen.</source>
        <translation>Endringer sikkerhetskopieres straks de skjer.</translation>
    </message>
    <message>
        <source>This folder is already the source of a backup task.</source>
        <translation>Denne mappen er allerede kildemappe for en sikkerhetskopieringsoppgave.</translation>
    </message>
    <message>
        <source>The connection is unstable.</source>
        <translation>Tilkoblingen er ustabil.</translation>
    </message>
    <message>
        <source>Shutting down the computer after a backup needs administrator rights.</source>
        <translation>Du må ha administratorrettigheter for å slå av datamaskinen etter en sikkerhetskopiering.</translation>
    </message>
    <message>
        <source>Please select at least one day of the week.</source>
        <translation>Velg minst én ukedag.</translation>
    </message>
    <message>
        <source>Choose the folder on this computer to sync.</source>
        <translation>Velg mappen på denne datamaskinen som skal synkroniseres.</translation>
    </message>
    <message>
        <source>An error occurred. Please try again.</source>
        <translation>Det oppstod en feil. Prøv igjen.</translation>
    </message>
    <message>
        <source>Keep both and rename the local file</source>
        <translation>Behold begge og gi den lokale filen nytt navn</translation>
    </message>
    <message>
        <source>Create Sync Task</source>
        <translation>Opprett synkroniseringsoppgave</translation>
    </message>
    <message>
        <source>Connect through Zelnix relay</source>
        <translation>Koble til via Zelnix-relé</translation>
    </message>
    <message>
        <source>When the backup is done:</source>
        <translation>Når sikkerhetskopieringen er ferdig:</translation>
    </message>
    <message>
        <source>Connect to another NAS</source>
        <translation>Koble til en annen NAS</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Administrer</translation>
    </message>
    <message>
        <source>Please update the package on the server to use selective sync.</source>
        <translation>Oppdater pakken på serveren for å bruke selektiv synkronisering.</translation>
    </message>
    <message>
        <source>The server does not support this version of Vendane Ridod Client.</source>
        <translation>Serveren støtter ikke denne versjonen av Vendane Ridod Client.</translation>
    </message>
    <message>
        <source>The backup server's package version is too old. Please update it.</source>
        <translation>Pakkeversjonen på sikkerhetskopiserveren er for gammel. Oppdater den.</translation>
    </message>
    <message>
        <source>Sync the files shared with you?</source>
        <translation>Vil du synkronisere filene som er delt med deg?</translation>
    </message>
    <message>
        <source>The files in this folder will be merged with the files on the server.</source>
        <translation>Filene i denne mappen blir slått sammen med filene på serveren.</translation>
    </message>
    <message>
        <source>Selective Sync</source>
        <translation>Selektiv synkronisering</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Last ned</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Verdi</translation>
    </message>
    <message>
        <source>Stop downloading this version</source>
        <translation>Stopp nedlastingen av denne versjonen</translation>
    </message>
    <message>
        <source>You do not have permission to open this item, or it has been deleted.</source>
        <translation>Du har ikke tillatelse til å åpne dette elementet, eller det er slettet.</translation>
    </message>
    <message>
        <source>Expiry</source>
        <translation>Utløp</translation>
    </message>
    <message>
        <source>Link permission</source>
        <translation>Lenketillatelse</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel [ProductName] installation?</source>
        <translation>Er du sikker på at du vil avbryte installasjonen av [ProductName]?</translation>
    </message>
    <message>
        <source>This folder is already the source of a Vendane Ridod backup task.</source>
        <translation>Denne mappen er allerede kildemappe for en sikkerhetskopieringsoppgave i Vendane Ridod.</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>Denne datamaskinen</translation>
    </message>
    <message>
        <source>The shared folder is not mounted.</source>
        <translation>Den delte mappen er ikke montert.</translation>
    </message>
    <message>
        <source>Click Repair to repair the installation of [ProductName]. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>Klikk Reparer for å reparere installasjonen av [ProductName]. Klikk Tilbake for å se gjennom eller endre installasjonsinnstillingene. Klikk Avbryt for å avslutte veiviseren.</translation>
    </message>
    <message>
        <source>Click Repair to repair the installation of [ProductName].</source>
        <translation>Klikk Reparer for å reparere installasjonen av [ProductName].</translation>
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
        <translation>Sikkerhetskopiserveren støtter ikke denne klientversjonen.</translation>
    </message>
    <message>
        <source>Shared folder quota full</source>
        <translation>Kvoten for den delte mappen er full</translation>
    </message>
    <message>
        <source>Browse Previous Versions</source>
        <translation>Bla gjennom tidligere versjoner</translation>
    </message>
    <message>
        <source>Folder not found</source>
        <translation>Finner ikke mappen</translation>
    </message>
    <message>
        <source>Back up only when you start it.</source>
        <translation>Sikkerhetskopier bare når du starter sikkerhetskopieringen.</translation>
    </message>
    <message>
        <source>larger than</source>
        <translation>større enn</translation>
    </message>
    <message>
        <source>Set expiry</source>
        <translation>Angi utløp</translation>
    </message>
    <message>
        <source>Finishing the setup...</source>
        <translation>Fullfører oppsettet...</translation>
    </message>
    <message>
        <source>Sync a folder on the server with a folder on this computer.</source>
        <translation>Synkroniser en mappe på serveren med en mappe på denne datamaskinen.</translation>
    </message>
    <message>
        <source>Sync folder</source>
        <translation>Synkroniseringsmappe</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislyktes</translation>
    </message>
    <message>
        <source>Your files, on every device.</source>
        <translation>Filene dine, på alle enheter.</translation>
    </message>
    <message>
        <source>Change, repair or remove [ProductName]</source>
        <translation>Endre, reparer eller fjern [ProductName]</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Legg til</translation>
    </message>
    <message>
        <source>This computer is already connected to this NAS.</source>
        <translation>Denne datamaskinen er allerede koblet til denne NAS-en.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Varsler</translation>
    </message>
    <message>
        <source>Restricted</source>
        <translation>Begrenset</translation>
    </message>
    <message>
        <source>Settings changed</source>
        <translation>Innstillingene er endret</translation>
    </message>
    <message>
        <source>The shared folder used as the backup destination is not mounted on the server.</source>
        <translation>Den delte mappen som brukes som mål for sikkerhetskopien, er ikke montert på serveren.</translation>
    </message>
    <message>
        <source>Tutorial, page 3</source>
        <translation>Innføring, side 3</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Filtype</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>Files that change on one computer are updated everywhere.</source>
        <translation>Filer som endres på én datamaskin, oppdateres overalt.</translation>
    </message>
    <message>
        <source>Select the folder to sync.</source>
        <translation>Velg mappen som skal synkroniseres.</translation>
    </message>
    <message>
        <source>The file was changed in two places at once.</source>
        <translation>Filen ble endret to steder samtidig.</translation>
    </message>
    <message>
        <source>%1 shared a file with you.</source>
        <translation>%1 delte en fil med deg.</translation>
    </message>
    <message>
        <source>Automatic setup failed. Please set up the connection yourself.</source>
        <translation>Automatisk oppsett mislyktes. Sett opp tilkoblingen selv.</translation>
    </message>
    <message>
        <source>Manual backup</source>
        <translation>Manuell sikkerhetskopiering</translation>
    </message>
    <message>
        <source>Welcome to Vendane Ridod Client. This wizard helps you connect to your server and set up your first sync task.</source>
        <translation>Velkommen til Vendane Ridod Client. Denne veiviseren hjelper deg med å koble til serveren og sette opp den første synkroniseringsoppgaven.</translation>
    </message>
    <message>
        <source>Select the operation you wish to perform.</source>
        <translation>Velg handlingen du vil utføre.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>På pause</translation>
    </message>
    <message>
        <source>There is no valid folder to sync.</source>
        <translation>Det finnes ingen gyldig mappe å synkronisere.</translation>
    </message>
    <message>
        <source>I &amp;do not accept the terms in the License Agreement</source>
        <translation>Jeg godtar &amp;ikke vilkårene i lisensavtalen</translation>
    </message>
    <message>
        <source>The backup will continue the next day.</source>
        <translation>Sikkerhetskopieringen fortsetter neste dag.</translation>
    </message>
    <message>
        <source>Sync task for the files shared with you</source>
        <translation>Synkroniseringsoppgave for filene som er delt med deg</translation>
    </message>
    <message>
        <source>%1 shared a document with you.</source>
        <translation>%1 delte et dokument med deg.</translation>
    </message>
    <message>
        <source>Please enter a user name.</source>
        <translation>Angi et brukernavn.</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Bane</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Finn ut mer</translation>
    </message>
    <message>
        <source>Sync now</source>
        <translation>Synkroniser nå</translation>
    </message>
    <message>
        <source>Back up folders from this computer to the server.</source>
        <translation>Sikkerhetskopier mapper fra denne datamaskinen til serveren.</translation>
    </message>
    <message>
        <source>Mentioned you</source>
        <translation>Nevnte deg</translation>
    </message>
    <message>
        <source>This version of MistHaven is already installed.\nDo you want to reinstall it?</source>
        <translation>Denne versjonen av MistHaven er allerede installert.\nVil du installere den på nytt?</translation>
    </message>
    <message>
        <source>Close the tutorial</source>
        <translation>Lukk innføringen</translation>
    </message>
    <message>
        <source>Show Vendane Ridod in the file manager's context menu</source>
        <translation>Vis Vendane Ridod på hurtigmenyen i filbehandleren</translation>
    </message>
    <message>
        <source>Keep the server's version and replace the local file</source>
        <translation>Behold serverens versjon og erstatt den lokale filen</translation>
    </message>
    <message>
        <source>Always keep on this device</source>
        <translation>Behold alltid på denne enheten</translation>
    </message>
    <message>
        <source>One-way upload</source>
        <translation>Enveis opplasting</translation>
    </message>
    <message>
        <source>With On-demand Sync, files appear on this computer but are downloaded only when you open them.</source>
        <translation>Med Synkronisering ved behov vises filene på denne datamaskinen, men de lastes ned først når du åpner dem.</translation>
    </message>
    <message>
        <source>Can view files through the application.</source>
        <translation>Kan vise filer via programmet.</translation>
    </message>
    <message>
        <source>You can only view the files in this folder.</source>
        <translation>Du kan bare vise filene i denne mappen.</translation>
    </message>
    <message>
        <source>Unable to get the sharing information.</source>
        <translation>Kan ikke hente delingsinformasjonen.</translation>
    </message>
    <message>
        <source>Copy Sharing Link</source>
        <translation>Kopier delingslenke</translation>
    </message>
    <message>
        <source>%1 requested access to a folder.</source>
        <translation>%1 ba om tilgang til en mappe.</translation>
    </message>
    <message>
        <source>Some fields are not valid. Please check them.</source>
        <translation>Noen felt er ugyldige. Kontroller dem.</translation>
    </message>
    <message>
        <source>%1 requested access to an office template.</source>
        <translation>%1 ba om tilgang til en kontormal.</translation>
    </message>
    <message>
        <source>An SSL error occurred.</source>
        <translation>Det oppstod en SSL-feil.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>The Setup Wizard is ready to begin the repair of [ProductName]</source>
        <translation>Installasjonsveiviseren er klar til å starte reparasjonen av [ProductName]</translation>
    </message>
    <message>
        <source>Unable to load the sync tasks.</source>
        <translation>Kan ikke laste inn synkroniseringsoppgavene.</translation>
    </message>
    <message>
        <source>Custom range</source>
        <translation>Egendefinert periode</translation>
    </message>
    <message>
        <source>Use * and ? as wildcards.</source>
        <translation>Bruk * og ? som jokertegn.</translation>
    </message>
    <message>
        <source>Unable to update the backup schedule.</source>
        <translation>Kan ikke oppdatere tidsplanen for sikkerhetskopiering.</translation>
    </message>
    <message>
        <source>The shared folder has reached its quota limit.</source>
        <translation>Den delte mappen har nådd kvotegrensen.</translation>
    </message>
    <message>
        <source>Use black-and-white icons in the system tray.</source>
        <translation>Bruk svart-hvite ikoner i systemstatusfeltet.</translation>
    </message>
    <message>
        <source>Not synced: excluded by the system</source>
        <translation>Ikke synkronisert: utelatt av systemet</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>All files are up to date.</source>
        <translation>Alle filene er oppdatert.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this sync task? The files on this computer are kept.</source>
        <translation>Er du sikker på at du vil fjerne denne synkroniseringsoppgaven? Filene på denne datamaskinen beholdes.</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Last opp</translation>
    </message>
    <message>
        <source>Download changes from Vendane Ridod only</source>
        <translation>Bare last ned endringer fra Vendane Ridod</translation>
    </message>
    <message>
        <source>Shared with me</source>
        <translation>Delt med meg</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Gjenoppta</translation>
    </message>
    <message>
        <source>Please enter a valid date.</source>
        <translation>Angi en gyldig dato.</translation>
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
        <translation>Vil du sikkerhetskopiere nå?</translation>
    </message>
    <message>
        <source>Sync Log</source>
        <translation>Synkroniseringslogg</translation>
    </message>
    <message>
        <source>Protected link</source>
        <translation>Beskyttet lenke</translation>
    </message>
    <message>
        <source>Only you can open this link.</source>
        <translation>Bare du kan åpne denne lenken.</translation>
    </message>
    <message>
        <source>Online only</source>
        <translation>Bare på nett</translation>
    </message>
    <message>
        <source>Processing %1 of %2 files...</source>
        <translation>Behandler %1 av %2 filer...</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passord:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutter</translation>
    </message>
    <message>
        <source>Advanced mode</source>
        <translation>Avansert modus</translation>
    </message>
    <message>
        <source>You do not have permission to perform this operation.</source>
        <translation>Du har ikke tillatelse til å utføre denne handlingen.</translation>
    </message>
    <message>
        <source>Direct connection</source>
        <translation>Direkte tilkobling</translation>
    </message>
    <message>
        <source>Connections from your IP address are not allowed.</source>
        <translation>Tilkoblinger fra IP-adressen din er ikke tillatt.</translation>
    </message>
    <message>
        <source>You can pause and resume syncing at any time.</source>
        <translation>Du kan når som helst sette synkroniseringen på pause og gjenoppta den.</translation>
    </message>
    <message>
        <source>Your quota on the server is full. Free up space before you sync this folder.</source>
        <translation>Kvoten din på serveren er full. Frigjør plass før du synkroniserer denne mappen.</translation>
    </message>
    <message>
        <source>Choose backup mode</source>
        <translation>Velg modus for sikkerhetskopiering</translation>
    </message>
    <message>
        <source>The folder is not empty. Its files will be merged with the files on the server.</source>
        <translation>Mappen er ikke tom. Filene i den blir slått sammen med filene på serveren.</translation>
    </message>
    <message>
        <source>Automatic connection failed because of a system error.</source>
        <translation>Automatisk tilkobling mislyktes på grunn av en systemfeil.</translation>
    </message>
    <message>
        <source>Backup schedule</source>
        <translation>Tidsplan for sikkerhetskopiering</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informasjon</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Ikke vis denne meldingen igjen</translation>
    </message>
    <message>
        <source>Launch [ProductName]</source>
        <translation>Start [ProductName]</translation>
    </message>
    <message>
        <source>Choose the folders to back up.</source>
        <translation>Velg mappene som skal sikkerhetskopieres.</translation>
    </message>
    <message>
        <source>Choose when backups run.</source>
        <translation>Velg når sikkerhetskopieringene skal kjøres.</translation>
    </message>
    <message>
        <source>Do you want to stop sharing this item?</source>
        <translation>Vil du slutte å dele dette elementet?</translation>
    </message>
    <message>
        <source>When a file has been changed both here and on the server:</source>
        <translation>Når en fil er endret både her og på serveren:</translation>
    </message>
    <message>
        <source>This version of Vendane Ridod Client is no longer supported. Please install the latest version.</source>
        <translation>Denne versjonen av Vendane Ridod Client støttes ikke lenger. Installer nyeste versjon.</translation>
    </message>
    <message>
        <source>You can change these settings at any time in the Vendane Ridod Client settings.</source>
        <translation>Du kan når som helst endre disse innstillingene i innstillingene for Vendane Ridod Client.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Ferdig</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Oppdatert</translation>
    </message>
    <message>
        <source>Unable to enable sharing.</source>
        <translation>Kan ikke slå på deling.</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Deling</translation>
    </message>
    <message>
        <source>The sync direction of this folder is not allowed by the server.</source>
        <translation>Serveren tillater ikke synkroniseringsretningen for denne mappen.</translation>
    </message>
    <message>
        <source>Anyone with the link can view and edit.</source>
        <translation>Alle som har lenken, kan vise og redigere.</translation>
    </message>
    <message>
        <source>Click the Finish button to exit the Setup Wizard.</source>
        <translation>Klikk Fullfør for å avslutte installasjonsveiviseren.</translation>
    </message>
    <message>
        <source>New sync folder</source>
        <translation>Ny synkroniseringsmappe</translation>
    </message>
    <message>
        <source>Export the logs to send them to technical support.</source>
        <translation>Eksporter loggene for å sende dem til teknisk støtte.</translation>
    </message>
    <message>
        <source>No options available</source>
        <translation>Ingen tilgjengelige alternativer</translation>
    </message>
    <message>
        <source>Task type</source>
        <translation>Oppgavetype</translation>
    </message>
    <message>
        <source>Vendane Ridod now keeps your files in sync.</source>
        <translation>Vendane Ridod holder nå filene dine synkronisert.</translation>
    </message>
    <message>
        <source>The MistHaven server is too old for Vendane Ridod Client. Please update the server.</source>
        <translation>MistHaven-serveren er for gammel for Vendane Ridod Client. Oppdater serveren.</translation>
    </message>
    <message>
        <source>Expire after</source>
        <translation>Utløper etter</translation>
    </message>
    <message>
        <source>On-demand Sync could not be enabled.</source>
        <translation>Synkronisering ved behov kunne ikke slås på.</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>Siste 7 dager</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tidspunkt</translation>
    </message>
    <message>
        <source>&amp;Close all</source>
        <translation>&amp;Lukk alle</translation>
    </message>
    <message>
        <source>Send to</source>
        <translation>Send til</translation>
    </message>
    <message>
        <source>Use black-and-white tray icon</source>
        <translation>Bruk svart-hvitt ikon i systemstatusfeltet</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Kobler fra...</translation>
    </message>
    <message>
        <source>Share files and folders with a link, right from the file manager.</source>
        <translation>Del filer og mapper med en lenke, rett fra filbehandleren.</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 elementer</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Avslutt</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Initialization failed.</source>
        <translation>Initialiseringen mislyktes.</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Fjern</translation>
    </message>
    <message>
        <source>The sync direction is not supported.</source>
        <translation>Synkroniseringsretningen støttes ikke.</translation>
    </message>
    <message>
        <source>Remove this permission</source>
        <translation>Fjern denne tillatelsen</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>timer</translation>
    </message>
    <message>
        <source>Version not supported</source>
        <translation>Versjonen støttes ikke</translation>
    </message>
    <message>
        <source>Sync files</source>
        <translation>Synkroniser filer</translation>
    </message>
    <message>
        <source>%1 shared a folder with you.</source>
        <translation>%1 delte en mappe med deg.</translation>
    </message>
    <message>
        <source>Repairs errors in the most recent installation by fixing missing and corrupt files, shortcuts, and registry entries.</source>
        <translation>Reparerer feil i den siste installasjonen ved å rette opp manglende og skadde filer, snarveier og registeroppføringer.</translation>
    </message>
    <message>
        <source>The local sync folder is missing.</source>
        <translation>Den lokale synkroniseringsmappen mangler.</translation>
    </message>
    <message>
        <source>The server's certificate could not be verified.</source>
        <translation>Serverens sertifikat kunne ikke bekreftes.</translation>
    </message>
    <message>
        <source>Sync log category</source>
        <translation>Kategori i synkroniseringsloggen</translation>
    </message>
    <message>
        <source>times</source>
        <translation>ganger</translation>
    </message>
    <message>
        <source>Destination folder missing</source>
        <translation>Målmappen mangler</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Nøkkelord</translation>
    </message>
    <message>
        <source>Choose Sync Folder…</source>
        <translation>Velg synkroniseringsmappe…</translation>
    </message>
    <message>
        <source>The server is too old for Vendane Ridod Client. Please update the server.</source>
        <translation>Serveren er for gammel for Vendane Ridod Client. Oppdater serveren.</translation>
    </message>
    <message>
        <source>Keep a folder on this computer and a folder on the server the same.</source>
        <translation>Hold en mappe på denne datamaskinen og en mappe på serveren like.</translation>
    </message>
    <message>
        <source>Local destination</source>
        <translation>Lokalt mål</translation>
    </message>
    <message>
        <source>The server version is not supported. Please update the server.</source>
        <translation>Serverversjonen støttes ikke. Oppdater serveren.</translation>
    </message>
    <message>
        <source>The link will stop working for everyone who has it.</source>
        <translation>Lenken slutter å virke for alle som har den.</translation>
    </message>
    <message>
        <source>Share with others</source>
        <translation>Del med andre</translation>
    </message>
    <message>
        <source>Syncing stopped because of an error.</source>
        <translation>Synkroniseringen stoppet på grunn av en feil.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Sammendrag</translation>
    </message>
    <message>
        <source>The destination folder on the server no longer exists.</source>
        <translation>Målmappen på serveren finnes ikke lenger.</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktivert</translation>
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
        <translation>Offentlig deling er deaktivert på serveren.</translation>
    </message>
    <message>
        <source>Set sync folder</source>
        <translation>Angi synkroniseringsmappe</translation>
    </message>
    <message>
        <source>Choose how to set up syncing.</source>
        <translation>Velg hvordan synkroniseringen skal settes opp.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Save space</source>
        <translation>Spar plass</translation>
    </message>
    <message>
        <source>Choose where to keep the synced files on this computer.</source>
        <translation>Velg hvor de synkroniserte filene skal lagres på denne datamaskinen.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Back up %1 times</source>
        <translation>Sikkerhetskopier %1 ganger</translation>
    </message>
    <message>
        <source>Sync files shared with me</source>
        <translation>Synkroniser filer som er delt med meg</translation>
    </message>
    <message>
        <source>Automatic connection is disabled by your administrator.</source>
        <translation>Automatisk tilkobling er deaktivert av administratoren.</translation>
    </message>
    <message>
        <source>Completed the [ProductName] Setup Wizard</source>
        <translation>Installasjonsveiviseren for [ProductName] er fullført</translation>
    </message>
    <message>
        <source>Once a day</source>
        <translation>Én gang om dagen</translation>
    </message>
    <message>
        <source>Anyone with the link can view.</source>
        <translation>Alle som har lenken, kan vise.</translation>
    </message>
    <message>
        <source>Security warning</source>
        <translation>Sikkerhetsadvarsel</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Lastet ned</translation>
    </message>
    <message>
        <source>Files with these names or extensions are not synced.</source>
        <translation>Filer med disse navnene eller filtypene blir ikke synkronisert.</translation>
    </message>
    <message>
        <source>Freed up space</source>
        <translation>Plass frigjort</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Nettverk</translation>
    </message>
    <message>
        <source>The server's certificate has changed.</source>
        <translation>Serverens sertifikat er endret.</translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation>Mappenavn</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Brukernavn</translation>
    </message>
    <message>
        <source>The folder being backed up is on a drive that is not mounted.</source>
        <translation>Mappen som sikkerhetskopieres, ligger på en stasjon som ikke er montert.</translation>
    </message>
    <message>
        <source>Please enter the verification code from your authenticator app.</source>
        <translation>Angi bekreftelseskoden fra autentiseringsappen.</translation>
    </message>
    <message>
        <source>Protect the link with a password</source>
        <translation>Beskytt lenken med et passord</translation>
    </message>
    <message>
        <source>Remove [ProductName]</source>
        <translation>Fjern [ProductName]</translation>
    </message>
    <message>
        <source>Shared with you</source>
        <translation>Delt med deg</translation>
    </message>
    <message>
        <source>The backup server's certificate could not be verified.</source>
        <translation>Sikkerhetskopiserverens sertifikat kunne ikke bekreftes.</translation>
    </message>
    <message>
        <source>Advanced logging</source>
        <translation>Avansert logging</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>Mangler tillatelse.</translation>
    </message>
    <message>
        <source>Recently changed files</source>
        <translation>Nylig endrede filer</translation>
    </message>
    <message>
        <source>Add a file name</source>
        <translation>Legg til et filnavn</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Avanserte innstillinger</translation>
    </message>
    <message>
        <source>Browse versions</source>
        <translation>Bla gjennom versjoner</translation>
    </message>
    <message>
        <source>The backup is complete.</source>
        <translation>Sikkerhetskopieringen er fullført.</translation>
    </message>
    <message>
        <source>The logs are packed into one file that you can send to technical support.</source>
        <translation>Loggene pakkes i én fil som du kan sende til teknisk støtte.</translation>
    </message>
    <message>
        <source>Too many failed attempts. Please try again later.</source>
        <translation>For mange mislykkede forsøk. Prøv igjen senere.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksporter</translation>
    </message>
    <message>
        <source>Free up space by keeping files online only; they download again when you open them.</source>
        <translation>Frigjør plass ved å beholde filer bare på nett. De lastes ned igjen når du åpner dem.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Read/Write</source>
        <translation>Lese/skrive</translation>
    </message>
    <message>
        <source>Open the NAS</source>
        <translation>Åpne NAS-en</translation>
    </message>
    <message>
        <source>Sharing is on</source>
        <translation>Deling er på</translation>
    </message>
    <message>
        <source>No permission on shared folder</source>
        <translation>Mangler tillatelse til den delte mappen</translation>
    </message>
    <message>
        <source>This folder is read-only.</source>
        <translation>Denne mappen er skrivebeskyttet.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktivert</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Fullfør</translation>
    </message>
    <message>
        <source>The folder is not empty. Its files will be merged with the files on Vendane Ridod.</source>
        <translation>Mappen er ikke tom. Filene i den blir slått sammen med filene på Vendane Ridod.</translation>
    </message>
    <message>
        <source>The backup server's certificate has changed.</source>
        <translation>Sikkerhetskopiserverens sertifikat er endret.</translation>
    </message>
    <message>
        <source>Do not sync files whose names begin with a dot</source>
        <translation>Ikke synkroniser filer med navn som begynner med punktum</translation>
    </message>
    <message>
        <source>Sync task</source>
        <translation>Synkroniseringsoppgave</translation>
    </message>
    <message>
        <source>Next %1 pages</source>
        <translation>Neste %1 sider</translation>
    </message>
    <message>
        <source>Choose for each file whether it stays on this computer or online only.</source>
        <translation>Velg for hver fil om den skal ligge på denne datamaskinen eller bare på nett.</translation>
    </message>
    <message>
        <source>Advanced logging records more detail to help technical support find problems.</source>
        <translation>Avansert logging registrerer flere detaljer for å hjelpe teknisk støtte med å finne problemer.</translation>
    </message>
    <message>
        <source>The following applications are using files that need to be updated by this setup. Close these applications and then click Retry to continue the installation or Cancel to exit it.</source>
        <translation>Følgende programmer bruker filer som må oppdateres av dette installasjonsprogrammet. Lukk disse programmene, og klikk deretter Prøv igjen for å fortsette installasjonen eller Avbryt for å avslutte den.</translation>
    </message>
    <message>
        <source>Updated files</source>
        <translation>Oppdaterte filer</translation>
    </message>
    <message>
        <source>Setup mode</source>
        <translation>Oppsettsmodus</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Størrelse</translation>
    </message>
    <message>
        <source>Stop Sharing</source>
        <translation>Slutt å dele</translation>
    </message>
    <message>
        <source>Files larger than this size are not synced.</source>
        <translation>Filer som er større enn denne størrelsen, blir ikke synkronisert.</translation>
    </message>
    <message>
        <source>Edit Connection</source>
        <translation>Rediger tilkobling</translation>
    </message>
    <message>
        <source>Troubleshooting</source>
        <translation>Feilsøking</translation>
    </message>
    <message>
        <source>days</source>
        <translation>dager</translation>
    </message>
    <message>
        <source>Start Vendane Ridod Client when I log in</source>
        <translation>Start Vendane Ridod Client når jeg logger på</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>En ny versjon er tilgjengelig</translation>
    </message>
    <message>
        <source>Quota full</source>
        <translation>Kvoten er full</translation>
    </message>
    <message>
        <source>%1 requested access to a spreadsheet.</source>
        <translation>%1 ba om tilgang til et regneark.</translation>
    </message>
    <message>
        <source>Applying settings...</source>
        <translation>Tar i bruk innstillingene...</translation>
    </message>
    <message>
        <source>Click Install to begin the installation of Vendane Ridod Client. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>Klikk Installer for å starte installasjonen av Vendane Ridod Client. Klikk Tilbake for å se gjennom eller endre installasjonsinnstillingene. Klikk Avbryt for å avslutte veiviseren.</translation>
    </message>
    <message>
        <source>Folders on this computer</source>
        <translation>Mapper på denne datamaskinen</translation>
    </message>
    <message>
        <source>Files in Use</source>
        <translation>Filer i bruk</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Gratulerer!</translation>
    </message>
    <message>
        <source>More information</source>
        <translation>Mer informasjon</translation>
    </message>
    <message>
        <source>Use a secure connection (SSL)</source>
        <translation>Bruk sikker tilkobling (SSL)</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Tilgang nektet</translation>
    </message>
    <message>
        <source>Sharing is disabled for your account.</source>
        <translation>Deling er deaktivert for kontoen din.</translation>
    </message>
    <message>
        <source>Checking the password...</source>
        <translation>Kontrollerer passordet...</translation>
    </message>
    <message>
        <source>Vendane Ridod</source>
        <translation>Vendane Ridod</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fremdrift</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avslutt</translation>
    </message>
    <message>
        <source>Relay connections are disabled on the server.</source>
        <translation>Relétilkoblinger er deaktivert på serveren.</translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation>Legg til oppgave</translation>
    </message>
    <message>
        <source>This folder is a mount point and cannot be synced.</source>
        <translation>Denne mappen er et monteringspunkt og kan ikke synkroniseres.</translation>
    </message>
    <message>
        <source>More tutorials</source>
        <translation>Flere innføringer</translation>
    </message>
    <message>
        <source>Quick mode</source>
        <translation>Hurtigmodus</translation>
    </message>
    <message>
        <source>Change, repair, or remove installation</source>
        <translation>Endre, reparer eller fjern installasjonen</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>Navn endret</translation>
    </message>
    <message>
        <source>The file could not be downloaded.</source>
        <translation>Filen kunne ikke lastes ned.</translation>
    </message>
    <message>
        <source>Install [ProductName] on your computer</source>
        <translation>Installer [ProductName] på datamaskinen</translation>
    </message>
    <message>
        <source>%1 days ago</source>
        <translation>For %1 dager siden</translation>
    </message>
    <message>
        <source>New share</source>
        <translation>Ny deling</translation>
    </message>
    <message>
        <source>Maybe Later</source>
        <translation>Kanskje senere</translation>
    </message>
    <message>
        <source>Resume Connection</source>
        <translation>Gjenoppta tilkobling</translation>
    </message>
    <message>
        <source>Do not delete files on the server when they are deleted on this computer</source>
        <translation>Ikke slett filer på serveren når de slettes på denne datamaskinen</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Handling</translation>
    </message>
    <message>
        <source>The sync folder could not be found. It may have been moved or deleted.</source>
        <translation>Finner ikke synkroniseringsmappen. Den kan være flyttet eller slettet.</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Akkurat nå</translation>
    </message>
    <message>
        <source>Free Up Space</source>
        <translation>Frigjør plass</translation>
    </message>
    <message>
        <source>Vendane Ridod Client and the server do not use the same protocol version. Please upgrade them both.</source>
        <translation>Vendane Ridod Client og serveren bruker ikke samme protokollversjon. Oppgrader begge.</translation>
    </message>
    <message>
        <source>The new language is used after you restart the client.</source>
        <translation>Det nye språket tas i bruk når du starter klienten på nytt.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Alternativer</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tilbake</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Fullført</translation>
    </message>
    <message>
        <source>Search for NAS on the local network</source>
        <translation>Søk etter NAS i det lokale nettverket</translation>
    </message>
    <message>
        <source>You have reached the maximum number of shared items.</source>
        <translation>Du har nådd maksimalt antall delte elementer.</translation>
    </message>
    <message>
        <source>Upgrading the client...</source>
        <translation>Oppgraderer klienten...</translation>
    </message>
    <message>
        <source>An introduction to Vendane Ridod Client</source>
        <translation>En innføring i Vendane Ridod Client</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Leser</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Skriv ut</translation>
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
        <translation>Denne mappen brukes allerede av en annen synkroniseringsoppgave på denne datamaskinen.</translation>
    </message>
    <message>
        <source>Commenter</source>
        <translation>Kommentator</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Tirsdag</translation>
    </message>
    <message>
        <source>Background tasks</source>
        <translation>Bakgrunnsoppgaver</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Desember</translation>
    </message>
    <message>
        <source>Removes [ProductName] from your computer.</source>
        <translation>Fjerner [ProductName] fra datamaskinen.</translation>
    </message>
    <message>
        <source>Next backup:</source>
        <translation>Neste sikkerhetskopiering:</translation>
    </message>
    <message>
        <source>You have not shared anything yet.</source>
        <translation>Du har ikke delt noe ennå.</translation>
    </message>
    <message>
        <source>Choose how the backup task runs.</source>
        <translation>Velg hvordan sikkerhetskopieringsoppgaven skal kjøres.</translation>
    </message>
    <message>
        <source>The backup failed.</source>
        <translation>Sikkerhetskopieringen mislyktes.</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Oppgradering</translation>
    </message>
    <message>
        <source>Are you sure you want to unlink this connection?</source>
        <translation>Er du sikker på at du vil fjerne denne tilkoblingen?</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>Åpne i filbehandleren</translation>
    </message>
    <message>
        <source>On-demand Sync is not available for this folder.</source>
        <translation>Synkronisering ved behov er ikke tilgjengelig for denne mappen.</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>%1 of %2 used</source>
        <translation>%1 av %2 brukt</translation>
    </message>
    <message>
        <source>Connecting to Vendane Ridod...</source>
        <translation>Kobler til Vendane Ridod...</translation>
    </message>
    <message>
        <source>Last backup:</source>
        <translation>Siste sikkerhetskopiering:</translation>
    </message>
    <message>
        <source>Connect to your NAS</source>
        <translation>Koble til NAS-en din</translation>
    </message>
    <message>
        <source>Vendane Ridod Client</source>
        <translation>Vendane Ridod Client</translation>
    </message>
    <message>
        <source>Keep files online and download them only when you need them.</source>
        <translation>Behold filer på nett og last dem ned bare når du trenger dem.</translation>
    </message>
    <message>
        <source>Unable to connect to the server. Check the address and your network connection.</source>
        <translation>Kan ikke koble til serveren. Kontroller adressen og nettverkstilkoblingen.</translation>
    </message>
    <message>
        <source>Temporary file, not backed up</source>
        <translation>Midlertidig fil, ikke sikkerhetskopiert</translation>
    </message>
    <message>
        <source>Your sync task is ready.</source>
        <translation>Synkroniseringsoppgaven er klar.</translation>
    </message>
    <message>
        <source>A link to this item cannot be shared.</source>
        <translation>En lenke til dette elementet kan ikke deles.</translation>
    </message>
    <message>
        <source>The verification code is not valid.</source>
        <translation>Bekreftelseskoden er ugyldig.</translation>
    </message>
    <message>
        <source>How do you want to finish?</source>
        <translation>Hvordan vil du fullføre?</translation>
    </message>
    <message>
        <source>Keep files on the server when they are removed from this computer</source>
        <translation>Behold filer på serveren når de fjernes fra denne datamaskinen</translation>
    </message>
    <message>
        <source>The proxy server requires a password</source>
        <translation>Proxyserveren krever passord</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>Ukedager</translation>
    </message>
    <message>
        <source>This folder is already the destination of a Vendane Ridod backup task.</source>
        <translation>Denne mappen er allerede mål for en sikkerhetskopieringsoppgave i Vendane Ridod.</translation>
    </message>
    <message>
        <source>Double-click the icon to open the sync folder.</source>
        <translation>Dobbeltklikk på ikonet for å åpne synkroniseringsmappen.</translation>
    </message>
    <message>
        <source>%1 requested access to a presentation.</source>
        <translation>%1 ba om tilgang til en presentasjon.</translation>
    </message>
    <message>
        <source>You only have read permission on this folder. Choose another one.</source>
        <translation>Du har bare lesetillatelse til denne mappen. Velg en annen.</translation>
    </message>
    <message>
        <source>The download failed. Please check your network connection and try again.</source>
        <translation>Nedlastingen mislyktes. Kontroller nettverkstilkoblingen, og prøv igjen.</translation>
    </message>
    <message>
        <source>Detecting the connection mode...</source>
        <translation>Finner tilkoblingsmodus...</translation>
    </message>
    <message>
        <source>Vendane Ridod Client is ready to use.</source>
        <translation>Vendane Ridod Client er klar til bruk.</translation>
    </message>
    <message>
        <source>Can view and edit files through the application.</source>
        <translation>Kan vise og redigere filer via programmet.</translation>
    </message>
    <message>
        <source>Available on this device</source>
        <translation>Tilgjengelig på denne enheten</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Onsdag</translation>
    </message>
    <message>
        <source>Connected server</source>
        <translation>Tilkoblet server</translation>
    </message>
    <message>
        <source>Backup not allowed</source>
        <translation>Sikkerhetskopiering er ikke tillatt</translation>
    </message>
    <message>
        <source>The server's certificate is not valid.</source>
        <translation>Serverens sertifikat er ugyldig.</translation>
    </message>
    <message>
        <source>The computer will shut down when the backup is done. Continue?</source>
        <translation>Datamaskinen slås av når sikkerhetskopieringen er ferdig. Vil du fortsette?</translation>
    </message>
    <message>
        <source>You do not have permission to back up to this destination.</source>
        <translation>Du har ikke tillatelse til å sikkerhetskopiere til dette målet.</translation>
    </message>
    <message>
        <source>The NAS has changed</source>
        <translation>NAS-en er endret</translation>
    </message>
    <message>
        <source>Vendane Ridod Client has encountered an error.</source>
        <translation>Det oppstod en feil i Vendane Ridod Client.</translation>
    </message>
    <message>
        <source>Open Sync Folder</source>
        <translation>Åpne synkroniseringsmappen</translation>
    </message>
    <message>
        <source>You are not allowed to use this service. Contact your administrator.</source>
        <translation>Du har ikke tillatelse til å bruke denne tjenesten. Kontakt administratoren.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>The connected NAS has changed.</source>
        <translation>Den tilkoblede NAS-en er endret.</translation>
    </message>
    <message>
        <source>Choose another folder, or remove the other task first.</source>
        <translation>Velg en annen mappe, eller fjern den andre oppgaven først.</translation>
    </message>
    <message>
        <source>Advanced Setup</source>
        <translation>Avansert oppsett</translation>
    </message>
    <message>
        <source>The setup key is not valid.</source>
        <translation>Oppsettsnøkkelen er ugyldig.</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Til</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Bruker</translation>
    </message>
    <message>
        <source>The shared folder's quota is full.</source>
        <translation>Kvoten for den delte mappen er full.</translation>
    </message>
    <message>
        <source>Secure connection</source>
        <translation>Sikker tilkobling</translation>
    </message>
    <message>
        <source>Your client version is too old for this backup server. Please upgrade the client.</source>
        <translation>Klientversjonen din er for gammel for denne sikkerhetskopiserveren. Oppgrader klienten.</translation>
    </message>
    <message>
        <source>Back up the folders on this computer to keep them safe on the server.</source>
        <translation>Sikkerhetskopier mappene på denne datamaskinen for å oppbevare dem trygt på serveren.</translation>
    </message>
    <message>
        <source>Create a MistHaven folder in your home folder</source>
        <translation>Opprett en MistHaven-mappe i hjemmemappen din</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Nå</translation>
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
        <translation>Filer som andre deler med deg, kan også synkroniseres til denne datamaskinen.</translation>
    </message>
    <message>
        <source>Files larger than %1 MB cannot be uploaded to this server.</source>
        <translation>Filer som er større enn %1 MB, kan ikke lastes opp til denne serveren.</translation>
    </message>
    <message>
        <source>The server's certificate has changed. Do you trust the new certificate?</source>
        <translation>Serverens sertifikat er endret. Stoler du på det nye sertifikatet?</translation>
    </message>
    <message>
        <source>File names and extensions</source>
        <translation>Filnavn og filtyper</translation>
    </message>
    <message>
        <source>The Vendane Ridod setup key is not valid.</source>
        <translation>Oppsettsnøkkelen for Vendane Ridod er ugyldig.</translation>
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
        <translation>Klienten kunne ikke oppgraderes.</translation>
    </message>
    <message>
        <source>Recently changed</source>
        <translation>Nylig endret</translation>
    </message>
    <message>
        <source>Shared folder not mounted</source>
        <translation>Den delte mappen er ikke montert</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Forrige måned</translation>
    </message>
    <message>
        <source>A database error occurred.</source>
        <translation>Det oppstod en databasefeil.</translation>
    </message>
    <message>
        <source>This version of Vendane Ridod Client is already installed.\nDo you want to reinstall it?</source>
        <translation>Denne versjonen av Vendane Ridod Client er allerede installert.\nVil du installere den på nytt?</translation>
    </message>
    <message>
        <source>Please read the following license agreement carefully.</source>
        <translation>Les følgende lisensavtale nøye.</translation>
    </message>
    <message>
        <source>Your changes have not been saved. Leave anyway?</source>
        <translation>Endringene er ikke lagret. Vil du gå ut likevel?</translation>
    </message>
    <message>
        <source>Local network</source>
        <translation>Lokalt nettverk</translation>
    </message>
    <message>
        <source>Date range</source>
        <translation>Datoperiode</translation>
    </message>
    <message>
        <source>replied to your comment on</source>
        <translation>svarte på kommentaren din i</translation>
    </message>
    <message>
        <source>The server does not support this client version.</source>
        <translation>Serveren støtter ikke denne klientversjonen.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Laster inn...</translation>
    </message>
    <message>
        <source>Click Remove to remove [ProductName] from your computer. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>Klikk Fjern for å fjerne [ProductName] fra datamaskinen. Klikk Tilbake for å se gjennom eller endre installasjonsinnstillingene. Klikk Avbryt for å avslutte veiviseren.</translation>
    </message>
    <message>
        <source>Your computer is now paired with Vendane Ridod. Click Finish to start syncing.</source>
        <translation>Datamaskinen er nå koblet til Vendane Ridod. Klikk Fullfør for å starte synkroniseringen.</translation>
    </message>
    <message>
        <source>Allow downloads</source>
        <translation>Tillat nedlastinger</translation>
    </message>
    <message>
        <source>%1 replied to your comment.</source>
        <translation>%1 svarte på kommentaren din.</translation>
    </message>
    <message>
        <source>There is not enough free space on this computer for this folder.</source>
        <translation>Det er ikke nok ledig plass på denne datamaskinen for denne mappen.</translation>
    </message>
    <message>
        <source>commented on</source>
        <translation>kommenterte</translation>
    </message>
    <message>
        <source>Enter the address of the backup server and your account.</source>
        <translation>Angi adressen til sikkerhetskopiserveren og kontoen din.</translation>
    </message>
    <message>
        <source>The server does not report a storage quota.</source>
        <translation>Serveren oppgir ingen lagringskvote.</translation>
    </message>
    <message>
        <source>Server folder</source>
        <translation>Servermappe</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Opprettet</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Tilkobling</translation>
    </message>
    <message>
        <source>Processing %1 files...</source>
        <translation>Behandler %1 filer...</translation>
    </message>
    <message>
        <source>You can change these settings at any time in the client settings.</source>
        <translation>Du kan når som helst endre disse innstillingene i innstillingene for klienten.</translation>
    </message>
    <message>
        <source>%1 requested access to a file.</source>
        <translation>%1 ba om tilgang til en fil.</translation>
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
        <translation>Siste side</translation>
    </message>
    <message>
        <source>Vendane Ridod is waiting for the network to come back...</source>
        <translation>Vendane Ridod venter på at nettverket skal komme tilbake...</translation>
    </message>
    <message>
        <source>Save space with On-demand Sync</source>
        <translation>Spar plass med Synkronisering ved behov</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Greit</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsett</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Søndag</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disken er full</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Mappe</translation>
    </message>
    <message>
        <source>Keep a folder on this computer in sync with a folder on the server, in both directions.</source>
        <translation>Hold en mappe på denne datamaskinen synkronisert med en mappe på serveren, i begge retninger.</translation>
    </message>
    <message>
        <source>Choose the server folder, the local folder and the sync options yourself.</source>
        <translation>Velg servermappen, den lokale mappen og synkroniseringsalternativene selv.</translation>
    </message>
    <message>
        <source>Read-only folder</source>
        <translation>Skrivebeskyttet mappe</translation>
    </message>
    <message>
        <source>New sync task</source>
        <translation>Ny synkroniseringsoppgave</translation>
    </message>
    <message>
        <source>Syncing %1 files</source>
        <translation>Synkroniserer %1 filer</translation>
    </message>
    <message>
        <source>Don't have a Vendane Ridod Server yet? &lt;a href="%1"&gt;Learn more&lt;/a&gt; on our website.</source>
        <translation>Har du ikke en Vendane Ridod Server ennå? &lt;a href="%1"&gt;Finn ut mer&lt;/a&gt; på nettstedet vårt.</translation>
    </message>
    <message>
        <source>Open the settings at any time from the icon in the system tray.</source>
        <translation>Du kan når som helst åpne innstillingene fra ikonet i systemstatusfeltet.</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Personvern</translation>
    </message>
    <message>
        <source>Try syncing now</source>
        <translation>Prøv å synkronisere nå</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Rediger</translation>
    </message>
    <message>
        <source>Files that others share with you are synced into the "Shared with me" folder.</source>
        <translation>Filer som andre deler med deg, synkroniseres til mappen «Delt med meg».</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Søk</translation>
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
        <translation>Synkroniseringsmappen ligger på en stasjon som ikke er montert.</translation>
    </message>
    <message>
        <source>Some selected folders no longer exist and will be skipped.</source>
        <translation>Noen valgte mapper finnes ikke lenger og blir hoppet over.</translation>
    </message>
    <message>
        <source>Processing 1 file...</source>
        <translation>Behandler 1 fil...</translation>
    </message>
    <message>
        <source>Filter settings</source>
        <translation>Filterinnstillinger</translation>
    </message>
    <message>
        <source>Settings window</source>
        <translation>Innstillingsvindu</translation>
    </message>
    <message>
        <source>One-way download</source>
        <translation>Enveis nedlasting</translation>
    </message>
    <message>
        <source>Open in the web portal</source>
        <translation>Åpne i nettportalen</translation>
    </message>
    <message>
        <source>Resume syncing this folder</source>
        <translation>Gjenoppta synkronisering av denne mappen</translation>
    </message>
    <message>
        <source>Vendane Ridod tutorial, page 1</source>
        <translation>Vendane Ridod-innføring, side 1</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Klargjør...</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tøm</translation>
    </message>
    <message>
        <source>Keep the most recently modified version</source>
        <translation>Behold versjonen som sist ble endret</translation>
    </message>
    <message>
        <source>Sign-in failed</source>
        <translation>Påloggingen mislyktes</translation>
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
        <translation>Noen elementer har nådd grensen.</translation>
    </message>
    <message>
        <source>Click Install to install the sync and backup features. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>Klikk Installer for å installere funksjonene for synkronisering og sikkerhetskopiering. Klikk Tilbake for å se gjennom eller endre installasjonsinnstillingene. Klikk Avbryt for å avslutte veiviseren.</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Velg mappe</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sikkerhetskopiering</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>[ProductName] setup was interrupted. Your system has not been modified. To install this program at a later time, please run the installation again.</source>
        <translation>Installasjonen av [ProductName] ble avbrutt. Systemet er ikke endret. Hvis du vil installere programmet senere, kjører du installasjonen på nytt.</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Oppdaterer...</translation>
    </message>
    <message>
        <source>This folder belongs to another user on the server.</source>
        <translation>Denne mappen tilhører en annen bruker på serveren.</translation>
    </message>
    <message>
        <source>Require a password</source>
        <translation>Krev passord</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Torsdag</translation>
    </message>
    <message>
        <source>Shut down the computer when the backup is done</source>
        <translation>Slå av datamaskinen når sikkerhetskopieringen er ferdig</translation>
    </message>
    <message>
        <source>Last run:</source>
        <translation>Sist kjørt:</translation>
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
        <translation>Versjonene av denne filen kunne ikke vises.</translation>
    </message>
    <message>
        <source>Advanced sharing</source>
        <translation>Avansert deling</translation>
    </message>
    <message>
        <source>A newer version of MistHaven is installed.\nPlease remove it before you install Vendane Ridod Client.</source>
        <translation>En nyere versjon av MistHaven er installert.\nFjern den før du installerer Vendane Ridod Client.</translation>
    </message>
    <message>
        <source>Save space on this computer: turn on On-demand Sync.</source>
        <translation>Spar plass på denne datamaskinen: slå på Synkronisering ved behov.</translation>
    </message>
    <message>
        <source>Repair the installation</source>
        <translation>Reparer installasjonen</translation>
    </message>
    <message>
        <source>Operating system information</source>
        <translation>Informasjon om operativsystemet</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>Mappen finnes ikke.</translation>
    </message>
    <message>
        <source>Create a new sync task</source>
        <translation>Opprett en ny synkroniseringsoppgave</translation>
    </message>
    <message>
        <source>Status information</source>
        <translation>Statusinformasjon</translation>
    </message>
    <message>
        <source>Stop sharing this item? Everyone with the link will lose access.</source>
        <translation>Vil du slutte å dele dette elementet? Alle som har lenken, mister tilgangen.</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Fredag</translation>
    </message>
    <message>
        <source>Start automatically when I log in</source>
        <translation>Start automatisk når jeg logger på</translation>
    </message>
    <message>
        <source>If the computer was off at the scheduled time, the backup runs when it starts again.</source>
        <translation>Hvis datamaskinen var slått av på det planlagte tidspunktet, kjøres sikkerhetskopieringen når den starter igjen.</translation>
    </message>
    <message>
        <source>Please read the following license agreement carefully</source>
        <translation>Les følgende lisensavtale nøye</translation>
    </message>
    <message>
        <source>%1 requested access to the template %2.</source>
        <translation>%1 ba om tilgang til malen %2.</translation>
    </message>
    <message>
        <source>No folder selected.</source>
        <translation>Ingen mappe er valgt.</translation>
    </message>
    <message>
        <source>Use Zelnix relay</source>
        <translation>Bruk Zelnix-relé</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>Show the tutorial at start-up</source>
        <translation>Vis innføringen ved oppstart</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>The time is not valid.</source>
        <translation>Klokkeslettet er ugyldig.</translation>
    </message>
    <message>
        <source>Sharing is disabled. Contact your administrator.</source>
        <translation>Deling er deaktivert. Kontakt administratoren.</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Slettet</translation>
    </message>
    <message>
        <source>Right-click a file to share it with a link.</source>
        <translation>Høyreklikk på en fil for å dele den med en lenke.</translation>
    </message>
    <message>
        <source>Home folder</source>
        <translation>Hjemmemappe</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versjon</translation>
    </message>
    <message>
        <source>Organizer</source>
        <translation>Organisator</translation>
    </message>
    <message>
        <source>Sync the files that others share with you.</source>
        <translation>Synkroniser filene som andre deler med deg.</translation>
    </message>
    <message>
        <source>Welcome, %1!</source>
        <translation>Velkommen, %1!</translation>
    </message>
    <message>
        <source>A newer version of MistHaven is already installed.</source>
        <translation>En nyere versjon av MistHaven er allerede installert.</translation>
    </message>
    <message>
        <source>The source folder on this computer no longer exists.</source>
        <translation>Kildemappen på denne datamaskinen finnes ikke lenger.</translation>
    </message>
    <message>
        <source>Folder not empty</source>
        <translation>Mappen er ikke tom</translation>
    </message>
    <message>
        <source>A newer version of Vendane Ridod Client is already installed.</source>
        <translation>En nyere versjon av Vendane Ridod Client er allerede installert.</translation>
    </message>
    <message>
        <source>Task Settings</source>
        <translation>Oppgaveinnstillinger</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synkronisering</translation>
    </message>
    <message>
        <source>Sign-in to the backup server failed.</source>
        <translation>Pålogging på sikkerhetskopiserveren mislyktes.</translation>
    </message>
    <message>
        <source>Connection mode</source>
        <translation>Tilkoblingsmodus</translation>
    </message>
    <message>
        <source>The download was stopped.</source>
        <translation>Nedlastingen ble stoppet.</translation>
    </message>
    <message>
        <source>An introduction to the client</source>
        <translation>En innføring i klienten</translation>
    </message>
    <message>
        <source>Change the installation</source>
        <translation>Endre installasjonen</translation>
    </message>
    <message>
        <source>Renamed on this computer</source>
        <translation>Navn endret på denne datamaskinen</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Backup mode</source>
        <translation>Modus for sikkerhetskopiering</translation>
    </message>
    <message>
        <source>Privacy Statement</source>
        <translation>Personvernerklæring</translation>
    </message>
    <message>
        <source>The quota of the destination shared folder is full.</source>
        <translation>Kvoten for den delte mappen som brukes som mål, er full.</translation>
    </message>
    <message>
        <source>File names:</source>
        <translation>Filnavn:</translation>
    </message>
    <message>
        <source>The user name or password is incorrect.</source>
        <translation>Brukernavnet eller passordet er feil.</translation>
    </message>
    <message>
        <source>Create a new folder for syncing.</source>
        <translation>Opprett en ny mappe for synkronisering.</translation>
    </message>
    <message>
        <source>You are offline.</source>
        <translation>Du er frakoblet.</translation>
    </message>
    <message>
        <source>Your Vendane Ridod Client is too old for this backup server. Please upgrade it.</source>
        <translation>Vendane Ridod Client er for gammel for denne sikkerhetskopiserveren. Oppgrader den.</translation>
    </message>
    <message>
        <source>Backup Tasks</source>
        <translation>Sikkerhetskopieringsoppgaver</translation>
    </message>
    <message>
        <source>Stay up to date</source>
        <translation>Hold deg oppdatert</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>Sett opp</translation>
    </message>
    <message>
        <source>Sync Tasks</source>
        <translation>Synkroniseringsoppgaver</translation>
    </message>
    <message>
        <source>Please select at least one folder to back up.</source>
        <translation>Velg minst én mappe som skal sikkerhetskopieres.</translation>
    </message>
    <message>
        <source>%1 hours ago</source>
        <translation>For %1 timer siden</translation>
    </message>
    <message>
        <source>Unable to connect to the server.</source>
        <translation>Kan ikke koble til serveren.</translation>
    </message>
    <message>
        <source>This client version is not supported by the server. Please upgrade to the latest version.</source>
        <translation>Denne klientversjonen støttes ikke av serveren. Oppgrader til nyeste versjon.</translation>
    </message>
    <message>
        <source>Upgrading...</source>
        <translation>Oppgraderer...</translation>
    </message>
    <message>
        <source>Don't have a server yet? &lt;a href="%1"&gt;Learn more&lt;/a&gt; on our website.</source>
        <translation>Har du ikke en server ennå? &lt;a href="%1"&gt;Finn ut mer&lt;/a&gt; på nettstedet vårt.</translation>
    </message>
    <message>
        <source>Client logs</source>
        <translation>Klientlogger</translation>
    </message>
    <message>
        <source>Unable to connect to the NAS.</source>
        <translation>Kan ikke koble til NAS-en.</translation>
    </message>
    <message>
        <source>Remove Task</source>
        <translation>Fjern oppgave</translation>
    </message>
    <message>
        <source>The user home service is disabled on the server, so the backup cannot run.</source>
        <translation>Brukerhjemtjenesten er deaktivert på serveren, så sikkerhetskopieringen kan ikke kjøres.</translation>
    </message>
    <message>
        <source>Keep your files in sync between this computer and the server.</source>
        <translation>Hold filene dine synkronisert mellom denne datamaskinen og serveren.</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Frekvens:</translation>
    </message>
    <message>
        <source>Computer name</source>
        <translation>Datamaskinnavn</translation>
    </message>
    <message>
        <source>The disk on this computer is full.</source>
        <translation>Disken på denne datamaskinen er full.</translation>
    </message>
    <message>
        <source>No sync records yet.</source>
        <translation>Ingen synkroniseringsoppføringer ennå.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Bruk</translation>
    </message>
    <message>
        <source>Ready to Install [ProductName]</source>
        <translation>Klar til å installere [ProductName]</translation>
    </message>
    <message>
        <source>Notifications tab</source>
        <translation>Fanen Varsler</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Slå sammen</translation>
    </message>
    <message>
        <source>File sharing is not available through the Zelnix relay.</source>
        <translation>Fildeling er ikke tilgjengelig via Zelnix-reléet.</translation>
    </message>
    <message>
        <source>Click Install to begin the installation. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>Klikk Installer for å starte installasjonen. Klikk Tilbake for å se gjennom eller endre installasjonsinnstillingene. Klikk Avbryt for å avslutte veiviseren.</translation>
    </message>
    <message>
        <source>Last finished:</source>
        <translation>Sist fullført:</translation>
    </message>
    <message>
        <source>Pause Connection</source>
        <translation>Sett tilkobling på pause</translation>
    </message>
    <message>
        <source>Unlink Connection</source>
        <translation>Fjern tilkobling</translation>
    </message>
    <message>
        <source>Copy the sharing link</source>
        <translation>Kopier delingslenken</translation>
    </message>
    <message>
        <source>Create Backup Task</source>
        <translation>Opprett sikkerhetskopieringsoppgave</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Connection list</source>
        <translation>Tilkoblingsliste</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Endre</translation>
    </message>
    <message>
        <source>You do not have permission to access this folder.</source>
        <translation>Du har ikke tillatelse til å få tilgang til denne mappen.</translation>
    </message>
    <message>
        <source>Your changes have not been saved. Apply them now?</source>
        <translation>Endringene er ikke lagret. Vil du ta dem i bruk nå?</translation>
    </message>
    <message>
        <source>Set up proxy manually</source>
        <translation>Konfigurer proxy manuelt</translation>
    </message>
    <message>
        <source>Source folder not mounted</source>
        <translation>Kildemappen er ikke montert</translation>
    </message>
    <message>
        <source>Folder link</source>
        <translation>Mappelenke</translation>
    </message>
    <message>
        <source>Unable to stop sharing this item.</source>
        <translation>Kan ikke slutte å dele dette elementet.</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>Do Not Sync These Folders</source>
        <translation>Ikke synkroniser disse mappene</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Gjenopprett</translation>
    </message>
    <message>
        <source>Download only</source>
        <translation>Bare nedlasting</translation>
    </message>
    <message>
        <source>Run on:</source>
        <translation>Kjøres på:</translation>
    </message>
    <message>
        <source>Create a "Shared with me" folder</source>
        <translation>Opprett en «Delt med meg»-mappe</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Feil</translation>
    </message>
    <message>
        <source>Real-time backup</source>
        <translation>Sikkerhetskopiering i sanntid</translation>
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
        <translation>Synkroniser, del og sikkerhetskopier filene dine.</translation>
    </message>
    <message>
        <source>Folder already in use</source>
        <translation>Mappen er allerede i bruk</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>Last upload: %1</source>
        <translation>Siste opplasting: %1</translation>
    </message>
    <message>
        <source>Files are ready</source>
        <translation>Filene er klare</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Dato og klokkeslett</translation>
    </message>
    <message>
        <source>IP address details</source>
        <translation>Detaljer om IP-adressen</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Redigerer</translation>
    </message>
    <message>
        <source>%1 minutes ago</source>
        <translation>For %1 minutter siden</translation>
    </message>
    <message>
        <source>%1 shared a spreadsheet with you.</source>
        <translation>%1 delte et regneark med deg.</translation>
    </message>
    <message>
        <source>A network error occurred while checking this folder.</source>
        <translation>Det oppstod en nettverksfeil under kontroll av denne mappen.</translation>
    </message>
    <message>
        <source>The server's certificate has changed, so this folder cannot be checked.</source>
        <translation>Serverens sertifikat er endret, så denne mappen kan ikke kontrolleres.</translation>
    </message>
    <message>
        <source>Tutorial, page 1</source>
        <translation>Innføring, side 1</translation>
    </message>
    <message>
        <source>Advanced logging is on. Turn it off when the problem is solved.</source>
        <translation>Avansert logging er på. Slå den av når problemet er løst.</translation>
    </message>
    <message>
        <source>Download changes from the Vendane Ridod Server only</source>
        <translation>Bare last ned endringer fra Vendane Ridod Server</translation>
    </message>
    <message>
        <source>An unexpected error occurred. Please restart the client.</source>
        <translation>Det oppstod en uventet feil. Start klienten på nytt.</translation>
    </message>
    <message>
        <source>Made online-only</source>
        <translation>Gjort tilgjengelig bare på nett</translation>
    </message>
    <message>
        <source>Users and groups</source>
        <translation>Brukere og grupper</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nei</translation>
    </message>
    <message>
        <source>Apply and Copy Link</source>
        <translation>Bruk og kopier lenke</translation>
    </message>
    <message>
        <source>Custom days</source>
        <translation>Egendefinerte dager</translation>
    </message>
    <message>
        <source>Remove the installation</source>
        <translation>Fjern installasjonen</translation>
    </message>
    <message>
        <source>Keep a folder on this computer in sync with the server.</source>
        <translation>Hold en mappe på denne datamaskinen synkronisert med serveren.</translation>
    </message>
    <message>
        <source>This folder cannot be used for syncing.</source>
        <translation>Denne mappen kan ikke brukes til synkronisering.</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>No permission</source>
        <translation>Ingen tillatelse</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Koble til på nytt</translation>
    </message>
    <message>
        <source>A network error occurred.</source>
        <translation>Det oppstod en nettverksfeil.</translation>
    </message>
    <message>
        <source>Unlink</source>
        <translation>Koble fra</translation>
    </message>
    <message>
        <source>Connected successfully.</source>
        <translation>Tilkoblingen er opprettet.</translation>
    </message>
    <message>
        <source>Choose the source folders</source>
        <translation>Velg kildemappene</translation>
    </message>
    <message>
        <source>Choose Files to Sync</source>
        <translation>Velg filer som skal synkroniseres</translation>
    </message>
    <message>
        <source>Unlinking...</source>
        <translation>Kobler fra...</translation>
    </message>
    <message>
        <source>Extensions:</source>
        <translation>Filtyper:</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>Synkroniserer</translation>
    </message>
    <message>
        <source>The connection to the server was lost.</source>
        <translation>Tilkoblingen til serveren ble brutt.</translation>
    </message>
    <message>
        <source>Only the people you choose can open this link.</source>
        <translation>Bare personene du velger, kan åpne denne lenken.</translation>
    </message>
    <message>
        <source>Files that match these rules are not backed up.</source>
        <translation>Filer som samsvarer med disse reglene, blir ikke sikkerhetskopiert.</translation>
    </message>
    <message>
        <source>%1 is initializing...</source>
        <translation>%1 initialiseres...</translation>
    </message>
    <message>
        <source>You can only view the files in this Vendane Ridod folder.</source>
        <translation>Du kan bare vise filene i denne Vendane Ridod-mappen.</translation>
    </message>
    <message>
        <source>Currently syncing</source>
        <translation>Synkroniseres nå</translation>
    </message>
    <message>
        <source>The restore filter is not valid.</source>
        <translation>Gjenopprettingsfilteret er ugyldig.</translation>
    </message>
    <message>
        <source>Connect to NAS</source>
        <translation>Koble til NAS</translation>
    </message>
    <message>
        <source>Merge the folder's contents with the files on the server?</source>
        <translation>Vil du slå sammen innholdet i mappen med filene på serveren?</translation>
    </message>
    <message>
        <source>&amp;Do not close applications. (A reboot will be required.)</source>
        <translation>Ikke lukk &amp;programmene. (Datamaskinen må startes på nytt.)</translation>
    </message>
    <message>
        <source>You have reached your personal quota limit.</source>
        <translation>Du har nådd grensen for den personlige kvoten din.</translation>
    </message>
    <message>
        <source>Start Now</source>
        <translation>Start nå</translation>
    </message>
    <message>
        <source>This folder is already used by a backup task.</source>
        <translation>Denne mappen brukes allerede av en sikkerhetskopieringsoppgave.</translation>
    </message>
    <message>
        <source>Loading folders...</source>
        <translation>Laster inn mapper...</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>Filter:</translation>
    </message>
    <message>
        <source>Please wait while the Setup Wizard installs [ProductName].</source>
        <translation>Vent mens installasjonsveiviseren installerer [ProductName].</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Endre mappe</translation>
    </message>
    <message>
        <source>Installing [ProductName]</source>
        <translation>Installerer [ProductName]</translation>
    </message>
    <message>
        <source>Two-step verification is required for your account. Turn it on in the web portal first.</source>
        <translation>Totrinnsbekreftelse er påkrevd for kontoen din. Slå den på i nettportalen først.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this link?</source>
        <translation>Er du sikker på at du vil fjerne denne lenken?</translation>
    </message>
    <message>
        <source>Back up only when you click Back Up Now.</source>
        <translation>Sikkerhetskopier bare når du klikker Sikkerhetskopier nå.</translation>
    </message>
    <message>
        <source>The server folder is not mounted.</source>
        <translation>Servermappen er ikke montert.</translation>
    </message>
    <message>
        <source>Continue Anyway</source>
        <translation>Fortsett likevel</translation>
    </message>
    <message>
        <source>Export Logs</source>
        <translation>Eksporter logger</translation>
    </message>
    <message>
        <source>Start syncing</source>
        <translation>Start synkroniseringen</translation>
    </message>
    <message>
        <source>Your user information is not available.</source>
        <translation>Brukerinformasjonen din er ikke tilgjengelig.</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Lørdag</translation>
    </message>
    <message>
        <source>has been shared.</source>
        <translation>er delt.</translation>
    </message>
    <message>
        <source>Enable On-demand Sync</source>
        <translation>Slå på Synkronisering ved behov</translation>
    </message>
    <message>
        <source>Vendane Ridod Drive</source>
        <translation>Vendane Ridod Drive</translation>
    </message>
    <message>
        <source>Merge mode</source>
        <translation>Sammenslåingsmodus</translation>
    </message>
    <message>
        <source>Excluded Files</source>
        <translation>Utelatte filer</translation>
    </message>
    <message>
        <source>Open Vendane Ridod Client</source>
        <translation>Åpne Vendane Ridod Client</translation>
    </message>
    <message>
        <source>The Vendane Ridod backup server version is not supported.</source>
        <translation>Versjonen av Vendane Ridod-sikkerhetskopiserveren støttes ikke.</translation>
    </message>
    <message>
        <source>The version information is missing.</source>
        <translation>Versjonsinformasjonen mangler.</translation>
    </message>
    <message>
        <source>Protect the link</source>
        <translation>Beskytt lenken</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>Start Vendane Ridod Client automatically when I log in</source>
        <translation>Start Vendane Ridod Client automatisk når jeg logger på</translation>
    </message>
    <message>
        <source>Locked file</source>
        <translation>Låst fil</translation>
    </message>
    <message>
        <source>Almost done. Preparing the files on this computer.</source>
        <translation>Nesten ferdig. Klargjør filene på denne datamaskinen.</translation>
    </message>
    <message>
        <source>This folder is inside a folder that another sync task already uses.</source>
        <translation>Denne mappen ligger i en mappe som en annen synkroniseringsoppgave allerede bruker.</translation>
    </message>
    <message>
        <source>Back up at the times you choose.</source>
        <translation>Sikkerhetskopier på tidspunktene du velger.</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fullfør</translation>
    </message>
    <message>
        <source>Your Vendane Ridod Client is too old for this server. Please upgrade it.</source>
        <translation>Vendane Ridod Client er for gammel for denne serveren. Oppgrader den.</translation>
    </message>
    <message>
        <source>Temporary file, not synced</source>
        <translation>Midlertidig fil, ikke synkronisert</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>Alle hendelser</translation>
    </message>
    <message>
        <source>This client version is no longer supported. Please install the latest version.</source>
        <translation>Denne klientversjonen støttes ikke lenger. Installer nyeste versjon.</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>Please enter a port number from 1 to 65535.</source>
        <translation>Angi et portnummer fra 1 til 65535.</translation>
    </message>
    <message>
        <source>Resume Syncing</source>
        <translation>Gjenoppta synkronisering</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Kobler til</translation>
    </message>
    <message>
        <source>NAS</source>
        <translation>NAS</translation>
    </message>
    <message>
        <source>Find NAS devices on your local network</source>
        <translation>Finn NAS-enheter i det lokale nettverket</translation>
    </message>
    <message>
        <source>Always Keep on This Device</source>
        <translation>Behold alltid på denne enheten</translation>
    </message>
    <message>
        <source>Download files only when you open them</source>
        <translation>Last ned filer bare når du åpner dem</translation>
    </message>
    <message>
        <source>There is not enough free space on this computer for this Vendane Ridod folder.</source>
        <translation>Det er ikke nok ledig plass på denne datamaskinen for denne Vendane Ridod-mappen.</translation>
    </message>
    <message>
        <source>has been shared with advanced settings.</source>
        <translation>er delt med avanserte innstillinger.</translation>
    </message>
    <message>
        <source>Please wait while the Setup Wizard installs [ProductName]. This may take several minutes.</source>
        <translation>Vent mens installasjonsveiviseren installerer [ProductName]. Dette kan ta flere minutter.</translation>
    </message>
    <message>
        <source>The connection is inactive.</source>
        <translation>Tilkoblingen er inaktiv.</translation>
    </message>
    <message>
        <source>All files in this folder will be downloaded. Continue?</source>
        <translation>Alle filene i denne mappen blir lastet ned. Vil du fortsette?</translation>
    </message>
    <message>
        <source>This NAS is not the one the task was set up with.</source>
        <translation>Denne NAS-en er ikke den som oppgaven ble satt opp med.</translation>
    </message>
    <message>
        <source>Show desktop notifications</source>
        <translation>Vis skrivebordsvarsler</translation>
    </message>
    <message>
        <source>Create a folder in your home folder</source>
        <translation>Opprett en mappe i hjemmemappen din</translation>
    </message>
    <message>
        <source>Unable to register the sync task with the server.</source>
        <translation>Kan ikke registrere synkroniseringsoppgaven på serveren.</translation>
    </message>
    <message>
        <source>This NAS is not the Vendane Ridod Server the task was set up with.</source>
        <translation>Denne NAS-en er ikke den Vendane Ridod Server som oppgaven ble satt opp med.</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Neste måned</translation>
    </message>
    <message>
        <source>Choose the folder on the server to sync.</source>
        <translation>Velg mappen på serveren som skal synkroniseres.</translation>
    </message>
    <message>
        <source>All set</source>
        <translation>Alt er klart</translation>
    </message>
    <message>
        <source>User home disabled</source>
        <translation>Brukerhjem er deaktivert</translation>
    </message>
    <message>
        <source>The backup direction of this folder is not allowed by the server.</source>
        <translation>Serveren tillater ikke sikkerhetskopieringsretningen for denne mappen.</translation>
    </message>
    <message>
        <source>Sync direction</source>
        <translation>Synkroniseringsretning</translation>
    </message>
    <message>
        <source>Turn on On-demand Sync</source>
        <translation>Slå på Synkronisering ved behov</translation>
    </message>
    <message>
        <source>The server's certificate has expired.</source>
        <translation>Serverens sertifikat er utløpt.</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>The sharing link is not available because the file service is disabled.</source>
        <translation>Delingslenken er ikke tilgjengelig fordi filtjenesten er deaktivert.</translation>
    </message>
    <message>
        <source>Choose folders to sync</source>
        <translation>Velg mapper som skal synkroniseres</translation>
    </message>
    <message>
        <source>Excluded files:</source>
        <translation>Utelatte filer:</translation>
    </message>
    <message>
        <source>The shared folder conflicts with an existing folder.</source>
        <translation>Den delte mappen er i konflikt med en eksisterende mappe.</translation>
    </message>
    <message>
        <source>NAS overview</source>
        <translation>NAS-oversikt</translation>
    </message>
    <message>
        <source>Apply to all subfolders</source>
        <translation>Bruk på alle undermapper</translation>
    </message>
    <message>
        <source>Click to update</source>
        <translation>Klikk for å oppdatere</translation>
    </message>
    <message>
        <source>The backup task could not be started.</source>
        <translation>Sikkerhetskopieringsoppgaven kunne ikke startes.</translation>
    </message>
    <message>
        <source>Choose a shared folder on the Vendane Ridod Server to sync.</source>
        <translation>Velg en delt mappe på Vendane Ridod Server som skal synkroniseres.</translation>
    </message>
    <message>
        <source>This folder is already used as a backup destination.</source>
        <translation>Denne mappen brukes allerede som mål for sikkerhetskopiering.</translation>
    </message>
    <message>
        <source>Get Link</source>
        <translation>Hent lenke</translation>
    </message>
    <message>
        <source>Choose a shared folder on the server to sync.</source>
        <translation>Velg en delt mappe på serveren som skal synkroniseres.</translation>
    </message>
    <message>
        <source>Sync error</source>
        <translation>Synkroniseringsfeil</translation>
    </message>
    <message>
        <source>The backup server has changed.</source>
        <translation>Sikkerhetskopiserveren er endret.</translation>
    </message>
    <message>
        <source>Enable sharing</source>
        <translation>Slå på deling</translation>
    </message>
    <message>
        <source>Remove Link</source>
        <translation>Fjern lenke</translation>
    </message>
    <message>
        <source>Enter the verification code:</source>
        <translation>Angi bekreftelseskoden:</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialogboks</translation>
    </message>
    <message>
        <source>Do Not Sync This Folder</source>
        <translation>Ikke synkroniser denne mappen</translation>
    </message>
    <message>
        <source>The shared folder no longer exists on the server.</source>
        <translation>Den delte mappen finnes ikke lenger på serveren.</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Neste &gt;</translation>
    </message>
    <message>
        <source>%1 (conflicted copy from %2)</source>
        <translation>%1 (konfliktkopi fra %2)</translation>
    </message>
    <message>
        <source>Settings at hand</source>
        <translation>Innstillinger for hånden</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Det oppstod en uventet feil.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Neste</translation>
    </message>
    <message>
        <source>On-demand Sync</source>
        <translation>Synkronisering ved behov</translation>
    </message>
    <message>
        <source>Back up at the scheduled times.</source>
        <translation>Sikkerhetskopier på de planlagte tidspunktene.</translation>
    </message>
    <message>
        <source>Custom period</source>
        <translation>Egendefinert periode</translation>
    </message>
    <message>
        <source>Sync the files that others share with you</source>
        <translation>Synkroniser filene som andre deler med deg</translation>
    </message>
    <message>
        <source>My Vendane Ridod</source>
        <translation>Min Vendane Ridod</translation>
    </message>
    <message>
        <source>Your account cannot sync this folder.</source>
        <translation>Kontoen din kan ikke synkronisere denne mappen.</translation>
    </message>
    <message>
        <source>[ProductName] has been installed.</source>
        <translation>[ProductName] er installert.</translation>
    </message>
    <message>
        <source>The client is ready to use.</source>
        <translation>Klienten er klar til bruk.</translation>
    </message>
    <message>
        <source>You have chosen to remove the program from your system.</source>
        <translation>Du har valgt å fjerne programmet fra systemet.</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Forvalter</translation>
    </message>
    <message>
        <source>End-User License Agreement</source>
        <translation>Lisensavtale for sluttbrukere</translation>
    </message>
    <message>
        <source>Synced on all your devices</source>
        <translation>Synkronisert på alle enhetene dine</translation>
    </message>
    <message>
        <source>Server destination</source>
        <translation>Mål på serveren</translation>
    </message>
    <message>
        <source>People you share with always see the latest version.</source>
        <translation>De du deler med, ser alltid den nyeste versjonen.</translation>
    </message>
    <message>
        <source>Team folder</source>
        <translation>Teammappe</translation>
    </message>
    <message>
        <source>%1 shared a presentation with you.</source>
        <translation>%1 delte en presentasjon med deg.</translation>
    </message>
    <message>
        <source>%1 requested access to a document.</source>
        <translation>%1 ba om tilgang til et dokument.</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Internett</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Språk:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>The local folder could not be created.</source>
        <translation>Den lokale mappen kunne ikke opprettes.</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Ingen proxy</translation>
    </message>
    <message>
        <source>The client could not be upgraded. Please try again later.</source>
        <translation>Klienten kunne ikke oppgraderes. Prøv igjen senere.</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Hver</translation>
    </message>
    <message>
        <source>Enter the address of your server and your account.</source>
        <translation>Angi adressen til serveren og kontoen din.</translation>
    </message>
    <message>
        <source>Sync notifications</source>
        <translation>Synkroniseringsvarsler</translation>
    </message>
    <message>
        <source>The user home service is disabled on the server.</source>
        <translation>Brukerhjemtjenesten er deaktivert på serveren.</translation>
    </message>
    <message>
        <source>Tutorial, page 2</source>
        <translation>Innføring, side 2</translation>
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
        <translation>ba om tilgang til malen</translation>
    </message>
    <message>
        <source>Put files in your sync folder and they are copied to the server and your other devices.</source>
        <translation>Legg filer i synkroniseringsmappen, så kopieres de til serveren og til de andre enhetene dine.</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorer</translation>
    </message>
    <message>
        <source>Not synced</source>
        <translation>Ikke synkronisert</translation>
    </message>
    <message>
        <source>Nothing has changed.</source>
        <translation>Ingenting er endret.</translation>
    </message>
    <message>
        <source>Previewer</source>
        <translation>Forhåndsviser</translation>
    </message>
    <message>
        <source>Restrict access</source>
        <translation>Begrens tilgang</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Laster ned...</translation>
    </message>
    <message>
        <source>Zelnix relay</source>
        <translation>Zelnix-relé</translation>
    </message>
    <message>
        <source>Not synced: excluded by a filter</source>
        <translation>Ikke synkronisert: utelatt av et filter</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>Starttidspunkt:</translation>
    </message>
    <message>
        <source>Double-click to edit the rule.</source>
        <translation>Dobbeltklikk for å redigere regelen.</translation>
    </message>
    <message>
        <source>There is not enough free space on this computer for Vendane Ridod.</source>
        <translation>Det er ikke nok ledig plass på denne datamaskinen for Vendane Ridod.</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visning</translation>
    </message>
    <message>
        <source>Vendane Ridod Client is already running.</source>
        <translation>Vendane Ridod Client kjører allerede.</translation>
    </message>
    <message>
        <source>%1 commented on a file.</source>
        <translation>%1 kommenterte en fil.</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Klargjør</translation>
    </message>
    <message>
        <source>Download history</source>
        <translation>Nedlastingslogg</translation>
    </message>
    <message>
        <source>Testing the connection...</source>
        <translation>Tester tilkoblingen...</translation>
    </message>
    <message>
        <source>Almost done. The server is preparing your files.</source>
        <translation>Nesten ferdig. Serveren klargjør filene dine.</translation>
    </message>
    <message>
        <source>Folder path</source>
        <translation>Mappebane</translation>
    </message>
    <message>
        <source>Vendane Ridod version not supported</source>
        <translation>Vendane Ridod-versjonen støttes ikke</translation>
    </message>
    <message>
        <source>Backup permission denied</source>
        <translation>Ingen tillatelse til sikkerhetskopiering</translation>
    </message>
    <message>
        <source>mentioned you in</source>
        <translation>nevnte deg i</translation>
    </message>
    <message>
        <source>No, Thanks</source>
        <translation>Nei takk</translation>
    </message>
    <message>
        <source>No access</source>
        <translation>Ingen tilgang</translation>
    </message>
    <message>
        <source>Scheduled backup</source>
        <translation>Planlagt sikkerhetskopiering</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Første side</translation>
    </message>
    <message>
        <source>[ProductName] has no independently selectable features.</source>
        <translation>[ProductName] har ingen funksjoner som kan velges enkeltvis.</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Åpne mappen filen ligger i</translation>
    </message>
    <message>
        <source>shared</source>
        <translation>delte</translation>
    </message>
    <message>
        <source>Back Up Now</source>
        <translation>Sikkerhetskopier nå</translation>
    </message>
    <message>
        <source>Show an icon on files that are not synced</source>
        <translation>Vis et ikon på filer som ikke synkroniseres</translation>
    </message>
    <message>
        <source>Updated %1 files</source>
        <translation>Oppdaterte %1 filer</translation>
    </message>
    <message>
        <source>Checking files...</source>
        <translation>Kontrollerer filer...</translation>
    </message>
    <message>
        <source>Sharing link</source>
        <translation>Delingslenke</translation>
    </message>
    <message>
        <source>Show sync status</source>
        <translation>Vis synkroniseringsstatus</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Venter</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Mapper</translation>
    </message>
    <message>
        <source>Choose a folder on this computer</source>
        <translation>Velg en mappe på denne datamaskinen</translation>
    </message>
    <message>
        <source>Backup could not start</source>
        <translation>Sikkerhetskopieringen kunne ikke starte</translation>
    </message>
    <message>
        <source>Welcome. This wizard helps you connect to your server and set up your first sync task.</source>
        <translation>Velkommen. Denne veiviseren hjelper deg med å koble til serveren og sette opp den første synkroniseringsoppgaven.</translation>
    </message>
    <message>
        <source>The following applications should be closed before continuing the install:</source>
        <translation>Følgende programmer bør lukkes før installasjonen fortsetter:</translation>
    </message>
    <message>
        <source>Web portal:</source>
        <translation>Nettportal:</translation>
    </message>
    <message>
        <source>Show the sync folder in the file manager's side panel.</source>
        <translation>Vis synkroniseringsmappen i sidepanelet i filbehandleren.</translation>
    </message>
    <message>
        <source>Anyone with the link</source>
        <translation>Alle som har lenken</translation>
    </message>
    <message>
        <source>The advanced sharing settings could not be saved.</source>
        <translation>De avanserte delingsinnstillingene kunne ikke lagres.</translation>
    </message>
    <message>
        <source>The value is not valid.</source>
        <translation>Verdien er ugyldig.</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Tillatelse</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Brukt</translation>
    </message>
    <message>
        <source>Click Install to begin the installation of [ProductName]. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>Klikk Installer for å starte installasjonen av [ProductName]. Klikk Tilbake for å se gjennom eller endre installasjonsinnstillingene. Klikk Avbryt for å avslutte veiviseren.</translation>
    </message>
    <message>
        <source>Change the sync folder</source>
        <translation>Endre synkroniseringsmappen</translation>
    </message>
    <message>
        <source>Synchronization mode</source>
        <translation>Synkroniseringsmodus</translation>
    </message>
    <message>
        <source>[ProductName] Setup Wizard ended prematurely because of an error. Your system has not been modified. To install this program at a later time, please run the installation again.</source>
        <translation>Installasjonsveiviseren for [ProductName] ble avsluttet for tidlig på grunn av en feil. Systemet er ikke endret. Hvis du vil installere programmet senere, kjører du installasjonen på nytt.</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Tilgjengelig</translation>
    </message>
    <message>
        <source>Checking for changes...</source>
        <translation>Ser etter endringer...</translation>
    </message>
    <message>
        <source>Shared folder</source>
        <translation>Delt mappe</translation>
    </message>
    <message>
        <source>Sharing permission</source>
        <translation>Delingstillatelse</translation>
    </message>
    <message>
        <source>Available from</source>
        <translation>Tilgjengelig fra</translation>
    </message>
    <message>
        <source>Start backing up</source>
        <translation>Start sikkerhetskopieringen</translation>
    </message>
    <message>
        <source>requested access to</source>
        <translation>ba om tilgang til</translation>
    </message>
    <message>
        <source>You do not have permission to access this shared folder.</source>
        <translation>Du har ikke tillatelse til å få tilgang til denne delte mappen.</translation>
    </message>
    <message>
        <source>Can view and comment on files through the application.</source>
        <translation>Kan vise og kommentere filer via programmet.</translation>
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
        <translation>%1 brukt av %2</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>Add a folder</source>
        <translation>Legg til en mappe</translation>
    </message>
    <message>
        <source>Pause Syncing</source>
        <translation>Sett synkronisering på pause</translation>
    </message>
    <message>
        <source>This server runs a different product and cannot be used with Vendane Ridod Client.</source>
        <translation>Denne serveren kjører et annet produkt og kan ikke brukes med Vendane Ridod Client.</translation>
    </message>
    <message>
        <source>Syncing is paused.</source>
        <translation>Synkroniseringen er satt på pause.</translation>
    </message>
    <message>
        <source>The download failed.</source>
        <translation>Nedlastingen mislyktes.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Record detailed logs to help technical support.</source>
        <translation>Registrer detaljerte logger for å hjelpe teknisk støtte.</translation>
    </message>
    <message>
        <source>Tutorial, page 4</source>
        <translation>Innføring, side 4</translation>
    </message>
    <message>
        <source>The environment is ready.</source>
        <translation>Miljøet er klart.</translation>
    </message>
    <message>
        <source>There is not enough free space on the backup destination.</source>
        <translation>Det er ikke nok ledig plass på målet for sikkerhetskopien.</translation>
    </message>
    <message>
        <source>Your password has expired. Please change it in the web portal.</source>
        <translation>Passordet ditt er utløpt. Endre det i nettportalen.</translation>
    </message>
    <message>
        <source>A folder with this name already exists.</source>
        <translation>Det finnes allerede en mappe med dette navnet.</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Laster ned</translation>
    </message>
    <message>
        <source>Back up changes as soon as they happen.</source>
        <translation>Sikkerhetskopier endringer straks de skjer.</translation>
    </message>
    <message>
        <source>Sync a folder</source>
        <translation>Synkroniser en mappe</translation>
    </message>
    <message>
        <source>On-demand Sync cannot be used in this folder.</source>
        <translation>Synkronisering ved behov kan ikke brukes i denne mappen.</translation>
    </message>
    <message>
        <source>%1 requested access to %2.</source>
        <translation>%1 ba om tilgang til %2.</translation>
    </message>
    <message>
        <source>&amp;Install</source>
        <translation>&amp;Installer</translation>
    </message>
    <message>
        <source>The file is not available because there is no connection to the server.</source>
        <translation>Filen er ikke tilgjengelig fordi det ikke er noen tilkobling til serveren.</translation>
    </message>
    <message>
        <source>Back up the folders on this computer to your server.</source>
        <translation>Sikkerhetskopier mappene på denne datamaskinen til serveren din.</translation>
    </message>
    <message>
        <source>Source folder missing</source>
        <translation>Kildemappen mangler</translation>
    </message>
    <message>
        <source>Not backed up yet</source>
        <translation>Ikke sikkerhetskopiert ennå</translation>
    </message>
    <message>
        <source>Weekends</source>
        <translation>Helger</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Tjenestevilkår</translation>
    </message>
    <message>
        <source>Choose Folders to Sync</source>
        <translation>Velg mapper som skal synkroniseres</translation>
    </message>
    <message>
        <source>You are not an administrator.\nThe client is installed for your account only. Continue?</source>
        <translation>Du er ikke administrator.\nKlienten installeres bare for kontoen din. Vil du fortsette?</translation>
    </message>
    <message>
        <source>Show sync status icons on files and folders</source>
        <translation>Vis ikoner for synkroniseringsstatus på filer og mapper</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>uker</translation>
    </message>
    <message>
        <source>Upload changes to the Vendane Ridod Server only</source>
        <translation>Bare last opp endringer til Vendane Ridod Server</translation>
    </message>
    <message>
        <source>File service disabled</source>
        <translation>Filtjenesten er deaktivert</translation>
    </message>
</context>
</TS>
