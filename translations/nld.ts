<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>global</name>
    <message>
        <source>Retry</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Previewer and commenter</source>
        <translation>Voorbeeldkijker en reageerder</translation>
    </message>
    <message>
        <source>Search by file name</source>
        <translation>Zoeken op bestandsnaam</translation>
    </message>
    <message>
        <source>Maximum file size:</source>
        <translation>Maximale bestandsgrootte:</translation>
    </message>
    <message>
        <source>Choose the type of task to create</source>
        <translation>Kies het type taak dat u wilt maken</translation>
    </message>
    <message>
        <source>Unable to get the link to this file.</source>
        <translation>Kan de link naar dit bestand niet ophalen.</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Geen gegevens</translation>
    </message>
    <message>
        <source>The file or folder does not exist.</source>
        <translation>Het bestand of de map bestaat niet.</translation>
    </message>
    <message>
        <source>The backup was cancelled.</source>
        <translation>De back-up is geannuleerd.</translation>
    </message>
    <message>
        <source>Taking a snapshot of the source folders...</source>
        <translation>Momentopname van de bronmappen maken...</translation>
    </message>
    <message>
        <source>This folder is being indexed. Its contents will appear when indexing is complete.</source>
        <translation>Deze map wordt geïndexeerd. De inhoud wordt weergegeven zodra het indexeren is voltooid.</translation>
    </message>
    <message>
        <source>The folders you deselect will be removed from this computer. They stay on the server.</source>
        <translation>De mappen die u deselecteert, worden van deze computer verwijderd. Ze blijven op de server staan.</translation>
    </message>
    <message>
        <source>Files larger than %1 MB will not be synced.</source>
        <translation>Bestanden groter dan %1 MB worden niet gesynchroniseerd.</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactief</translation>
    </message>
    <message>
        <source>You are not allowed to use the backup service on this server. Contact your administrator.</source>
        <translation>U mag de back-upservice op deze server niet gebruiken. Neem contact op met uw beheerder.</translation>
    </message>
    <message>
        <source>Expire after number of accesses</source>
        <translation>Verloopt na aantal keer openen</translation>
    </message>
    <message>
        <source>equal to</source>
        <translation>gelijk aan</translation>
    </message>
    <message>
        <source>Anyone with the link will no longer be able to open the file.</source>
        <translation>Iedereen met de link kan het bestand niet meer openen.</translation>
    </message>
    <message>
        <source>Free up space</source>
        <translation>Ruimte vrijmaken</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetten</translation>
    </message>
    <message>
        <source>Files that match these rules are not synced.</source>
        <translation>Bestanden die aan deze regels voldoen, worden niet gesynchroniseerd.</translation>
    </message>
    <message>
        <source>Create a Vendane Ridod folder in your home folder</source>
        <translation>Een Vendane Ridod-map maken in uw persoonlijke map</translation>
    </message>
    <message>
        <source>Click Remove to remove [ProductName] from your computer.</source>
        <translation>Klik op Verwijderen om [ProductName] van uw computer te verwijderen.</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Preparing the environment...</source>
        <translation>De omgeving wordt voorbereid...</translation>
    </message>
    <message>
        <source>Sync your home folder on the server with a folder on this computer, using the recommended settings.</source>
        <translation>Uw persoonlijke map op de server synchroniseren met een map op deze computer, met de aanbevolen instellingen.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>The Setup Wizard allows you to change the way [ProductName] features are installed on your computer or to remove it from your computer. Click Next to continue or Cancel to exit the Setup Wizard.</source>
        <translation>Met de installatiewizard kunt u wijzigen hoe onderdelen van [ProductName] op uw computer worden geïnstalleerd, of het programma van uw computer verwijderen. Klik op Volgende om door te gaan of op Annuleren om de installatiewizard af te sluiten.</translation>
    </message>
    <message>
        <source>The Setup Wizard will install [ProductName] on your computer. Click Next to continue or Cancel to exit the Setup Wizard.</source>
        <translation>De installatiewizard installeert [ProductName] op uw computer. Klik op Volgende om door te gaan of op Annuleren om de installatiewizard af te sluiten.</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; Vo&amp;rige</translation>
    </message>
    <message>
        <source>[ProductName] Setup Wizard ended prematurely</source>
        <translation>De installatiewizard van [ProductName] is voortijdig beëindigd</translation>
    </message>
    <message>
        <source>Run missed backups when the computer starts</source>
        <translation>Gemiste back-ups uitvoeren bij het opstarten van de computer</translation>
    </message>
    <message>
        <source>Please check the settings below before you finish.</source>
        <translation>Controleer de onderstaande instellingen voordat u de wizard voltooit.</translation>
    </message>
    <message>
        <source>Syncing files...</source>
        <translation>Bestanden synchroniseren...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>List of earlier versions of this file</source>
        <translation>Lijst met eerdere versies van dit bestand</translation>
    </message>
    <message>
        <source>Delete this version</source>
        <translation>Deze versie verwijderen</translation>
    </message>
    <message>
        <source>The setup key has already been used on this computer.</source>
        <translation>De configuratiesleutel is al gebruikt op deze computer.</translation>
    </message>
    <message>
        <source>Your files are now kept in sync.</source>
        <translation>Uw bestanden worden voortaan gesynchroniseerd.</translation>
    </message>
    <message>
        <source>[ProductName] Setup</source>
        <translation>Installatie van [ProductName]</translation>
    </message>
    <message>
        <source>&amp;Repair</source>
        <translation>&amp;Herstellen</translation>
    </message>
    <message>
        <source>[ProductName] Setup Wizard was interrupted</source>
        <translation>De installatiewizard van [ProductName] is onderbroken</translation>
    </message>
    <message>
        <source>Manage shared links</source>
        <translation>Deellinks beheren</translation>
    </message>
    <message>
        <source>Are you sure you want to unlink this connection? Syncing will stop, and the files already on this computer will stay where they are.</source>
        <translation>Weet u zeker dat u deze verbinding wilt ontkoppelen? De synchronisatie stopt en de bestanden die al op deze computer staan, blijven waar ze zijn.</translation>
    </message>
    <message>
        <source>This version of Vendane Ridod Client is not supported by the server. Please upgrade to the latest version.</source>
        <translation>Deze versie van Vendane Ridod Client wordt niet ondersteund door de server. Werk de client bij naar de nieuwste versie.</translation>
    </message>
    <message>
        <source>%1 is ready.</source>
        <translation>%1 is gereed.</translation>
    </message>
    <message>
        <source>The file service is disabled on the server. Contact your administrator.</source>
        <translation>De bestandsservice is uitgeschakeld op de server. Neem contact op met uw beheerder.</translation>
    </message>
    <message>
        <source>Back up folders on this computer to the server. Changes on the server are not copied back.</source>
        <translation>Een back-up maken van mappen op deze computer naar de server. Wijzigingen op de server worden niet teruggekopieerd.</translation>
    </message>
    <message>
        <source>Do not sync files larger than:</source>
        <translation>Bestanden niet synchroniseren als ze groter zijn dan:</translation>
    </message>
    <message>
        <source>Your storage quota on the server is full.</source>
        <translation>Uw opslagquotum op de server is vol.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecteren</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>Uploaden</translation>
    </message>
    <message>
        <source>Choose what to sync</source>
        <translation>Kiezen wat u wilt synchroniseren</translation>
    </message>
    <message>
        <source>Your computer is now paired with the server. Click Finish to start syncing.</source>
        <translation>Uw computer is nu gekoppeld aan de server. Klik op Voltooien om te beginnen met synchroniseren.</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Locatie:</translation>
    </message>
    <message>
        <source>Unable to create the sync task.</source>
        <translation>Kan de synchronisatietaak niet maken.</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP-adres</translation>
    </message>
    <message>
        <source>Loading shared items...</source>
        <translation>Gedeelde items laden...</translation>
    </message>
    <message>
        <source>Two-way sync</source>
        <translation>Synchronisatie in twee richtingen</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>Vendane Ridod Client could not be upgraded. Please try again later.</source>
        <translation>Vendane Ridod Client kan niet worden bijgewerkt. Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>Sync direction not allowed</source>
        <translation>Synchronisatierichting niet toegestaan</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter a valid time.</source>
        <translation>Voer een geldige tijd in.</translation>
    </message>
    <message>
        <source>Show the Vendane Ridod tutorial at start-up</source>
        <translation>De Vendane Ridod-tutorial weergeven bij het opstarten</translation>
    </message>
    <message>
        <source>I &amp;accept the terms in the License Agreement</source>
        <translation>Ik &amp;ga akkoord met de voorwaarden in de licentieovereenkomst</translation>
    </message>
    <message>
        <source>Expire on</source>
        <translation>Verloopt op</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Geüpload</translation>
    </message>
    <message>
        <source>This field can contain at most %1 characters.</source>
        <translation>Dit veld mag maximaal %1 tekens bevatten.</translation>
    </message>
    <message>
        <source>Server information</source>
        <translation>Servergegevens</translation>
    </message>
    <message>
        <source>smaller than</source>
        <translation>kleiner dan</translation>
    </message>
    <message>
        <source>Some files that need to be updated are currently in use.</source>
        <translation>Sommige bestanden die moeten worden bijgewerkt, zijn momenteel in gebruik.</translation>
    </message>
    <message>
        <source>Lets you change the way features are installed.</source>
        <translation>Hiermee wijzigt u hoe onderdelen worden geïnstalleerd.</translation>
    </message>
    <message>
        <source>There is not enough free space on this computer.</source>
        <translation>Er is onvoldoende vrije ruimte op deze computer.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Bestand openen</translation>
    </message>
    <message>
        <source>Resume syncing these folders</source>
        <translation>Synchronisatie van deze mappen hervatten</translation>
    </message>
    <message>
        <source>February</source>
        <translation>februari</translation>
    </message>
    <message>
        <source>Choose files to sync</source>
        <translation>Bestanden kiezen om te synchroniseren</translation>
    </message>
    <message>
        <source>You do not have permission to write to this shared folder.</source>
        <translation>U hebt geen machtiging om naar deze gedeelde map te schrijven.</translation>
    </message>
    <message>
        <source>Set backup schedule</source>
        <translation>Back-upschema instellen</translation>
    </message>
    <message>
        <source>This client version is not supported by the server.</source>
        <translation>Deze clientversie wordt niet ondersteund door de server.</translation>
    </message>
    <message>
        <source>Please enter the proxy server address and port.</source>
        <translation>Voer het adres en de poort van de proxyserver in.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>This folder is already used by another sync task.</source>
        <translation>Deze map wordt al gebruikt door een andere synchronisatietaak.</translation>
    </message>
    <message>
        <source>Download complete</source>
        <translation>Downloaden voltooid</translation>
    </message>
    <message>
        <source>Renamed on server</source>
        <translation>Naam gewijzigd op server</translation>
    </message>
    <message>
        <source>Files you put in your sync folder appear on the server and on your other computers.</source>
        <translation>Bestanden die u in uw synchronisatiemap plaatst, verschijnen op de server en op uw andere computers.</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Welkom</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Alleen-lezen</translation>
    </message>
    <message>
        <source>Choose Another</source>
        <translation>Andere kiezen</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Afgelopen maand</translation>
    </message>
    <message>
        <source>Vendane Ridod Server</source>
        <translation>Vendane Ridod Server</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>Recente activiteit</translation>
    </message>
    <message>
        <source>Refresh the sync log</source>
        <translation>Synchronisatielogboek vernieuwen</translation>
    </message>
    <message>
        <source>Not synced: no permission</source>
        <translation>Niet gesynchroniseerd: geen machtiging</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Verbinding maken...</translation>
    </message>
    <message>
        <source>The server's certificate could not be verified, so this folder cannot be checked.</source>
        <translation>Het certificaat van de server kan niet worden geverifieerd, zodat deze map niet kan worden gecontroleerd.</translation>
    </message>
    <message>
        <source>September</source>
        <translation>september</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Bestemming</translation>
    </message>
    <message>
        <source>The client is already running.</source>
        <translation>De client wordt al uitgevoerd.</translation>
    </message>
    <message>
        <source>Share your files</source>
        <translation>Uw bestanden delen</translation>
    </message>
    <message>
        <source>Almost done. Vendane Ridod Server is preparing your files.</source>
        <translation>Bijna klaar. Vendane Ridod Server bereidt uw bestanden voor.</translation>
    </message>
    <message>
        <source>Your client version is too old for this server. Please upgrade the client.</source>
        <translation>Uw clientversie is te oud voor deze server. Werk de client bij.</translation>
    </message>
    <message>
        <source>The server package version is not supported. Please update the package on the server.</source>
        <translation>De versie van het serverpakket wordt niet ondersteund. Werk het pakket op de server bij.</translation>
    </message>
    <message>
        <source>Sync mode</source>
        <translation>Synchronisatiemodus</translation>
    </message>
    <message>
        <source>The Setup Wizard is ready to begin the installation</source>
        <translation>De installatiewizard is gereed om met de installatie te beginnen</translation>
    </message>
    <message>
        <source>Filter the sync log</source>
        <translation>Het synchronisatielogboek filteren</translation>
    </message>
    <message>
        <source>0 means no size limit.</source>
        <translation>0 betekent geen groottelimiet.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Connecting to the server...</source>
        <translation>Verbinding maken met de server...</translation>
    </message>
    <message>
        <source>R&amp;emove</source>
        <translation>V&amp;erwijderen</translation>
    </message>
    <message>
        <source>Application permission</source>
        <translation>Machtiging voor toepassing</translation>
    </message>
    <message>
        <source>The web portal could not be opened.</source>
        <translation>De webportal kan niet worden geopend.</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Opmerking</translation>
    </message>
    <message>
        <source>Use system proxy settings</source>
        <translation>Proxy-instellingen van het systeem gebruiken</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Van</translation>
    </message>
    <message>
        <source>Sync to this computer:</source>
        <translation>Synchroniseren naar deze computer:</translation>
    </message>
    <message>
        <source>Backup destination</source>
        <translation>Back-upbestemming</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Filter rules</source>
        <translation>Filterregels</translation>
    </message>
    <message>
        <source>%1 shared "%2" with you.</source>
        <translation>%1 heeft “%2” met u gedeeld.</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>maandag</translation>
    </message>
    <message>
        <source>%1 (conflicted copy from %2 on Vendane Ridod)</source>
        <translation>%1 (conflicterende kopie van %2 op Vendane Ridod)</translation>
    </message>
    <message>
        <source>The storage quota on the backup server is full.</source>
        <translation>Het opslagquotum op de back-upserver is vol.</translation>
    </message>
    <message>
        <source>Open the web portal</source>
        <translation>De webportal openen</translation>
    </message>
    <message>
        <source>A system error occurred while checking this folder.</source>
        <translation>Er is een systeemfout opgetreden bij het controleren van deze map.</translation>
    </message>
    <message>
        <source>Updated 1 file</source>
        <translation>1 bestand bijgewerkt</translation>
    </message>
    <message>
        <source>Open the Vendane Ridod web portal</source>
        <translation>De Vendane Ridod-webportal openen</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rol</translation>
    </message>
    <message>
        <source>This field cannot be empty.</source>
        <translation>Dit veld mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Anyone with the link can view and comment.</source>
        <translation>Iedereen met de link kan het item bekijken en er opmerkingen bij plaatsen.</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>&amp;Wijzigen</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Gedeelde items</translation>
    </message>
    <message>
        <source>Remove link</source>
        <translation>Link verwijderen</translation>
    </message>
    <message>
        <source>Start the tour</source>
        <translation>Rondleiding starten</translation>
    </message>
    <message>
        <source>Welcome to the [ProductName] Setup Wizard</source>
        <translation>Welkom bij de installatiewizard van [ProductName]</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Changes are backed up as soon as they happen.</source>
        <translation>Van wijzigingen wordt direct een back-up gemaakt.</translation>
    </message>
    <message>
        <source>This folder is already the source of a backup task.</source>
        <translation>Deze map is al de bron van een back-uptaak.</translation>
    </message>
    <message>
        <source>The connection is unstable.</source>
        <translation>De verbinding is instabiel.</translation>
    </message>
    <message>
        <source>Shutting down the computer after a backup needs administrator rights.</source>
        <translation>Voor het afsluiten van de computer na een back-up zijn beheerdersrechten vereist.</translation>
    </message>
    <message>
        <source>Please select at least one day of the week.</source>
        <translation>Selecteer ten minste één dag van de week.</translation>
    </message>
    <message>
        <source>Choose the folder on this computer to sync.</source>
        <translation>Kies de map op deze computer die u wilt synchroniseren.</translation>
    </message>
    <message>
        <source>An error occurred. Please try again.</source>
        <translation>Er is een fout opgetreden. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Keep both and rename the local file</source>
        <translation>Beide behouden en de naam van het lokale bestand wijzigen</translation>
    </message>
    <message>
        <source>Create Sync Task</source>
        <translation>Synchronisatietaak maken</translation>
    </message>
    <message>
        <source>Connect through Zelnix relay</source>
        <translation>Verbinding maken via Zelnix-relay</translation>
    </message>
    <message>
        <source>When the backup is done:</source>
        <translation>Wanneer de back-up klaar is:</translation>
    </message>
    <message>
        <source>Connect to another NAS</source>
        <translation>Verbinding maken met een andere NAS</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Beheren</translation>
    </message>
    <message>
        <source>Please update the package on the server to use selective sync.</source>
        <translation>Werk het pakket op de server bij om selectieve synchronisatie te gebruiken.</translation>
    </message>
    <message>
        <source>The server does not support this version of Vendane Ridod Client.</source>
        <translation>De server ondersteunt deze versie van Vendane Ridod Client niet.</translation>
    </message>
    <message>
        <source>The backup server's package version is too old. Please update it.</source>
        <translation>De pakketversie van de back-upserver is te oud. Werk deze bij.</translation>
    </message>
    <message>
        <source>Sync the files shared with you?</source>
        <translation>Wilt u de bestanden synchroniseren die met u zijn gedeeld?</translation>
    </message>
    <message>
        <source>The files in this folder will be merged with the files on the server.</source>
        <translation>De bestanden in deze map worden samengevoegd met de bestanden op de server.</translation>
    </message>
    <message>
        <source>Selective Sync</source>
        <translation>Selectieve synchronisatie</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Stop downloading this version</source>
        <translation>Downloaden van deze versie stoppen</translation>
    </message>
    <message>
        <source>You do not have permission to open this item, or it has been deleted.</source>
        <translation>U hebt geen machtiging om dit item te openen, of het is verwijderd.</translation>
    </message>
    <message>
        <source>Expiry</source>
        <translation>Vervaldatum</translation>
    </message>
    <message>
        <source>Link permission</source>
        <translation>Linkmachtiging</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel [ProductName] installation?</source>
        <translation>Weet u zeker dat u de installatie van [ProductName] wilt annuleren?</translation>
    </message>
    <message>
        <source>This folder is already the source of a Vendane Ridod backup task.</source>
        <translation>Deze map is al de bron van een Vendane Ridod-back-uptaak.</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>Deze computer</translation>
    </message>
    <message>
        <source>The shared folder is not mounted.</source>
        <translation>De gedeelde map is niet gekoppeld.</translation>
    </message>
    <message>
        <source>Click Repair to repair the installation of [ProductName]. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>Klik op Herstellen om de installatie van [ProductName] te herstellen. Klik op Vorige om uw installatie-instellingen te controleren of te wijzigen. Klik op Annuleren om de wizard af te sluiten.</translation>
    </message>
    <message>
        <source>Click Repair to repair the installation of [ProductName].</source>
        <translation>Klik op Herstellen om de installatie van [ProductName] te herstellen.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Show removed items</source>
        <translation>Verwijderde items weergeven</translation>
    </message>
    <message>
        <source>The backup server does not support this client version.</source>
        <translation>De back-upserver ondersteunt deze clientversie niet.</translation>
    </message>
    <message>
        <source>Shared folder quota full</source>
        <translation>Quotum van gedeelde map vol</translation>
    </message>
    <message>
        <source>Browse Previous Versions</source>
        <translation>Vorige versies bekijken</translation>
    </message>
    <message>
        <source>Folder not found</source>
        <translation>Map niet gevonden</translation>
    </message>
    <message>
        <source>Back up only when you start it.</source>
        <translation>Alleen een back-up maken wanneer u deze start.</translation>
    </message>
    <message>
        <source>larger than</source>
        <translation>groter dan</translation>
    </message>
    <message>
        <source>Set expiry</source>
        <translation>Vervaldatum instellen</translation>
    </message>
    <message>
        <source>Finishing the setup...</source>
        <translation>De configuratie voltooien...</translation>
    </message>
    <message>
        <source>Sync a folder on the server with a folder on this computer.</source>
        <translation>Een map op de server synchroniseren met een map op deze computer.</translation>
    </message>
    <message>
        <source>Sync folder</source>
        <translation>Synchronisatiemap</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislukt</translation>
    </message>
    <message>
        <source>Your files, on every device.</source>
        <translation>Uw bestanden, op elk apparaat.</translation>
    </message>
    <message>
        <source>Change, repair or remove [ProductName]</source>
        <translation>[ProductName] wijzigen, herstellen of verwijderen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>This computer is already connected to this NAS.</source>
        <translation>Deze computer is al verbonden met deze NAS.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Meldingen</translation>
    </message>
    <message>
        <source>Restricted</source>
        <translation>Beperkt</translation>
    </message>
    <message>
        <source>Settings changed</source>
        <translation>Instellingen gewijzigd</translation>
    </message>
    <message>
        <source>The shared folder used as the backup destination is not mounted on the server.</source>
        <translation>De gedeelde map die als back-upbestemming wordt gebruikt, is niet gekoppeld op de server.</translation>
    </message>
    <message>
        <source>Tutorial, page 3</source>
        <translation>Tutorial, pagina 3</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Bestandstype</translation>
    </message>
    <message>
        <source>November</source>
        <translation>november</translation>
    </message>
    <message>
        <source>Files that change on one computer are updated everywhere.</source>
        <translation>Bestanden die op de ene computer worden gewijzigd, worden overal bijgewerkt.</translation>
    </message>
    <message>
        <source>Select the folder to sync.</source>
        <translation>Selecteer de map die u wilt synchroniseren.</translation>
    </message>
    <message>
        <source>The file was changed in two places at once.</source>
        <translation>Het bestand is op twee plaatsen tegelijk gewijzigd.</translation>
    </message>
    <message>
        <source>%1 shared a file with you.</source>
        <translation>%1 heeft een bestand met u gedeeld.</translation>
    </message>
    <message>
        <source>Automatic setup failed. Please set up the connection yourself.</source>
        <translation>Automatische configuratie mislukt. Stel de verbinding zelf in.</translation>
    </message>
    <message>
        <source>Manual backup</source>
        <translation>Handmatige back-up</translation>
    </message>
    <message>
        <source>Welcome to Vendane Ridod Client. This wizard helps you connect to your server and set up your first sync task.</source>
        <translation>Welkom bij Vendane Ridod Client. Met deze wizard maakt u verbinding met uw server en stelt u uw eerste synchronisatietaak in.</translation>
    </message>
    <message>
        <source>Select the operation you wish to perform.</source>
        <translation>Selecteer de bewerking die u wilt uitvoeren.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Onderbroken</translation>
    </message>
    <message>
        <source>There is no valid folder to sync.</source>
        <translation>Er is geen geldige map om te synchroniseren.</translation>
    </message>
    <message>
        <source>I &amp;do not accept the terms in the License Agreement</source>
        <translation>Ik ga &amp;niet akkoord met de voorwaarden in de licentieovereenkomst</translation>
    </message>
    <message>
        <source>The backup will continue the next day.</source>
        <translation>De back-up wordt de volgende dag voortgezet.</translation>
    </message>
    <message>
        <source>Sync task for the files shared with you</source>
        <translation>Synchronisatietaak voor de bestanden die met u zijn gedeeld</translation>
    </message>
    <message>
        <source>%1 shared a document with you.</source>
        <translation>%1 heeft een document met u gedeeld.</translation>
    </message>
    <message>
        <source>Please enter a user name.</source>
        <translation>Voer een gebruikersnaam in.</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pad</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Meer informatie</translation>
    </message>
    <message>
        <source>Sync now</source>
        <translation>Nu synchroniseren</translation>
    </message>
    <message>
        <source>Back up folders from this computer to the server.</source>
        <translation>Een back-up maken van mappen op deze computer naar de server.</translation>
    </message>
    <message>
        <source>Mentioned you</source>
        <translation>Heeft u vermeld</translation>
    </message>
    <message>
        <source>This version of MistHaven is already installed.\nDo you want to reinstall it?</source>
        <translation>Deze versie van MistHaven is al geïnstalleerd.\nWilt u deze opnieuw installeren?</translation>
    </message>
    <message>
        <source>Close the tutorial</source>
        <translation>De tutorial sluiten</translation>
    </message>
    <message>
        <source>Show Vendane Ridod in the file manager's context menu</source>
        <translation>Vendane Ridod weergeven in het contextmenu van bestandsbeheer</translation>
    </message>
    <message>
        <source>Keep the server's version and replace the local file</source>
        <translation>De versie van de server behouden en het lokale bestand vervangen</translation>
    </message>
    <message>
        <source>Always keep on this device</source>
        <translation>Altijd op dit apparaat behouden</translation>
    </message>
    <message>
        <source>One-way upload</source>
        <translation>Uploaden in één richting</translation>
    </message>
    <message>
        <source>With On-demand Sync, files appear on this computer but are downloaded only when you open them.</source>
        <translation>Met synchronisatie op aanvraag worden bestanden op deze computer weergegeven, maar pas gedownload wanneer u ze opent.</translation>
    </message>
    <message>
        <source>Can view files through the application.</source>
        <translation>Kan bestanden bekijken via de toepassing.</translation>
    </message>
    <message>
        <source>You can only view the files in this folder.</source>
        <translation>U kunt de bestanden in deze map alleen bekijken.</translation>
    </message>
    <message>
        <source>Unable to get the sharing information.</source>
        <translation>Kan de gegevens voor delen niet ophalen.</translation>
    </message>
    <message>
        <source>Copy Sharing Link</source>
        <translation>Deellink kopiëren</translation>
    </message>
    <message>
        <source>%1 requested access to a folder.</source>
        <translation>%1 heeft toegang gevraagd tot een map.</translation>
    </message>
    <message>
        <source>Some fields are not valid. Please check them.</source>
        <translation>Sommige velden zijn ongeldig. Controleer ze.</translation>
    </message>
    <message>
        <source>%1 requested access to an office template.</source>
        <translation>%1 heeft toegang gevraagd tot een sjabloon.</translation>
    </message>
    <message>
        <source>An SSL error occurred.</source>
        <translation>Er is een SSL-fout opgetreden.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>The Setup Wizard is ready to begin the repair of [ProductName]</source>
        <translation>De installatiewizard is gereed om [ProductName] te herstellen</translation>
    </message>
    <message>
        <source>Unable to load the sync tasks.</source>
        <translation>Kan de synchronisatietaken niet laden.</translation>
    </message>
    <message>
        <source>Custom range</source>
        <translation>Aangepast bereik</translation>
    </message>
    <message>
        <source>Use * and ? as wildcards.</source>
        <translation>Gebruik * en ? als jokertekens.</translation>
    </message>
    <message>
        <source>Unable to update the backup schedule.</source>
        <translation>Kan het back-upschema niet bijwerken.</translation>
    </message>
    <message>
        <source>The shared folder has reached its quota limit.</source>
        <translation>De gedeelde map heeft de quotumlimiet bereikt.</translation>
    </message>
    <message>
        <source>Use black-and-white icons in the system tray.</source>
        <translation>Zwart-witpictogrammen gebruiken in het systeemvak.</translation>
    </message>
    <message>
        <source>Not synced: excluded by the system</source>
        <translation>Niet gesynchroniseerd: uitgesloten door het systeem</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>All files are up to date.</source>
        <translation>Alle bestanden zijn bijgewerkt.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this sync task? The files on this computer are kept.</source>
        <translation>Weet u zeker dat u deze synchronisatietaak wilt verwijderen? De bestanden op deze computer blijven behouden.</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Uploaden</translation>
    </message>
    <message>
        <source>Download changes from Vendane Ridod only</source>
        <translation>Alleen downloaden: wijzigingen van Vendane Ridod</translation>
    </message>
    <message>
        <source>Shared with me</source>
        <translation>Gedeeld met mij</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Hervatten</translation>
    </message>
    <message>
        <source>Please enter a valid date.</source>
        <translation>Voer een geldige datum in.</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>Aan de slag</translation>
    </message>
    <message>
        <source>Previous %1 pages</source>
        <translation>Vorige %1 pagina's</translation>
    </message>
    <message>
        <source>Do you want to back up now?</source>
        <translation>Wilt u nu een back-up maken?</translation>
    </message>
    <message>
        <source>Sync Log</source>
        <translation>Synchronisatielogboek</translation>
    </message>
    <message>
        <source>Protected link</source>
        <translation>Beveiligde link</translation>
    </message>
    <message>
        <source>Only you can open this link.</source>
        <translation>Alleen u kunt deze link openen.</translation>
    </message>
    <message>
        <source>Online only</source>
        <translation>Alleen online</translation>
    </message>
    <message>
        <source>Processing %1 of %2 files...</source>
        <translation>%1 van %2 bestanden verwerken...</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuten</translation>
    </message>
    <message>
        <source>Advanced mode</source>
        <translation>Geavanceerde modus</translation>
    </message>
    <message>
        <source>You do not have permission to perform this operation.</source>
        <translation>U hebt geen machtiging om deze bewerking uit te voeren.</translation>
    </message>
    <message>
        <source>Direct connection</source>
        <translation>Directe verbinding</translation>
    </message>
    <message>
        <source>Connections from your IP address are not allowed.</source>
        <translation>Verbindingen vanaf uw IP-adres zijn niet toegestaan.</translation>
    </message>
    <message>
        <source>You can pause and resume syncing at any time.</source>
        <translation>U kunt het synchroniseren op elk moment onderbreken en hervatten.</translation>
    </message>
    <message>
        <source>Your quota on the server is full. Free up space before you sync this folder.</source>
        <translation>Uw quotum op de server is vol. Maak ruimte vrij voordat u deze map synchroniseert.</translation>
    </message>
    <message>
        <source>Choose backup mode</source>
        <translation>Back-upmodus kiezen</translation>
    </message>
    <message>
        <source>The folder is not empty. Its files will be merged with the files on the server.</source>
        <translation>De map is niet leeg. De bestanden erin worden samengevoegd met de bestanden op de server.</translation>
    </message>
    <message>
        <source>Automatic connection failed because of a system error.</source>
        <translation>Automatische verbinding is mislukt door een systeemfout.</translation>
    </message>
    <message>
        <source>Backup schedule</source>
        <translation>Back-upschema</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Poort:</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Dit bericht niet meer weergeven</translation>
    </message>
    <message>
        <source>Launch [ProductName]</source>
        <translation>[ProductName] starten</translation>
    </message>
    <message>
        <source>Choose the folders to back up.</source>
        <translation>Kies de mappen waarvan u een back-up wilt maken.</translation>
    </message>
    <message>
        <source>Choose when backups run.</source>
        <translation>Kies wanneer back-ups worden uitgevoerd.</translation>
    </message>
    <message>
        <source>Do you want to stop sharing this item?</source>
        <translation>Wilt u stoppen met het delen van dit item?</translation>
    </message>
    <message>
        <source>When a file has been changed both here and on the server:</source>
        <translation>Wanneer een bestand zowel hier als op de server is gewijzigd:</translation>
    </message>
    <message>
        <source>This version of Vendane Ridod Client is no longer supported. Please install the latest version.</source>
        <translation>Deze versie van Vendane Ridod Client wordt niet meer ondersteund. Installeer de nieuwste versie.</translation>
    </message>
    <message>
        <source>You can change these settings at any time in the Vendane Ridod Client settings.</source>
        <translation>U kunt deze instellingen op elk moment wijzigen in de instellingen van Vendane Ridod Client.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adres:</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Bijgewerkt</translation>
    </message>
    <message>
        <source>Unable to enable sharing.</source>
        <translation>Kan delen niet inschakelen.</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Delen</translation>
    </message>
    <message>
        <source>The sync direction of this folder is not allowed by the server.</source>
        <translation>De synchronisatierichting van deze map is niet toegestaan door de server.</translation>
    </message>
    <message>
        <source>Anyone with the link can view and edit.</source>
        <translation>Iedereen met de link kan het item bekijken en bewerken.</translation>
    </message>
    <message>
        <source>Click the Finish button to exit the Setup Wizard.</source>
        <translation>Klik op Voltooien om de installatiewizard af te sluiten.</translation>
    </message>
    <message>
        <source>New sync folder</source>
        <translation>Nieuwe synchronisatiemap</translation>
    </message>
    <message>
        <source>Export the logs to send them to technical support.</source>
        <translation>Exporteer de logbestanden om ze naar de technische ondersteuning te sturen.</translation>
    </message>
    <message>
        <source>No options available</source>
        <translation>Geen opties beschikbaar</translation>
    </message>
    <message>
        <source>Task type</source>
        <translation>Taaktype</translation>
    </message>
    <message>
        <source>Vendane Ridod now keeps your files in sync.</source>
        <translation>Vendane Ridod houdt uw bestanden nu gesynchroniseerd.</translation>
    </message>
    <message>
        <source>The MistHaven server is too old for Vendane Ridod Client. Please update the server.</source>
        <translation>De MistHaven-server is te oud voor Vendane Ridod Client. Werk de server bij.</translation>
    </message>
    <message>
        <source>Expire after</source>
        <translation>Verloopt na</translation>
    </message>
    <message>
        <source>On-demand Sync could not be enabled.</source>
        <translation>Synchronisatie op aanvraag kan niet worden ingeschakeld.</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>Afgelopen week</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>&amp;Close all</source>
        <translation>Alles &amp;sluiten</translation>
    </message>
    <message>
        <source>Send to</source>
        <translation>Verzenden naar</translation>
    </message>
    <message>
        <source>Use black-and-white tray icon</source>
        <translation>Zwart-witpictogram in systeemvak gebruiken</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Verbinding verbreken...</translation>
    </message>
    <message>
        <source>Share files and folders with a link, right from the file manager.</source>
        <translation>Deel bestanden en mappen met een link, rechtstreeks vanuit bestandsbeheer.</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 items</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Initialization failed.</source>
        <translation>Initialisatie mislukt.</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <source>The sync direction is not supported.</source>
        <translation>De synchronisatierichting wordt niet ondersteund.</translation>
    </message>
    <message>
        <source>Remove this permission</source>
        <translation>Deze machtiging verwijderen</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>uur</translation>
    </message>
    <message>
        <source>Version not supported</source>
        <translation>Versie niet ondersteund</translation>
    </message>
    <message>
        <source>Sync files</source>
        <translation>Bestanden synchroniseren</translation>
    </message>
    <message>
        <source>%1 shared a folder with you.</source>
        <translation>%1 heeft een map met u gedeeld.</translation>
    </message>
    <message>
        <source>Repairs errors in the most recent installation by fixing missing and corrupt files, shortcuts, and registry entries.</source>
        <translation>Herstelt fouten in de meest recente installatie door ontbrekende en beschadigde bestanden, snelkoppelingen en registervermeldingen te repareren.</translation>
    </message>
    <message>
        <source>The local sync folder is missing.</source>
        <translation>De lokale synchronisatiemap ontbreekt.</translation>
    </message>
    <message>
        <source>The server's certificate could not be verified.</source>
        <translation>Het certificaat van de server kan niet worden geverifieerd.</translation>
    </message>
    <message>
        <source>Sync log category</source>
        <translation>Categorie synchronisatielogboek</translation>
    </message>
    <message>
        <source>times</source>
        <translation>keer</translation>
    </message>
    <message>
        <source>Destination folder missing</source>
        <translation>Bestemmingsmap ontbreekt</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Trefwoord</translation>
    </message>
    <message>
        <source>Choose Sync Folder…</source>
        <translation>Synchronisatiemap kiezen…</translation>
    </message>
    <message>
        <source>The server is too old for Vendane Ridod Client. Please update the server.</source>
        <translation>De server is te oud voor Vendane Ridod Client. Werk de server bij.</translation>
    </message>
    <message>
        <source>Keep a folder on this computer and a folder on the server the same.</source>
        <translation>Een map op deze computer en een map op de server gelijk houden.</translation>
    </message>
    <message>
        <source>Local destination</source>
        <translation>Lokale bestemming</translation>
    </message>
    <message>
        <source>The server version is not supported. Please update the server.</source>
        <translation>De serverversie wordt niet ondersteund. Werk de server bij.</translation>
    </message>
    <message>
        <source>The link will stop working for everyone who has it.</source>
        <translation>Niemand die de link heeft, kan deze daarna nog gebruiken.</translation>
    </message>
    <message>
        <source>Share with others</source>
        <translation>Delen met anderen</translation>
    </message>
    <message>
        <source>Syncing stopped because of an error.</source>
        <translation>De synchronisatie is gestopt door een fout.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Overzicht</translation>
    </message>
    <message>
        <source>The destination folder on the server no longer exists.</source>
        <translation>De bestemmingsmap op de server bestaat niet meer.</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Uitgeschakeld</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Elke dag</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Public sharing is disabled on the server.</source>
        <translation>Openbaar delen is uitgeschakeld op de server.</translation>
    </message>
    <message>
        <source>Set sync folder</source>
        <translation>Synchronisatiemap instellen</translation>
    </message>
    <message>
        <source>Choose how to set up syncing.</source>
        <translation>Kies hoe u de synchronisatie wilt instellen.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Save space</source>
        <translation>Ruimte besparen</translation>
    </message>
    <message>
        <source>Choose where to keep the synced files on this computer.</source>
        <translation>Kies waar de gesynchroniseerde bestanden op deze computer worden bewaard.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Back up %1 times</source>
        <translation>%1 keer een back-up maken</translation>
    </message>
    <message>
        <source>Sync files shared with me</source>
        <translation>Met mij gedeelde bestanden synchroniseren</translation>
    </message>
    <message>
        <source>Automatic connection is disabled by your administrator.</source>
        <translation>Automatische verbinding is uitgeschakeld door uw beheerder.</translation>
    </message>
    <message>
        <source>Completed the [ProductName] Setup Wizard</source>
        <translation>De installatiewizard van [ProductName] is voltooid</translation>
    </message>
    <message>
        <source>Once a day</source>
        <translation>Eenmaal per dag</translation>
    </message>
    <message>
        <source>Anyone with the link can view.</source>
        <translation>Iedereen met de link kan het item bekijken.</translation>
    </message>
    <message>
        <source>Security warning</source>
        <translation>Beveiligingswaarschuwing</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Gedownload</translation>
    </message>
    <message>
        <source>Files with these names or extensions are not synced.</source>
        <translation>Bestanden met deze namen of extensies worden niet gesynchroniseerd.</translation>
    </message>
    <message>
        <source>Freed up space</source>
        <translation>Ruimte vrijgemaakt</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netwerk</translation>
    </message>
    <message>
        <source>The server's certificate has changed.</source>
        <translation>Het certificaat van de server is gewijzigd.</translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation>Mapnaam</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>The folder being backed up is on a drive that is not mounted.</source>
        <translation>De map waarvan een back-up wordt gemaakt, staat op een station dat niet is gekoppeld.</translation>
    </message>
    <message>
        <source>Please enter the verification code from your authenticator app.</source>
        <translation>Voer de verificatiecode uit uw authenticator-app in.</translation>
    </message>
    <message>
        <source>Protect the link with a password</source>
        <translation>De link beveiligen met een wachtwoord</translation>
    </message>
    <message>
        <source>Remove [ProductName]</source>
        <translation>[ProductName] verwijderen</translation>
    </message>
    <message>
        <source>Shared with you</source>
        <translation>Met u gedeeld</translation>
    </message>
    <message>
        <source>The backup server's certificate could not be verified.</source>
        <translation>Het certificaat van de back-upserver kan niet worden geverifieerd.</translation>
    </message>
    <message>
        <source>Advanced logging</source>
        <translation>Geavanceerde logboekregistratie</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>Geen machtiging.</translation>
    </message>
    <message>
        <source>Recently changed files</source>
        <translation>Recent gewijzigde bestanden</translation>
    </message>
    <message>
        <source>Add a file name</source>
        <translation>Bestandsnaam toevoegen</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Geavanceerde instellingen</translation>
    </message>
    <message>
        <source>Browse versions</source>
        <translation>Versies bekijken</translation>
    </message>
    <message>
        <source>The backup is complete.</source>
        <translation>De back-up is voltooid.</translation>
    </message>
    <message>
        <source>The logs are packed into one file that you can send to technical support.</source>
        <translation>De logbestanden worden in één bestand verpakt dat u naar de technische ondersteuning kunt sturen.</translation>
    </message>
    <message>
        <source>Too many failed attempts. Please try again later.</source>
        <translation>Te veel mislukte pogingen. Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Free up space by keeping files online only; they download again when you open them.</source>
        <translation>Maak ruimte vrij door bestanden alleen online te bewaren; ze worden opnieuw gedownload wanneer u ze opent.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groep</translation>
    </message>
    <message>
        <source>Read/Write</source>
        <translation>Lezen/schrijven</translation>
    </message>
    <message>
        <source>Open the NAS</source>
        <translation>De NAS openen</translation>
    </message>
    <message>
        <source>Sharing is on</source>
        <translation>Delen is ingeschakeld</translation>
    </message>
    <message>
        <source>No permission on shared folder</source>
        <translation>Geen machtiging voor gedeelde map</translation>
    </message>
    <message>
        <source>This folder is read-only.</source>
        <translation>Deze map is alleen-lezen.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ingeschakeld</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Voltooien</translation>
    </message>
    <message>
        <source>The folder is not empty. Its files will be merged with the files on Vendane Ridod.</source>
        <translation>De map is niet leeg. De bestanden erin worden samengevoegd met de bestanden op Vendane Ridod.</translation>
    </message>
    <message>
        <source>The backup server's certificate has changed.</source>
        <translation>Het certificaat van de back-upserver is gewijzigd.</translation>
    </message>
    <message>
        <source>Do not sync files whose names begin with a dot</source>
        <translation>Bestanden niet synchroniseren waarvan de naam met een punt begint</translation>
    </message>
    <message>
        <source>Sync task</source>
        <translation>Synchronisatietaak</translation>
    </message>
    <message>
        <source>Next %1 pages</source>
        <translation>Volgende %1 pagina's</translation>
    </message>
    <message>
        <source>Choose for each file whether it stays on this computer or online only.</source>
        <translation>Kies voor elk bestand of het op deze computer blijft of alleen online beschikbaar is.</translation>
    </message>
    <message>
        <source>Advanced logging records more detail to help technical support find problems.</source>
        <translation>Met geavanceerde logboekregistratie worden meer details vastgelegd, zodat de technische ondersteuning problemen kan opsporen.</translation>
    </message>
    <message>
        <source>The following applications are using files that need to be updated by this setup. Close these applications and then click Retry to continue the installation or Cancel to exit it.</source>
        <translation>De volgende toepassingen gebruiken bestanden die door deze installatie moeten worden bijgewerkt. Sluit deze toepassingen en klik op Opnieuw om door te gaan met de installatie of op Annuleren om deze af te sluiten.</translation>
    </message>
    <message>
        <source>Updated files</source>
        <translation>Bijgewerkte bestanden</translation>
    </message>
    <message>
        <source>Setup mode</source>
        <translation>Configuratiemodus</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Stop Sharing</source>
        <translation>Delen stoppen</translation>
    </message>
    <message>
        <source>Files larger than this size are not synced.</source>
        <translation>Bestanden die deze grootte overschrijden, worden niet gesynchroniseerd.</translation>
    </message>
    <message>
        <source>Edit Connection</source>
        <translation>Verbinding bewerken</translation>
    </message>
    <message>
        <source>Troubleshooting</source>
        <translation>Probleemoplossing</translation>
    </message>
    <message>
        <source>days</source>
        <translation>dagen</translation>
    </message>
    <message>
        <source>Start Vendane Ridod Client when I log in</source>
        <translation>Vendane Ridod Client starten wanneer ik me aanmeld</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Er is een nieuwe versie beschikbaar</translation>
    </message>
    <message>
        <source>Quota full</source>
        <translation>Quotum vol</translation>
    </message>
    <message>
        <source>%1 requested access to a spreadsheet.</source>
        <translation>%1 heeft toegang gevraagd tot een spreadsheet.</translation>
    </message>
    <message>
        <source>Applying settings...</source>
        <translation>Instellingen toepassen...</translation>
    </message>
    <message>
        <source>Click Install to begin the installation of Vendane Ridod Client. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>Klik op Installeren om met de installatie van Vendane Ridod Client te beginnen. Klik op Vorige om uw installatie-instellingen te controleren of te wijzigen. Klik op Annuleren om de wizard af te sluiten.</translation>
    </message>
    <message>
        <source>Folders on this computer</source>
        <translation>Mappen op deze computer</translation>
    </message>
    <message>
        <source>Files in Use</source>
        <translation>Bestanden in gebruik</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Gefeliciteerd!</translation>
    </message>
    <message>
        <source>More information</source>
        <translation>Meer informatie</translation>
    </message>
    <message>
        <source>Use a secure connection (SSL)</source>
        <translation>Een beveiligde verbinding gebruiken (SSL)</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Toegang geweigerd</translation>
    </message>
    <message>
        <source>Sharing is disabled for your account.</source>
        <translation>Delen is uitgeschakeld voor uw account.</translation>
    </message>
    <message>
        <source>Checking the password...</source>
        <translation>Wachtwoord controleren...</translation>
    </message>
    <message>
        <source>Vendane Ridod</source>
        <translation>Vendane Ridod</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Voortgang</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Relay connections are disabled on the server.</source>
        <translation>Relay-verbindingen zijn uitgeschakeld op de server.</translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation>Taak toevoegen</translation>
    </message>
    <message>
        <source>This folder is a mount point and cannot be synced.</source>
        <translation>Deze map is een koppelpunt en kan niet worden gesynchroniseerd.</translation>
    </message>
    <message>
        <source>More tutorials</source>
        <translation>Meer tutorials</translation>
    </message>
    <message>
        <source>Quick mode</source>
        <translation>Snelle modus</translation>
    </message>
    <message>
        <source>Change, repair, or remove installation</source>
        <translation>Installatie wijzigen, herstellen of verwijderen</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>Naam gewijzigd</translation>
    </message>
    <message>
        <source>The file could not be downloaded.</source>
        <translation>Het bestand kan niet worden gedownload.</translation>
    </message>
    <message>
        <source>Install [ProductName] on your computer</source>
        <translation>[ProductName] op uw computer installeren</translation>
    </message>
    <message>
        <source>%1 days ago</source>
        <translation>%1 dagen geleden</translation>
    </message>
    <message>
        <source>New share</source>
        <translation>Nieuw gedeeld item</translation>
    </message>
    <message>
        <source>Maybe Later</source>
        <translation>Misschien later</translation>
    </message>
    <message>
        <source>Resume Connection</source>
        <translation>Verbinding hervatten</translation>
    </message>
    <message>
        <source>Do not delete files on the server when they are deleted on this computer</source>
        <translation>Bestanden op de server niet verwijderen wanneer ze op deze computer worden verwijderd</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Bewerking</translation>
    </message>
    <message>
        <source>The sync folder could not be found. It may have been moved or deleted.</source>
        <translation>De synchronisatiemap is niet gevonden. Mogelijk is deze verplaatst of verwijderd.</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Zojuist</translation>
    </message>
    <message>
        <source>Free Up Space</source>
        <translation>Ruimte vrijmaken</translation>
    </message>
    <message>
        <source>Vendane Ridod Client and the server do not use the same protocol version. Please upgrade them both.</source>
        <translation>Vendane Ridod Client en de server gebruiken niet dezelfde protocolversie. Werk ze allebei bij.</translation>
    </message>
    <message>
        <source>The new language is used after you restart the client.</source>
        <translation>De nieuwe taal wordt gebruikt nadat u de client opnieuw hebt gestart.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Voltooid</translation>
    </message>
    <message>
        <source>Search for NAS on the local network</source>
        <translation>NAS zoeken in het lokale netwerk</translation>
    </message>
    <message>
        <source>You have reached the maximum number of shared items.</source>
        <translation>U hebt het maximale aantal gedeelde items bereikt.</translation>
    </message>
    <message>
        <source>Upgrading the client...</source>
        <translation>De client bijwerken...</translation>
    </message>
    <message>
        <source>An introduction to Vendane Ridod Client</source>
        <translation>Kennismaking met Vendane Ridod Client</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Lezer</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Af&amp;drukken</translation>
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
        <translation>Deze map wordt al gebruikt door een andere synchronisatietaak op deze computer.</translation>
    </message>
    <message>
        <source>Commenter</source>
        <translation>Reageerder</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>dinsdag</translation>
    </message>
    <message>
        <source>Background tasks</source>
        <translation>Achtergrondtaken</translation>
    </message>
    <message>
        <source>December</source>
        <translation>december</translation>
    </message>
    <message>
        <source>Removes [ProductName] from your computer.</source>
        <translation>Verwijdert [ProductName] van uw computer.</translation>
    </message>
    <message>
        <source>Next backup:</source>
        <translation>Volgende back-up:</translation>
    </message>
    <message>
        <source>You have not shared anything yet.</source>
        <translation>U hebt nog niets gedeeld.</translation>
    </message>
    <message>
        <source>Choose how the backup task runs.</source>
        <translation>Kies hoe de back-uptaak wordt uitgevoerd.</translation>
    </message>
    <message>
        <source>The backup failed.</source>
        <translation>De back-up is mislukt.</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Are you sure you want to unlink this connection?</source>
        <translation>Weet u zeker dat u deze verbinding wilt ontkoppelen?</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>Openen in bestandsbeheer</translation>
    </message>
    <message>
        <source>On-demand Sync is not available for this folder.</source>
        <translation>Synchronisatie op aanvraag is niet beschikbaar voor deze map.</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>%1 of %2 used</source>
        <translation>%1 van %2 gebruikt</translation>
    </message>
    <message>
        <source>Connecting to Vendane Ridod...</source>
        <translation>Verbinding maken met Vendane Ridod...</translation>
    </message>
    <message>
        <source>Last backup:</source>
        <translation>Laatste back-up:</translation>
    </message>
    <message>
        <source>Connect to your NAS</source>
        <translation>Verbinding maken met uw NAS</translation>
    </message>
    <message>
        <source>Vendane Ridod Client</source>
        <translation>Vendane Ridod Client</translation>
    </message>
    <message>
        <source>Keep files online and download them only when you need them.</source>
        <translation>Bewaar bestanden online en download ze alleen wanneer u ze nodig hebt.</translation>
    </message>
    <message>
        <source>Unable to connect to the server. Check the address and your network connection.</source>
        <translation>Kan geen verbinding maken met de server. Controleer het adres en uw netwerkverbinding.</translation>
    </message>
    <message>
        <source>Temporary file, not backed up</source>
        <translation>Tijdelijk bestand, geen back-up gemaakt</translation>
    </message>
    <message>
        <source>Your sync task is ready.</source>
        <translation>Uw synchronisatietaak is gereed.</translation>
    </message>
    <message>
        <source>A link to this item cannot be shared.</source>
        <translation>Een link naar dit item kan niet worden gedeeld.</translation>
    </message>
    <message>
        <source>The verification code is not valid.</source>
        <translation>De verificatiecode is ongeldig.</translation>
    </message>
    <message>
        <source>How do you want to finish?</source>
        <translation>Hoe wilt u afronden?</translation>
    </message>
    <message>
        <source>Keep files on the server when they are removed from this computer</source>
        <translation>Bestanden op de server behouden wanneer ze van deze computer worden verwijderd</translation>
    </message>
    <message>
        <source>The proxy server requires a password</source>
        <translation>De proxyserver vereist een wachtwoord</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>Werkdagen</translation>
    </message>
    <message>
        <source>This folder is already the destination of a Vendane Ridod backup task.</source>
        <translation>Deze map is al de bestemming van een Vendane Ridod-back-uptaak.</translation>
    </message>
    <message>
        <source>Double-click the icon to open the sync folder.</source>
        <translation>Dubbelklik op het pictogram om de synchronisatiemap te openen.</translation>
    </message>
    <message>
        <source>%1 requested access to a presentation.</source>
        <translation>%1 heeft toegang gevraagd tot een presentatie.</translation>
    </message>
    <message>
        <source>You only have read permission on this folder. Choose another one.</source>
        <translation>U hebt alleen leesmachtiging voor deze map. Kies een andere map.</translation>
    </message>
    <message>
        <source>The download failed. Please check your network connection and try again.</source>
        <translation>Het downloaden is mislukt. Controleer uw netwerkverbinding en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Detecting the connection mode...</source>
        <translation>Verbindingsmodus detecteren...</translation>
    </message>
    <message>
        <source>Vendane Ridod Client is ready to use.</source>
        <translation>Vendane Ridod Client is klaar voor gebruik.</translation>
    </message>
    <message>
        <source>Can view and edit files through the application.</source>
        <translation>Kan bestanden bekijken en bewerken via de toepassing.</translation>
    </message>
    <message>
        <source>Available on this device</source>
        <translation>Beschikbaar op dit apparaat</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>woensdag</translation>
    </message>
    <message>
        <source>Connected server</source>
        <translation>Verbonden server</translation>
    </message>
    <message>
        <source>Backup not allowed</source>
        <translation>Back-up niet toegestaan</translation>
    </message>
    <message>
        <source>The server's certificate is not valid.</source>
        <translation>Het certificaat van de server is ongeldig.</translation>
    </message>
    <message>
        <source>The computer will shut down when the backup is done. Continue?</source>
        <translation>De computer wordt afgesloten wanneer de back-up klaar is. Doorgaan?</translation>
    </message>
    <message>
        <source>You do not have permission to back up to this destination.</source>
        <translation>U hebt geen machtiging om een back-up naar deze bestemming te maken.</translation>
    </message>
    <message>
        <source>The NAS has changed</source>
        <translation>De NAS is gewijzigd</translation>
    </message>
    <message>
        <source>Vendane Ridod Client has encountered an error.</source>
        <translation>Er is een fout opgetreden in Vendane Ridod Client.</translation>
    </message>
    <message>
        <source>Open Sync Folder</source>
        <translation>Synchronisatiemap openen</translation>
    </message>
    <message>
        <source>You are not allowed to use this service. Contact your administrator.</source>
        <translation>U mag deze service niet gebruiken. Neem contact op met uw beheerder.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>The connected NAS has changed.</source>
        <translation>De verbonden NAS is gewijzigd.</translation>
    </message>
    <message>
        <source>Choose another folder, or remove the other task first.</source>
        <translation>Kies een andere map of verwijder eerst de andere taak.</translation>
    </message>
    <message>
        <source>Advanced Setup</source>
        <translation>Geavanceerde configuratie</translation>
    </message>
    <message>
        <source>The setup key is not valid.</source>
        <translation>De configuratiesleutel is ongeldig.</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Tot</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Gebruiker</translation>
    </message>
    <message>
        <source>The shared folder's quota is full.</source>
        <translation>Het quotum van de gedeelde map is vol.</translation>
    </message>
    <message>
        <source>Secure connection</source>
        <translation>Beveiligde verbinding</translation>
    </message>
    <message>
        <source>Your client version is too old for this backup server. Please upgrade the client.</source>
        <translation>Uw clientversie is te oud voor deze back-upserver. Werk de client bij.</translation>
    </message>
    <message>
        <source>Back up the folders on this computer to keep them safe on the server.</source>
        <translation>Maak een back-up van de mappen op deze computer, zodat ze veilig op de server staan.</translation>
    </message>
    <message>
        <source>Create a MistHaven folder in your home folder</source>
        <translation>Een MistHaven-map maken in uw persoonlijke map</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Gisteren</translation>
    </message>
    <message>
        <source>Repair [ProductName]</source>
        <translation>[ProductName] herstellen</translation>
    </message>
    <message>
        <source>Files that others share with you can be synced to this computer too.</source>
        <translation>Bestanden die anderen met u delen, kunnen ook naar deze computer worden gesynchroniseerd.</translation>
    </message>
    <message>
        <source>Files larger than %1 MB cannot be uploaded to this server.</source>
        <translation>Bestanden groter dan %1 MB kunnen niet naar deze server worden geüpload.</translation>
    </message>
    <message>
        <source>The server's certificate has changed. Do you trust the new certificate?</source>
        <translation>Het certificaat van de server is gewijzigd. Vertrouwt u het nieuwe certificaat?</translation>
    </message>
    <message>
        <source>File names and extensions</source>
        <translation>Bestandsnamen en extensies</translation>
    </message>
    <message>
        <source>The Vendane Ridod setup key is not valid.</source>
        <translation>De Vendane Ridod-configuratiesleutel is ongeldig.</translation>
    </message>
    <message>
        <source>Folders on the server</source>
        <translation>Mappen op de server</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>The client could not be upgraded.</source>
        <translation>De client kan niet worden bijgewerkt.</translation>
    </message>
    <message>
        <source>Recently changed</source>
        <translation>Recent gewijzigd</translation>
    </message>
    <message>
        <source>Shared folder not mounted</source>
        <translation>Gedeelde map niet gekoppeld</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Vorige maand</translation>
    </message>
    <message>
        <source>A database error occurred.</source>
        <translation>Er is een databasefout opgetreden.</translation>
    </message>
    <message>
        <source>This version of Vendane Ridod Client is already installed.\nDo you want to reinstall it?</source>
        <translation>Deze versie van Vendane Ridod Client is al geïnstalleerd.\nWilt u deze opnieuw installeren?</translation>
    </message>
    <message>
        <source>Please read the following license agreement carefully.</source>
        <translation>Lees de volgende licentieovereenkomst aandachtig door.</translation>
    </message>
    <message>
        <source>Your changes have not been saved. Leave anyway?</source>
        <translation>Uw wijzigingen zijn niet opgeslagen. Toch doorgaan?</translation>
    </message>
    <message>
        <source>Local network</source>
        <translation>Lokaal netwerk</translation>
    </message>
    <message>
        <source>Date range</source>
        <translation>Datumbereik</translation>
    </message>
    <message>
        <source>replied to your comment on</source>
        <translation>reageerde op uw opmerking bij</translation>
    </message>
    <message>
        <source>The server does not support this client version.</source>
        <translation>De server ondersteunt deze clientversie niet.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Laden...</translation>
    </message>
    <message>
        <source>Click Remove to remove [ProductName] from your computer. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>Klik op Verwijderen om [ProductName] van uw computer te verwijderen. Klik op Vorige om uw installatie-instellingen te controleren of te wijzigen. Klik op Annuleren om de wizard af te sluiten.</translation>
    </message>
    <message>
        <source>Your computer is now paired with Vendane Ridod. Click Finish to start syncing.</source>
        <translation>Uw computer is nu gekoppeld aan Vendane Ridod. Klik op Voltooien om te beginnen met synchroniseren.</translation>
    </message>
    <message>
        <source>Allow downloads</source>
        <translation>Downloaden toestaan</translation>
    </message>
    <message>
        <source>%1 replied to your comment.</source>
        <translation>%1 heeft gereageerd op uw opmerking.</translation>
    </message>
    <message>
        <source>There is not enough free space on this computer for this folder.</source>
        <translation>Er is onvoldoende vrije ruimte op deze computer voor deze map.</translation>
    </message>
    <message>
        <source>commented on</source>
        <translation>plaatste een opmerking bij</translation>
    </message>
    <message>
        <source>Enter the address of the backup server and your account.</source>
        <translation>Voer het adres van de back-upserver en uw accountgegevens in.</translation>
    </message>
    <message>
        <source>The server does not report a storage quota.</source>
        <translation>De server geeft geen opslagquotum op.</translation>
    </message>
    <message>
        <source>Server folder</source>
        <translation>Servermap</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Gemaakt</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Verbinding</translation>
    </message>
    <message>
        <source>Processing %1 files...</source>
        <translation>%1 bestanden verwerken...</translation>
    </message>
    <message>
        <source>You can change these settings at any time in the client settings.</source>
        <translation>U kunt deze instellingen op elk moment wijzigen in de instellingen van de client.</translation>
    </message>
    <message>
        <source>%1 requested access to a file.</source>
        <translation>%1 heeft toegang gevraagd tot een bestand.</translation>
    </message>
    <message>
        <source>months</source>
        <translation>maanden</translation>
    </message>
    <message>
        <source>Local sync folder</source>
        <translation>Lokale synchronisatiemap</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Laatste pagina</translation>
    </message>
    <message>
        <source>Vendane Ridod is waiting for the network to come back...</source>
        <translation>Vendane Ridod wacht tot het netwerk weer beschikbaar is...</translation>
    </message>
    <message>
        <source>Save space with On-demand Sync</source>
        <translation>Ruimte besparen met synchronisatie op aanvraag</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Begrepen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>zondag</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Schijf vol</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Keep a folder on this computer in sync with a folder on the server, in both directions.</source>
        <translation>Een map op deze computer in beide richtingen gesynchroniseerd houden met een map op de server.</translation>
    </message>
    <message>
        <source>Choose the server folder, the local folder and the sync options yourself.</source>
        <translation>Kies zelf de servermap, de lokale map en de synchronisatieopties.</translation>
    </message>
    <message>
        <source>Read-only folder</source>
        <translation>Alleen-lezen map</translation>
    </message>
    <message>
        <source>New sync task</source>
        <translation>Nieuwe synchronisatietaak</translation>
    </message>
    <message>
        <source>Syncing %1 files</source>
        <translation>%1 bestanden synchroniseren</translation>
    </message>
    <message>
        <source>Don't have a Vendane Ridod Server yet? &lt;a href="%1"&gt;Learn more&lt;/a&gt; on our website.</source>
        <translation>Hebt u nog geen Vendane Ridod Server? &lt;a href="%1"&gt;Meer informatie&lt;/a&gt; vindt u op onze website.</translation>
    </message>
    <message>
        <source>Open the settings at any time from the icon in the system tray.</source>
        <translation>Open de instellingen op elk moment via het pictogram in het systeemvak.</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacy</translation>
    </message>
    <message>
        <source>Try syncing now</source>
        <translation>Probeer nu te synchroniseren</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Files that others share with you are synced into the "Shared with me" folder.</source>
        <translation>Bestanden die anderen met u delen, worden gesynchroniseerd naar de map “Gedeeld met mij”.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>New NAS</source>
        <translation>Nieuwe NAS</translation>
    </message>
    <message>
        <source>Invite people</source>
        <translation>Personen uitnodigen</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Systeemstandaard</translation>
    </message>
    <message>
        <source>The sync folder is on a drive that is not mounted.</source>
        <translation>De synchronisatiemap staat op een station dat niet is gekoppeld.</translation>
    </message>
    <message>
        <source>Some selected folders no longer exist and will be skipped.</source>
        <translation>Sommige geselecteerde mappen bestaan niet meer en worden overgeslagen.</translation>
    </message>
    <message>
        <source>Processing 1 file...</source>
        <translation>1 bestand verwerken...</translation>
    </message>
    <message>
        <source>Filter settings</source>
        <translation>Filterinstellingen</translation>
    </message>
    <message>
        <source>Settings window</source>
        <translation>Venster Instellingen</translation>
    </message>
    <message>
        <source>One-way download</source>
        <translation>Downloaden in één richting</translation>
    </message>
    <message>
        <source>Open in the web portal</source>
        <translation>Openen in de webportal</translation>
    </message>
    <message>
        <source>Resume syncing this folder</source>
        <translation>Synchronisatie van deze map hervatten</translation>
    </message>
    <message>
        <source>Vendane Ridod tutorial, page 1</source>
        <translation>Vendane Ridod-tutorial, pagina 1</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Voorbereiden...</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Keep the most recently modified version</source>
        <translation>De meest recent gewijzigde versie behouden</translation>
    </message>
    <message>
        <source>Sign-in failed</source>
        <translation>Aanmelden mislukt</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Opslag</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Some items have reached their limit.</source>
        <translation>Sommige items hebben hun limiet bereikt.</translation>
    </message>
    <message>
        <source>Click Install to install the sync and backup features. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>Klik op Installeren om de synchronisatie- en back-uponderdelen te installeren. Klik op Vorige om uw installatie-instellingen te controleren of te wijzigen. Klik op Annuleren om de wizard af te sluiten.</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Map selecteren</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Back-up</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Onderbreken</translation>
    </message>
    <message>
        <source>[ProductName] setup was interrupted. Your system has not been modified. To install this program at a later time, please run the installation again.</source>
        <translation>De installatie van [ProductName] is onderbroken. Uw systeem is niet gewijzigd. Voer de installatie opnieuw uit als u dit programma later wilt installeren.</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Bijwerken...</translation>
    </message>
    <message>
        <source>This folder belongs to another user on the server.</source>
        <translation>Deze map is van een andere gebruiker op de server.</translation>
    </message>
    <message>
        <source>Require a password</source>
        <translation>Wachtwoord vereisen</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>donderdag</translation>
    </message>
    <message>
        <source>Shut down the computer when the backup is done</source>
        <translation>De computer afsluiten wanneer de back-up klaar is</translation>
    </message>
    <message>
        <source>Last run:</source>
        <translation>Laatst uitgevoerd:</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Delen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>The versions of this file could not be listed.</source>
        <translation>De versies van dit bestand kunnen niet worden weergegeven.</translation>
    </message>
    <message>
        <source>Advanced sharing</source>
        <translation>Geavanceerd delen</translation>
    </message>
    <message>
        <source>A newer version of MistHaven is installed.\nPlease remove it before you install Vendane Ridod Client.</source>
        <translation>Er is een nieuwere versie van MistHaven geïnstalleerd.\nVerwijder deze voordat u Vendane Ridod Client installeert.</translation>
    </message>
    <message>
        <source>Save space on this computer: turn on On-demand Sync.</source>
        <translation>Bespaar ruimte op deze computer: schakel synchronisatie op aanvraag in.</translation>
    </message>
    <message>
        <source>Repair the installation</source>
        <translation>De installatie herstellen</translation>
    </message>
    <message>
        <source>Operating system information</source>
        <translation>Gegevens over het besturingssysteem</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>De map bestaat niet.</translation>
    </message>
    <message>
        <source>Create a new sync task</source>
        <translation>Een nieuwe synchronisatietaak maken</translation>
    </message>
    <message>
        <source>Status information</source>
        <translation>Statusinformatie</translation>
    </message>
    <message>
        <source>Stop sharing this item? Everyone with the link will lose access.</source>
        <translation>Wilt u stoppen met het delen van dit item? Iedereen met de link verliest de toegang.</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>vrijdag</translation>
    </message>
    <message>
        <source>Start automatically when I log in</source>
        <translation>Automatisch starten wanneer ik me aanmeld</translation>
    </message>
    <message>
        <source>If the computer was off at the scheduled time, the backup runs when it starts again.</source>
        <translation>Als de computer op het geplande tijdstip uit stond, wordt de back-up uitgevoerd zodra deze weer opstart.</translation>
    </message>
    <message>
        <source>Please read the following license agreement carefully</source>
        <translation>Lees de volgende licentieovereenkomst aandachtig door</translation>
    </message>
    <message>
        <source>%1 requested access to the template %2.</source>
        <translation>%1 heeft toegang gevraagd tot het sjabloon %2.</translation>
    </message>
    <message>
        <source>No folder selected.</source>
        <translation>Geen map geselecteerd.</translation>
    </message>
    <message>
        <source>Use Zelnix relay</source>
        <translation>Zelnix-relay gebruiken</translation>
    </message>
    <message>
        <source>June</source>
        <translation>juni</translation>
    </message>
    <message>
        <source>Show the tutorial at start-up</source>
        <translation>De tutorial weergeven bij het opstarten</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>The time is not valid.</source>
        <translation>De tijd is ongeldig.</translation>
    </message>
    <message>
        <source>Sharing is disabled. Contact your administrator.</source>
        <translation>Delen is uitgeschakeld. Neem contact op met uw beheerder.</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Verwijderd</translation>
    </message>
    <message>
        <source>Right-click a file to share it with a link.</source>
        <translation>Klik met de rechtermuisknop op een bestand om het met een link te delen.</translation>
    </message>
    <message>
        <source>Home folder</source>
        <translation>Persoonlijke map</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>Organizer</source>
        <translation>Organisator</translation>
    </message>
    <message>
        <source>Sync the files that others share with you.</source>
        <translation>De bestanden synchroniseren die anderen met u delen.</translation>
    </message>
    <message>
        <source>Welcome, %1!</source>
        <translation>Welkom, %1!</translation>
    </message>
    <message>
        <source>A newer version of MistHaven is already installed.</source>
        <translation>Er is al een nieuwere versie van MistHaven geïnstalleerd.</translation>
    </message>
    <message>
        <source>The source folder on this computer no longer exists.</source>
        <translation>De bronmap op deze computer bestaat niet meer.</translation>
    </message>
    <message>
        <source>Folder not empty</source>
        <translation>Map niet leeg</translation>
    </message>
    <message>
        <source>A newer version of Vendane Ridod Client is already installed.</source>
        <translation>Er is al een nieuwere versie van Vendane Ridod Client geïnstalleerd.</translation>
    </message>
    <message>
        <source>Task Settings</source>
        <translation>Taakinstellingen</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronisatie</translation>
    </message>
    <message>
        <source>Sign-in to the backup server failed.</source>
        <translation>Aanmelden bij de back-upserver is mislukt.</translation>
    </message>
    <message>
        <source>Connection mode</source>
        <translation>Verbindingsmodus</translation>
    </message>
    <message>
        <source>The download was stopped.</source>
        <translation>Het downloaden is gestopt.</translation>
    </message>
    <message>
        <source>An introduction to the client</source>
        <translation>Kennismaking met de client</translation>
    </message>
    <message>
        <source>Change the installation</source>
        <translation>De installatie wijzigen</translation>
    </message>
    <message>
        <source>Renamed on this computer</source>
        <translation>Naam gewijzigd op deze computer</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mei</translation>
    </message>
    <message>
        <source>Backup mode</source>
        <translation>Back-upmodus</translation>
    </message>
    <message>
        <source>Privacy Statement</source>
        <translation>Privacyverklaring</translation>
    </message>
    <message>
        <source>The quota of the destination shared folder is full.</source>
        <translation>Het quotum van de gedeelde map die als bestemming dient, is vol.</translation>
    </message>
    <message>
        <source>File names:</source>
        <translation>Bestandsnamen:</translation>
    </message>
    <message>
        <source>The user name or password is incorrect.</source>
        <translation>De gebruikersnaam of het wachtwoord is onjuist.</translation>
    </message>
    <message>
        <source>Create a new folder for syncing.</source>
        <translation>Een nieuwe map maken om te synchroniseren.</translation>
    </message>
    <message>
        <source>You are offline.</source>
        <translation>U bent offline.</translation>
    </message>
    <message>
        <source>Your Vendane Ridod Client is too old for this backup server. Please upgrade it.</source>
        <translation>Uw Vendane Ridod Client is te oud voor deze back-upserver. Werk de client bij.</translation>
    </message>
    <message>
        <source>Backup Tasks</source>
        <translation>Back-uptaken</translation>
    </message>
    <message>
        <source>Stay up to date</source>
        <translation>Altijd bijgewerkt</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>Instellen</translation>
    </message>
    <message>
        <source>Sync Tasks</source>
        <translation>Synchronisatietaken</translation>
    </message>
    <message>
        <source>Please select at least one folder to back up.</source>
        <translation>Selecteer ten minste één map waarvan u een back-up wilt maken.</translation>
    </message>
    <message>
        <source>%1 hours ago</source>
        <translation>%1 uur geleden</translation>
    </message>
    <message>
        <source>Unable to connect to the server.</source>
        <translation>Kan geen verbinding maken met de server.</translation>
    </message>
    <message>
        <source>This client version is not supported by the server. Please upgrade to the latest version.</source>
        <translation>Deze clientversie wordt niet ondersteund door de server. Werk de client bij naar de nieuwste versie.</translation>
    </message>
    <message>
        <source>Upgrading...</source>
        <translation>Bijwerken...</translation>
    </message>
    <message>
        <source>Don't have a server yet? &lt;a href="%1"&gt;Learn more&lt;/a&gt; on our website.</source>
        <translation>Hebt u nog geen server? &lt;a href="%1"&gt;Meer informatie&lt;/a&gt; vindt u op onze website.</translation>
    </message>
    <message>
        <source>Client logs</source>
        <translation>Logbestanden van de client</translation>
    </message>
    <message>
        <source>Unable to connect to the NAS.</source>
        <translation>Kan geen verbinding maken met de NAS.</translation>
    </message>
    <message>
        <source>Remove Task</source>
        <translation>Taak verwijderen</translation>
    </message>
    <message>
        <source>The user home service is disabled on the server, so the backup cannot run.</source>
        <translation>De service voor persoonlijke mappen van gebruikers is uitgeschakeld op de server. Daardoor kan de back-up niet worden uitgevoerd.</translation>
    </message>
    <message>
        <source>Keep your files in sync between this computer and the server.</source>
        <translation>Houd uw bestanden gesynchroniseerd tussen deze computer en de server.</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Frequentie:</translation>
    </message>
    <message>
        <source>Computer name</source>
        <translation>Computernaam</translation>
    </message>
    <message>
        <source>The disk on this computer is full.</source>
        <translation>De schijf van deze computer is vol.</translation>
    </message>
    <message>
        <source>No sync records yet.</source>
        <translation>Nog geen synchronisatieactiviteit.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Ready to Install [ProductName]</source>
        <translation>Gereed om [ProductName] te installeren</translation>
    </message>
    <message>
        <source>Notifications tab</source>
        <translation>Tabblad Meldingen</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Samenvoegen</translation>
    </message>
    <message>
        <source>File sharing is not available through the Zelnix relay.</source>
        <translation>Bestanden delen is niet beschikbaar via de Zelnix-relay.</translation>
    </message>
    <message>
        <source>Click Install to begin the installation. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>Klik op Installeren om met de installatie te beginnen. Klik op Vorige om uw installatie-instellingen te controleren of te wijzigen. Klik op Annuleren om de wizard af te sluiten.</translation>
    </message>
    <message>
        <source>Last finished:</source>
        <translation>Laatst voltooid:</translation>
    </message>
    <message>
        <source>Pause Connection</source>
        <translation>Verbinding onderbreken</translation>
    </message>
    <message>
        <source>Unlink Connection</source>
        <translation>Verbinding ontkoppelen</translation>
    </message>
    <message>
        <source>Copy the sharing link</source>
        <translation>De deellink kopiëren</translation>
    </message>
    <message>
        <source>Create Backup Task</source>
        <translation>Back-uptaak maken</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Connection list</source>
        <translation>Lijst met verbindingen</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>You do not have permission to access this folder.</source>
        <translation>U hebt geen machtiging voor toegang tot deze map.</translation>
    </message>
    <message>
        <source>Your changes have not been saved. Apply them now?</source>
        <translation>Uw wijzigingen zijn niet opgeslagen. Nu toepassen?</translation>
    </message>
    <message>
        <source>Set up proxy manually</source>
        <translation>Proxy handmatig instellen</translation>
    </message>
    <message>
        <source>Source folder not mounted</source>
        <translation>Bronmap niet gekoppeld</translation>
    </message>
    <message>
        <source>Folder link</source>
        <translation>Maplink</translation>
    </message>
    <message>
        <source>Unable to stop sharing this item.</source>
        <translation>Kan het delen van dit item niet stoppen.</translation>
    </message>
    <message>
        <source>August</source>
        <translation>augustus</translation>
    </message>
    <message>
        <source>Do Not Sync These Folders</source>
        <translation>Deze mappen niet synchroniseren</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Terugzetten</translation>
    </message>
    <message>
        <source>Download only</source>
        <translation>Alleen downloaden</translation>
    </message>
    <message>
        <source>Run on:</source>
        <translation>Uitvoeren op:</translation>
    </message>
    <message>
        <source>Create a "Shared with me" folder</source>
        <translation>Een map “Gedeeld met mij” maken</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Real-time backup</source>
        <translation>Realtime back-up</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Actie</translation>
    </message>
    <message>
        <source>Sync, share and back up your files.</source>
        <translation>Synchroniseer, deel en maak back-ups van uw bestanden.</translation>
    </message>
    <message>
        <source>Folder already in use</source>
        <translation>Map al in gebruik</translation>
    </message>
    <message>
        <source>January</source>
        <translation>januari</translation>
    </message>
    <message>
        <source>Last upload: %1</source>
        <translation>Laatste upload: %1</translation>
    </message>
    <message>
        <source>Files are ready</source>
        <translation>Bestanden zijn gereed</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Datum en tijd</translation>
    </message>
    <message>
        <source>IP address details</source>
        <translation>Details van IP-adres</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Bewerker</translation>
    </message>
    <message>
        <source>%1 minutes ago</source>
        <translation>%1 minuten geleden</translation>
    </message>
    <message>
        <source>%1 shared a spreadsheet with you.</source>
        <translation>%1 heeft een spreadsheet met u gedeeld.</translation>
    </message>
    <message>
        <source>A network error occurred while checking this folder.</source>
        <translation>Er is een netwerkfout opgetreden bij het controleren van deze map.</translation>
    </message>
    <message>
        <source>The server's certificate has changed, so this folder cannot be checked.</source>
        <translation>Het certificaat van de server is gewijzigd, zodat deze map niet kan worden gecontroleerd.</translation>
    </message>
    <message>
        <source>Tutorial, page 1</source>
        <translation>Tutorial, pagina 1</translation>
    </message>
    <message>
        <source>Advanced logging is on. Turn it off when the problem is solved.</source>
        <translation>Geavanceerde logboekregistratie is ingeschakeld. Schakel deze uit wanneer het probleem is opgelost.</translation>
    </message>
    <message>
        <source>Download changes from the Vendane Ridod Server only</source>
        <translation>Alleen downloaden: wijzigingen van de Vendane Ridod Server</translation>
    </message>
    <message>
        <source>An unexpected error occurred. Please restart the client.</source>
        <translation>Er is een onverwachte fout opgetreden. Start de client opnieuw.</translation>
    </message>
    <message>
        <source>Made online-only</source>
        <translation>Alleen online beschikbaar gemaakt</translation>
    </message>
    <message>
        <source>Users and groups</source>
        <translation>Gebruikers en groepen</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nee</translation>
    </message>
    <message>
        <source>Apply and Copy Link</source>
        <translation>Toepassen en link kopiëren</translation>
    </message>
    <message>
        <source>Custom days</source>
        <translation>Aangepaste dagen</translation>
    </message>
    <message>
        <source>Remove the installation</source>
        <translation>De installatie verwijderen</translation>
    </message>
    <message>
        <source>Keep a folder on this computer in sync with the server.</source>
        <translation>Een map op deze computer gesynchroniseerd houden met de server.</translation>
    </message>
    <message>
        <source>This folder cannot be used for syncing.</source>
        <translation>Deze map kan niet worden gebruikt voor synchronisatie.</translation>
    </message>
    <message>
        <source>October</source>
        <translation>oktober</translation>
    </message>
    <message>
        <source>No permission</source>
        <translation>Geen machtiging</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Opnieuw verbinden</translation>
    </message>
    <message>
        <source>A network error occurred.</source>
        <translation>Er is een netwerkfout opgetreden.</translation>
    </message>
    <message>
        <source>Unlink</source>
        <translation>Ontkoppelen</translation>
    </message>
    <message>
        <source>Connected successfully.</source>
        <translation>Verbinding gemaakt.</translation>
    </message>
    <message>
        <source>Choose the source folders</source>
        <translation>De bronmappen kiezen</translation>
    </message>
    <message>
        <source>Choose Files to Sync</source>
        <translation>Bestanden kiezen om te synchroniseren</translation>
    </message>
    <message>
        <source>Unlinking...</source>
        <translation>Ontkoppelen...</translation>
    </message>
    <message>
        <source>Extensions:</source>
        <translation>Extensies:</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>Synchroniseren</translation>
    </message>
    <message>
        <source>The connection to the server was lost.</source>
        <translation>De verbinding met de server is verbroken.</translation>
    </message>
    <message>
        <source>Only the people you choose can open this link.</source>
        <translation>Alleen de personen die u kiest, kunnen deze link openen.</translation>
    </message>
    <message>
        <source>Files that match these rules are not backed up.</source>
        <translation>Van bestanden die aan deze regels voldoen, wordt geen back-up gemaakt.</translation>
    </message>
    <message>
        <source>%1 is initializing...</source>
        <translation>%1 wordt geïnitialiseerd...</translation>
    </message>
    <message>
        <source>You can only view the files in this Vendane Ridod folder.</source>
        <translation>U kunt de bestanden in deze Vendane Ridod-map alleen bekijken.</translation>
    </message>
    <message>
        <source>Currently syncing</source>
        <translation>Wordt nu gesynchroniseerd</translation>
    </message>
    <message>
        <source>The restore filter is not valid.</source>
        <translation>Het terugzetfilter is ongeldig.</translation>
    </message>
    <message>
        <source>Connect to NAS</source>
        <translation>Verbinding maken met NAS</translation>
    </message>
    <message>
        <source>Merge the folder's contents with the files on the server?</source>
        <translation>Wilt u de inhoud van de map samenvoegen met de bestanden op de server?</translation>
    </message>
    <message>
        <source>&amp;Do not close applications. (A reboot will be required.)</source>
        <translation>&amp;Toepassingen niet sluiten. (De computer moet opnieuw worden opgestart.)</translation>
    </message>
    <message>
        <source>You have reached your personal quota limit.</source>
        <translation>U hebt uw persoonlijke quotumlimiet bereikt.</translation>
    </message>
    <message>
        <source>Start Now</source>
        <translation>Nu starten</translation>
    </message>
    <message>
        <source>This folder is already used by a backup task.</source>
        <translation>Deze map wordt al gebruikt door een back-uptaak.</translation>
    </message>
    <message>
        <source>Loading folders...</source>
        <translation>Mappen laden...</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>Filter:</translation>
    </message>
    <message>
        <source>Please wait while the Setup Wizard installs [ProductName].</source>
        <translation>Een ogenblik geduld. De installatiewizard installeert [ProductName].</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Map wijzigen</translation>
    </message>
    <message>
        <source>Installing [ProductName]</source>
        <translation>[ProductName] installeren</translation>
    </message>
    <message>
        <source>Two-step verification is required for your account. Turn it on in the web portal first.</source>
        <translation>Verificatie in twee stappen is vereist voor uw account. Schakel deze eerst in via de webportal.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this link?</source>
        <translation>Weet u zeker dat u deze link wilt verwijderen?</translation>
    </message>
    <message>
        <source>Back up only when you click Back Up Now.</source>
        <translation>Alleen een back-up maken wanneer u op Nu back-up maken klikt.</translation>
    </message>
    <message>
        <source>The server folder is not mounted.</source>
        <translation>De servermap is niet gekoppeld.</translation>
    </message>
    <message>
        <source>Continue Anyway</source>
        <translation>Toch doorgaan</translation>
    </message>
    <message>
        <source>Export Logs</source>
        <translation>Logbestanden exporteren</translation>
    </message>
    <message>
        <source>Start syncing</source>
        <translation>Synchroniseren starten</translation>
    </message>
    <message>
        <source>Your user information is not available.</source>
        <translation>Uw gebruikersgegevens zijn niet beschikbaar.</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>zaterdag</translation>
    </message>
    <message>
        <source>has been shared.</source>
        <translation>is gedeeld.</translation>
    </message>
    <message>
        <source>Enable On-demand Sync</source>
        <translation>Synchronisatie op aanvraag inschakelen</translation>
    </message>
    <message>
        <source>Vendane Ridod Drive</source>
        <translation>Vendane Ridod Drive</translation>
    </message>
    <message>
        <source>Merge mode</source>
        <translation>Samenvoegmodus</translation>
    </message>
    <message>
        <source>Excluded Files</source>
        <translation>Uitgesloten bestanden</translation>
    </message>
    <message>
        <source>Open Vendane Ridod Client</source>
        <translation>Vendane Ridod Client openen</translation>
    </message>
    <message>
        <source>The Vendane Ridod backup server version is not supported.</source>
        <translation>De versie van de Vendane Ridod-back-upserver wordt niet ondersteund.</translation>
    </message>
    <message>
        <source>The version information is missing.</source>
        <translation>De versie-informatie ontbreekt.</translation>
    </message>
    <message>
        <source>Protect the link</source>
        <translation>De link beveiligen</translation>
    </message>
    <message>
        <source>April</source>
        <translation>april</translation>
    </message>
    <message>
        <source>Start Vendane Ridod Client automatically when I log in</source>
        <translation>Vendane Ridod Client automatisch starten wanneer ik me aanmeld</translation>
    </message>
    <message>
        <source>Locked file</source>
        <translation>Vergrendeld bestand</translation>
    </message>
    <message>
        <source>Almost done. Preparing the files on this computer.</source>
        <translation>Bijna klaar. De bestanden op deze computer worden voorbereid.</translation>
    </message>
    <message>
        <source>This folder is inside a folder that another sync task already uses.</source>
        <translation>Deze map staat in een map die al door een andere synchronisatietaak wordt gebruikt.</translation>
    </message>
    <message>
        <source>Back up at the times you choose.</source>
        <translation>Een back-up maken op de tijdstippen die u kiest.</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Voltooien</translation>
    </message>
    <message>
        <source>Your Vendane Ridod Client is too old for this server. Please upgrade it.</source>
        <translation>Uw Vendane Ridod Client is te oud voor deze server. Werk de client bij.</translation>
    </message>
    <message>
        <source>Temporary file, not synced</source>
        <translation>Tijdelijk bestand, niet gesynchroniseerd</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>Alle gebeurtenissen</translation>
    </message>
    <message>
        <source>This client version is no longer supported. Please install the latest version.</source>
        <translation>Deze clientversie wordt niet meer ondersteund. Installeer de nieuwste versie.</translation>
    </message>
    <message>
        <source>March</source>
        <translation>maart</translation>
    </message>
    <message>
        <source>Please enter a port number from 1 to 65535.</source>
        <translation>Voer een poortnummer van 1 tot en met 65535 in.</translation>
    </message>
    <message>
        <source>Resume Syncing</source>
        <translation>Synchronisatie hervatten</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Verbinding maken</translation>
    </message>
    <message>
        <source>NAS</source>
        <translation>NAS</translation>
    </message>
    <message>
        <source>Find NAS devices on your local network</source>
        <translation>NAS-apparaten zoeken in uw lokale netwerk</translation>
    </message>
    <message>
        <source>Always Keep on This Device</source>
        <translation>Altijd op dit apparaat behouden</translation>
    </message>
    <message>
        <source>Download files only when you open them</source>
        <translation>Bestanden pas downloaden wanneer u ze opent</translation>
    </message>
    <message>
        <source>There is not enough free space on this computer for this Vendane Ridod folder.</source>
        <translation>Er is onvoldoende vrije ruimte op deze computer voor deze Vendane Ridod-map.</translation>
    </message>
    <message>
        <source>has been shared with advanced settings.</source>
        <translation>is gedeeld met geavanceerde instellingen.</translation>
    </message>
    <message>
        <source>Please wait while the Setup Wizard installs [ProductName]. This may take several minutes.</source>
        <translation>Een ogenblik geduld. De installatiewizard installeert [ProductName]. Dit kan enkele minuten duren.</translation>
    </message>
    <message>
        <source>The connection is inactive.</source>
        <translation>De verbinding is inactief.</translation>
    </message>
    <message>
        <source>All files in this folder will be downloaded. Continue?</source>
        <translation>Alle bestanden in deze map worden gedownload. Doorgaan?</translation>
    </message>
    <message>
        <source>This NAS is not the one the task was set up with.</source>
        <translation>Deze NAS is niet de NAS waarmee de taak is ingesteld.</translation>
    </message>
    <message>
        <source>Show desktop notifications</source>
        <translation>Bureaubladmeldingen weergeven</translation>
    </message>
    <message>
        <source>Create a folder in your home folder</source>
        <translation>Een map maken in uw persoonlijke map</translation>
    </message>
    <message>
        <source>Unable to register the sync task with the server.</source>
        <translation>Kan de synchronisatietaak niet registreren bij de server.</translation>
    </message>
    <message>
        <source>This NAS is not the Vendane Ridod Server the task was set up with.</source>
        <translation>Deze NAS is niet de Vendane Ridod Server waarmee de taak is ingesteld.</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Volgende maand</translation>
    </message>
    <message>
        <source>Choose the folder on the server to sync.</source>
        <translation>Kies de map op de server die u wilt synchroniseren.</translation>
    </message>
    <message>
        <source>All set</source>
        <translation>Alles klaar</translation>
    </message>
    <message>
        <source>User home disabled</source>
        <translation>Gebruikersmappen uitgeschakeld</translation>
    </message>
    <message>
        <source>The backup direction of this folder is not allowed by the server.</source>
        <translation>De back-uprichting van deze map is niet toegestaan door de server.</translation>
    </message>
    <message>
        <source>Sync direction</source>
        <translation>Synchronisatierichting</translation>
    </message>
    <message>
        <source>Turn on On-demand Sync</source>
        <translation>Synchronisatie op aanvraag inschakelen</translation>
    </message>
    <message>
        <source>The server's certificate has expired.</source>
        <translation>Het certificaat van de server is verlopen.</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>The sharing link is not available because the file service is disabled.</source>
        <translation>De deellink is niet beschikbaar omdat de bestandsservice is uitgeschakeld.</translation>
    </message>
    <message>
        <source>Choose folders to sync</source>
        <translation>Mappen kiezen om te synchroniseren</translation>
    </message>
    <message>
        <source>Excluded files:</source>
        <translation>Uitgesloten bestanden:</translation>
    </message>
    <message>
        <source>The shared folder conflicts with an existing folder.</source>
        <translation>De gedeelde map conflicteert met een bestaande map.</translation>
    </message>
    <message>
        <source>NAS overview</source>
        <translation>NAS-overzicht</translation>
    </message>
    <message>
        <source>Apply to all subfolders</source>
        <translation>Toepassen op alle submappen</translation>
    </message>
    <message>
        <source>Click to update</source>
        <translation>Klik om bij te werken</translation>
    </message>
    <message>
        <source>The backup task could not be started.</source>
        <translation>De back-uptaak kan niet worden gestart.</translation>
    </message>
    <message>
        <source>Choose a shared folder on the Vendane Ridod Server to sync.</source>
        <translation>Kies een gedeelde map op de Vendane Ridod Server om te synchroniseren.</translation>
    </message>
    <message>
        <source>This folder is already used as a backup destination.</source>
        <translation>Deze map wordt al gebruikt als back-upbestemming.</translation>
    </message>
    <message>
        <source>Get Link</source>
        <translation>Link ophalen</translation>
    </message>
    <message>
        <source>Choose a shared folder on the server to sync.</source>
        <translation>Kies een gedeelde map op de server om te synchroniseren.</translation>
    </message>
    <message>
        <source>Sync error</source>
        <translation>Synchronisatiefout</translation>
    </message>
    <message>
        <source>The backup server has changed.</source>
        <translation>De back-upserver is gewijzigd.</translation>
    </message>
    <message>
        <source>Enable sharing</source>
        <translation>Delen inschakelen</translation>
    </message>
    <message>
        <source>Remove Link</source>
        <translation>Link verwijderen</translation>
    </message>
    <message>
        <source>Enter the verification code:</source>
        <translation>Voer de verificatiecode in:</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>Do Not Sync This Folder</source>
        <translation>Deze map niet synchroniseren</translation>
    </message>
    <message>
        <source>The shared folder no longer exists on the server.</source>
        <translation>De gedeelde map bestaat niet meer op de server.</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Volgende &gt;</translation>
    </message>
    <message>
        <source>%1 (conflicted copy from %2)</source>
        <translation>%1 (conflicterende kopie van %2)</translation>
    </message>
    <message>
        <source>Settings at hand</source>
        <translation>Instellingen binnen handbereik</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Er is een onverwachte fout opgetreden.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>On-demand Sync</source>
        <translation>Synchronisatie op aanvraag</translation>
    </message>
    <message>
        <source>Back up at the scheduled times.</source>
        <translation>Een back-up maken op de geplande tijdstippen.</translation>
    </message>
    <message>
        <source>Custom period</source>
        <translation>Aangepaste periode</translation>
    </message>
    <message>
        <source>Sync the files that others share with you</source>
        <translation>De bestanden synchroniseren die anderen met u delen</translation>
    </message>
    <message>
        <source>My Vendane Ridod</source>
        <translation>Mijn Vendane Ridod</translation>
    </message>
    <message>
        <source>Your account cannot sync this folder.</source>
        <translation>Uw account kan deze map niet synchroniseren.</translation>
    </message>
    <message>
        <source>[ProductName] has been installed.</source>
        <translation>[ProductName] is geïnstalleerd.</translation>
    </message>
    <message>
        <source>The client is ready to use.</source>
        <translation>De client is klaar voor gebruik.</translation>
    </message>
    <message>
        <source>You have chosen to remove the program from your system.</source>
        <translation>U hebt ervoor gekozen het programma van uw systeem te verwijderen.</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Beheerder</translation>
    </message>
    <message>
        <source>End-User License Agreement</source>
        <translation>Licentieovereenkomst voor eindgebruikers</translation>
    </message>
    <message>
        <source>Synced on all your devices</source>
        <translation>Gesynchroniseerd op al uw apparaten</translation>
    </message>
    <message>
        <source>Server destination</source>
        <translation>Bestemming op server</translation>
    </message>
    <message>
        <source>People you share with always see the latest version.</source>
        <translation>Personen met wie u deelt, zien altijd de nieuwste versie.</translation>
    </message>
    <message>
        <source>Team folder</source>
        <translation>Teammap</translation>
    </message>
    <message>
        <source>%1 shared a presentation with you.</source>
        <translation>%1 heeft een presentatie met u gedeeld.</translation>
    </message>
    <message>
        <source>%1 requested access to a document.</source>
        <translation>%1 heeft toegang gevraagd tot een document.</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Taal:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>The local folder could not be created.</source>
        <translation>De lokale map kan niet worden gemaakt.</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Geen proxy</translation>
    </message>
    <message>
        <source>The client could not be upgraded. Please try again later.</source>
        <translation>De client kan niet worden bijgewerkt. Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Elke</translation>
    </message>
    <message>
        <source>Enter the address of your server and your account.</source>
        <translation>Voer het adres van uw server en uw accountgegevens in.</translation>
    </message>
    <message>
        <source>Sync notifications</source>
        <translation>Synchronisatiemeldingen</translation>
    </message>
    <message>
        <source>The user home service is disabled on the server.</source>
        <translation>De service voor persoonlijke mappen van gebruikers is uitgeschakeld op de server.</translation>
    </message>
    <message>
        <source>Tutorial, page 2</source>
        <translation>Tutorial, pagina 2</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Processing %1</source>
        <translation>%1 verwerken</translation>
    </message>
    <message>
        <source>requested access to the template</source>
        <translation>vroeg toegang tot het sjabloon</translation>
    </message>
    <message>
        <source>Put files in your sync folder and they are copied to the server and your other devices.</source>
        <translation>Plaats bestanden in uw synchronisatiemap en ze worden gekopieerd naar de server en uw andere apparaten.</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>Ne&amp;geren</translation>
    </message>
    <message>
        <source>Not synced</source>
        <translation>Niet gesynchroniseerd</translation>
    </message>
    <message>
        <source>Nothing has changed.</source>
        <translation>Er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>Previewer</source>
        <translation>Voorbeeldkijker</translation>
    </message>
    <message>
        <source>Restrict access</source>
        <translation>Toegang beperken</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Downloaden...</translation>
    </message>
    <message>
        <source>Zelnix relay</source>
        <translation>Zelnix-relay</translation>
    </message>
    <message>
        <source>Not synced: excluded by a filter</source>
        <translation>Niet gesynchroniseerd: uitgesloten door een filter</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>Begintijd:</translation>
    </message>
    <message>
        <source>Double-click to edit the rule.</source>
        <translation>Dubbelklik om de regel te bewerken.</translation>
    </message>
    <message>
        <source>There is not enough free space on this computer for Vendane Ridod.</source>
        <translation>Er is onvoldoende vrije ruimte op deze computer voor Vendane Ridod.</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Weergave</translation>
    </message>
    <message>
        <source>Vendane Ridod Client is already running.</source>
        <translation>Vendane Ridod Client wordt al uitgevoerd.</translation>
    </message>
    <message>
        <source>%1 commented on a file.</source>
        <translation>%1 heeft een opmerking geplaatst bij een bestand.</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Voorbereiden</translation>
    </message>
    <message>
        <source>Download history</source>
        <translation>Downloadgeschiedenis</translation>
    </message>
    <message>
        <source>Testing the connection...</source>
        <translation>Verbinding testen...</translation>
    </message>
    <message>
        <source>Almost done. The server is preparing your files.</source>
        <translation>Bijna klaar. De server bereidt uw bestanden voor.</translation>
    </message>
    <message>
        <source>Folder path</source>
        <translation>Mappad</translation>
    </message>
    <message>
        <source>Vendane Ridod version not supported</source>
        <translation>Vendane Ridod-versie niet ondersteund</translation>
    </message>
    <message>
        <source>Backup permission denied</source>
        <translation>Geen back-upmachtiging</translation>
    </message>
    <message>
        <source>mentioned you in</source>
        <translation>vermeldde u in</translation>
    </message>
    <message>
        <source>No, Thanks</source>
        <translation>Nee, bedankt</translation>
    </message>
    <message>
        <source>No access</source>
        <translation>Geen toegang</translation>
    </message>
    <message>
        <source>Scheduled backup</source>
        <translation>Geplande back-up</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Eerste pagina</translation>
    </message>
    <message>
        <source>[ProductName] has no independently selectable features.</source>
        <translation>[ProductName] heeft geen onderdelen die afzonderlijk kunnen worden geselecteerd.</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Bovenliggende map openen</translation>
    </message>
    <message>
        <source>shared</source>
        <translation>deelde</translation>
    </message>
    <message>
        <source>Back Up Now</source>
        <translation>Nu back-up maken</translation>
    </message>
    <message>
        <source>Show an icon on files that are not synced</source>
        <translation>Een pictogram weergeven op bestanden die niet worden gesynchroniseerd</translation>
    </message>
    <message>
        <source>Updated %1 files</source>
        <translation>%1 bestanden bijgewerkt</translation>
    </message>
    <message>
        <source>Checking files...</source>
        <translation>Bestanden controleren...</translation>
    </message>
    <message>
        <source>Sharing link</source>
        <translation>Deellink</translation>
    </message>
    <message>
        <source>Show sync status</source>
        <translation>Synchronisatiestatus weergeven</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Stand-by</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Mappen</translation>
    </message>
    <message>
        <source>Choose a folder on this computer</source>
        <translation>Kies een map op deze computer</translation>
    </message>
    <message>
        <source>Backup could not start</source>
        <translation>Back-up kan niet starten</translation>
    </message>
    <message>
        <source>Welcome. This wizard helps you connect to your server and set up your first sync task.</source>
        <translation>Welkom. Met deze wizard maakt u verbinding met uw server en stelt u uw eerste synchronisatietaak in.</translation>
    </message>
    <message>
        <source>The following applications should be closed before continuing the install:</source>
        <translation>De volgende toepassingen moeten worden gesloten voordat de installatie kan worden voortgezet:</translation>
    </message>
    <message>
        <source>Web portal:</source>
        <translation>Webportal:</translation>
    </message>
    <message>
        <source>Show the sync folder in the file manager's side panel.</source>
        <translation>De synchronisatiemap weergeven in het zijpaneel van bestandsbeheer.</translation>
    </message>
    <message>
        <source>Anyone with the link</source>
        <translation>Iedereen met de link</translation>
    </message>
    <message>
        <source>The advanced sharing settings could not be saved.</source>
        <translation>De instellingen voor geavanceerd delen kunnen niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>The value is not valid.</source>
        <translation>De waarde is ongeldig.</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Machtiging</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Gebruikt</translation>
    </message>
    <message>
        <source>Click Install to begin the installation of [ProductName]. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>Klik op Installeren om met de installatie van [ProductName] te beginnen. Klik op Vorige om uw installatie-instellingen te controleren of te wijzigen. Klik op Annuleren om de wizard af te sluiten.</translation>
    </message>
    <message>
        <source>Change the sync folder</source>
        <translation>De synchronisatiemap wijzigen</translation>
    </message>
    <message>
        <source>Synchronization mode</source>
        <translation>Synchronisatiemodus</translation>
    </message>
    <message>
        <source>[ProductName] Setup Wizard ended prematurely because of an error. Your system has not been modified. To install this program at a later time, please run the installation again.</source>
        <translation>De installatiewizard van [ProductName] is voortijdig beëindigd door een fout. Uw systeem is niet gewijzigd. Voer de installatie opnieuw uit als u dit programma later wilt installeren.</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Beschikbaar</translation>
    </message>
    <message>
        <source>Checking for changes...</source>
        <translation>Controleren op wijzigingen...</translation>
    </message>
    <message>
        <source>Shared folder</source>
        <translation>Gedeelde map</translation>
    </message>
    <message>
        <source>Sharing permission</source>
        <translation>Deelmachtiging</translation>
    </message>
    <message>
        <source>Available from</source>
        <translation>Beschikbaar vanaf</translation>
    </message>
    <message>
        <source>Start backing up</source>
        <translation>Back-up starten</translation>
    </message>
    <message>
        <source>requested access to</source>
        <translation>vroeg toegang tot</translation>
    </message>
    <message>
        <source>You do not have permission to access this shared folder.</source>
        <translation>U hebt geen machtiging voor toegang tot deze gedeelde map.</translation>
    </message>
    <message>
        <source>Can view and comment on files through the application.</source>
        <translation>Kan bestanden bekijken en er opmerkingen bij plaatsen via de toepassing.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Bestandsnaam</translation>
    </message>
    <message>
        <source>%1 used of %2</source>
        <translation>%1 van %2 gebruikt</translation>
    </message>
    <message>
        <source>July</source>
        <translation>juli</translation>
    </message>
    <message>
        <source>Add a folder</source>
        <translation>Een map toevoegen</translation>
    </message>
    <message>
        <source>Pause Syncing</source>
        <translation>Synchronisatie onderbreken</translation>
    </message>
    <message>
        <source>This server runs a different product and cannot be used with Vendane Ridod Client.</source>
        <translation>Op deze server draait een ander product; de server kan niet met Vendane Ridod Client worden gebruikt.</translation>
    </message>
    <message>
        <source>Syncing is paused.</source>
        <translation>De synchronisatie is onderbroken.</translation>
    </message>
    <message>
        <source>The download failed.</source>
        <translation>Het downloaden is mislukt.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Record detailed logs to help technical support.</source>
        <translation>Gedetailleerde logbestanden bijhouden voor de technische ondersteuning.</translation>
    </message>
    <message>
        <source>Tutorial, page 4</source>
        <translation>Tutorial, pagina 4</translation>
    </message>
    <message>
        <source>The environment is ready.</source>
        <translation>De omgeving is gereed.</translation>
    </message>
    <message>
        <source>There is not enough free space on the backup destination.</source>
        <translation>Er is onvoldoende vrije ruimte op de back-upbestemming.</translation>
    </message>
    <message>
        <source>Your password has expired. Please change it in the web portal.</source>
        <translation>Uw wachtwoord is verlopen. Wijzig het in de webportal.</translation>
    </message>
    <message>
        <source>A folder with this name already exists.</source>
        <translation>Er bestaat al een map met deze naam.</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Back up changes as soon as they happen.</source>
        <translation>Direct een back-up maken van wijzigingen.</translation>
    </message>
    <message>
        <source>Sync a folder</source>
        <translation>Een map synchroniseren</translation>
    </message>
    <message>
        <source>On-demand Sync cannot be used in this folder.</source>
        <translation>Synchronisatie op aanvraag kan niet in deze map worden gebruikt.</translation>
    </message>
    <message>
        <source>%1 requested access to %2.</source>
        <translation>%1 heeft toegang gevraagd tot %2.</translation>
    </message>
    <message>
        <source>&amp;Install</source>
        <translation>&amp;Installeren</translation>
    </message>
    <message>
        <source>The file is not available because there is no connection to the server.</source>
        <translation>Het bestand is niet beschikbaar omdat er geen verbinding met de server is.</translation>
    </message>
    <message>
        <source>Back up the folders on this computer to your server.</source>
        <translation>Maak een back-up van de mappen op deze computer naar uw server.</translation>
    </message>
    <message>
        <source>Source folder missing</source>
        <translation>Bronmap ontbreekt</translation>
    </message>
    <message>
        <source>Not backed up yet</source>
        <translation>Nog geen back-up gemaakt</translation>
    </message>
    <message>
        <source>Weekends</source>
        <translation>In het weekend</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Servicevoorwaarden</translation>
    </message>
    <message>
        <source>Choose Folders to Sync</source>
        <translation>Mappen kiezen om te synchroniseren</translation>
    </message>
    <message>
        <source>You are not an administrator.\nThe client is installed for your account only. Continue?</source>
        <translation>U bent geen beheerder.\nDe client wordt alleen voor uw account geïnstalleerd. Doorgaan?</translation>
    </message>
    <message>
        <source>Show sync status icons on files and folders</source>
        <translation>Synchronisatiestatuspictogrammen weergeven op bestanden en mappen</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>weken</translation>
    </message>
    <message>
        <source>Upload changes to the Vendane Ridod Server only</source>
        <translation>Alleen uploaden: wijzigingen naar de Vendane Ridod Server</translation>
    </message>
    <message>
        <source>File service disabled</source>
        <translation>Bestandsservice uitgeschakeld</translation>
    </message>
</context>
</TS>
