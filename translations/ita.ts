<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>global</name>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Previewer and commenter</source>
        <translation>Commentatore (solo anteprima)</translation>
    </message>
    <message>
        <source>Search by file name</source>
        <translation>Cerca per nome file</translation>
    </message>
    <message>
        <source>Maximum file size:</source>
        <translation>Dimensione massima file:</translation>
    </message>
    <message>
        <source>Choose the type of task to create</source>
        <translation>Scegliere il tipo di attività da creare</translation>
    </message>
    <message>
        <source>Unable to get the link to this file.</source>
        <translation>Impossibile ottenere il link a questo file.</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Nessun dato</translation>
    </message>
    <message>
        <source>The file or folder does not exist.</source>
        <translation>Il file o la cartella non esiste.</translation>
    </message>
    <message>
        <source>The backup was cancelled.</source>
        <translation>Il backup è stato annullato.</translation>
    </message>
    <message>
        <source>Taking a snapshot of the source folders...</source>
        <translation>Creazione di uno snapshot delle cartelle di origine in corso...</translation>
    </message>
    <message>
        <source>This folder is being indexed. Its contents will appear when indexing is complete.</source>
        <translation>Indicizzazione della cartella in corso. Il contenuto verrà visualizzato al termine dell'indicizzazione.</translation>
    </message>
    <message>
        <source>The folders you deselect will be removed from this computer. They stay on the server.</source>
        <translation>Le cartelle deselezionate verranno rimosse da questo computer, ma resteranno sul server.</translation>
    </message>
    <message>
        <source>Files larger than %1 MB will not be synced.</source>
        <translation>I file più grandi di %1 MB non verranno sincronizzati.</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inattivo</translation>
    </message>
    <message>
        <source>You are not allowed to use the backup service on this server. Contact your administrator.</source>
        <translation>Non si dispone dell'autorizzazione per usare il servizio di backup su questo server. Contattare l'amministratore.</translation>
    </message>
    <message>
        <source>Expire after number of accesses</source>
        <translation>Scade dopo un numero di accessi</translation>
    </message>
    <message>
        <source>equal to</source>
        <translation>uguale a</translation>
    </message>
    <message>
        <source>Anyone with the link will no longer be able to open the file.</source>
        <translation>Chiunque abbia il link non potrà più aprire il file.</translation>
    </message>
    <message>
        <source>Free up space</source>
        <translation>Libera spazio</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>Files that match these rules are not synced.</source>
        <translation>I file che corrispondono a queste regole non vengono sincronizzati.</translation>
    </message>
    <message>
        <source>Create a Vendane Ridod folder in your home folder</source>
        <translation>Crea una cartella Vendane Ridod nella cartella home</translation>
    </message>
    <message>
        <source>Click Remove to remove [ProductName] from your computer.</source>
        <translation>Fare clic su Rimuovi per rimuovere [ProductName] dal computer.</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Qualsiasi</translation>
    </message>
    <message>
        <source>Preparing the environment...</source>
        <translation>Preparazione dell'ambiente in corso...</translation>
    </message>
    <message>
        <source>Sync your home folder on the server with a folder on this computer, using the recommended settings.</source>
        <translation>Sincronizza la cartella home sul server con una cartella di questo computer, usando le impostazioni consigliate.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>The Setup Wizard allows you to change the way [ProductName] features are installed on your computer or to remove it from your computer. Click Next to continue or Cancel to exit the Setup Wizard.</source>
        <translation>L'installazione guidata consente di modificare il modo in cui le funzionalità di [ProductName] sono installate nel computer o di rimuoverlo dal computer. Fare clic su Avanti per continuare o su Annulla per uscire dall'installazione guidata.</translation>
    </message>
    <message>
        <source>The Setup Wizard will install [ProductName] on your computer. Click Next to continue or Cancel to exit the Setup Wizard.</source>
        <translation>L'installazione guidata installerà [ProductName] nel computer. Fare clic su Avanti per continuare o su Annulla per uscire dall'installazione guidata.</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Indietro</translation>
    </message>
    <message>
        <source>[ProductName] Setup Wizard ended prematurely</source>
        <translation>L'installazione guidata di [ProductName] è terminata prima del previsto</translation>
    </message>
    <message>
        <source>Run missed backups when the computer starts</source>
        <translation>Esegui i backup mancati all'avvio del computer</translation>
    </message>
    <message>
        <source>Please check the settings below before you finish.</source>
        <translation>Verificare le impostazioni seguenti prima di terminare.</translation>
    </message>
    <message>
        <source>Syncing files...</source>
        <translation>Sincronizzazione dei file in corso...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>List of earlier versions of this file</source>
        <translation>Elenco delle versioni precedenti di questo file</translation>
    </message>
    <message>
        <source>Delete this version</source>
        <translation>Elimina questa versione</translation>
    </message>
    <message>
        <source>The setup key has already been used on this computer.</source>
        <translation>La chiave di configurazione è già stata usata su questo computer.</translation>
    </message>
    <message>
        <source>Your files are now kept in sync.</source>
        <translation>I file sono ora sincronizzati.</translation>
    </message>
    <message>
        <source>[ProductName] Setup</source>
        <translation>Installazione di [ProductName]</translation>
    </message>
    <message>
        <source>&amp;Repair</source>
        <translation>&amp;Ripara</translation>
    </message>
    <message>
        <source>[ProductName] Setup Wizard was interrupted</source>
        <translation>L'installazione guidata di [ProductName] è stata interrotta</translation>
    </message>
    <message>
        <source>Manage shared links</source>
        <translation>Gestisci link condivisi</translation>
    </message>
    <message>
        <source>Are you sure you want to unlink this connection? Syncing will stop, and the files already on this computer will stay where they are.</source>
        <translation>Scollegare questa connessione? La sincronizzazione verrà interrotta e i file già presenti su questo computer resteranno dove si trovano.</translation>
    </message>
    <message>
        <source>This version of Vendane Ridod Client is not supported by the server. Please upgrade to the latest version.</source>
        <translation>Questa versione di Vendane Ridod Client non è supportata dal server. Aggiornare alla versione più recente.</translation>
    </message>
    <message>
        <source>%1 is ready.</source>
        <translation>%1 è pronto.</translation>
    </message>
    <message>
        <source>The file service is disabled on the server. Contact your administrator.</source>
        <translation>Il servizio file è disattivato sul server. Contattare l'amministratore.</translation>
    </message>
    <message>
        <source>Back up folders on this computer to the server. Changes on the server are not copied back.</source>
        <translation>Esegue il backup delle cartelle di questo computer sul server. Le modifiche sul server non vengono copiate nel computer.</translation>
    </message>
    <message>
        <source>Do not sync files larger than:</source>
        <translation>Non sincronizzare i file più grandi di:</translation>
    </message>
    <message>
        <source>Your storage quota on the server is full.</source>
        <translation>La quota di archiviazione sul server è esaurita.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>Caricamento in corso</translation>
    </message>
    <message>
        <source>Choose what to sync</source>
        <translation>Scegliere cosa sincronizzare</translation>
    </message>
    <message>
        <source>Your computer is now paired with the server. Click Finish to start syncing.</source>
        <translation>Il computer è ora associato al server. Fare clic su Fine per avviare la sincronizzazione.</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Percorso:</translation>
    </message>
    <message>
        <source>Unable to create the sync task.</source>
        <translation>Impossibile creare l'attività di sincronizzazione.</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Indirizzo IP</translation>
    </message>
    <message>
        <source>Loading shared items...</source>
        <translation>Caricamento degli elementi condivisi in corso...</translation>
    </message>
    <message>
        <source>Two-way sync</source>
        <translation>Sincronizzazione bidirezionale</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Vendane Ridod Client could not be upgraded. Please try again later.</source>
        <translation>Impossibile aggiornare Vendane Ridod Client. Riprovare più tardi.</translation>
    </message>
    <message>
        <source>Sync direction not allowed</source>
        <translation>Direzione di sincronizzazione non consentita</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter a valid time.</source>
        <translation>Immettere un'ora valida.</translation>
    </message>
    <message>
        <source>Show the Vendane Ridod tutorial at start-up</source>
        <translation>Mostra il tutorial di Vendane Ridod all'avvio</translation>
    </message>
    <message>
        <source>I &amp;accept the terms in the License Agreement</source>
        <translation>A&amp;ccetto i termini del contratto di licenza</translation>
    </message>
    <message>
        <source>Expire on</source>
        <translation>Scade il</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Caricato</translation>
    </message>
    <message>
        <source>This field can contain at most %1 characters.</source>
        <translation>Questo campo può contenere al massimo %1 caratteri.</translation>
    </message>
    <message>
        <source>Server information</source>
        <translation>Informazioni sul server</translation>
    </message>
    <message>
        <source>smaller than</source>
        <translation>minore di</translation>
    </message>
    <message>
        <source>Some files that need to be updated are currently in use.</source>
        <translation>Alcuni file da aggiornare sono attualmente in uso.</translation>
    </message>
    <message>
        <source>Lets you change the way features are installed.</source>
        <translation>Consente di modificare il modo in cui le funzionalità sono installate.</translation>
    </message>
    <message>
        <source>There is not enough free space on this computer.</source>
        <translation>Spazio libero insufficiente su questo computer.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Resume syncing these folders</source>
        <translation>Riprendi sincronizzazione di queste cartelle</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Febbraio</translation>
    </message>
    <message>
        <source>Choose files to sync</source>
        <translation>Scegliere i file da sincronizzare</translation>
    </message>
    <message>
        <source>You do not have permission to write to this shared folder.</source>
        <translation>Non si dispone dell'autorizzazione di scrittura per questa cartella condivisa.</translation>
    </message>
    <message>
        <source>Set backup schedule</source>
        <translation>Imposta pianificazione backup</translation>
    </message>
    <message>
        <source>This client version is not supported by the server.</source>
        <translation>Questa versione del client non è supportata dal server.</translation>
    </message>
    <message>
        <source>Please enter the proxy server address and port.</source>
        <translation>Immettere l'indirizzo e la porta del server proxy.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>This folder is already used by another sync task.</source>
        <translation>Questa cartella è già usata da un'altra attività di sincronizzazione.</translation>
    </message>
    <message>
        <source>Download complete</source>
        <translation>Download completato</translation>
    </message>
    <message>
        <source>Renamed on server</source>
        <translation>Rinominato sul server</translation>
    </message>
    <message>
        <source>Files you put in your sync folder appear on the server and on your other computers.</source>
        <translation>I file inseriti nella cartella di sincronizzazione vengono visualizzati sul server e sugli altri computer.</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Benvenuti</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Sola lettura</translation>
    </message>
    <message>
        <source>Choose Another</source>
        <translation>Scegli un'altra</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Ultimi 30 giorni</translation>
    </message>
    <message>
        <source>Vendane Ridod Server</source>
        <translation>Vendane Ridod Server</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>Attività recenti</translation>
    </message>
    <message>
        <source>Refresh the sync log</source>
        <translation>Aggiorna il registro di sincronizzazione</translation>
    </message>
    <message>
        <source>Not synced: no permission</source>
        <translation>Non sincronizzato: autorizzazione mancante</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connessione in corso...</translation>
    </message>
    <message>
        <source>The server's certificate could not be verified, so this folder cannot be checked.</source>
        <translation>Impossibile verificare il certificato del server, pertanto non è possibile controllare questa cartella.</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Settembre</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destinazione</translation>
    </message>
    <message>
        <source>The client is already running.</source>
        <translation>Il client è già in esecuzione.</translation>
    </message>
    <message>
        <source>Share your files</source>
        <translation>Condividere i file</translation>
    </message>
    <message>
        <source>Almost done. Vendane Ridod Server is preparing your files.</source>
        <translation>Quasi fatto. Vendane Ridod Server sta preparando i file.</translation>
    </message>
    <message>
        <source>Your client version is too old for this server. Please upgrade the client.</source>
        <translation>La versione del client è troppo vecchia per questo server. Aggiornare il client.</translation>
    </message>
    <message>
        <source>The server package version is not supported. Please update the package on the server.</source>
        <translation>La versione del pacchetto del server non è supportata. Aggiornare il pacchetto sul server.</translation>
    </message>
    <message>
        <source>Sync mode</source>
        <translation>Modalità di sincronizzazione</translation>
    </message>
    <message>
        <source>The Setup Wizard is ready to begin the installation</source>
        <translation>L'installazione guidata è pronta per iniziare l'installazione</translation>
    </message>
    <message>
        <source>Filter the sync log</source>
        <translation>Filtra il registro di sincronizzazione</translation>
    </message>
    <message>
        <source>0 means no size limit.</source>
        <translation>0 indica nessun limite di dimensione.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Connecting to the server...</source>
        <translation>Connessione al server in corso...</translation>
    </message>
    <message>
        <source>R&amp;emove</source>
        <translation>Ri&amp;muovi</translation>
    </message>
    <message>
        <source>Application permission</source>
        <translation>Autorizzazione dell'applicazione</translation>
    </message>
    <message>
        <source>The web portal could not be opened.</source>
        <translation>Impossibile aprire il portale web.</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commento</translation>
    </message>
    <message>
        <source>Use system proxy settings</source>
        <translation>Usa le impostazioni proxy di sistema</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>Sync to this computer:</source>
        <translation>Sincronizza su questo computer:</translation>
    </message>
    <message>
        <source>Backup destination</source>
        <translation>Destinazione del backup</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Filter rules</source>
        <translation>Regole di filtro</translation>
    </message>
    <message>
        <source>%1 shared "%2" with you.</source>
        <translation>%1 ha condiviso “%2” con Lei.</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunedì</translation>
    </message>
    <message>
        <source>%1 (conflicted copy from %2 on Vendane Ridod)</source>
        <translation>%1 (copia in conflitto da %2 su Vendane Ridod)</translation>
    </message>
    <message>
        <source>The storage quota on the backup server is full.</source>
        <translation>La quota di archiviazione sul server di backup è esaurita.</translation>
    </message>
    <message>
        <source>Open the web portal</source>
        <translation>Apri il portale web</translation>
    </message>
    <message>
        <source>A system error occurred while checking this folder.</source>
        <translation>Si è verificato un errore di sistema durante il controllo di questa cartella.</translation>
    </message>
    <message>
        <source>Updated 1 file</source>
        <translation>1 file aggiornato</translation>
    </message>
    <message>
        <source>Open the Vendane Ridod web portal</source>
        <translation>Apri il portale web di Vendane Ridod</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Ruolo</translation>
    </message>
    <message>
        <source>This field cannot be empty.</source>
        <translation>Questo campo non può essere vuoto.</translation>
    </message>
    <message>
        <source>Anyone with the link can view and comment.</source>
        <translation>Chiunque abbia il link può visualizzare e commentare.</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>&amp;Cambia</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Elementi condivisi</translation>
    </message>
    <message>
        <source>Remove link</source>
        <translation>Rimuovi link</translation>
    </message>
    <message>
        <source>Start the tour</source>
        <translation>Inizia il tour</translation>
    </message>
    <message>
        <source>Welcome to the [ProductName] Setup Wizard</source>
        <translation>Benvenuti nell'installazione guidata di [ProductName]</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Changes are backed up as soon as they happen.</source>
        <translation>Il backup delle modifiche viene eseguito non appena si verificano.</translation>
    </message>
    <message>
        <source>This folder is already the source of a backup task.</source>
        <translation>Questa cartella è già l'origine di un'attività di backup.</translation>
    </message>
    <message>
        <source>The connection is unstable.</source>
        <translation>La connessione è instabile.</translation>
    </message>
    <message>
        <source>Shutting down the computer after a backup needs administrator rights.</source>
        <translation>Per spegnere il computer dopo un backup sono necessari i diritti di amministratore.</translation>
    </message>
    <message>
        <source>Please select at least one day of the week.</source>
        <translation>Selezionare almeno un giorno della settimana.</translation>
    </message>
    <message>
        <source>Choose the folder on this computer to sync.</source>
        <translation>Scegliere la cartella di questo computer da sincronizzare.</translation>
    </message>
    <message>
        <source>An error occurred. Please try again.</source>
        <translation>Si è verificato un errore. Riprovare.</translation>
    </message>
    <message>
        <source>Keep both and rename the local file</source>
        <translation>Mantieni entrambi e rinomina il file locale</translation>
    </message>
    <message>
        <source>Create Sync Task</source>
        <translation>Crea attività di sincronizzazione</translation>
    </message>
    <message>
        <source>Connect through Zelnix relay</source>
        <translation>Connetti tramite relay Zelnix</translation>
    </message>
    <message>
        <source>When the backup is done:</source>
        <translation>Al termine del backup:</translation>
    </message>
    <message>
        <source>Connect to another NAS</source>
        <translation>Connetti a un altro NAS</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Gestisci</translation>
    </message>
    <message>
        <source>Please update the package on the server to use selective sync.</source>
        <translation>Aggiornare il pacchetto sul server per usare la sincronizzazione selettiva.</translation>
    </message>
    <message>
        <source>The server does not support this version of Vendane Ridod Client.</source>
        <translation>Il server non supporta questa versione di Vendane Ridod Client.</translation>
    </message>
    <message>
        <source>The backup server's package version is too old. Please update it.</source>
        <translation>La versione del pacchetto del server di backup è troppo vecchia. Aggiornarla.</translation>
    </message>
    <message>
        <source>Sync the files shared with you?</source>
        <translation>Sincronizzare i file condivisi da altri utenti?</translation>
    </message>
    <message>
        <source>The files in this folder will be merged with the files on the server.</source>
        <translation>I file di questa cartella verranno uniti ai file sul server.</translation>
    </message>
    <message>
        <source>Selective Sync</source>
        <translation>Sincronizzazione selettiva</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Stop downloading this version</source>
        <translation>Interrompi il download di questa versione</translation>
    </message>
    <message>
        <source>You do not have permission to open this item, or it has been deleted.</source>
        <translation>Non si dispone dell'autorizzazione per aprire questo elemento oppure è stato eliminato.</translation>
    </message>
    <message>
        <source>Expiry</source>
        <translation>Scadenza</translation>
    </message>
    <message>
        <source>Link permission</source>
        <translation>Autorizzazione del link</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel [ProductName] installation?</source>
        <translation>Annullare l'installazione di [ProductName]?</translation>
    </message>
    <message>
        <source>This folder is already the source of a Vendane Ridod backup task.</source>
        <translation>Questa cartella è già l'origine di un'attività di backup di Vendane Ridod.</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>Questo computer</translation>
    </message>
    <message>
        <source>The shared folder is not mounted.</source>
        <translation>La cartella condivisa non è montata.</translation>
    </message>
    <message>
        <source>Click Repair to repair the installation of [ProductName]. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>Fare clic su Ripara per riparare l'installazione di [ProductName]. Fare clic su Indietro per rivedere o modificare le impostazioni di installazione. Fare clic su Annulla per uscire dalla procedura guidata.</translation>
    </message>
    <message>
        <source>Click Repair to repair the installation of [ProductName].</source>
        <translation>Fare clic su Ripara per riparare l'installazione di [ProductName].</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Show removed items</source>
        <translation>Mostra elementi rimossi</translation>
    </message>
    <message>
        <source>The backup server does not support this client version.</source>
        <translation>Il server di backup non supporta questa versione del client.</translation>
    </message>
    <message>
        <source>Shared folder quota full</source>
        <translation>Quota cartella condivisa esaurita</translation>
    </message>
    <message>
        <source>Browse Previous Versions</source>
        <translation>Sfoglia versioni precedenti</translation>
    </message>
    <message>
        <source>Folder not found</source>
        <translation>Cartella non trovata</translation>
    </message>
    <message>
        <source>Back up only when you start it.</source>
        <translation>Il backup viene eseguito solo quando lo si avvia.</translation>
    </message>
    <message>
        <source>larger than</source>
        <translation>maggiore di</translation>
    </message>
    <message>
        <source>Set expiry</source>
        <translation>Imposta scadenza</translation>
    </message>
    <message>
        <source>Finishing the setup...</source>
        <translation>Completamento della configurazione in corso...</translation>
    </message>
    <message>
        <source>Sync a folder on the server with a folder on this computer.</source>
        <translation>Sincronizza una cartella sul server con una cartella di questo computer.</translation>
    </message>
    <message>
        <source>Sync folder</source>
        <translation>Cartella di sincronizzazione</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <source>Your files, on every device.</source>
        <translation>Tutti i file, su ogni dispositivo.</translation>
    </message>
    <message>
        <source>Change, repair or remove [ProductName]</source>
        <translation>Modifica, ripara o rimuovi [ProductName]</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>This computer is already connected to this NAS.</source>
        <translation>Questo computer è già connesso a questo NAS.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifiche</translation>
    </message>
    <message>
        <source>Restricted</source>
        <translation>Limitato</translation>
    </message>
    <message>
        <source>Settings changed</source>
        <translation>Impostazioni modificate</translation>
    </message>
    <message>
        <source>The shared folder used as the backup destination is not mounted on the server.</source>
        <translation>La cartella condivisa usata come destinazione del backup non è montata sul server.</translation>
    </message>
    <message>
        <source>Tutorial, page 3</source>
        <translation>Tutorial, pagina 3</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Tipo di file</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Novembre</translation>
    </message>
    <message>
        <source>Files that change on one computer are updated everywhere.</source>
        <translation>I file modificati su un computer vengono aggiornati ovunque.</translation>
    </message>
    <message>
        <source>Select the folder to sync.</source>
        <translation>Selezionare la cartella da sincronizzare.</translation>
    </message>
    <message>
        <source>The file was changed in two places at once.</source>
        <translation>Il file è stato modificato contemporaneamente in due posizioni.</translation>
    </message>
    <message>
        <source>%1 shared a file with you.</source>
        <translation>%1 ha condiviso un file con Lei.</translation>
    </message>
    <message>
        <source>Automatic setup failed. Please set up the connection yourself.</source>
        <translation>Configurazione automatica non riuscita. Configurare la connessione manualmente.</translation>
    </message>
    <message>
        <source>Manual backup</source>
        <translation>Backup manuale</translation>
    </message>
    <message>
        <source>Welcome to Vendane Ridod Client. This wizard helps you connect to your server and set up your first sync task.</source>
        <translation>Benvenuti in Vendane Ridod Client. Questa procedura guidata consente di connettersi al server e di configurare la prima attività di sincronizzazione.</translation>
    </message>
    <message>
        <source>Select the operation you wish to perform.</source>
        <translation>Selezionare l'operazione da eseguire.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>There is no valid folder to sync.</source>
        <translation>Nessuna cartella valida da sincronizzare.</translation>
    </message>
    <message>
        <source>I &amp;do not accept the terms in the License Agreement</source>
        <translation>&amp;Non accetto i termini del contratto di licenza</translation>
    </message>
    <message>
        <source>The backup will continue the next day.</source>
        <translation>Il backup proseguirà il giorno successivo.</translation>
    </message>
    <message>
        <source>Sync task for the files shared with you</source>
        <translation>Attività di sincronizzazione per i file condivisi con Lei</translation>
    </message>
    <message>
        <source>%1 shared a document with you.</source>
        <translation>%1 ha condiviso un documento con Lei.</translation>
    </message>
    <message>
        <source>Please enter a user name.</source>
        <translation>Immettere un nome utente.</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Percorso</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Ulteriori informazioni</translation>
    </message>
    <message>
        <source>Sync now</source>
        <translation>Sincronizza ora</translation>
    </message>
    <message>
        <source>Back up folders from this computer to the server.</source>
        <translation>Esegue il backup delle cartelle di questo computer sul server.</translation>
    </message>
    <message>
        <source>Mentioned you</source>
        <translation>Menzioni</translation>
    </message>
    <message>
        <source>This version of MistHaven is already installed.\nDo you want to reinstall it?</source>
        <translation>Questa versione di MistHaven è già installata.\nReinstallarla?</translation>
    </message>
    <message>
        <source>Close the tutorial</source>
        <translation>Chiudi il tutorial</translation>
    </message>
    <message>
        <source>Show Vendane Ridod in the file manager's context menu</source>
        <translation>Mostra Vendane Ridod nel menu contestuale del gestore file</translation>
    </message>
    <message>
        <source>Keep the server's version and replace the local file</source>
        <translation>Mantieni la versione del server e sostituisci il file locale</translation>
    </message>
    <message>
        <source>Always keep on this device</source>
        <translation>Mantieni sempre su questo dispositivo</translation>
    </message>
    <message>
        <source>One-way upload</source>
        <translation>Caricamento unidirezionale</translation>
    </message>
    <message>
        <source>With On-demand Sync, files appear on this computer but are downloaded only when you open them.</source>
        <translation>Con la sincronizzazione su richiesta i file sono visibili su questo computer, ma vengono scaricati solo quando si aprono.</translation>
    </message>
    <message>
        <source>Can view files through the application.</source>
        <translation>Può visualizzare i file tramite l'applicazione.</translation>
    </message>
    <message>
        <source>You can only view the files in this folder.</source>
        <translation>È possibile solo visualizzare i file di questa cartella.</translation>
    </message>
    <message>
        <source>Unable to get the sharing information.</source>
        <translation>Impossibile ottenere le informazioni di condivisione.</translation>
    </message>
    <message>
        <source>Copy Sharing Link</source>
        <translation>Copia link di condivisione</translation>
    </message>
    <message>
        <source>%1 requested access to a folder.</source>
        <translation>%1 ha richiesto l'accesso a una cartella.</translation>
    </message>
    <message>
        <source>Some fields are not valid. Please check them.</source>
        <translation>Alcuni campi non sono validi. Verificarli.</translation>
    </message>
    <message>
        <source>%1 requested access to an office template.</source>
        <translation>%1 ha richiesto l'accesso a un modello di documento.</translation>
    </message>
    <message>
        <source>An SSL error occurred.</source>
        <translation>Si è verificato un errore SSL.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>The Setup Wizard is ready to begin the repair of [ProductName]</source>
        <translation>L'installazione guidata è pronta per iniziare la riparazione di [ProductName]</translation>
    </message>
    <message>
        <source>Unable to load the sync tasks.</source>
        <translation>Impossibile caricare le attività di sincronizzazione.</translation>
    </message>
    <message>
        <source>Custom range</source>
        <translation>Intervallo personalizzato</translation>
    </message>
    <message>
        <source>Use * and ? as wildcards.</source>
        <translation>Usare * e ? come caratteri jolly.</translation>
    </message>
    <message>
        <source>Unable to update the backup schedule.</source>
        <translation>Impossibile aggiornare la pianificazione del backup.</translation>
    </message>
    <message>
        <source>The shared folder has reached its quota limit.</source>
        <translation>La cartella condivisa ha raggiunto il limite della quota.</translation>
    </message>
    <message>
        <source>Use black-and-white icons in the system tray.</source>
        <translation>Usa icone in bianco e nero nell'area di notifica.</translation>
    </message>
    <message>
        <source>Not synced: excluded by the system</source>
        <translation>Non sincronizzato: escluso dal sistema</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>All files are up to date.</source>
        <translation>Tutti i file sono aggiornati.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this sync task? The files on this computer are kept.</source>
        <translation>Rimuovere questa attività di sincronizzazione? I file su questo computer verranno mantenuti.</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>Download changes from Vendane Ridod only</source>
        <translation>Solo download: modifiche da Vendane Ridod</translation>
    </message>
    <message>
        <source>Shared with me</source>
        <translation>Condivisi con me</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Please enter a valid date.</source>
        <translation>Immettere una data valida.</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>Inizia</translation>
    </message>
    <message>
        <source>Previous %1 pages</source>
        <translation>%1 pagine precedenti</translation>
    </message>
    <message>
        <source>Do you want to back up now?</source>
        <translation>Eseguire il backup ora?</translation>
    </message>
    <message>
        <source>Sync Log</source>
        <translation>Registro di sincronizzazione</translation>
    </message>
    <message>
        <source>Protected link</source>
        <translation>Link protetto</translation>
    </message>
    <message>
        <source>Only you can open this link.</source>
        <translation>Solo il proprietario può aprire questo link.</translation>
    </message>
    <message>
        <source>Online only</source>
        <translation>Solo online</translation>
    </message>
    <message>
        <source>Processing %1 of %2 files...</source>
        <translation>Elaborazione di %1 file su %2 in corso...</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuti</translation>
    </message>
    <message>
        <source>Advanced mode</source>
        <translation>Modalità avanzata</translation>
    </message>
    <message>
        <source>You do not have permission to perform this operation.</source>
        <translation>Non si dispone dell'autorizzazione per eseguire questa operazione.</translation>
    </message>
    <message>
        <source>Direct connection</source>
        <translation>Connessione diretta</translation>
    </message>
    <message>
        <source>Connections from your IP address are not allowed.</source>
        <translation>Le connessioni dall'indirizzo IP in uso non sono consentite.</translation>
    </message>
    <message>
        <source>You can pause and resume syncing at any time.</source>
        <translation>È possibile sospendere e riprendere la sincronizzazione in qualsiasi momento.</translation>
    </message>
    <message>
        <source>Your quota on the server is full. Free up space before you sync this folder.</source>
        <translation>La quota sul server è esaurita. Liberare spazio prima di sincronizzare questa cartella.</translation>
    </message>
    <message>
        <source>Choose backup mode</source>
        <translation>Scegliere la modalità di backup</translation>
    </message>
    <message>
        <source>The folder is not empty. Its files will be merged with the files on the server.</source>
        <translation>La cartella non è vuota. I file contenuti verranno uniti ai file sul server.</translation>
    </message>
    <message>
        <source>Automatic connection failed because of a system error.</source>
        <translation>Connessione automatica non riuscita a causa di un errore di sistema.</translation>
    </message>
    <message>
        <source>Backup schedule</source>
        <translation>Pianificazione backup</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Non mostrare più questo messaggio</translation>
    </message>
    <message>
        <source>Launch [ProductName]</source>
        <translation>Avvia [ProductName]</translation>
    </message>
    <message>
        <source>Choose the folders to back up.</source>
        <translation>Scegliere le cartelle di cui eseguire il backup.</translation>
    </message>
    <message>
        <source>Choose when backups run.</source>
        <translation>Scegliere quando eseguire i backup.</translation>
    </message>
    <message>
        <source>Do you want to stop sharing this item?</source>
        <translation>Interrompere la condivisione di questo elemento?</translation>
    </message>
    <message>
        <source>When a file has been changed both here and on the server:</source>
        <translation>Quando un file è stato modificato sia qui sia sul server:</translation>
    </message>
    <message>
        <source>This version of Vendane Ridod Client is no longer supported. Please install the latest version.</source>
        <translation>Questa versione di Vendane Ridod Client non è più supportata. Installare la versione più recente.</translation>
    </message>
    <message>
        <source>You can change these settings at any time in the Vendane Ridod Client settings.</source>
        <translation>È possibile modificare queste impostazioni in qualsiasi momento nelle impostazioni di Vendane Ridod Client.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Indirizzo:</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Aggiornato</translation>
    </message>
    <message>
        <source>Unable to enable sharing.</source>
        <translation>Impossibile attivare la condivisione.</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Condivisione</translation>
    </message>
    <message>
        <source>The sync direction of this folder is not allowed by the server.</source>
        <translation>La direzione di sincronizzazione di questa cartella non è consentita dal server.</translation>
    </message>
    <message>
        <source>Anyone with the link can view and edit.</source>
        <translation>Chiunque abbia il link può visualizzare e modificare.</translation>
    </message>
    <message>
        <source>Click the Finish button to exit the Setup Wizard.</source>
        <translation>Fare clic sul pulsante Fine per uscire dall'installazione guidata.</translation>
    </message>
    <message>
        <source>New sync folder</source>
        <translation>Nuova cartella di sincronizzazione</translation>
    </message>
    <message>
        <source>Export the logs to send them to technical support.</source>
        <translation>Esportare i log per inviarli al supporto tecnico.</translation>
    </message>
    <message>
        <source>No options available</source>
        <translation>Nessuna opzione disponibile</translation>
    </message>
    <message>
        <source>Task type</source>
        <translation>Tipo di attività</translation>
    </message>
    <message>
        <source>Vendane Ridod now keeps your files in sync.</source>
        <translation>Vendane Ridod mantiene ora sincronizzati i file.</translation>
    </message>
    <message>
        <source>The MistHaven server is too old for Vendane Ridod Client. Please update the server.</source>
        <translation>Il server MistHaven è troppo vecchio per Vendane Ridod Client. Aggiornare il server.</translation>
    </message>
    <message>
        <source>Expire after</source>
        <translation>Scade dopo</translation>
    </message>
    <message>
        <source>On-demand Sync could not be enabled.</source>
        <translation>Impossibile attivare la sincronizzazione su richiesta.</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>Ultimi 7 giorni</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>&amp;Close all</source>
        <translation>&amp;Chiudi tutte</translation>
    </message>
    <message>
        <source>Send to</source>
        <translation>Invia a</translation>
    </message>
    <message>
        <source>Use black-and-white tray icon</source>
        <translation>Usa icona in bianco e nero nell'area di notifica</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Disconnessione in corso...</translation>
    </message>
    <message>
        <source>Share files and folders with a link, right from the file manager.</source>
        <translation>Condividere file e cartelle con un link direttamente dal gestore file.</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 elementi</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Initialization failed.</source>
        <translation>Inizializzazione non riuscita.</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Rimuovi</translation>
    </message>
    <message>
        <source>The sync direction is not supported.</source>
        <translation>La direzione di sincronizzazione non è supportata.</translation>
    </message>
    <message>
        <source>Remove this permission</source>
        <translation>Rimuovi questa autorizzazione</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ore</translation>
    </message>
    <message>
        <source>Version not supported</source>
        <translation>Versione non supportata</translation>
    </message>
    <message>
        <source>Sync files</source>
        <translation>Sincronizzare i file</translation>
    </message>
    <message>
        <source>%1 shared a folder with you.</source>
        <translation>%1 ha condiviso una cartella con Lei.</translation>
    </message>
    <message>
        <source>Repairs errors in the most recent installation by fixing missing and corrupt files, shortcuts, and registry entries.</source>
        <translation>Ripara gli errori dell'installazione più recente correggendo file, collegamenti e voci del Registro di sistema mancanti o danneggiati.</translation>
    </message>
    <message>
        <source>The local sync folder is missing.</source>
        <translation>La cartella di sincronizzazione locale non è presente.</translation>
    </message>
    <message>
        <source>The server's certificate could not be verified.</source>
        <translation>Impossibile verificare il certificato del server.</translation>
    </message>
    <message>
        <source>Sync log category</source>
        <translation>Categoria del registro di sincronizzazione</translation>
    </message>
    <message>
        <source>times</source>
        <translation>volte</translation>
    </message>
    <message>
        <source>Destination folder missing</source>
        <translation>Cartella di destinazione mancante</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Parola chiave</translation>
    </message>
    <message>
        <source>Choose Sync Folder…</source>
        <translation>Scegli cartella di sincronizzazione…</translation>
    </message>
    <message>
        <source>The server is too old for Vendane Ridod Client. Please update the server.</source>
        <translation>Il server è troppo vecchio per Vendane Ridod Client. Aggiornare il server.</translation>
    </message>
    <message>
        <source>Keep a folder on this computer and a folder on the server the same.</source>
        <translation>Mantiene identiche una cartella di questo computer e una cartella del server.</translation>
    </message>
    <message>
        <source>Local destination</source>
        <translation>Destinazione locale</translation>
    </message>
    <message>
        <source>The server version is not supported. Please update the server.</source>
        <translation>La versione del server non è supportata. Aggiornare il server.</translation>
    </message>
    <message>
        <source>The link will stop working for everyone who has it.</source>
        <translation>Il link smetterà di funzionare per tutti coloro che lo possiedono.</translation>
    </message>
    <message>
        <source>Share with others</source>
        <translation>Condividere con altri</translation>
    </message>
    <message>
        <source>Syncing stopped because of an error.</source>
        <translation>La sincronizzazione si è interrotta a causa di un errore.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Riepilogo</translation>
    </message>
    <message>
        <source>The destination folder on the server no longer exists.</source>
        <translation>La cartella di destinazione sul server non esiste più.</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Ogni giorno</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Public sharing is disabled on the server.</source>
        <translation>La condivisione pubblica è disattivata sul server.</translation>
    </message>
    <message>
        <source>Set sync folder</source>
        <translation>Imposta cartella di sincronizzazione</translation>
    </message>
    <message>
        <source>Choose how to set up syncing.</source>
        <translation>Scegliere come configurare la sincronizzazione.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Save space</source>
        <translation>Risparmiare spazio</translation>
    </message>
    <message>
        <source>Choose where to keep the synced files on this computer.</source>
        <translation>Scegliere dove conservare i file sincronizzati su questo computer.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Back up %1 times</source>
        <translation>Esegui il backup %1 volte</translation>
    </message>
    <message>
        <source>Sync files shared with me</source>
        <translation>Sincronizza i file condivisi con me</translation>
    </message>
    <message>
        <source>Automatic connection is disabled by your administrator.</source>
        <translation>La connessione automatica è stata disattivata dall'amministratore.</translation>
    </message>
    <message>
        <source>Completed the [ProductName] Setup Wizard</source>
        <translation>Installazione guidata di [ProductName] completata</translation>
    </message>
    <message>
        <source>Once a day</source>
        <translation>Una volta al giorno</translation>
    </message>
    <message>
        <source>Anyone with the link can view.</source>
        <translation>Chiunque abbia il link può visualizzare.</translation>
    </message>
    <message>
        <source>Security warning</source>
        <translation>Avviso di sicurezza</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Scaricato</translation>
    </message>
    <message>
        <source>Files with these names or extensions are not synced.</source>
        <translation>I file con questi nomi o estensioni non vengono sincronizzati.</translation>
    </message>
    <message>
        <source>Freed up space</source>
        <translation>Spazio liberato</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>The server's certificate has changed.</source>
        <translation>Il certificato del server è cambiato.</translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation>Nome cartella</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>The folder being backed up is on a drive that is not mounted.</source>
        <translation>La cartella di cui si esegue il backup si trova su un'unità non montata.</translation>
    </message>
    <message>
        <source>Please enter the verification code from your authenticator app.</source>
        <translation>Immettere il codice di verifica dell'app di autenticazione.</translation>
    </message>
    <message>
        <source>Protect the link with a password</source>
        <translation>Proteggi il link con una password</translation>
    </message>
    <message>
        <source>Remove [ProductName]</source>
        <translation>Rimuovi [ProductName]</translation>
    </message>
    <message>
        <source>Shared with you</source>
        <translation>Condivisi con Lei</translation>
    </message>
    <message>
        <source>The backup server's certificate could not be verified.</source>
        <translation>Impossibile verificare il certificato del server di backup.</translation>
    </message>
    <message>
        <source>Advanced logging</source>
        <translation>Registrazione avanzata</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>Autorizzazione negata.</translation>
    </message>
    <message>
        <source>Recently changed files</source>
        <translation>File modificati di recente</translation>
    </message>
    <message>
        <source>Add a file name</source>
        <translation>Aggiungi un nome file</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Impostazioni avanzate</translation>
    </message>
    <message>
        <source>Browse versions</source>
        <translation>Sfoglia versioni</translation>
    </message>
    <message>
        <source>The backup is complete.</source>
        <translation>Il backup è stato completato.</translation>
    </message>
    <message>
        <source>The logs are packed into one file that you can send to technical support.</source>
        <translation>I log vengono raccolti in un unico file da inviare al supporto tecnico.</translation>
    </message>
    <message>
        <source>Too many failed attempts. Please try again later.</source>
        <translation>Troppi tentativi non riusciti. Riprovare più tardi.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Free up space by keeping files online only; they download again when you open them.</source>
        <translation>Liberare spazio mantenendo i file solo online: verranno scaricati di nuovo quando si aprono.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppo</translation>
    </message>
    <message>
        <source>Read/Write</source>
        <translation>Lettura/scrittura</translation>
    </message>
    <message>
        <source>Open the NAS</source>
        <translation>Apri il NAS</translation>
    </message>
    <message>
        <source>Sharing is on</source>
        <translation>Condivisione attiva</translation>
    </message>
    <message>
        <source>No permission on shared folder</source>
        <translation>Nessuna autorizzazione sulla cartella condivisa</translation>
    </message>
    <message>
        <source>This folder is read-only.</source>
        <translation>Questa cartella è di sola lettura.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Attivato</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Fine</translation>
    </message>
    <message>
        <source>The folder is not empty. Its files will be merged with the files on Vendane Ridod.</source>
        <translation>La cartella non è vuota. I file contenuti verranno uniti ai file su Vendane Ridod.</translation>
    </message>
    <message>
        <source>The backup server's certificate has changed.</source>
        <translation>Il certificato del server di backup è cambiato.</translation>
    </message>
    <message>
        <source>Do not sync files whose names begin with a dot</source>
        <translation>Non sincronizzare i file il cui nome inizia con un punto</translation>
    </message>
    <message>
        <source>Sync task</source>
        <translation>Attività di sincronizzazione</translation>
    </message>
    <message>
        <source>Next %1 pages</source>
        <translation>%1 pagine successive</translation>
    </message>
    <message>
        <source>Choose for each file whether it stays on this computer or online only.</source>
        <translation>Scegliere per ogni file se mantenerlo su questo computer o solo online.</translation>
    </message>
    <message>
        <source>Advanced logging records more detail to help technical support find problems.</source>
        <translation>La registrazione avanzata raccoglie più dettagli per aiutare il supporto tecnico a individuare i problemi.</translation>
    </message>
    <message>
        <source>The following applications are using files that need to be updated by this setup. Close these applications and then click Retry to continue the installation or Cancel to exit it.</source>
        <translation>Le applicazioni seguenti stanno usando file che devono essere aggiornati da questa installazione. Chiudere le applicazioni e fare clic su Riprova per continuare l'installazione oppure su Annulla per uscire.</translation>
    </message>
    <message>
        <source>Updated files</source>
        <translation>File aggiornati</translation>
    </message>
    <message>
        <source>Setup mode</source>
        <translation>Modalità di configurazione</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Stop Sharing</source>
        <translation>Non condividere più</translation>
    </message>
    <message>
        <source>Files larger than this size are not synced.</source>
        <translation>I file più grandi di questa dimensione non vengono sincronizzati.</translation>
    </message>
    <message>
        <source>Edit Connection</source>
        <translation>Modifica connessione</translation>
    </message>
    <message>
        <source>Troubleshooting</source>
        <translation>Risoluzione dei problemi</translation>
    </message>
    <message>
        <source>days</source>
        <translation>giorni</translation>
    </message>
    <message>
        <source>Start Vendane Ridod Client when I log in</source>
        <translation>Avvia Vendane Ridod Client all'accesso</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>È disponibile una nuova versione</translation>
    </message>
    <message>
        <source>Quota full</source>
        <translation>Quota esaurita</translation>
    </message>
    <message>
        <source>%1 requested access to a spreadsheet.</source>
        <translation>%1 ha richiesto l'accesso a un foglio di calcolo.</translation>
    </message>
    <message>
        <source>Applying settings...</source>
        <translation>Applicazione delle impostazioni in corso...</translation>
    </message>
    <message>
        <source>Click Install to begin the installation of Vendane Ridod Client. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>Fare clic su Installa per iniziare l'installazione di Vendane Ridod Client. Fare clic su Indietro per rivedere o modificare le impostazioni di installazione. Fare clic su Annulla per uscire dalla procedura guidata.</translation>
    </message>
    <message>
        <source>Folders on this computer</source>
        <translation>Cartelle su questo computer</translation>
    </message>
    <message>
        <source>Files in Use</source>
        <translation>File in uso</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Congratulazioni!</translation>
    </message>
    <message>
        <source>More information</source>
        <translation>Ulteriori informazioni</translation>
    </message>
    <message>
        <source>Use a secure connection (SSL)</source>
        <translation>Usa una connessione protetta (SSL)</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Accesso negato</translation>
    </message>
    <message>
        <source>Sharing is disabled for your account.</source>
        <translation>La condivisione è disattivata per questo account.</translation>
    </message>
    <message>
        <source>Checking the password...</source>
        <translation>Verifica della password in corso...</translation>
    </message>
    <message>
        <source>Vendane Ridod</source>
        <translation>Vendane Ridod</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Relay connections are disabled on the server.</source>
        <translation>Le connessioni tramite relay sono disattivate sul server.</translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation>Aggiungi attività</translation>
    </message>
    <message>
        <source>This folder is a mount point and cannot be synced.</source>
        <translation>Questa cartella è un punto di montaggio e non può essere sincronizzata.</translation>
    </message>
    <message>
        <source>More tutorials</source>
        <translation>Altri tutorial</translation>
    </message>
    <message>
        <source>Quick mode</source>
        <translation>Modalità rapida</translation>
    </message>
    <message>
        <source>Change, repair, or remove installation</source>
        <translation>Modifica, ripara o rimuovi l'installazione</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>Rinominato</translation>
    </message>
    <message>
        <source>The file could not be downloaded.</source>
        <translation>Impossibile scaricare il file.</translation>
    </message>
    <message>
        <source>Install [ProductName] on your computer</source>
        <translation>Installa [ProductName] nel computer</translation>
    </message>
    <message>
        <source>%1 days ago</source>
        <translation>%1 giorni fa</translation>
    </message>
    <message>
        <source>New share</source>
        <translation>Nuova condivisione</translation>
    </message>
    <message>
        <source>Maybe Later</source>
        <translation>Non ora</translation>
    </message>
    <message>
        <source>Resume Connection</source>
        <translation>Riprendi connessione</translation>
    </message>
    <message>
        <source>Do not delete files on the server when they are deleted on this computer</source>
        <translation>Non eliminare i file sul server quando vengono eliminati da questo computer</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operazione</translation>
    </message>
    <message>
        <source>The sync folder could not be found. It may have been moved or deleted.</source>
        <translation>Impossibile trovare la cartella di sincronizzazione. Potrebbe essere stata spostata o eliminata.</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Poco fa</translation>
    </message>
    <message>
        <source>Free Up Space</source>
        <translation>Libera spazio</translation>
    </message>
    <message>
        <source>Vendane Ridod Client and the server do not use the same protocol version. Please upgrade them both.</source>
        <translation>Vendane Ridod Client e il server non usano la stessa versione del protocollo. Aggiornarli entrambi.</translation>
    </message>
    <message>
        <source>The new language is used after you restart the client.</source>
        <translation>La nuova lingua verrà usata dopo il riavvio del client.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Completato</translation>
    </message>
    <message>
        <source>Search for NAS on the local network</source>
        <translation>Cerca NAS nella rete locale</translation>
    </message>
    <message>
        <source>You have reached the maximum number of shared items.</source>
        <translation>È stato raggiunto il numero massimo di elementi condivisi.</translation>
    </message>
    <message>
        <source>Upgrading the client...</source>
        <translation>Aggiornamento del client in corso...</translation>
    </message>
    <message>
        <source>An introduction to Vendane Ridod Client</source>
        <translation>Introduzione a Vendane Ridod Client</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Visualizzatore</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Stampa</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>This folder is already used by another sync task on this computer.</source>
        <translation>Questa cartella è già usata da un'altra attività di sincronizzazione su questo computer.</translation>
    </message>
    <message>
        <source>Commenter</source>
        <translation>Commentatore</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martedì</translation>
    </message>
    <message>
        <source>Background tasks</source>
        <translation>Attività in background</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dicembre</translation>
    </message>
    <message>
        <source>Removes [ProductName] from your computer.</source>
        <translation>Rimuove [ProductName] dal computer.</translation>
    </message>
    <message>
        <source>Next backup:</source>
        <translation>Prossimo backup:</translation>
    </message>
    <message>
        <source>You have not shared anything yet.</source>
        <translation>Non è stato ancora condiviso nulla.</translation>
    </message>
    <message>
        <source>Choose how the backup task runs.</source>
        <translation>Scegliere come viene eseguita l'attività di backup.</translation>
    </message>
    <message>
        <source>The backup failed.</source>
        <translation>Backup non riuscito.</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aggiornamento</translation>
    </message>
    <message>
        <source>Are you sure you want to unlink this connection?</source>
        <translation>Scollegare questa connessione?</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>Apri nel gestore file</translation>
    </message>
    <message>
        <source>On-demand Sync is not available for this folder.</source>
        <translation>La sincronizzazione su richiesta non è disponibile per questa cartella.</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>%1 of %2 used</source>
        <translation>%1 di %2 utilizzati</translation>
    </message>
    <message>
        <source>Connecting to Vendane Ridod...</source>
        <translation>Connessione a Vendane Ridod in corso...</translation>
    </message>
    <message>
        <source>Last backup:</source>
        <translation>Ultimo backup:</translation>
    </message>
    <message>
        <source>Connect to your NAS</source>
        <translation>Connettersi al NAS</translation>
    </message>
    <message>
        <source>Vendane Ridod Client</source>
        <translation>Vendane Ridod Client</translation>
    </message>
    <message>
        <source>Keep files online and download them only when you need them.</source>
        <translation>Mantenere i file online e scaricarli solo quando servono.</translation>
    </message>
    <message>
        <source>Unable to connect to the server. Check the address and your network connection.</source>
        <translation>Impossibile connettersi al server. Verificare l'indirizzo e la connessione di rete.</translation>
    </message>
    <message>
        <source>Temporary file, not backed up</source>
        <translation>File temporaneo, backup non eseguito</translation>
    </message>
    <message>
        <source>Your sync task is ready.</source>
        <translation>L'attività di sincronizzazione è pronta.</translation>
    </message>
    <message>
        <source>A link to this item cannot be shared.</source>
        <translation>Impossibile condividere un link a questo elemento.</translation>
    </message>
    <message>
        <source>The verification code is not valid.</source>
        <translation>Il codice di verifica non è valido.</translation>
    </message>
    <message>
        <source>How do you want to finish?</source>
        <translation>Come si desidera terminare?</translation>
    </message>
    <message>
        <source>Keep files on the server when they are removed from this computer</source>
        <translation>Mantieni i file sul server quando vengono rimossi da questo computer</translation>
    </message>
    <message>
        <source>The proxy server requires a password</source>
        <translation>Il server proxy richiede una password</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>Giorni feriali</translation>
    </message>
    <message>
        <source>This folder is already the destination of a Vendane Ridod backup task.</source>
        <translation>Questa cartella è già la destinazione di un'attività di backup di Vendane Ridod.</translation>
    </message>
    <message>
        <source>Double-click the icon to open the sync folder.</source>
        <translation>Fare doppio clic sull'icona per aprire la cartella di sincronizzazione.</translation>
    </message>
    <message>
        <source>%1 requested access to a presentation.</source>
        <translation>%1 ha richiesto l'accesso a una presentazione.</translation>
    </message>
    <message>
        <source>You only have read permission on this folder. Choose another one.</source>
        <translation>Si dispone solo dell'autorizzazione di lettura per questa cartella. Sceglierne un'altra.</translation>
    </message>
    <message>
        <source>The download failed. Please check your network connection and try again.</source>
        <translation>Download non riuscito. Verificare la connessione di rete e riprovare.</translation>
    </message>
    <message>
        <source>Detecting the connection mode...</source>
        <translation>Rilevamento della modalità di connessione in corso...</translation>
    </message>
    <message>
        <source>Vendane Ridod Client is ready to use.</source>
        <translation>Vendane Ridod Client è pronto per l'uso.</translation>
    </message>
    <message>
        <source>Can view and edit files through the application.</source>
        <translation>Può visualizzare e modificare i file tramite l'applicazione.</translation>
    </message>
    <message>
        <source>Available on this device</source>
        <translation>Disponibile su questo dispositivo</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercoledì</translation>
    </message>
    <message>
        <source>Connected server</source>
        <translation>Server connesso</translation>
    </message>
    <message>
        <source>Backup not allowed</source>
        <translation>Backup non consentito</translation>
    </message>
    <message>
        <source>The server's certificate is not valid.</source>
        <translation>Il certificato del server non è valido.</translation>
    </message>
    <message>
        <source>The computer will shut down when the backup is done. Continue?</source>
        <translation>Il computer verrà spento al termine del backup. Continuare?</translation>
    </message>
    <message>
        <source>You do not have permission to back up to this destination.</source>
        <translation>Non si dispone dell'autorizzazione per eseguire il backup in questa destinazione.</translation>
    </message>
    <message>
        <source>The NAS has changed</source>
        <translation>Il NAS è cambiato</translation>
    </message>
    <message>
        <source>Vendane Ridod Client has encountered an error.</source>
        <translation>Si è verificato un errore in Vendane Ridod Client.</translation>
    </message>
    <message>
        <source>Open Sync Folder</source>
        <translation>Apri cartella di sincronizzazione</translation>
    </message>
    <message>
        <source>You are not allowed to use this service. Contact your administrator.</source>
        <translation>Non si dispone dell'autorizzazione per usare questo servizio. Contattare l'amministratore.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>The connected NAS has changed.</source>
        <translation>Il NAS connesso è cambiato.</translation>
    </message>
    <message>
        <source>Choose another folder, or remove the other task first.</source>
        <translation>Scegliere un'altra cartella oppure rimuovere prima l'altra attività.</translation>
    </message>
    <message>
        <source>Advanced Setup</source>
        <translation>Configurazione avanzata</translation>
    </message>
    <message>
        <source>The setup key is not valid.</source>
        <translation>La chiave di configurazione non è valida.</translation>
    </message>
    <message>
        <source>To</source>
        <translation>A</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>The shared folder's quota is full.</source>
        <translation>La quota della cartella condivisa è esaurita.</translation>
    </message>
    <message>
        <source>Secure connection</source>
        <translation>Connessione protetta</translation>
    </message>
    <message>
        <source>Your client version is too old for this backup server. Please upgrade the client.</source>
        <translation>La versione del client è troppo vecchia per questo server di backup. Aggiornare il client.</translation>
    </message>
    <message>
        <source>Back up the folders on this computer to keep them safe on the server.</source>
        <translation>Eseguire il backup delle cartelle di questo computer per conservarle al sicuro sul server.</translation>
    </message>
    <message>
        <source>Create a MistHaven folder in your home folder</source>
        <translation>Crea una cartella MistHaven nella cartella home</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Adesso</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ieri</translation>
    </message>
    <message>
        <source>Repair [ProductName]</source>
        <translation>Ripara [ProductName]</translation>
    </message>
    <message>
        <source>Files that others share with you can be synced to this computer too.</source>
        <translation>Anche i file che altri utenti condividono con Lei possono essere sincronizzati su questo computer.</translation>
    </message>
    <message>
        <source>Files larger than %1 MB cannot be uploaded to this server.</source>
        <translation>Non è possibile caricare su questo server file più grandi di %1 MB.</translation>
    </message>
    <message>
        <source>The server's certificate has changed. Do you trust the new certificate?</source>
        <translation>Il certificato del server è cambiato. Considerare attendibile il nuovo certificato?</translation>
    </message>
    <message>
        <source>File names and extensions</source>
        <translation>Nomi ed estensioni dei file</translation>
    </message>
    <message>
        <source>The Vendane Ridod setup key is not valid.</source>
        <translation>La chiave di configurazione di Vendane Ridod non è valida.</translation>
    </message>
    <message>
        <source>Folders on the server</source>
        <translation>Cartelle sul server</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>The client could not be upgraded.</source>
        <translation>Impossibile aggiornare il client.</translation>
    </message>
    <message>
        <source>Recently changed</source>
        <translation>Modificati di recente</translation>
    </message>
    <message>
        <source>Shared folder not mounted</source>
        <translation>Cartella condivisa non montata</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mese precedente</translation>
    </message>
    <message>
        <source>A database error occurred.</source>
        <translation>Si è verificato un errore del database.</translation>
    </message>
    <message>
        <source>This version of Vendane Ridod Client is already installed.\nDo you want to reinstall it?</source>
        <translation>Questa versione di Vendane Ridod Client è già installata.\nReinstallarla?</translation>
    </message>
    <message>
        <source>Please read the following license agreement carefully.</source>
        <translation>Leggere attentamente il seguente contratto di licenza.</translation>
    </message>
    <message>
        <source>Your changes have not been saved. Leave anyway?</source>
        <translation>Le modifiche non sono state salvate. Uscire comunque?</translation>
    </message>
    <message>
        <source>Local network</source>
        <translation>Rete locale</translation>
    </message>
    <message>
        <source>Date range</source>
        <translation>Intervallo di date</translation>
    </message>
    <message>
        <source>replied to your comment on</source>
        <translation>ha risposto al Suo commento su</translation>
    </message>
    <message>
        <source>The server does not support this client version.</source>
        <translation>Il server non supporta questa versione del client.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Caricamento in corso...</translation>
    </message>
    <message>
        <source>Click Remove to remove [ProductName] from your computer. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>Fare clic su Rimuovi per rimuovere [ProductName] dal computer. Fare clic su Indietro per rivedere o modificare le impostazioni di installazione. Fare clic su Annulla per uscire dalla procedura guidata.</translation>
    </message>
    <message>
        <source>Your computer is now paired with Vendane Ridod. Click Finish to start syncing.</source>
        <translation>Il computer è ora associato a Vendane Ridod. Fare clic su Fine per avviare la sincronizzazione.</translation>
    </message>
    <message>
        <source>Allow downloads</source>
        <translation>Consenti download</translation>
    </message>
    <message>
        <source>%1 replied to your comment.</source>
        <translation>%1 ha risposto al Suo commento.</translation>
    </message>
    <message>
        <source>There is not enough free space on this computer for this folder.</source>
        <translation>Spazio libero insufficiente su questo computer per questa cartella.</translation>
    </message>
    <message>
        <source>commented on</source>
        <translation>ha commentato</translation>
    </message>
    <message>
        <source>Enter the address of the backup server and your account.</source>
        <translation>Immettere l'indirizzo del server di backup e i dati dell'account.</translation>
    </message>
    <message>
        <source>The server does not report a storage quota.</source>
        <translation>Il server non indica una quota di archiviazione.</translation>
    </message>
    <message>
        <source>Server folder</source>
        <translation>Cartella sul server</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Data creazione</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Connessione</translation>
    </message>
    <message>
        <source>Processing %1 files...</source>
        <translation>Elaborazione di %1 file in corso...</translation>
    </message>
    <message>
        <source>You can change these settings at any time in the client settings.</source>
        <translation>È possibile modificare queste impostazioni in qualsiasi momento nelle impostazioni del client.</translation>
    </message>
    <message>
        <source>%1 requested access to a file.</source>
        <translation>%1 ha richiesto l'accesso a un file.</translation>
    </message>
    <message>
        <source>months</source>
        <translation>mesi</translation>
    </message>
    <message>
        <source>Local sync folder</source>
        <translation>Cartella di sincronizzazione locale</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Ultima pagina</translation>
    </message>
    <message>
        <source>Vendane Ridod is waiting for the network to come back...</source>
        <translation>Vendane Ridod è in attesa che la rete torni disponibile...</translation>
    </message>
    <message>
        <source>Save space with On-demand Sync</source>
        <translation>Risparmiare spazio con la sincronizzazione su richiesta</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Ho capito</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domenica</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco pieno</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Keep a folder on this computer in sync with a folder on the server, in both directions.</source>
        <translation>Mantiene sincronizzate in entrambe le direzioni una cartella di questo computer e una cartella del server.</translation>
    </message>
    <message>
        <source>Choose the server folder, the local folder and the sync options yourself.</source>
        <translation>Scegliere manualmente la cartella sul server, la cartella locale e le opzioni di sincronizzazione.</translation>
    </message>
    <message>
        <source>Read-only folder</source>
        <translation>Cartella di sola lettura</translation>
    </message>
    <message>
        <source>New sync task</source>
        <translation>Nuova attività di sincronizzazione</translation>
    </message>
    <message>
        <source>Syncing %1 files</source>
        <translation>Sincronizzazione di %1 file</translation>
    </message>
    <message>
        <source>Don't have a Vendane Ridod Server yet? &lt;a href="%1"&gt;Learn more&lt;/a&gt; on our website.</source>
        <translation>Non si dispone ancora di un Vendane Ridod Server? &lt;a href="%1"&gt;Ulteriori informazioni&lt;/a&gt; sul nostro sito web.</translation>
    </message>
    <message>
        <source>Open the settings at any time from the icon in the system tray.</source>
        <translation>Le impostazioni possono essere aperte in qualsiasi momento dall'icona nell'area di notifica.</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacy</translation>
    </message>
    <message>
        <source>Try syncing now</source>
        <translation>Prova a sincronizzare ora</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Files that others share with you are synced into the "Shared with me" folder.</source>
        <translation>I file che altri utenti condividono con Lei vengono sincronizzati nella cartella “Condivisi con me”.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>New NAS</source>
        <translation>Nuovo NAS</translation>
    </message>
    <message>
        <source>Invite people</source>
        <translation>Invita persone</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Predefinita di sistema</translation>
    </message>
    <message>
        <source>The sync folder is on a drive that is not mounted.</source>
        <translation>La cartella di sincronizzazione si trova su un'unità non montata.</translation>
    </message>
    <message>
        <source>Some selected folders no longer exist and will be skipped.</source>
        <translation>Alcune cartelle selezionate non esistono più e verranno ignorate.</translation>
    </message>
    <message>
        <source>Processing 1 file...</source>
        <translation>Elaborazione di 1 file in corso...</translation>
    </message>
    <message>
        <source>Filter settings</source>
        <translation>Impostazioni del filtro</translation>
    </message>
    <message>
        <source>Settings window</source>
        <translation>Finestra delle impostazioni</translation>
    </message>
    <message>
        <source>One-way download</source>
        <translation>Download unidirezionale</translation>
    </message>
    <message>
        <source>Open in the web portal</source>
        <translation>Apri nel portale web</translation>
    </message>
    <message>
        <source>Resume syncing this folder</source>
        <translation>Riprendi sincronizzazione di questa cartella</translation>
    </message>
    <message>
        <source>Vendane Ridod tutorial, page 1</source>
        <translation>Tutorial di Vendane Ridod, pagina 1</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Preparazione in corso...</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Keep the most recently modified version</source>
        <translation>Mantieni la versione modificata più di recente</translation>
    </message>
    <message>
        <source>Sign-in failed</source>
        <translation>Accesso non riuscito</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Archiviazione</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Some items have reached their limit.</source>
        <translation>Alcuni elementi hanno raggiunto il limite.</translation>
    </message>
    <message>
        <source>Click Install to install the sync and backup features. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>Fare clic su Installa per installare le funzionalità di sincronizzazione e di backup. Fare clic su Indietro per rivedere o modificare le impostazioni di installazione. Fare clic su Annulla per uscire dalla procedura guidata.</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Seleziona cartella</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Sospendi</translation>
    </message>
    <message>
        <source>[ProductName] setup was interrupted. Your system has not been modified. To install this program at a later time, please run the installation again.</source>
        <translation>L'installazione di [ProductName] è stata interrotta. Il sistema non è stato modificato. Per installare il programma in un secondo momento, eseguire di nuovo l'installazione.</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Aggiornamento in corso...</translation>
    </message>
    <message>
        <source>This folder belongs to another user on the server.</source>
        <translation>Questa cartella appartiene a un altro utente sul server.</translation>
    </message>
    <message>
        <source>Require a password</source>
        <translation>Richiedi una password</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Giovedì</translation>
    </message>
    <message>
        <source>Shut down the computer when the backup is done</source>
        <translation>Spegni il computer al termine del backup</translation>
    </message>
    <message>
        <source>Last run:</source>
        <translation>Ultima esecuzione:</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Condividi</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>The versions of this file could not be listed.</source>
        <translation>Impossibile elencare le versioni di questo file.</translation>
    </message>
    <message>
        <source>Advanced sharing</source>
        <translation>Condivisione avanzata</translation>
    </message>
    <message>
        <source>A newer version of MistHaven is installed.\nPlease remove it before you install Vendane Ridod Client.</source>
        <translation>È installata una versione più recente di MistHaven.\nRimuoverla prima di installare Vendane Ridod Client.</translation>
    </message>
    <message>
        <source>Save space on this computer: turn on On-demand Sync.</source>
        <translation>Liberare spazio su questo computer: attivare la sincronizzazione su richiesta.</translation>
    </message>
    <message>
        <source>Repair the installation</source>
        <translation>Ripara l'installazione</translation>
    </message>
    <message>
        <source>Operating system information</source>
        <translation>Informazioni sul sistema operativo</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>La cartella non esiste.</translation>
    </message>
    <message>
        <source>Create a new sync task</source>
        <translation>Crea una nuova attività di sincronizzazione</translation>
    </message>
    <message>
        <source>Status information</source>
        <translation>Informazioni sullo stato</translation>
    </message>
    <message>
        <source>Stop sharing this item? Everyone with the link will lose access.</source>
        <translation>Interrompere la condivisione di questo elemento? Tutti coloro che hanno il link perderanno l'accesso.</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Venerdì</translation>
    </message>
    <message>
        <source>Start automatically when I log in</source>
        <translation>Avvia automaticamente all'accesso</translation>
    </message>
    <message>
        <source>If the computer was off at the scheduled time, the backup runs when it starts again.</source>
        <translation>Se il computer era spento all'ora pianificata, il backup viene eseguito al successivo avvio.</translation>
    </message>
    <message>
        <source>Please read the following license agreement carefully</source>
        <translation>Leggere attentamente il seguente contratto di licenza</translation>
    </message>
    <message>
        <source>%1 requested access to the template %2.</source>
        <translation>%1 ha richiesto l'accesso al modello %2.</translation>
    </message>
    <message>
        <source>No folder selected.</source>
        <translation>Nessuna cartella selezionata.</translation>
    </message>
    <message>
        <source>Use Zelnix relay</source>
        <translation>Usa relay Zelnix</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Giugno</translation>
    </message>
    <message>
        <source>Show the tutorial at start-up</source>
        <translation>Mostra il tutorial all'avvio</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>The time is not valid.</source>
        <translation>L'ora non è valida.</translation>
    </message>
    <message>
        <source>Sharing is disabled. Contact your administrator.</source>
        <translation>La condivisione è disattivata. Contattare l'amministratore.</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Eliminato</translation>
    </message>
    <message>
        <source>Right-click a file to share it with a link.</source>
        <translation>Fare clic con il pulsante destro del mouse su un file per condividerlo con un link.</translation>
    </message>
    <message>
        <source>Home folder</source>
        <translation>Cartella home</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Organizer</source>
        <translation>Organizzatore</translation>
    </message>
    <message>
        <source>Sync the files that others share with you.</source>
        <translation>Sincronizza i file che altri utenti condividono con Lei.</translation>
    </message>
    <message>
        <source>Welcome, %1!</source>
        <translation>Salve, %1!</translation>
    </message>
    <message>
        <source>A newer version of MistHaven is already installed.</source>
        <translation>È già installata una versione più recente di MistHaven.</translation>
    </message>
    <message>
        <source>The source folder on this computer no longer exists.</source>
        <translation>La cartella di origine su questo computer non esiste più.</translation>
    </message>
    <message>
        <source>Folder not empty</source>
        <translation>Cartella non vuota</translation>
    </message>
    <message>
        <source>A newer version of Vendane Ridod Client is already installed.</source>
        <translation>È già installata una versione più recente di Vendane Ridod Client.</translation>
    </message>
    <message>
        <source>Task Settings</source>
        <translation>Impostazioni attività</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincronizzazione</translation>
    </message>
    <message>
        <source>Sign-in to the backup server failed.</source>
        <translation>Accesso al server di backup non riuscito.</translation>
    </message>
    <message>
        <source>Connection mode</source>
        <translation>Modalità di connessione</translation>
    </message>
    <message>
        <source>The download was stopped.</source>
        <translation>Il download è stato interrotto.</translation>
    </message>
    <message>
        <source>An introduction to the client</source>
        <translation>Introduzione al client</translation>
    </message>
    <message>
        <source>Change the installation</source>
        <translation>Modifica l'installazione</translation>
    </message>
    <message>
        <source>Renamed on this computer</source>
        <translation>Rinominato su questo computer</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Maggio</translation>
    </message>
    <message>
        <source>Backup mode</source>
        <translation>Modalità di backup</translation>
    </message>
    <message>
        <source>Privacy Statement</source>
        <translation>Informativa sulla privacy</translation>
    </message>
    <message>
        <source>The quota of the destination shared folder is full.</source>
        <translation>La quota della cartella condivisa di destinazione è esaurita.</translation>
    </message>
    <message>
        <source>File names:</source>
        <translation>Nomi file:</translation>
    </message>
    <message>
        <source>The user name or password is incorrect.</source>
        <translation>Il nome utente o la password non sono corretti.</translation>
    </message>
    <message>
        <source>Create a new folder for syncing.</source>
        <translation>Crea una nuova cartella per la sincronizzazione.</translation>
    </message>
    <message>
        <source>You are offline.</source>
        <translation>Nessuna connessione di rete.</translation>
    </message>
    <message>
        <source>Your Vendane Ridod Client is too old for this backup server. Please upgrade it.</source>
        <translation>Vendane Ridod Client è troppo vecchio per questo server di backup. Aggiornarlo.</translation>
    </message>
    <message>
        <source>Backup Tasks</source>
        <translation>Attività di backup</translation>
    </message>
    <message>
        <source>Stay up to date</source>
        <translation>Sempre aggiornati</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>Configura</translation>
    </message>
    <message>
        <source>Sync Tasks</source>
        <translation>Attività di sincronizzazione</translation>
    </message>
    <message>
        <source>Please select at least one folder to back up.</source>
        <translation>Selezionare almeno una cartella di cui eseguire il backup.</translation>
    </message>
    <message>
        <source>%1 hours ago</source>
        <translation>%1 ore fa</translation>
    </message>
    <message>
        <source>Unable to connect to the server.</source>
        <translation>Impossibile connettersi al server.</translation>
    </message>
    <message>
        <source>This client version is not supported by the server. Please upgrade to the latest version.</source>
        <translation>Questa versione del client non è supportata dal server. Aggiornare alla versione più recente.</translation>
    </message>
    <message>
        <source>Upgrading...</source>
        <translation>Aggiornamento in corso...</translation>
    </message>
    <message>
        <source>Don't have a server yet? &lt;a href="%1"&gt;Learn more&lt;/a&gt; on our website.</source>
        <translation>Non si dispone ancora di un server? &lt;a href="%1"&gt;Ulteriori informazioni&lt;/a&gt; sul nostro sito web.</translation>
    </message>
    <message>
        <source>Client logs</source>
        <translation>Log del client</translation>
    </message>
    <message>
        <source>Unable to connect to the NAS.</source>
        <translation>Impossibile connettersi al NAS.</translation>
    </message>
    <message>
        <source>Remove Task</source>
        <translation>Rimuovi attività</translation>
    </message>
    <message>
        <source>The user home service is disabled on the server, so the backup cannot run.</source>
        <translation>Il servizio home utente è disattivato sul server, pertanto il backup non può essere eseguito.</translation>
    </message>
    <message>
        <source>Keep your files in sync between this computer and the server.</source>
        <translation>Mantenere sincronizzati i file tra questo computer e il server.</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Frequenza:</translation>
    </message>
    <message>
        <source>Computer name</source>
        <translation>Nome computer</translation>
    </message>
    <message>
        <source>The disk on this computer is full.</source>
        <translation>Il disco di questo computer è pieno.</translation>
    </message>
    <message>
        <source>No sync records yet.</source>
        <translation>Nessuna sincronizzazione registrata.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Ready to Install [ProductName]</source>
        <translation>Pronto per l'installazione di [ProductName]</translation>
    </message>
    <message>
        <source>Notifications tab</source>
        <translation>Scheda Notifiche</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Unisci</translation>
    </message>
    <message>
        <source>File sharing is not available through the Zelnix relay.</source>
        <translation>La condivisione dei file non è disponibile tramite il relay Zelnix.</translation>
    </message>
    <message>
        <source>Click Install to begin the installation. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>Fare clic su Installa per iniziare l'installazione. Fare clic su Indietro per rivedere o modificare le impostazioni di installazione. Fare clic su Annulla per uscire dalla procedura guidata.</translation>
    </message>
    <message>
        <source>Last finished:</source>
        <translation>Ultimo completamento:</translation>
    </message>
    <message>
        <source>Pause Connection</source>
        <translation>Sospendi connessione</translation>
    </message>
    <message>
        <source>Unlink Connection</source>
        <translation>Scollega connessione</translation>
    </message>
    <message>
        <source>Copy the sharing link</source>
        <translation>Copia il link di condivisione</translation>
    </message>
    <message>
        <source>Create Backup Task</source>
        <translation>Crea attività di backup</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Connection list</source>
        <translation>Elenco connessioni</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambia</translation>
    </message>
    <message>
        <source>You do not have permission to access this folder.</source>
        <translation>Non si dispone dell'autorizzazione per accedere a questa cartella.</translation>
    </message>
    <message>
        <source>Your changes have not been saved. Apply them now?</source>
        <translation>Le modifiche non sono state salvate. Applicarle ora?</translation>
    </message>
    <message>
        <source>Set up proxy manually</source>
        <translation>Configura proxy manualmente</translation>
    </message>
    <message>
        <source>Source folder not mounted</source>
        <translation>Cartella di origine non montata</translation>
    </message>
    <message>
        <source>Folder link</source>
        <translation>Link alla cartella</translation>
    </message>
    <message>
        <source>Unable to stop sharing this item.</source>
        <translation>Impossibile interrompere la condivisione di questo elemento.</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Agosto</translation>
    </message>
    <message>
        <source>Do Not Sync These Folders</source>
        <translation>Non sincronizzare queste cartelle</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Download only</source>
        <translation>Solo download</translation>
    </message>
    <message>
        <source>Run on:</source>
        <translation>Giorni di esecuzione:</translation>
    </message>
    <message>
        <source>Create a "Shared with me" folder</source>
        <translation>Crea una cartella “Condivisi con me”</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Real-time backup</source>
        <translation>Backup in tempo reale</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Azione</translation>
    </message>
    <message>
        <source>Sync, share and back up your files.</source>
        <translation>Sincronizzare, condividere ed eseguire il backup dei file.</translation>
    </message>
    <message>
        <source>Folder already in use</source>
        <translation>Cartella già in uso</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Gennaio</translation>
    </message>
    <message>
        <source>Last upload: %1</source>
        <translation>Ultimo caricamento: %1</translation>
    </message>
    <message>
        <source>Files are ready</source>
        <translation>I file sono pronti</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>IP address details</source>
        <translation>Dettagli indirizzo IP</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>%1 minutes ago</source>
        <translation>%1 minuti fa</translation>
    </message>
    <message>
        <source>%1 shared a spreadsheet with you.</source>
        <translation>%1 ha condiviso un foglio di calcolo con Lei.</translation>
    </message>
    <message>
        <source>A network error occurred while checking this folder.</source>
        <translation>Si è verificato un errore di rete durante il controllo di questa cartella.</translation>
    </message>
    <message>
        <source>The server's certificate has changed, so this folder cannot be checked.</source>
        <translation>Il certificato del server è cambiato, pertanto non è possibile controllare questa cartella.</translation>
    </message>
    <message>
        <source>Tutorial, page 1</source>
        <translation>Tutorial, pagina 1</translation>
    </message>
    <message>
        <source>Advanced logging is on. Turn it off when the problem is solved.</source>
        <translation>La registrazione avanzata è attiva. Disattivarla quando il problema è stato risolto.</translation>
    </message>
    <message>
        <source>Download changes from the Vendane Ridod Server only</source>
        <translation>Solo download: modifiche da Vendane Ridod Server</translation>
    </message>
    <message>
        <source>An unexpected error occurred. Please restart the client.</source>
        <translation>Si è verificato un errore imprevisto. Riavviare il client.</translation>
    </message>
    <message>
        <source>Made online-only</source>
        <translation>Impostato come solo online</translation>
    </message>
    <message>
        <source>Users and groups</source>
        <translation>Utenti e gruppi</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Apply and Copy Link</source>
        <translation>Applica e copia link</translation>
    </message>
    <message>
        <source>Custom days</source>
        <translation>Giorni personalizzati</translation>
    </message>
    <message>
        <source>Remove the installation</source>
        <translation>Rimuovi l'installazione</translation>
    </message>
    <message>
        <source>Keep a folder on this computer in sync with the server.</source>
        <translation>Mantiene sincronizzata una cartella di questo computer con il server.</translation>
    </message>
    <message>
        <source>This folder cannot be used for syncing.</source>
        <translation>Questa cartella non può essere usata per la sincronizzazione.</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Ottobre</translation>
    </message>
    <message>
        <source>No permission</source>
        <translation>Nessuna autorizzazione</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Riconnetti</translation>
    </message>
    <message>
        <source>A network error occurred.</source>
        <translation>Si è verificato un errore di rete.</translation>
    </message>
    <message>
        <source>Unlink</source>
        <translation>Scollega</translation>
    </message>
    <message>
        <source>Connected successfully.</source>
        <translation>Connessione riuscita.</translation>
    </message>
    <message>
        <source>Choose the source folders</source>
        <translation>Scegliere le cartelle di origine</translation>
    </message>
    <message>
        <source>Choose Files to Sync</source>
        <translation>Scegli file da sincronizzare</translation>
    </message>
    <message>
        <source>Unlinking...</source>
        <translation>Scollegamento in corso...</translation>
    </message>
    <message>
        <source>Extensions:</source>
        <translation>Estensioni:</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>Sincronizzazione in corso</translation>
    </message>
    <message>
        <source>The connection to the server was lost.</source>
        <translation>La connessione al server è stata persa.</translation>
    </message>
    <message>
        <source>Only the people you choose can open this link.</source>
        <translation>Solo le persone scelte possono aprire questo link.</translation>
    </message>
    <message>
        <source>Files that match these rules are not backed up.</source>
        <translation>I file che corrispondono a queste regole non vengono inclusi nel backup.</translation>
    </message>
    <message>
        <source>%1 is initializing...</source>
        <translation>Inizializzazione di %1 in corso...</translation>
    </message>
    <message>
        <source>You can only view the files in this Vendane Ridod folder.</source>
        <translation>È possibile solo visualizzare i file di questa cartella di Vendane Ridod.</translation>
    </message>
    <message>
        <source>Currently syncing</source>
        <translation>Sincronizzazione in corso</translation>
    </message>
    <message>
        <source>The restore filter is not valid.</source>
        <translation>Il filtro di ripristino non è valido.</translation>
    </message>
    <message>
        <source>Connect to NAS</source>
        <translation>Connessione al NAS</translation>
    </message>
    <message>
        <source>Merge the folder's contents with the files on the server?</source>
        <translation>Unire il contenuto della cartella ai file sul server?</translation>
    </message>
    <message>
        <source>&amp;Do not close applications. (A reboot will be required.)</source>
        <translation>&amp;Non chiudere le applicazioni (sarà necessario riavviare il sistema).</translation>
    </message>
    <message>
        <source>You have reached your personal quota limit.</source>
        <translation>È stato raggiunto il limite della quota personale.</translation>
    </message>
    <message>
        <source>Start Now</source>
        <translation>Avvia ora</translation>
    </message>
    <message>
        <source>This folder is already used by a backup task.</source>
        <translation>Questa cartella è già usata da un'attività di backup.</translation>
    </message>
    <message>
        <source>Loading folders...</source>
        <translation>Caricamento delle cartelle in corso...</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>Filtro:</translation>
    </message>
    <message>
        <source>Please wait while the Setup Wizard installs [ProductName].</source>
        <translation>Attendere mentre l'installazione guidata installa [ProductName].</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Cambia cartella</translation>
    </message>
    <message>
        <source>Installing [ProductName]</source>
        <translation>Installazione di [ProductName] in corso</translation>
    </message>
    <message>
        <source>Two-step verification is required for your account. Turn it on in the web portal first.</source>
        <translation>Per questo account è obbligatoria la verifica in due passaggi. Attivarla prima nel portale web.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this link?</source>
        <translation>Rimuovere questo link?</translation>
    </message>
    <message>
        <source>Back up only when you click Back Up Now.</source>
        <translation>Il backup viene eseguito solo facendo clic su Esegui backup ora.</translation>
    </message>
    <message>
        <source>The server folder is not mounted.</source>
        <translation>La cartella sul server non è montata.</translation>
    </message>
    <message>
        <source>Continue Anyway</source>
        <translation>Continua comunque</translation>
    </message>
    <message>
        <source>Export Logs</source>
        <translation>Esporta log</translation>
    </message>
    <message>
        <source>Start syncing</source>
        <translation>Avvia sincronizzazione</translation>
    </message>
    <message>
        <source>Your user information is not available.</source>
        <translation>Le informazioni sull'utente non sono disponibili.</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sabato</translation>
    </message>
    <message>
        <source>has been shared.</source>
        <translation>è stato condiviso.</translation>
    </message>
    <message>
        <source>Enable On-demand Sync</source>
        <translation>Attiva sincronizzazione su richiesta</translation>
    </message>
    <message>
        <source>Vendane Ridod Drive</source>
        <translation>Vendane Ridod Drive</translation>
    </message>
    <message>
        <source>Merge mode</source>
        <translation>Modalità di unione</translation>
    </message>
    <message>
        <source>Excluded Files</source>
        <translation>File esclusi</translation>
    </message>
    <message>
        <source>Open Vendane Ridod Client</source>
        <translation>Apri Vendane Ridod Client</translation>
    </message>
    <message>
        <source>The Vendane Ridod backup server version is not supported.</source>
        <translation>La versione del server di backup di Vendane Ridod non è supportata.</translation>
    </message>
    <message>
        <source>The version information is missing.</source>
        <translation>Le informazioni sulla versione sono mancanti.</translation>
    </message>
    <message>
        <source>Protect the link</source>
        <translation>Proteggi il link</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Aprile</translation>
    </message>
    <message>
        <source>Start Vendane Ridod Client automatically when I log in</source>
        <translation>Avvia Vendane Ridod Client automaticamente all'accesso</translation>
    </message>
    <message>
        <source>Locked file</source>
        <translation>File bloccato</translation>
    </message>
    <message>
        <source>Almost done. Preparing the files on this computer.</source>
        <translation>Quasi fatto. Preparazione dei file su questo computer in corso.</translation>
    </message>
    <message>
        <source>This folder is inside a folder that another sync task already uses.</source>
        <translation>Questa cartella si trova all'interno di una cartella già usata da un'altra attività di sincronizzazione.</translation>
    </message>
    <message>
        <source>Back up at the times you choose.</source>
        <translation>Il backup viene eseguito agli orari scelti.</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Your Vendane Ridod Client is too old for this server. Please upgrade it.</source>
        <translation>Vendane Ridod Client è troppo vecchio per questo server. Aggiornarlo.</translation>
    </message>
    <message>
        <source>Temporary file, not synced</source>
        <translation>File temporaneo, non sincronizzato</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>Tutti gli eventi</translation>
    </message>
    <message>
        <source>This client version is no longer supported. Please install the latest version.</source>
        <translation>Questa versione del client non è più supportata. Installare la versione più recente.</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Marzo</translation>
    </message>
    <message>
        <source>Please enter a port number from 1 to 65535.</source>
        <translation>Immettere un numero di porta compreso tra 1 e 65535.</translation>
    </message>
    <message>
        <source>Resume Syncing</source>
        <translation>Riprendi sincronizzazione</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Connessione in corso</translation>
    </message>
    <message>
        <source>NAS</source>
        <translation>NAS</translation>
    </message>
    <message>
        <source>Find NAS devices on your local network</source>
        <translation>Trova i dispositivi NAS nella rete locale</translation>
    </message>
    <message>
        <source>Always Keep on This Device</source>
        <translation>Mantieni sempre su questo dispositivo</translation>
    </message>
    <message>
        <source>Download files only when you open them</source>
        <translation>Scarica i file solo quando vengono aperti</translation>
    </message>
    <message>
        <source>There is not enough free space on this computer for this Vendane Ridod folder.</source>
        <translation>Spazio libero insufficiente su questo computer per questa cartella di Vendane Ridod.</translation>
    </message>
    <message>
        <source>has been shared with advanced settings.</source>
        <translation>è stato condiviso con impostazioni avanzate.</translation>
    </message>
    <message>
        <source>Please wait while the Setup Wizard installs [ProductName]. This may take several minutes.</source>
        <translation>Attendere mentre l'installazione guidata installa [ProductName]. L'operazione potrebbe richiedere alcuni minuti.</translation>
    </message>
    <message>
        <source>The connection is inactive.</source>
        <translation>La connessione non è attiva.</translation>
    </message>
    <message>
        <source>All files in this folder will be downloaded. Continue?</source>
        <translation>Tutti i file di questa cartella verranno scaricati. Continuare?</translation>
    </message>
    <message>
        <source>This NAS is not the one the task was set up with.</source>
        <translation>Questo NAS non è quello con cui è stata configurata l'attività.</translation>
    </message>
    <message>
        <source>Show desktop notifications</source>
        <translation>Mostra notifiche sul desktop</translation>
    </message>
    <message>
        <source>Create a folder in your home folder</source>
        <translation>Crea una cartella nella cartella home</translation>
    </message>
    <message>
        <source>Unable to register the sync task with the server.</source>
        <translation>Impossibile registrare l'attività di sincronizzazione sul server.</translation>
    </message>
    <message>
        <source>This NAS is not the Vendane Ridod Server the task was set up with.</source>
        <translation>Questo NAS non è il Vendane Ridod Server con cui è stata configurata l'attività.</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mese successivo</translation>
    </message>
    <message>
        <source>Choose the folder on the server to sync.</source>
        <translation>Scegliere la cartella sul server da sincronizzare.</translation>
    </message>
    <message>
        <source>All set</source>
        <translation>Tutto pronto</translation>
    </message>
    <message>
        <source>User home disabled</source>
        <translation>Home utente disattivata</translation>
    </message>
    <message>
        <source>The backup direction of this folder is not allowed by the server.</source>
        <translation>La direzione del backup di questa cartella non è consentita dal server.</translation>
    </message>
    <message>
        <source>Sync direction</source>
        <translation>Direzione di sincronizzazione</translation>
    </message>
    <message>
        <source>Turn on On-demand Sync</source>
        <translation>Attiva la sincronizzazione su richiesta</translation>
    </message>
    <message>
        <source>The server's certificate has expired.</source>
        <translation>Il certificato del server è scaduto.</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stato:</translation>
    </message>
    <message>
        <source>The sharing link is not available because the file service is disabled.</source>
        <translation>Il link di condivisione non è disponibile perché il servizio file è disattivato.</translation>
    </message>
    <message>
        <source>Choose folders to sync</source>
        <translation>Scegliere le cartelle da sincronizzare</translation>
    </message>
    <message>
        <source>Excluded files:</source>
        <translation>File esclusi:</translation>
    </message>
    <message>
        <source>The shared folder conflicts with an existing folder.</source>
        <translation>La cartella condivisa è in conflitto con una cartella esistente.</translation>
    </message>
    <message>
        <source>NAS overview</source>
        <translation>Panoramica del NAS</translation>
    </message>
    <message>
        <source>Apply to all subfolders</source>
        <translation>Applica a tutte le sottocartelle</translation>
    </message>
    <message>
        <source>Click to update</source>
        <translation>Fare clic per aggiornare</translation>
    </message>
    <message>
        <source>The backup task could not be started.</source>
        <translation>Impossibile avviare l'attività di backup.</translation>
    </message>
    <message>
        <source>Choose a shared folder on the Vendane Ridod Server to sync.</source>
        <translation>Scegliere una cartella condivisa su Vendane Ridod Server da sincronizzare.</translation>
    </message>
    <message>
        <source>This folder is already used as a backup destination.</source>
        <translation>Questa cartella è già usata come destinazione di backup.</translation>
    </message>
    <message>
        <source>Get Link</source>
        <translation>Ottieni link</translation>
    </message>
    <message>
        <source>Choose a shared folder on the server to sync.</source>
        <translation>Scegliere una cartella condivisa sul server da sincronizzare.</translation>
    </message>
    <message>
        <source>Sync error</source>
        <translation>Errore di sincronizzazione</translation>
    </message>
    <message>
        <source>The backup server has changed.</source>
        <translation>Il server di backup è cambiato.</translation>
    </message>
    <message>
        <source>Enable sharing</source>
        <translation>Attiva condivisione</translation>
    </message>
    <message>
        <source>Remove Link</source>
        <translation>Rimuovi link</translation>
    </message>
    <message>
        <source>Enter the verification code:</source>
        <translation>Immettere il codice di verifica:</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>Do Not Sync This Folder</source>
        <translation>Non sincronizzare questa cartella</translation>
    </message>
    <message>
        <source>The shared folder no longer exists on the server.</source>
        <translation>La cartella condivisa non esiste più sul server.</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Avanti &gt;</translation>
    </message>
    <message>
        <source>%1 (conflicted copy from %2)</source>
        <translation>%1 (copia in conflitto da %2)</translation>
    </message>
    <message>
        <source>Settings at hand</source>
        <translation>Impostazioni a portata di mano</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Si è verificato un errore imprevisto.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>On-demand Sync</source>
        <translation>Sincronizzazione su richiesta</translation>
    </message>
    <message>
        <source>Back up at the scheduled times.</source>
        <translation>Il backup viene eseguito agli orari pianificati.</translation>
    </message>
    <message>
        <source>Custom period</source>
        <translation>Periodo personalizzato</translation>
    </message>
    <message>
        <source>Sync the files that others share with you</source>
        <translation>Sincronizza i file che altri utenti condividono con Lei</translation>
    </message>
    <message>
        <source>My Vendane Ridod</source>
        <translation>Il mio Vendane Ridod</translation>
    </message>
    <message>
        <source>Your account cannot sync this folder.</source>
        <translation>Questo account non può sincronizzare questa cartella.</translation>
    </message>
    <message>
        <source>[ProductName] has been installed.</source>
        <translation>[ProductName] è stato installato.</translation>
    </message>
    <message>
        <source>The client is ready to use.</source>
        <translation>Il client è pronto per l'uso.</translation>
    </message>
    <message>
        <source>You have chosen to remove the program from your system.</source>
        <translation>È stata scelta la rimozione del programma dal sistema.</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Gestore</translation>
    </message>
    <message>
        <source>End-User License Agreement</source>
        <translation>Contratto di licenza con l'utente finale</translation>
    </message>
    <message>
        <source>Synced on all your devices</source>
        <translation>Sincronizzati su tutti i dispositivi</translation>
    </message>
    <message>
        <source>Server destination</source>
        <translation>Destinazione sul server</translation>
    </message>
    <message>
        <source>People you share with always see the latest version.</source>
        <translation>Le persone con cui si condivide vedono sempre la versione più recente.</translation>
    </message>
    <message>
        <source>Team folder</source>
        <translation>Cartella del team</translation>
    </message>
    <message>
        <source>%1 shared a presentation with you.</source>
        <translation>%1 ha condiviso una presentazione con Lei.</translation>
    </message>
    <message>
        <source>%1 requested access to a document.</source>
        <translation>%1 ha richiesto l'accesso a un documento.</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Lingua:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>The local folder could not be created.</source>
        <translation>Impossibile creare la cartella locale.</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Nessun proxy</translation>
    </message>
    <message>
        <source>The client could not be upgraded. Please try again later.</source>
        <translation>Impossibile aggiornare il client. Riprovare più tardi.</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Ogni</translation>
    </message>
    <message>
        <source>Enter the address of your server and your account.</source>
        <translation>Immettere l'indirizzo del server e i dati dell'account.</translation>
    </message>
    <message>
        <source>Sync notifications</source>
        <translation>Notifiche di sincronizzazione</translation>
    </message>
    <message>
        <source>The user home service is disabled on the server.</source>
        <translation>Il servizio home utente è disattivato sul server.</translation>
    </message>
    <message>
        <source>Tutorial, page 2</source>
        <translation>Tutorial, pagina 2</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Processing %1</source>
        <translation>Elaborazione di %1</translation>
    </message>
    <message>
        <source>requested access to the template</source>
        <translation>ha richiesto l'accesso al modello</translation>
    </message>
    <message>
        <source>Put files in your sync folder and they are copied to the server and your other devices.</source>
        <translation>I file inseriti nella cartella di sincronizzazione vengono copiati sul server e sugli altri dispositivi.</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignora</translation>
    </message>
    <message>
        <source>Not synced</source>
        <translation>Non sincronizzato</translation>
    </message>
    <message>
        <source>Nothing has changed.</source>
        <translation>Nessuna modifica.</translation>
    </message>
    <message>
        <source>Previewer</source>
        <translation>Visualizzatore (solo anteprima)</translation>
    </message>
    <message>
        <source>Restrict access</source>
        <translation>Limita accesso</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Download in corso...</translation>
    </message>
    <message>
        <source>Zelnix relay</source>
        <translation>Relay Zelnix</translation>
    </message>
    <message>
        <source>Not synced: excluded by a filter</source>
        <translation>Non sincronizzato: escluso da un filtro</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>Ora di inizio:</translation>
    </message>
    <message>
        <source>Double-click to edit the rule.</source>
        <translation>Fare doppio clic per modificare la regola.</translation>
    </message>
    <message>
        <source>There is not enough free space on this computer for Vendane Ridod.</source>
        <translation>Spazio libero insufficiente su questo computer per Vendane Ridod.</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visualizzazione</translation>
    </message>
    <message>
        <source>Vendane Ridod Client is already running.</source>
        <translation>Vendane Ridod Client è già in esecuzione.</translation>
    </message>
    <message>
        <source>%1 commented on a file.</source>
        <translation>%1 ha commentato un file.</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>In preparazione</translation>
    </message>
    <message>
        <source>Download history</source>
        <translation>Cronologia download</translation>
    </message>
    <message>
        <source>Testing the connection...</source>
        <translation>Verifica della connessione in corso...</translation>
    </message>
    <message>
        <source>Almost done. The server is preparing your files.</source>
        <translation>Quasi fatto. Il server sta preparando i file.</translation>
    </message>
    <message>
        <source>Folder path</source>
        <translation>Percorso cartella</translation>
    </message>
    <message>
        <source>Vendane Ridod version not supported</source>
        <translation>Versione di Vendane Ridod non supportata</translation>
    </message>
    <message>
        <source>Backup permission denied</source>
        <translation>Autorizzazione al backup negata</translation>
    </message>
    <message>
        <source>mentioned you in</source>
        <translation>ha menzionato il Suo nome in</translation>
    </message>
    <message>
        <source>No, Thanks</source>
        <translation>No, grazie</translation>
    </message>
    <message>
        <source>No access</source>
        <translation>Nessun accesso</translation>
    </message>
    <message>
        <source>Scheduled backup</source>
        <translation>Backup pianificato</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Prima pagina</translation>
    </message>
    <message>
        <source>[ProductName] has no independently selectable features.</source>
        <translation>[ProductName] non dispone di funzionalità selezionabili singolarmente.</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Apri cartella contenente</translation>
    </message>
    <message>
        <source>shared</source>
        <translation>ha condiviso</translation>
    </message>
    <message>
        <source>Back Up Now</source>
        <translation>Esegui backup ora</translation>
    </message>
    <message>
        <source>Show an icon on files that are not synced</source>
        <translation>Mostra un'icona sui file non sincronizzati</translation>
    </message>
    <message>
        <source>Updated %1 files</source>
        <translation>%1 file aggiornati</translation>
    </message>
    <message>
        <source>Checking files...</source>
        <translation>Controllo dei file in corso...</translation>
    </message>
    <message>
        <source>Sharing link</source>
        <translation>Link di condivisione</translation>
    </message>
    <message>
        <source>Show sync status</source>
        <translation>Mostra stato sincronizzazione</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>In attesa</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Cartelle</translation>
    </message>
    <message>
        <source>Choose a folder on this computer</source>
        <translation>Scegliere una cartella su questo computer</translation>
    </message>
    <message>
        <source>Backup could not start</source>
        <translation>Impossibile avviare il backup</translation>
    </message>
    <message>
        <source>Welcome. This wizard helps you connect to your server and set up your first sync task.</source>
        <translation>Benvenuti. Questa procedura guidata consente di connettersi al server e di configurare la prima attività di sincronizzazione.</translation>
    </message>
    <message>
        <source>The following applications should be closed before continuing the install:</source>
        <translation>Chiudere le applicazioni seguenti prima di continuare l'installazione:</translation>
    </message>
    <message>
        <source>Web portal:</source>
        <translation>Portale web:</translation>
    </message>
    <message>
        <source>Show the sync folder in the file manager's side panel.</source>
        <translation>Mostra la cartella di sincronizzazione nel riquadro laterale del gestore file.</translation>
    </message>
    <message>
        <source>Anyone with the link</source>
        <translation>Chiunque abbia il link</translation>
    </message>
    <message>
        <source>The advanced sharing settings could not be saved.</source>
        <translation>Impossibile salvare le impostazioni di condivisione avanzate.</translation>
    </message>
    <message>
        <source>The value is not valid.</source>
        <translation>Il valore non è valido.</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Autorizzazione</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Utilizzato</translation>
    </message>
    <message>
        <source>Click Install to begin the installation of [ProductName]. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>Fare clic su Installa per iniziare l'installazione di [ProductName]. Fare clic su Indietro per rivedere o modificare le impostazioni di installazione. Fare clic su Annulla per uscire dalla procedura guidata.</translation>
    </message>
    <message>
        <source>Change the sync folder</source>
        <translation>Cambia la cartella di sincronizzazione</translation>
    </message>
    <message>
        <source>Synchronization mode</source>
        <translation>Modalità di sincronizzazione</translation>
    </message>
    <message>
        <source>[ProductName] Setup Wizard ended prematurely because of an error. Your system has not been modified. To install this program at a later time, please run the installation again.</source>
        <translation>L'installazione guidata di [ProductName] è terminata prima del previsto a causa di un errore. Il sistema non è stato modificato. Per installare il programma in un secondo momento, eseguire di nuovo l'installazione.</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponibile</translation>
    </message>
    <message>
        <source>Checking for changes...</source>
        <translation>Ricerca delle modifiche in corso...</translation>
    </message>
    <message>
        <source>Shared folder</source>
        <translation>Cartella condivisa</translation>
    </message>
    <message>
        <source>Sharing permission</source>
        <translation>Autorizzazione di condivisione</translation>
    </message>
    <message>
        <source>Available from</source>
        <translation>Disponibile dal</translation>
    </message>
    <message>
        <source>Start backing up</source>
        <translation>Avvia backup</translation>
    </message>
    <message>
        <source>requested access to</source>
        <translation>ha richiesto l'accesso a</translation>
    </message>
    <message>
        <source>You do not have permission to access this shared folder.</source>
        <translation>Non si dispone dell'autorizzazione per accedere a questa cartella condivisa.</translation>
    </message>
    <message>
        <source>Can view and comment on files through the application.</source>
        <translation>Può visualizzare e commentare i file tramite l'applicazione.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>%1 used of %2</source>
        <translation>%1 utilizzati su %2</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Luglio</translation>
    </message>
    <message>
        <source>Add a folder</source>
        <translation>Aggiungi una cartella</translation>
    </message>
    <message>
        <source>Pause Syncing</source>
        <translation>Sospendi sincronizzazione</translation>
    </message>
    <message>
        <source>This server runs a different product and cannot be used with Vendane Ridod Client.</source>
        <translation>Questo server esegue un prodotto diverso e non può essere usato con Vendane Ridod Client.</translation>
    </message>
    <message>
        <source>Syncing is paused.</source>
        <translation>Sincronizzazione sospesa.</translation>
    </message>
    <message>
        <source>The download failed.</source>
        <translation>Download non riuscito.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Record detailed logs to help technical support.</source>
        <translation>Registra log dettagliati per il supporto tecnico.</translation>
    </message>
    <message>
        <source>Tutorial, page 4</source>
        <translation>Tutorial, pagina 4</translation>
    </message>
    <message>
        <source>The environment is ready.</source>
        <translation>L'ambiente è pronto.</translation>
    </message>
    <message>
        <source>There is not enough free space on the backup destination.</source>
        <translation>Spazio libero insufficiente nella destinazione del backup.</translation>
    </message>
    <message>
        <source>Your password has expired. Please change it in the web portal.</source>
        <translation>La password è scaduta. Modificarla nel portale web.</translation>
    </message>
    <message>
        <source>A folder with this name already exists.</source>
        <translation>Esiste già una cartella con questo nome.</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Download in corso</translation>
    </message>
    <message>
        <source>Back up changes as soon as they happen.</source>
        <translation>Esegue il backup delle modifiche non appena si verificano.</translation>
    </message>
    <message>
        <source>Sync a folder</source>
        <translation>Sincronizza una cartella</translation>
    </message>
    <message>
        <source>On-demand Sync cannot be used in this folder.</source>
        <translation>Non è possibile usare la sincronizzazione su richiesta in questa cartella.</translation>
    </message>
    <message>
        <source>%1 requested access to %2.</source>
        <translation>%1 ha richiesto l'accesso a %2.</translation>
    </message>
    <message>
        <source>&amp;Install</source>
        <translation>I&amp;nstalla</translation>
    </message>
    <message>
        <source>The file is not available because there is no connection to the server.</source>
        <translation>Il file non è disponibile perché non c'è connessione al server.</translation>
    </message>
    <message>
        <source>Back up the folders on this computer to your server.</source>
        <translation>Eseguire il backup delle cartelle di questo computer sul server.</translation>
    </message>
    <message>
        <source>Source folder missing</source>
        <translation>Cartella di origine mancante</translation>
    </message>
    <message>
        <source>Not backed up yet</source>
        <translation>Nessun backup eseguito</translation>
    </message>
    <message>
        <source>Weekends</source>
        <translation>Fine settimana</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Termini di servizio</translation>
    </message>
    <message>
        <source>Choose Folders to Sync</source>
        <translation>Scegli cartelle da sincronizzare</translation>
    </message>
    <message>
        <source>You are not an administrator.\nThe client is installed for your account only. Continue?</source>
        <translation>Non si dispone dei diritti di amministratore.\nIl client verrà installato solo per questo account. Continuare?</translation>
    </message>
    <message>
        <source>Show sync status icons on files and folders</source>
        <translation>Mostra le icone di stato della sincronizzazione su file e cartelle</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>settimane</translation>
    </message>
    <message>
        <source>Upload changes to the Vendane Ridod Server only</source>
        <translation>Solo caricamento: modifiche verso Vendane Ridod Server</translation>
    </message>
    <message>
        <source>File service disabled</source>
        <translation>Servizio file disattivato</translation>
    </message>
</context>
</TS>
