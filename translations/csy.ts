<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>global</name>
    <message>
        <source>Retry</source>
        <translation>Opakovat</translation>
    </message>
    <message>
        <source>Previewer and commenter</source>
        <translation>Komentátor (jen náhled)</translation>
    </message>
    <message>
        <source>Search by file name</source>
        <translation>Hledat podle názvu souboru</translation>
    </message>
    <message>
        <source>Maximum file size:</source>
        <translation>Maximální velikost souboru:</translation>
    </message>
    <message>
        <source>Choose the type of task to create</source>
        <translation>Vyberte typ úlohy, kterou chcete vytvořit</translation>
    </message>
    <message>
        <source>Unable to get the link to this file.</source>
        <translation>Odkaz na tento soubor nelze získat.</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Žádná data</translation>
    </message>
    <message>
        <source>The file or folder does not exist.</source>
        <translation>Soubor nebo složka neexistuje.</translation>
    </message>
    <message>
        <source>The backup was cancelled.</source>
        <translation>Zálohování bylo zrušeno.</translation>
    </message>
    <message>
        <source>Taking a snapshot of the source folders...</source>
        <translation>Pořizování snímku zdrojových složek...</translation>
    </message>
    <message>
        <source>This folder is being indexed. Its contents will appear when indexing is complete.</source>
        <translation>Tato složka se indexuje. Její obsah se zobrazí po dokončení indexování.</translation>
    </message>
    <message>
        <source>The folders you deselect will be removed from this computer. They stay on the server.</source>
        <translation>Složky, u kterých zrušíte výběr, budou odebrány z tohoto počítače. Na serveru zůstanou.</translation>
    </message>
    <message>
        <source>Files larger than %1 MB will not be synced.</source>
        <translation>Soubory větší než %1 MB nebudou synchronizovány.</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Neaktivní</translation>
    </message>
    <message>
        <source>You are not allowed to use the backup service on this server. Contact your administrator.</source>
        <translation>Nemáte povoleno používat službu zálohování na tomto serveru. Obraťte se na správce.</translation>
    </message>
    <message>
        <source>Expire after number of accesses</source>
        <translation>Platnost vyprší po zadaném počtu přístupů</translation>
    </message>
    <message>
        <source>equal to</source>
        <translation>rovná se</translation>
    </message>
    <message>
        <source>Anyone with the link will no longer be able to open the file.</source>
        <translation>Kdokoli s odkazem už nebude moci soubor otevřít.</translation>
    </message>
    <message>
        <source>Free up space</source>
        <translation>Uvolnit místo</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetovat</translation>
    </message>
    <message>
        <source>Files that match these rules are not synced.</source>
        <translation>Soubory odpovídající těmto pravidlům se nesynchronizují.</translation>
    </message>
    <message>
        <source>Create a Vendane Ridod folder in your home folder</source>
        <translation>Vytvořit složku Vendane Ridod v domovské složce</translation>
    </message>
    <message>
        <source>Click Remove to remove [ProductName] from your computer.</source>
        <translation>Kliknutím na tlačítko Odebrat odeberete produkt [ProductName] z počítače.</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Jakýkoli</translation>
    </message>
    <message>
        <source>Preparing the environment...</source>
        <translation>Příprava prostředí...</translation>
    </message>
    <message>
        <source>Sync your home folder on the server with a folder on this computer, using the recommended settings.</source>
        <translation>Synchronizovat domovskou složku na serveru se složkou v tomto počítači s doporučeným nastavením.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Uživatelské jméno:</translation>
    </message>
    <message>
        <source>The Setup Wizard allows you to change the way [ProductName] features are installed on your computer or to remove it from your computer. Click Next to continue or Cancel to exit the Setup Wizard.</source>
        <translation>Průvodce instalací umožňuje změnit způsob instalace funkcí produktu [ProductName] v počítači nebo produkt z počítače odebrat. Pokračujte kliknutím na tlačítko Další, nebo průvodce instalací ukončete kliknutím na tlačítko Storno.</translation>
    </message>
    <message>
        <source>The Setup Wizard will install [ProductName] on your computer. Click Next to continue or Cancel to exit the Setup Wizard.</source>
        <translation>Průvodce instalací nainstaluje produkt [ProductName] do počítače. Pokračujte kliknutím na tlačítko Další, nebo průvodce instalací ukončete kliknutím na tlačítko Storno.</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Zpět</translation>
    </message>
    <message>
        <source>[ProductName] Setup Wizard ended prematurely</source>
        <translation>Průvodce instalací produktu [ProductName] byl předčasně ukončen</translation>
    </message>
    <message>
        <source>Run missed backups when the computer starts</source>
        <translation>Provést zmeškané zálohy po spuštění počítače</translation>
    </message>
    <message>
        <source>Please check the settings below before you finish.</source>
        <translation>Před dokončením zkontrolujte níže uvedená nastavení.</translation>
    </message>
    <message>
        <source>Syncing files...</source>
        <translation>Synchronizace souborů...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>List of earlier versions of this file</source>
        <translation>Seznam starších verzí tohoto souboru</translation>
    </message>
    <message>
        <source>Delete this version</source>
        <translation>Odstranit tuto verzi</translation>
    </message>
    <message>
        <source>The setup key has already been used on this computer.</source>
        <translation>Klíč nastavení již byl v tomto počítači použit.</translation>
    </message>
    <message>
        <source>Your files are now kept in sync.</source>
        <translation>Vaše soubory se nyní synchronizují.</translation>
    </message>
    <message>
        <source>[ProductName] Setup</source>
        <translation>Instalace produktu [ProductName]</translation>
    </message>
    <message>
        <source>&amp;Repair</source>
        <translation>&amp;Opravit</translation>
    </message>
    <message>
        <source>[ProductName] Setup Wizard was interrupted</source>
        <translation>Průvodce instalací produktu [ProductName] byl přerušen</translation>
    </message>
    <message>
        <source>Manage shared links</source>
        <translation>Spravovat odkazy pro sdílení</translation>
    </message>
    <message>
        <source>Are you sure you want to unlink this connection? Syncing will stop, and the files already on this computer will stay where they are.</source>
        <translation>Opravdu chcete zrušit toto připojení? Synchronizace se zastaví a soubory, které už jsou v tomto počítači, zůstanou na svém místě.</translation>
    </message>
    <message>
        <source>This version of Vendane Ridod Client is not supported by the server. Please upgrade to the latest version.</source>
        <translation>Tato verze aplikace Vendane Ridod Client není serverem podporována. Aktualizujte ji prosím na nejnovější verzi.</translation>
    </message>
    <message>
        <source>%1 is ready.</source>
        <translation>%1 je připraven.</translation>
    </message>
    <message>
        <source>The file service is disabled on the server. Contact your administrator.</source>
        <translation>Souborová služba je na serveru vypnuta. Obraťte se na správce.</translation>
    </message>
    <message>
        <source>Back up folders on this computer to the server. Changes on the server are not copied back.</source>
        <translation>Zálohovat složky z tohoto počítače na server. Změny na serveru se zpět nekopírují.</translation>
    </message>
    <message>
        <source>Do not sync files larger than:</source>
        <translation>Nesynchronizovat soubory větší než:</translation>
    </message>
    <message>
        <source>Your storage quota on the server is full.</source>
        <translation>Vaše kvóta úložiště na serveru je vyčerpána.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Vybrat</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>Nahrávání</translation>
    </message>
    <message>
        <source>Choose what to sync</source>
        <translation>Vyberte, co synchronizovat</translation>
    </message>
    <message>
        <source>Your computer is now paired with the server. Click Finish to start syncing.</source>
        <translation>Váš počítač je nyní spárován se serverem. Kliknutím na Dokončit spustíte synchronizaci.</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Umístění:</translation>
    </message>
    <message>
        <source>Unable to create the sync task.</source>
        <translation>Úlohu synchronizace nelze vytvořit.</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP adresa</translation>
    </message>
    <message>
        <source>Loading shared items...</source>
        <translation>Načítání sdílených položek...</translation>
    </message>
    <message>
        <source>Two-way sync</source>
        <translation>Obousměrná synchronizace</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Otevřít složku</translation>
    </message>
    <message>
        <source>Vendane Ridod Client could not be upgraded. Please try again later.</source>
        <translation>Vendane Ridod Client se nepodařilo aktualizovat. Zkuste to prosím později.</translation>
    </message>
    <message>
        <source>Sync direction not allowed</source>
        <translation>Směr synchronizace není povolen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter a valid time.</source>
        <translation>Zadejte platný čas.</translation>
    </message>
    <message>
        <source>Show the Vendane Ridod tutorial at start-up</source>
        <translation>Při spuštění zobrazit návod k Vendane Ridod</translation>
    </message>
    <message>
        <source>I &amp;accept the terms in the License Agreement</source>
        <translation>&amp;Souhlasím s podmínkami licenční smlouvy</translation>
    </message>
    <message>
        <source>Expire on</source>
        <translation>Platnost vyprší dne</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Nahráno</translation>
    </message>
    <message>
        <source>This field can contain at most %1 characters.</source>
        <translation>Toto pole může obsahovat nejvýše %1 znaků.</translation>
    </message>
    <message>
        <source>Server information</source>
        <translation>Informace o serveru</translation>
    </message>
    <message>
        <source>smaller than</source>
        <translation>menší než</translation>
    </message>
    <message>
        <source>Some files that need to be updated are currently in use.</source>
        <translation>Některé soubory, které je třeba aktualizovat, se právě používají.</translation>
    </message>
    <message>
        <source>Lets you change the way features are installed.</source>
        <translation>Umožňuje změnit způsob instalace funkcí.</translation>
    </message>
    <message>
        <source>There is not enough free space on this computer.</source>
        <translation>V tomto počítači není dostatek volného místa.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Otevřít soubor</translation>
    </message>
    <message>
        <source>Resume syncing these folders</source>
        <translation>Pokračovat v synchronizaci těchto složek</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Únor</translation>
    </message>
    <message>
        <source>Choose files to sync</source>
        <translation>Vyberte soubory k synchronizaci</translation>
    </message>
    <message>
        <source>You do not have permission to write to this shared folder.</source>
        <translation>Nemáte oprávnění k zápisu do této sdílené složky.</translation>
    </message>
    <message>
        <source>Set backup schedule</source>
        <translation>Nastavit plán zálohování</translation>
    </message>
    <message>
        <source>This client version is not supported by the server.</source>
        <translation>Tato verze klienta není serverem podporována.</translation>
    </message>
    <message>
        <source>Please enter the proxy server address and port.</source>
        <translation>Zadejte adresu a port serveru proxy.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Později</translation>
    </message>
    <message>
        <source>This folder is already used by another sync task.</source>
        <translation>Tato složka je již používána jinou úlohou synchronizace.</translation>
    </message>
    <message>
        <source>Download complete</source>
        <translation>Stahování dokončeno</translation>
    </message>
    <message>
        <source>Renamed on server</source>
        <translation>Přejmenováno na serveru</translation>
    </message>
    <message>
        <source>Files you put in your sync folder appear on the server and on your other computers.</source>
        <translation>Soubory, které vložíte do synchronizované složky, se zobrazí na serveru i v ostatních počítačích.</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Vítejte</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Jen pro čtení</translation>
    </message>
    <message>
        <source>Choose Another</source>
        <translation>Vybrat jinou</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Posledních 30 dní</translation>
    </message>
    <message>
        <source>Vendane Ridod Server</source>
        <translation>Vendane Ridod Server</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>Nedávná aktivita</translation>
    </message>
    <message>
        <source>Refresh the sync log</source>
        <translation>Aktualizovat protokol synchronizace</translation>
    </message>
    <message>
        <source>Not synced: no permission</source>
        <translation>Nesynchronizováno: chybí oprávnění</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Připojování...</translation>
    </message>
    <message>
        <source>The server's certificate could not be verified, so this folder cannot be checked.</source>
        <translation>Certifikát serveru nelze ověřit, proto tuto složku nelze zkontrolovat.</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Září</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Cíl</translation>
    </message>
    <message>
        <source>The client is already running.</source>
        <translation>Klient je již spuštěn.</translation>
    </message>
    <message>
        <source>Share your files</source>
        <translation>Sdílejte své soubory</translation>
    </message>
    <message>
        <source>Almost done. Vendane Ridod Server is preparing your files.</source>
        <translation>Téměř hotovo. Vendane Ridod Server připravuje vaše soubory.</translation>
    </message>
    <message>
        <source>Your client version is too old for this server. Please upgrade the client.</source>
        <translation>Verze vašeho klienta je pro tento server příliš stará. Aktualizujte klienta.</translation>
    </message>
    <message>
        <source>The server package version is not supported. Please update the package on the server.</source>
        <translation>Verze balíčku na serveru není podporována. Aktualizujte balíček na serveru.</translation>
    </message>
    <message>
        <source>Sync mode</source>
        <translation>Režim synchronizace</translation>
    </message>
    <message>
        <source>The Setup Wizard is ready to begin the installation</source>
        <translation>Průvodce instalací je připraven zahájit instalaci</translation>
    </message>
    <message>
        <source>Filter the sync log</source>
        <translation>Filtrovat protokol synchronizace</translation>
    </message>
    <message>
        <source>0 means no size limit.</source>
        <translation>0 znamená bez omezení velikosti.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Connecting to the server...</source>
        <translation>Připojování k serveru...</translation>
    </message>
    <message>
        <source>R&amp;emove</source>
        <translation>Ode&amp;brat</translation>
    </message>
    <message>
        <source>Application permission</source>
        <translation>Oprávnění aplikace</translation>
    </message>
    <message>
        <source>The web portal could not be opened.</source>
        <translation>Webový portál nelze otevřít.</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Komentář</translation>
    </message>
    <message>
        <source>Use system proxy settings</source>
        <translation>Použít systémové nastavení proxy</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>Sync to this computer:</source>
        <translation>Synchronizovat do tohoto počítače:</translation>
    </message>
    <message>
        <source>Backup destination</source>
        <translation>Cíl zálohy</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Filter rules</source>
        <translation>Pravidla filtru</translation>
    </message>
    <message>
        <source>%1 shared "%2" with you.</source>
        <translation>%1 s vámi sdílí „%2“.</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Pondělí</translation>
    </message>
    <message>
        <source>%1 (conflicted copy from %2 on Vendane Ridod)</source>
        <translation>%1 (konfliktní kopie z %2 ve Vendane Ridod)</translation>
    </message>
    <message>
        <source>The storage quota on the backup server is full.</source>
        <translation>Kvóta úložiště na zálohovacím serveru je vyčerpána.</translation>
    </message>
    <message>
        <source>Open the web portal</source>
        <translation>Otevřít webový portál</translation>
    </message>
    <message>
        <source>A system error occurred while checking this folder.</source>
        <translation>Při kontrole této složky došlo k systémové chybě.</translation>
    </message>
    <message>
        <source>Updated 1 file</source>
        <translation>Aktualizován 1 soubor</translation>
    </message>
    <message>
        <source>Open the Vendane Ridod web portal</source>
        <translation>Otevřít webový portál Vendane Ridod</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Role</translation>
    </message>
    <message>
        <source>This field cannot be empty.</source>
        <translation>Toto pole nesmí být prázdné.</translation>
    </message>
    <message>
        <source>Anyone with the link can view and comment.</source>
        <translation>Kdokoli s odkazem může zobrazovat a komentovat.</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>Z&amp;měnit</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Sdílené položky</translation>
    </message>
    <message>
        <source>Remove link</source>
        <translation>Odebrat odkaz</translation>
    </message>
    <message>
        <source>Start the tour</source>
        <translation>Zahájit prohlídku</translation>
    </message>
    <message>
        <source>Welcome to the [ProductName] Setup Wizard</source>
        <translation>Vítá vás průvodce instalací produktu [ProductName]</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>Changes are backed up as soon as they happen.</source>
        <translation>Změny se zálohují ihned, jakmile nastanou.</translation>
    </message>
    <message>
        <source>This folder is already the source of a backup task.</source>
        <translation>Tato složka je již zdrojem úlohy zálohování.</translation>
    </message>
    <message>
        <source>The connection is unstable.</source>
        <translation>Připojení je nestabilní.</translation>
    </message>
    <message>
        <source>Shutting down the computer after a backup needs administrator rights.</source>
        <translation>Vypnutí počítače po zálohování vyžaduje oprávnění správce.</translation>
    </message>
    <message>
        <source>Please select at least one day of the week.</source>
        <translation>Vyberte alespoň jeden den v týdnu.</translation>
    </message>
    <message>
        <source>Choose the folder on this computer to sync.</source>
        <translation>Vyberte složku v tomto počítači, kterou chcete synchronizovat.</translation>
    </message>
    <message>
        <source>An error occurred. Please try again.</source>
        <translation>Došlo k chybě. Zkuste to prosím znovu.</translation>
    </message>
    <message>
        <source>Keep both and rename the local file</source>
        <translation>Zachovat obě verze a přejmenovat místní soubor</translation>
    </message>
    <message>
        <source>Create Sync Task</source>
        <translation>Vytvořit úlohu synchronizace</translation>
    </message>
    <message>
        <source>Connect through Zelnix relay</source>
        <translation>Připojit přes přenosovou službu Zelnix</translation>
    </message>
    <message>
        <source>When the backup is done:</source>
        <translation>Po dokončení zálohování:</translation>
    </message>
    <message>
        <source>Connect to another NAS</source>
        <translation>Připojit k jinému NAS</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Spravovat</translation>
    </message>
    <message>
        <source>Please update the package on the server to use selective sync.</source>
        <translation>Chcete-li používat selektivní synchronizaci, aktualizujte balíček na serveru.</translation>
    </message>
    <message>
        <source>The server does not support this version of Vendane Ridod Client.</source>
        <translation>Server nepodporuje tuto verzi aplikace Vendane Ridod Client.</translation>
    </message>
    <message>
        <source>The backup server's package version is too old. Please update it.</source>
        <translation>Verze balíčku na zálohovacím serveru je příliš stará. Aktualizujte ho.</translation>
    </message>
    <message>
        <source>Sync the files shared with you?</source>
        <translation>Synchronizovat soubory sdílené s vámi?</translation>
    </message>
    <message>
        <source>The files in this folder will be merged with the files on the server.</source>
        <translation>Soubory v této složce budou sloučeny se soubory na serveru.</translation>
    </message>
    <message>
        <source>Selective Sync</source>
        <translation>Selektivní synchronizace</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Stáhnout</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Hodnota</translation>
    </message>
    <message>
        <source>Stop downloading this version</source>
        <translation>Zastavit stahování této verze</translation>
    </message>
    <message>
        <source>You do not have permission to open this item, or it has been deleted.</source>
        <translation>Nemáte oprávnění k otevření této položky, nebo byla odstraněna.</translation>
    </message>
    <message>
        <source>Expiry</source>
        <translation>Platnost</translation>
    </message>
    <message>
        <source>Link permission</source>
        <translation>Oprávnění odkazu</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel [ProductName] installation?</source>
        <translation>Opravdu chcete zrušit instalaci produktu [ProductName]?</translation>
    </message>
    <message>
        <source>This folder is already the source of a Vendane Ridod backup task.</source>
        <translation>Tato složka je již zdrojem úlohy zálohování Vendane Ridod.</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>Tento počítač</translation>
    </message>
    <message>
        <source>The shared folder is not mounted.</source>
        <translation>Sdílená složka není připojena.</translation>
    </message>
    <message>
        <source>Click Repair to repair the installation of [ProductName]. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>Kliknutím na tlačítko Opravit opravíte instalaci produktu [ProductName]. Kliknutím na tlačítko Zpět můžete zkontrolovat nebo změnit nastavení instalace. Kliknutím na tlačítko Storno průvodce ukončíte.</translation>
    </message>
    <message>
        <source>Click Repair to repair the installation of [ProductName].</source>
        <translation>Kliknutím na tlačítko Opravit opravíte instalaci produktu [ProductName].</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalendář</translation>
    </message>
    <message>
        <source>Show removed items</source>
        <translation>Zobrazit odebrané položky</translation>
    </message>
    <message>
        <source>The backup server does not support this client version.</source>
        <translation>Zálohovací server nepodporuje tuto verzi klienta.</translation>
    </message>
    <message>
        <source>Shared folder quota full</source>
        <translation>Kvóta sdílené složky je vyčerpána</translation>
    </message>
    <message>
        <source>Browse Previous Versions</source>
        <translation>Procházet předchozí verze</translation>
    </message>
    <message>
        <source>Folder not found</source>
        <translation>Složka nenalezena</translation>
    </message>
    <message>
        <source>Back up only when you start it.</source>
        <translation>Zálohovat pouze po ručním spuštění.</translation>
    </message>
    <message>
        <source>larger than</source>
        <translation>větší než</translation>
    </message>
    <message>
        <source>Set expiry</source>
        <translation>Nastavit platnost</translation>
    </message>
    <message>
        <source>Finishing the setup...</source>
        <translation>Dokončování nastavení...</translation>
    </message>
    <message>
        <source>Sync a folder on the server with a folder on this computer.</source>
        <translation>Synchronizovat složku na serveru se složkou v tomto počítači.</translation>
    </message>
    <message>
        <source>Sync folder</source>
        <translation>Synchronizovaná složka</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Nezdařilo se</translation>
    </message>
    <message>
        <source>Your files, on every device.</source>
        <translation>Vaše soubory na každém zařízení.</translation>
    </message>
    <message>
        <source>Change, repair or remove [ProductName]</source>
        <translation>Změnit, opravit nebo odebrat produkt [ProductName]</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>This computer is already connected to this NAS.</source>
        <translation>Tento počítač je již k tomuto NAS připojen.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Oznámení</translation>
    </message>
    <message>
        <source>Restricted</source>
        <translation>Omezený</translation>
    </message>
    <message>
        <source>Settings changed</source>
        <translation>Nastavení změněno</translation>
    </message>
    <message>
        <source>The shared folder used as the backup destination is not mounted on the server.</source>
        <translation>Sdílená složka použitá jako cíl zálohy není na serveru připojena.</translation>
    </message>
    <message>
        <source>Tutorial, page 3</source>
        <translation>Návod, strana 3</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Typ souboru</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Listopad</translation>
    </message>
    <message>
        <source>Files that change on one computer are updated everywhere.</source>
        <translation>Soubory změněné v jednom počítači se aktualizují všude.</translation>
    </message>
    <message>
        <source>Select the folder to sync.</source>
        <translation>Vyberte složku k synchronizaci.</translation>
    </message>
    <message>
        <source>The file was changed in two places at once.</source>
        <translation>Soubor byl změněn na dvou místech současně.</translation>
    </message>
    <message>
        <source>%1 shared a file with you.</source>
        <translation>%1 s vámi sdílí soubor.</translation>
    </message>
    <message>
        <source>Automatic setup failed. Please set up the connection yourself.</source>
        <translation>Automatické nastavení se nezdařilo. Nastavte připojení ručně.</translation>
    </message>
    <message>
        <source>Manual backup</source>
        <translation>Ruční zálohování</translation>
    </message>
    <message>
        <source>Welcome to Vendane Ridod Client. This wizard helps you connect to your server and set up your first sync task.</source>
        <translation>Vítá vás Vendane Ridod Client. Tento průvodce vám pomůže připojit se k serveru a nastavit první úlohu synchronizace.</translation>
    </message>
    <message>
        <source>Select the operation you wish to perform.</source>
        <translation>Vyberte operaci, kterou chcete provést.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pozastaveno</translation>
    </message>
    <message>
        <source>There is no valid folder to sync.</source>
        <translation>Není k dispozici žádná platná složka k synchronizaci.</translation>
    </message>
    <message>
        <source>I &amp;do not accept the terms in the License Agreement</source>
        <translation>&amp;Nesouhlasím s podmínkami licenční smlouvy</translation>
    </message>
    <message>
        <source>The backup will continue the next day.</source>
        <translation>Zálohování bude pokračovat následující den.</translation>
    </message>
    <message>
        <source>Sync task for the files shared with you</source>
        <translation>Úloha synchronizace souborů sdílených s vámi</translation>
    </message>
    <message>
        <source>%1 shared a document with you.</source>
        <translation>%1 s vámi sdílí dokument.</translation>
    </message>
    <message>
        <source>Please enter a user name.</source>
        <translation>Zadejte uživatelské jméno.</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Cesta</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Další informace</translation>
    </message>
    <message>
        <source>Sync now</source>
        <translation>Synchronizovat nyní</translation>
    </message>
    <message>
        <source>Back up folders from this computer to the server.</source>
        <translation>Zálohovat složky z tohoto počítače na server.</translation>
    </message>
    <message>
        <source>Mentioned you</source>
        <translation>Zmínky o vás</translation>
    </message>
    <message>
        <source>This version of MistHaven is already installed.\nDo you want to reinstall it?</source>
        <translation>Tato verze aplikace MistHaven je již nainstalována.\nChcete ji přeinstalovat?</translation>
    </message>
    <message>
        <source>Close the tutorial</source>
        <translation>Zavřít návod</translation>
    </message>
    <message>
        <source>Show Vendane Ridod in the file manager's context menu</source>
        <translation>Zobrazit Vendane Ridod v místní nabídce správce souborů</translation>
    </message>
    <message>
        <source>Keep the server's version and replace the local file</source>
        <translation>Zachovat verzi ze serveru a nahradit místní soubor</translation>
    </message>
    <message>
        <source>Always keep on this device</source>
        <translation>Vždy ponechat v tomto zařízení</translation>
    </message>
    <message>
        <source>One-way upload</source>
        <translation>Jednosměrné nahrávání</translation>
    </message>
    <message>
        <source>With On-demand Sync, files appear on this computer but are downloaded only when you open them.</source>
        <translation>Se synchronizací na vyžádání se soubory zobrazují v tomto počítači, ale stahují se až při otevření.</translation>
    </message>
    <message>
        <source>Can view files through the application.</source>
        <translation>Může zobrazovat soubory prostřednictvím aplikace.</translation>
    </message>
    <message>
        <source>You can only view the files in this folder.</source>
        <translation>Soubory v této složce můžete pouze zobrazit.</translation>
    </message>
    <message>
        <source>Unable to get the sharing information.</source>
        <translation>Nelze získat informace o sdílení.</translation>
    </message>
    <message>
        <source>Copy Sharing Link</source>
        <translation>Kopírovat odkaz pro sdílení</translation>
    </message>
    <message>
        <source>%1 requested access to a folder.</source>
        <translation>%1 žádá o přístup ke složce.</translation>
    </message>
    <message>
        <source>Some fields are not valid. Please check them.</source>
        <translation>Některá pole nejsou platná. Zkontrolujte je.</translation>
    </message>
    <message>
        <source>%1 requested access to an office template.</source>
        <translation>%1 žádá o přístup k šabloně dokumentu.</translation>
    </message>
    <message>
        <source>An SSL error occurred.</source>
        <translation>Došlo k chybě SSL.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>The Setup Wizard is ready to begin the repair of [ProductName]</source>
        <translation>Průvodce instalací je připraven zahájit opravu produktu [ProductName]</translation>
    </message>
    <message>
        <source>Unable to load the sync tasks.</source>
        <translation>Úlohy synchronizace nelze načíst.</translation>
    </message>
    <message>
        <source>Custom range</source>
        <translation>Vlastní rozsah</translation>
    </message>
    <message>
        <source>Use * and ? as wildcards.</source>
        <translation>Jako zástupné znaky použijte * a ?.</translation>
    </message>
    <message>
        <source>Unable to update the backup schedule.</source>
        <translation>Plán zálohování nelze aktualizovat.</translation>
    </message>
    <message>
        <source>The shared folder has reached its quota limit.</source>
        <translation>Sdílená složka dosáhla limitu své kvóty.</translation>
    </message>
    <message>
        <source>Use black-and-white icons in the system tray.</source>
        <translation>Používat černobílé ikony v oznamovací oblasti.</translation>
    </message>
    <message>
        <source>Not synced: excluded by the system</source>
        <translation>Nesynchronizováno: vyloučeno systémem</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Soubor</translation>
    </message>
    <message>
        <source>All files are up to date.</source>
        <translation>Všechny soubory jsou aktuální.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this sync task? The files on this computer are kept.</source>
        <translation>Opravdu chcete odebrat tuto úlohu synchronizace? Soubory v tomto počítači zůstanou zachovány.</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Nahrát</translation>
    </message>
    <message>
        <source>Download changes from Vendane Ridod only</source>
        <translation>Pouze stahovat změny z Vendane Ridod</translation>
    </message>
    <message>
        <source>Shared with me</source>
        <translation>Sdíleno se mnou</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Pokračovat</translation>
    </message>
    <message>
        <source>Please enter a valid date.</source>
        <translation>Zadejte platné datum.</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>Začít</translation>
    </message>
    <message>
        <source>Previous %1 pages</source>
        <translation>Předchozích %1 stránek</translation>
    </message>
    <message>
        <source>Do you want to back up now?</source>
        <translation>Chcete zálohovat nyní?</translation>
    </message>
    <message>
        <source>Sync Log</source>
        <translation>Protokol synchronizace</translation>
    </message>
    <message>
        <source>Protected link</source>
        <translation>Chráněný odkaz</translation>
    </message>
    <message>
        <source>Only you can open this link.</source>
        <translation>Tento odkaz můžete otevřít pouze vy.</translation>
    </message>
    <message>
        <source>Online only</source>
        <translation>Pouze online</translation>
    </message>
    <message>
        <source>Processing %1 of %2 files...</source>
        <translation>Zpracování souboru %1 z %2...</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minut</translation>
    </message>
    <message>
        <source>Advanced mode</source>
        <translation>Pokročilý režim</translation>
    </message>
    <message>
        <source>You do not have permission to perform this operation.</source>
        <translation>Nemáte oprávnění k provedení této operace.</translation>
    </message>
    <message>
        <source>Direct connection</source>
        <translation>Přímé připojení</translation>
    </message>
    <message>
        <source>Connections from your IP address are not allowed.</source>
        <translation>Připojení z vaší IP adresy nejsou povolena.</translation>
    </message>
    <message>
        <source>You can pause and resume syncing at any time.</source>
        <translation>Synchronizaci můžete kdykoli pozastavit a obnovit.</translation>
    </message>
    <message>
        <source>Your quota on the server is full. Free up space before you sync this folder.</source>
        <translation>Vaše kvóta na serveru je vyčerpána. Před synchronizací této složky uvolněte místo.</translation>
    </message>
    <message>
        <source>Choose backup mode</source>
        <translation>Vyberte režim zálohování</translation>
    </message>
    <message>
        <source>The folder is not empty. Its files will be merged with the files on the server.</source>
        <translation>Složka není prázdná. Její soubory budou sloučeny se soubory na serveru.</translation>
    </message>
    <message>
        <source>Automatic connection failed because of a system error.</source>
        <translation>Automatické připojení se nezdařilo kvůli systémové chybě.</translation>
    </message>
    <message>
        <source>Backup schedule</source>
        <translation>Plán zálohování</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Tuto zprávu již nezobrazovat</translation>
    </message>
    <message>
        <source>Launch [ProductName]</source>
        <translation>Spustit [ProductName]</translation>
    </message>
    <message>
        <source>Choose the folders to back up.</source>
        <translation>Vyberte složky, které chcete zálohovat.</translation>
    </message>
    <message>
        <source>Choose when backups run.</source>
        <translation>Vyberte, kdy se má zálohovat.</translation>
    </message>
    <message>
        <source>Do you want to stop sharing this item?</source>
        <translation>Chcete ukončit sdílení této položky?</translation>
    </message>
    <message>
        <source>When a file has been changed both here and on the server:</source>
        <translation>Pokud byl soubor změněn zde i na serveru:</translation>
    </message>
    <message>
        <source>This version of Vendane Ridod Client is no longer supported. Please install the latest version.</source>
        <translation>Tato verze aplikace Vendane Ridod Client již není podporována. Nainstalujte nejnovější verzi.</translation>
    </message>
    <message>
        <source>You can change these settings at any time in the Vendane Ridod Client settings.</source>
        <translation>Tato nastavení můžete kdykoli změnit v nastavení aplikace Vendane Ridod Client.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hotovo</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresa:</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Aktuální</translation>
    </message>
    <message>
        <source>Unable to enable sharing.</source>
        <translation>Sdílení nelze zapnout.</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Sdílení</translation>
    </message>
    <message>
        <source>The sync direction of this folder is not allowed by the server.</source>
        <translation>Server nepovoluje směr synchronizace této složky.</translation>
    </message>
    <message>
        <source>Anyone with the link can view and edit.</source>
        <translation>Kdokoli s odkazem může zobrazovat a upravovat.</translation>
    </message>
    <message>
        <source>Click the Finish button to exit the Setup Wizard.</source>
        <translation>Kliknutím na tlačítko Dokončit ukončíte průvodce instalací.</translation>
    </message>
    <message>
        <source>New sync folder</source>
        <translation>Nová synchronizovaná složka</translation>
    </message>
    <message>
        <source>Export the logs to send them to technical support.</source>
        <translation>Exportujte protokoly a odešlete je technické podpoře.</translation>
    </message>
    <message>
        <source>No options available</source>
        <translation>Žádné dostupné možnosti</translation>
    </message>
    <message>
        <source>Task type</source>
        <translation>Typ úlohy</translation>
    </message>
    <message>
        <source>Vendane Ridod now keeps your files in sync.</source>
        <translation>Vendane Ridod nyní synchronizuje vaše soubory.</translation>
    </message>
    <message>
        <source>The MistHaven server is too old for Vendane Ridod Client. Please update the server.</source>
        <translation>Server MistHaven je pro aplikaci Vendane Ridod Client příliš starý. Aktualizujte server.</translation>
    </message>
    <message>
        <source>Expire after</source>
        <translation>Platnost vyprší po</translation>
    </message>
    <message>
        <source>On-demand Sync could not be enabled.</source>
        <translation>Synchronizaci na vyžádání nelze zapnout.</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>Posledních 7 dní</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>&amp;Close all</source>
        <translation>&amp;Zavřít vše</translation>
    </message>
    <message>
        <source>Send to</source>
        <translation>Odeslat do</translation>
    </message>
    <message>
        <source>Use black-and-white tray icon</source>
        <translation>Černobílá ikona v oznamovací oblasti</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Odpojování...</translation>
    </message>
    <message>
        <source>Share files and folders with a link, right from the file manager.</source>
        <translation>Sdílejte soubory a složky pomocí odkazu přímo ze správce souborů.</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>Položky: %1</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Konec</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Initialization failed.</source>
        <translation>Inicializace se nezdařila.</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Odebrat</translation>
    </message>
    <message>
        <source>The sync direction is not supported.</source>
        <translation>Tento směr synchronizace není podporován.</translation>
    </message>
    <message>
        <source>Remove this permission</source>
        <translation>Odebrat toto oprávnění</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>hodin</translation>
    </message>
    <message>
        <source>Version not supported</source>
        <translation>Verze není podporována</translation>
    </message>
    <message>
        <source>Sync files</source>
        <translation>Synchronizace souborů</translation>
    </message>
    <message>
        <source>%1 shared a folder with you.</source>
        <translation>%1 s vámi sdílí složku.</translation>
    </message>
    <message>
        <source>Repairs errors in the most recent installation by fixing missing and corrupt files, shortcuts, and registry entries.</source>
        <translation>Opraví chyby poslední instalace obnovením chybějících a poškozených souborů, zástupců a položek registru.</translation>
    </message>
    <message>
        <source>The local sync folder is missing.</source>
        <translation>Místní synchronizovaná složka chybí.</translation>
    </message>
    <message>
        <source>The server's certificate could not be verified.</source>
        <translation>Certifikát serveru nelze ověřit.</translation>
    </message>
    <message>
        <source>Sync log category</source>
        <translation>Kategorie protokolu synchronizace</translation>
    </message>
    <message>
        <source>times</source>
        <translation>krát</translation>
    </message>
    <message>
        <source>Destination folder missing</source>
        <translation>Chybí cílová složka</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Klíčové slovo</translation>
    </message>
    <message>
        <source>Choose Sync Folder…</source>
        <translation>Vybrat synchronizovanou složku…</translation>
    </message>
    <message>
        <source>The server is too old for Vendane Ridod Client. Please update the server.</source>
        <translation>Server je pro aplikaci Vendane Ridod Client příliš starý. Aktualizujte server.</translation>
    </message>
    <message>
        <source>Keep a folder on this computer and a folder on the server the same.</source>
        <translation>Udržovat stejný obsah složky v tomto počítači a složky na serveru.</translation>
    </message>
    <message>
        <source>Local destination</source>
        <translation>Místní cíl</translation>
    </message>
    <message>
        <source>The server version is not supported. Please update the server.</source>
        <translation>Verze serveru není podporována. Aktualizujte server.</translation>
    </message>
    <message>
        <source>The link will stop working for everyone who has it.</source>
        <translation>Odkaz přestane fungovat pro všechny, kdo ho mají.</translation>
    </message>
    <message>
        <source>Share with others</source>
        <translation>Sdílejte s ostatními</translation>
    </message>
    <message>
        <source>Syncing stopped because of an error.</source>
        <translation>Synchronizace se zastavila kvůli chybě.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Souhrn</translation>
    </message>
    <message>
        <source>The destination folder on the server no longer exists.</source>
        <translation>Cílová složka na serveru již neexistuje.</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Vypnuto</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Každý den</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Public sharing is disabled on the server.</source>
        <translation>Veřejné sdílení je na serveru vypnuto.</translation>
    </message>
    <message>
        <source>Set sync folder</source>
        <translation>Nastavit synchronizovanou složku</translation>
    </message>
    <message>
        <source>Choose how to set up syncing.</source>
        <translation>Vyberte způsob nastavení synchronizace.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Save space</source>
        <translation>Ušetřete místo</translation>
    </message>
    <message>
        <source>Choose where to keep the synced files on this computer.</source>
        <translation>Vyberte, kde se mají v tomto počítači ukládat synchronizované soubory.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Storno</translation>
    </message>
    <message>
        <source>Back up %1 times</source>
        <translation>Zálohovat %1krát</translation>
    </message>
    <message>
        <source>Sync files shared with me</source>
        <translation>Synchronizovat soubory sdílené se mnou</translation>
    </message>
    <message>
        <source>Automatic connection is disabled by your administrator.</source>
        <translation>Automatické připojení zakázal váš správce.</translation>
    </message>
    <message>
        <source>Completed the [ProductName] Setup Wizard</source>
        <translation>Průvodce instalací produktu [ProductName] byl dokončen</translation>
    </message>
    <message>
        <source>Once a day</source>
        <translation>Jednou denně</translation>
    </message>
    <message>
        <source>Anyone with the link can view.</source>
        <translation>Kdokoli s odkazem může zobrazovat.</translation>
    </message>
    <message>
        <source>Security warning</source>
        <translation>Upozornění zabezpečení</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Staženo</translation>
    </message>
    <message>
        <source>Files with these names or extensions are not synced.</source>
        <translation>Soubory s těmito názvy nebo příponami se nesynchronizují.</translation>
    </message>
    <message>
        <source>Freed up space</source>
        <translation>Uvolněno místo</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Síť</translation>
    </message>
    <message>
        <source>The server's certificate has changed.</source>
        <translation>Certifikát serveru se změnil.</translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation>Název složky</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <source>The folder being backed up is on a drive that is not mounted.</source>
        <translation>Zálohovaná složka je na jednotce, která není připojena.</translation>
    </message>
    <message>
        <source>Please enter the verification code from your authenticator app.</source>
        <translation>Zadejte ověřovací kód z ověřovací aplikace.</translation>
    </message>
    <message>
        <source>Protect the link with a password</source>
        <translation>Chránit odkaz heslem</translation>
    </message>
    <message>
        <source>Remove [ProductName]</source>
        <translation>Odebrat produkt [ProductName]</translation>
    </message>
    <message>
        <source>Shared with you</source>
        <translation>Sdíleno s vámi</translation>
    </message>
    <message>
        <source>The backup server's certificate could not be verified.</source>
        <translation>Certifikát zálohovacího serveru nelze ověřit.</translation>
    </message>
    <message>
        <source>Advanced logging</source>
        <translation>Rozšířené protokolování</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>Nedostatečná oprávnění.</translation>
    </message>
    <message>
        <source>Recently changed files</source>
        <translation>Nedávno změněné soubory</translation>
    </message>
    <message>
        <source>Add a file name</source>
        <translation>Přidat název souboru</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Pokročilá nastavení</translation>
    </message>
    <message>
        <source>Browse versions</source>
        <translation>Procházet verze</translation>
    </message>
    <message>
        <source>The backup is complete.</source>
        <translation>Zálohování je dokončeno.</translation>
    </message>
    <message>
        <source>The logs are packed into one file that you can send to technical support.</source>
        <translation>Protokoly se zabalí do jednoho souboru, který můžete odeslat technické podpoře.</translation>
    </message>
    <message>
        <source>Too many failed attempts. Please try again later.</source>
        <translation>Příliš mnoho neúspěšných pokusů. Zkuste to prosím později.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>Free up space by keeping files online only; they download again when you open them.</source>
        <translation>Uvolněte místo tím, že soubory ponecháte pouze online; při otevření se znovu stáhnou.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Skupina</translation>
    </message>
    <message>
        <source>Read/Write</source>
        <translation>Čtení a zápis</translation>
    </message>
    <message>
        <source>Open the NAS</source>
        <translation>Otevřít NAS</translation>
    </message>
    <message>
        <source>Sharing is on</source>
        <translation>Sdílení je zapnuto</translation>
    </message>
    <message>
        <source>No permission on shared folder</source>
        <translation>Chybí oprávnění ke sdílené složce</translation>
    </message>
    <message>
        <source>This folder is read-only.</source>
        <translation>Tato složka je jen pro čtení.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Zapnuto</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Dokončit</translation>
    </message>
    <message>
        <source>The folder is not empty. Its files will be merged with the files on Vendane Ridod.</source>
        <translation>Složka není prázdná. Její soubory budou sloučeny se soubory ve Vendane Ridod.</translation>
    </message>
    <message>
        <source>The backup server's certificate has changed.</source>
        <translation>Certifikát zálohovacího serveru se změnil.</translation>
    </message>
    <message>
        <source>Do not sync files whose names begin with a dot</source>
        <translation>Nesynchronizovat soubory, jejichž názvy začínají tečkou</translation>
    </message>
    <message>
        <source>Sync task</source>
        <translation>Úloha synchronizace</translation>
    </message>
    <message>
        <source>Next %1 pages</source>
        <translation>Dalších %1 stránek</translation>
    </message>
    <message>
        <source>Choose for each file whether it stays on this computer or online only.</source>
        <translation>U každého souboru zvolte, zda zůstane v tomto počítači, nebo bude pouze online.</translation>
    </message>
    <message>
        <source>Advanced logging records more detail to help technical support find problems.</source>
        <translation>Rozšířené protokolování zaznamenává podrobnější údaje, které technické podpoře pomohou najít problémy.</translation>
    </message>
    <message>
        <source>The following applications are using files that need to be updated by this setup. Close these applications and then click Retry to continue the installation or Cancel to exit it.</source>
        <translation>Následující aplikace používají soubory, které musí tento instalační program aktualizovat. Zavřete tyto aplikace a potom klikněte na tlačítko Opakovat, chcete-li pokračovat v instalaci, nebo na tlačítko Storno, chcete-li instalaci ukončit.</translation>
    </message>
    <message>
        <source>Updated files</source>
        <translation>Aktualizované soubory</translation>
    </message>
    <message>
        <source>Setup mode</source>
        <translation>Režim nastavení</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>Stop Sharing</source>
        <translation>Ukončit sdílení</translation>
    </message>
    <message>
        <source>Files larger than this size are not synced.</source>
        <translation>Soubory větší než tato velikost se nesynchronizují.</translation>
    </message>
    <message>
        <source>Edit Connection</source>
        <translation>Upravit připojení</translation>
    </message>
    <message>
        <source>Troubleshooting</source>
        <translation>Řešení potíží</translation>
    </message>
    <message>
        <source>days</source>
        <translation>dní</translation>
    </message>
    <message>
        <source>Start Vendane Ridod Client when I log in</source>
        <translation>Spouštět Vendane Ridod Client po přihlášení</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Je k dispozici nová verze</translation>
    </message>
    <message>
        <source>Quota full</source>
        <translation>Kvóta vyčerpána</translation>
    </message>
    <message>
        <source>%1 requested access to a spreadsheet.</source>
        <translation>%1 žádá o přístup k tabulce.</translation>
    </message>
    <message>
        <source>Applying settings...</source>
        <translation>Ukládání nastavení...</translation>
    </message>
    <message>
        <source>Click Install to begin the installation of Vendane Ridod Client. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>Kliknutím na tlačítko Instalovat zahájíte instalaci aplikace Vendane Ridod Client. Kliknutím na tlačítko Zpět můžete zkontrolovat nebo změnit nastavení instalace. Kliknutím na tlačítko Storno průvodce ukončíte.</translation>
    </message>
    <message>
        <source>Folders on this computer</source>
        <translation>Složky v tomto počítači</translation>
    </message>
    <message>
        <source>Files in Use</source>
        <translation>Používané soubory</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Blahopřejeme!</translation>
    </message>
    <message>
        <source>More information</source>
        <translation>Další informace</translation>
    </message>
    <message>
        <source>Use a secure connection (SSL)</source>
        <translation>Použít zabezpečené připojení (SSL)</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Přístup odepřen</translation>
    </message>
    <message>
        <source>Sharing is disabled for your account.</source>
        <translation>Sdílení je pro váš účet vypnuto.</translation>
    </message>
    <message>
        <source>Checking the password...</source>
        <translation>Ověřování hesla...</translation>
    </message>
    <message>
        <source>Vendane Ridod</source>
        <translation>Vendane Ridod</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Průběh</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>Relay connections are disabled on the server.</source>
        <translation>Připojení přes přenosovou službu jsou na serveru zakázána.</translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation>Přidat úlohu</translation>
    </message>
    <message>
        <source>This folder is a mount point and cannot be synced.</source>
        <translation>Tato složka je přípojný bod a nelze ji synchronizovat.</translation>
    </message>
    <message>
        <source>More tutorials</source>
        <translation>Další návody</translation>
    </message>
    <message>
        <source>Quick mode</source>
        <translation>Rychlý režim</translation>
    </message>
    <message>
        <source>Change, repair, or remove installation</source>
        <translation>Změnit, opravit nebo odebrat instalaci</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>Přejmenováno</translation>
    </message>
    <message>
        <source>The file could not be downloaded.</source>
        <translation>Soubor nelze stáhnout.</translation>
    </message>
    <message>
        <source>Install [ProductName] on your computer</source>
        <translation>Nainstalovat produkt [ProductName] do počítače</translation>
    </message>
    <message>
        <source>%1 days ago</source>
        <translation>před %1 dny</translation>
    </message>
    <message>
        <source>New share</source>
        <translation>Nové sdílení</translation>
    </message>
    <message>
        <source>Maybe Later</source>
        <translation>Možná později</translation>
    </message>
    <message>
        <source>Resume Connection</source>
        <translation>Obnovit připojení</translation>
    </message>
    <message>
        <source>Do not delete files on the server when they are deleted on this computer</source>
        <translation>Neodstraňovat soubory na serveru, když jsou odstraněny v tomto počítači</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operace</translation>
    </message>
    <message>
        <source>The sync folder could not be found. It may have been moved or deleted.</source>
        <translation>Synchronizovanou složku nelze najít. Mohla být přesunuta nebo odstraněna.</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Právě teď</translation>
    </message>
    <message>
        <source>Free Up Space</source>
        <translation>Uvolnit místo</translation>
    </message>
    <message>
        <source>Vendane Ridod Client and the server do not use the same protocol version. Please upgrade them both.</source>
        <translation>Vendane Ridod Client a server nepoužívají stejnou verzi protokolu. Aktualizujte obojí.</translation>
    </message>
    <message>
        <source>The new language is used after you restart the client.</source>
        <translation>Nový jazyk se použije po restartování klienta.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Možnosti</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Dokončeno</translation>
    </message>
    <message>
        <source>Search for NAS on the local network</source>
        <translation>Hledat NAS v místní síti</translation>
    </message>
    <message>
        <source>You have reached the maximum number of shared items.</source>
        <translation>Dosáhli jste maximálního počtu sdílených položek.</translation>
    </message>
    <message>
        <source>Upgrading the client...</source>
        <translation>Aktualizace klienta...</translation>
    </message>
    <message>
        <source>An introduction to Vendane Ridod Client</source>
        <translation>Úvod do aplikace Vendane Ridod Client</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Čtenář</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Tisk</translation>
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
        <translation>Tato složka je již v tomto počítači používána jinou úlohou synchronizace.</translation>
    </message>
    <message>
        <source>Commenter</source>
        <translation>Komentátor</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Úterý</translation>
    </message>
    <message>
        <source>Background tasks</source>
        <translation>Úlohy na pozadí</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Prosinec</translation>
    </message>
    <message>
        <source>Removes [ProductName] from your computer.</source>
        <translation>Odebere produkt [ProductName] z počítače.</translation>
    </message>
    <message>
        <source>Next backup:</source>
        <translation>Další zálohování:</translation>
    </message>
    <message>
        <source>You have not shared anything yet.</source>
        <translation>Zatím jste nic nesdíleli.</translation>
    </message>
    <message>
        <source>Choose how the backup task runs.</source>
        <translation>Vyberte, jak se má úloha zálohování spouštět.</translation>
    </message>
    <message>
        <source>The backup failed.</source>
        <translation>Zálohování se nezdařilo.</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aktualizace</translation>
    </message>
    <message>
        <source>Are you sure you want to unlink this connection?</source>
        <translation>Opravdu chcete zrušit toto připojení?</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>Otevřít ve správci souborů</translation>
    </message>
    <message>
        <source>On-demand Sync is not available for this folder.</source>
        <translation>Synchronizace na vyžádání není pro tuto složku k dispozici.</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Účet</translation>
    </message>
    <message>
        <source>%1 of %2 used</source>
        <translation>Využito %1 z %2</translation>
    </message>
    <message>
        <source>Connecting to Vendane Ridod...</source>
        <translation>Připojování k Vendane Ridod...</translation>
    </message>
    <message>
        <source>Last backup:</source>
        <translation>Poslední zálohování:</translation>
    </message>
    <message>
        <source>Connect to your NAS</source>
        <translation>Připojte se k NAS</translation>
    </message>
    <message>
        <source>Vendane Ridod Client</source>
        <translation>Vendane Ridod Client</translation>
    </message>
    <message>
        <source>Keep files online and download them only when you need them.</source>
        <translation>Ponechte soubory online a stahujte je, jen když je potřebujete.</translation>
    </message>
    <message>
        <source>Unable to connect to the server. Check the address and your network connection.</source>
        <translation>K serveru se nelze připojit. Zkontrolujte adresu a připojení k síti.</translation>
    </message>
    <message>
        <source>Temporary file, not backed up</source>
        <translation>Dočasný soubor, nezálohováno</translation>
    </message>
    <message>
        <source>Your sync task is ready.</source>
        <translation>Vaše úloha synchronizace je připravena.</translation>
    </message>
    <message>
        <source>A link to this item cannot be shared.</source>
        <translation>Odkaz na tuto položku nelze sdílet.</translation>
    </message>
    <message>
        <source>The verification code is not valid.</source>
        <translation>Ověřovací kód není platný.</translation>
    </message>
    <message>
        <source>How do you want to finish?</source>
        <translation>Jak chcete dokončit?</translation>
    </message>
    <message>
        <source>Keep files on the server when they are removed from this computer</source>
        <translation>Ponechat soubory na serveru, když jsou odebrány z tohoto počítače</translation>
    </message>
    <message>
        <source>The proxy server requires a password</source>
        <translation>Server proxy vyžaduje heslo</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>Pracovní dny</translation>
    </message>
    <message>
        <source>This folder is already the destination of a Vendane Ridod backup task.</source>
        <translation>Tato složka je již cílem úlohy zálohování Vendane Ridod.</translation>
    </message>
    <message>
        <source>Double-click the icon to open the sync folder.</source>
        <translation>Poklikáním na ikonu otevřete synchronizovanou složku.</translation>
    </message>
    <message>
        <source>%1 requested access to a presentation.</source>
        <translation>%1 žádá o přístup k prezentaci.</translation>
    </message>
    <message>
        <source>You only have read permission on this folder. Choose another one.</source>
        <translation>K této složce máte pouze oprávnění ke čtení. Vyberte jinou.</translation>
    </message>
    <message>
        <source>The download failed. Please check your network connection and try again.</source>
        <translation>Stahování se nezdařilo. Zkontrolujte připojení k síti a zkuste to znovu.</translation>
    </message>
    <message>
        <source>Detecting the connection mode...</source>
        <translation>Zjišťování režimu připojení...</translation>
    </message>
    <message>
        <source>Vendane Ridod Client is ready to use.</source>
        <translation>Vendane Ridod Client je připraven k použití.</translation>
    </message>
    <message>
        <source>Can view and edit files through the application.</source>
        <translation>Může zobrazovat a upravovat soubory prostřednictvím aplikace.</translation>
    </message>
    <message>
        <source>Available on this device</source>
        <translation>K dispozici v tomto zařízení</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Středa</translation>
    </message>
    <message>
        <source>Connected server</source>
        <translation>Připojený server</translation>
    </message>
    <message>
        <source>Backup not allowed</source>
        <translation>Zálohování není povoleno</translation>
    </message>
    <message>
        <source>The server's certificate is not valid.</source>
        <translation>Certifikát serveru není platný.</translation>
    </message>
    <message>
        <source>The computer will shut down when the backup is done. Continue?</source>
        <translation>Po dokončení zálohování se počítač vypne. Pokračovat?</translation>
    </message>
    <message>
        <source>You do not have permission to back up to this destination.</source>
        <translation>Nemáte oprávnění zálohovat do tohoto cíle.</translation>
    </message>
    <message>
        <source>The NAS has changed</source>
        <translation>NAS se změnil</translation>
    </message>
    <message>
        <source>Vendane Ridod Client has encountered an error.</source>
        <translation>V aplikaci Vendane Ridod Client došlo k chybě.</translation>
    </message>
    <message>
        <source>Open Sync Folder</source>
        <translation>Otevřít synchronizovanou složku</translation>
    </message>
    <message>
        <source>You are not allowed to use this service. Contact your administrator.</source>
        <translation>Nemáte povoleno používat tuto službu. Obraťte se na správce.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>The connected NAS has changed.</source>
        <translation>Připojený NAS se změnil.</translation>
    </message>
    <message>
        <source>Choose another folder, or remove the other task first.</source>
        <translation>Vyberte jinou složku nebo nejprve odeberte druhou úlohu.</translation>
    </message>
    <message>
        <source>Advanced Setup</source>
        <translation>Pokročilé nastavení</translation>
    </message>
    <message>
        <source>The setup key is not valid.</source>
        <translation>Klíč nastavení není platný.</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Uživatel</translation>
    </message>
    <message>
        <source>The shared folder's quota is full.</source>
        <translation>Kvóta sdílené složky je vyčerpána.</translation>
    </message>
    <message>
        <source>Secure connection</source>
        <translation>Zabezpečené připojení</translation>
    </message>
    <message>
        <source>Your client version is too old for this backup server. Please upgrade the client.</source>
        <translation>Verze vašeho klienta je pro tento zálohovací server příliš stará. Aktualizujte klienta.</translation>
    </message>
    <message>
        <source>Back up the folders on this computer to keep them safe on the server.</source>
        <translation>Zálohujte složky v tomto počítači, aby byly v bezpečí na serveru.</translation>
    </message>
    <message>
        <source>Create a MistHaven folder in your home folder</source>
        <translation>Vytvořit složku MistHaven v domovské složce</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Nyní</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Včera</translation>
    </message>
    <message>
        <source>Repair [ProductName]</source>
        <translation>Opravit produkt [ProductName]</translation>
    </message>
    <message>
        <source>Files that others share with you can be synced to this computer too.</source>
        <translation>Soubory, které s vámi sdílejí ostatní, lze také synchronizovat do tohoto počítače.</translation>
    </message>
    <message>
        <source>Files larger than %1 MB cannot be uploaded to this server.</source>
        <translation>Soubory větší než %1 MB nelze na tento server nahrát.</translation>
    </message>
    <message>
        <source>The server's certificate has changed. Do you trust the new certificate?</source>
        <translation>Certifikát serveru se změnil. Důvěřujete novému certifikátu?</translation>
    </message>
    <message>
        <source>File names and extensions</source>
        <translation>Názvy souborů a přípony</translation>
    </message>
    <message>
        <source>The Vendane Ridod setup key is not valid.</source>
        <translation>Klíč nastavení Vendane Ridod není platný.</translation>
    </message>
    <message>
        <source>Folders on the server</source>
        <translation>Složky na serveru</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>The client could not be upgraded.</source>
        <translation>Klienta nelze aktualizovat.</translation>
    </message>
    <message>
        <source>Recently changed</source>
        <translation>Nedávno změněné</translation>
    </message>
    <message>
        <source>Shared folder not mounted</source>
        <translation>Sdílená složka není připojena</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Předchozí měsíc</translation>
    </message>
    <message>
        <source>A database error occurred.</source>
        <translation>Došlo k chybě databáze.</translation>
    </message>
    <message>
        <source>This version of Vendane Ridod Client is already installed.\nDo you want to reinstall it?</source>
        <translation>Tato verze aplikace Vendane Ridod Client je již nainstalována.\nChcete ji přeinstalovat?</translation>
    </message>
    <message>
        <source>Please read the following license agreement carefully.</source>
        <translation>Pečlivě si přečtěte následující licenční smlouvu.</translation>
    </message>
    <message>
        <source>Your changes have not been saved. Leave anyway?</source>
        <translation>Změny nebyly uloženy. Přesto odejít?</translation>
    </message>
    <message>
        <source>Local network</source>
        <translation>Místní síť</translation>
    </message>
    <message>
        <source>Date range</source>
        <translation>Období</translation>
    </message>
    <message>
        <source>replied to your comment on</source>
        <translation>odpovídá na váš komentář k</translation>
    </message>
    <message>
        <source>The server does not support this client version.</source>
        <translation>Server nepodporuje tuto verzi klienta.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Načítání...</translation>
    </message>
    <message>
        <source>Click Remove to remove [ProductName] from your computer. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>Kliknutím na tlačítko Odebrat odeberete produkt [ProductName] z počítače. Kliknutím na tlačítko Zpět můžete zkontrolovat nebo změnit nastavení instalace. Kliknutím na tlačítko Storno průvodce ukončíte.</translation>
    </message>
    <message>
        <source>Your computer is now paired with Vendane Ridod. Click Finish to start syncing.</source>
        <translation>Váš počítač je nyní spárován s Vendane Ridod. Kliknutím na Dokončit spustíte synchronizaci.</translation>
    </message>
    <message>
        <source>Allow downloads</source>
        <translation>Povolit stahování</translation>
    </message>
    <message>
        <source>%1 replied to your comment.</source>
        <translation>%1 odpovídá na váš komentář.</translation>
    </message>
    <message>
        <source>There is not enough free space on this computer for this folder.</source>
        <translation>V tomto počítači není pro tuto složku dostatek volného místa.</translation>
    </message>
    <message>
        <source>commented on</source>
        <translation>komentuje</translation>
    </message>
    <message>
        <source>Enter the address of the backup server and your account.</source>
        <translation>Zadejte adresu zálohovacího serveru a údaje svého účtu.</translation>
    </message>
    <message>
        <source>The server does not report a storage quota.</source>
        <translation>Server neuvádí kvótu úložiště.</translation>
    </message>
    <message>
        <source>Server folder</source>
        <translation>Složka na serveru</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Vytvořeno</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Připojení</translation>
    </message>
    <message>
        <source>Processing %1 files...</source>
        <translation>Zpracování souborů (%1)...</translation>
    </message>
    <message>
        <source>You can change these settings at any time in the client settings.</source>
        <translation>Tato nastavení můžete kdykoli změnit v nastavení klienta.</translation>
    </message>
    <message>
        <source>%1 requested access to a file.</source>
        <translation>%1 žádá o přístup k souboru.</translation>
    </message>
    <message>
        <source>months</source>
        <translation>měsíců</translation>
    </message>
    <message>
        <source>Local sync folder</source>
        <translation>Místní synchronizovaná složka</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Poslední stránka</translation>
    </message>
    <message>
        <source>Vendane Ridod is waiting for the network to come back...</source>
        <translation>Vendane Ridod čeká na obnovení připojení k síti...</translation>
    </message>
    <message>
        <source>Save space with On-demand Sync</source>
        <translation>Ušetřete místo díky synchronizaci na vyžádání</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Rozumím</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Pokračovat</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Neděle</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disk je plný</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Složka</translation>
    </message>
    <message>
        <source>Keep a folder on this computer in sync with a folder on the server, in both directions.</source>
        <translation>Obousměrně synchronizovat složku v tomto počítači se složkou na serveru.</translation>
    </message>
    <message>
        <source>Choose the server folder, the local folder and the sync options yourself.</source>
        <translation>Sami zvolte složku na serveru, místní složku a možnosti synchronizace.</translation>
    </message>
    <message>
        <source>Read-only folder</source>
        <translation>Složka jen pro čtení</translation>
    </message>
    <message>
        <source>New sync task</source>
        <translation>Nová úloha synchronizace</translation>
    </message>
    <message>
        <source>Syncing %1 files</source>
        <translation>Synchronizace souborů: %1</translation>
    </message>
    <message>
        <source>Don't have a Vendane Ridod Server yet? &lt;a href="%1"&gt;Learn more&lt;/a&gt; on our website.</source>
        <translation>Ještě nemáte Vendane Ridod Server? &lt;a href="%1"&gt;Další informace&lt;/a&gt; najdete na našem webu.</translation>
    </message>
    <message>
        <source>Open the settings at any time from the icon in the system tray.</source>
        <translation>Nastavení můžete kdykoli otevřít pomocí ikony v oznamovací oblasti.</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Soukromí</translation>
    </message>
    <message>
        <source>Try syncing now</source>
        <translation>Zkusit synchronizovat nyní</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Files that others share with you are synced into the "Shared with me" folder.</source>
        <translation>Soubory, které s vámi sdílejí ostatní, se synchronizují do složky „Sdíleno se mnou“.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>New NAS</source>
        <translation>Nový NAS</translation>
    </message>
    <message>
        <source>Invite people</source>
        <translation>Pozvat lidi</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Podle systému</translation>
    </message>
    <message>
        <source>The sync folder is on a drive that is not mounted.</source>
        <translation>Synchronizovaná složka je na jednotce, která není připojena.</translation>
    </message>
    <message>
        <source>Some selected folders no longer exist and will be skipped.</source>
        <translation>Některé vybrané složky již neexistují a budou přeskočeny.</translation>
    </message>
    <message>
        <source>Processing 1 file...</source>
        <translation>Zpracování 1 souboru...</translation>
    </message>
    <message>
        <source>Filter settings</source>
        <translation>Nastavení filtru</translation>
    </message>
    <message>
        <source>Settings window</source>
        <translation>Okno nastavení</translation>
    </message>
    <message>
        <source>One-way download</source>
        <translation>Jednosměrné stahování</translation>
    </message>
    <message>
        <source>Open in the web portal</source>
        <translation>Otevřít ve webovém portálu</translation>
    </message>
    <message>
        <source>Resume syncing this folder</source>
        <translation>Pokračovat v synchronizaci této složky</translation>
    </message>
    <message>
        <source>Vendane Ridod tutorial, page 1</source>
        <translation>Návod k Vendane Ridod, strana 1</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Příprava...</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vymazat</translation>
    </message>
    <message>
        <source>Keep the most recently modified version</source>
        <translation>Zachovat naposledy změněnou verzi</translation>
    </message>
    <message>
        <source>Sign-in failed</source>
        <translation>Přihlášení se nezdařilo</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Úložiště</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Some items have reached their limit.</source>
        <translation>Některé položky dosáhly svého limitu.</translation>
    </message>
    <message>
        <source>Click Install to install the sync and backup features. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>Kliknutím na tlačítko Instalovat nainstalujete funkce synchronizace a zálohování. Kliknutím na tlačítko Zpět můžete zkontrolovat nebo změnit nastavení instalace. Kliknutím na tlačítko Storno průvodce ukončíte.</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Vybrat složku</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Zálohování</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pozastavit</translation>
    </message>
    <message>
        <source>[ProductName] setup was interrupted. Your system has not been modified. To install this program at a later time, please run the installation again.</source>
        <translation>Instalace produktu [ProductName] byla přerušena. Systém nebyl změněn. Chcete-li tento program nainstalovat později, spusťte instalaci znovu.</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Aktualizace...</translation>
    </message>
    <message>
        <source>This folder belongs to another user on the server.</source>
        <translation>Tato složka patří na serveru jinému uživateli.</translation>
    </message>
    <message>
        <source>Require a password</source>
        <translation>Vyžadovat heslo</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Čtvrtek</translation>
    </message>
    <message>
        <source>Shut down the computer when the backup is done</source>
        <translation>Po dokončení zálohování vypnout počítač</translation>
    </message>
    <message>
        <source>Last run:</source>
        <translation>Poslední spuštění:</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Sdílet</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ano</translation>
    </message>
    <message>
        <source>The versions of this file could not be listed.</source>
        <translation>Verze tohoto souboru nelze zobrazit.</translation>
    </message>
    <message>
        <source>Advanced sharing</source>
        <translation>Pokročilé sdílení</translation>
    </message>
    <message>
        <source>A newer version of MistHaven is installed.\nPlease remove it before you install Vendane Ridod Client.</source>
        <translation>Je nainstalována novější verze aplikace MistHaven.\nPřed instalací aplikace Vendane Ridod Client ji odeberte.</translation>
    </message>
    <message>
        <source>Save space on this computer: turn on On-demand Sync.</source>
        <translation>Ušetřete místo v tomto počítači: zapněte synchronizaci na vyžádání.</translation>
    </message>
    <message>
        <source>Repair the installation</source>
        <translation>Opravit instalaci</translation>
    </message>
    <message>
        <source>Operating system information</source>
        <translation>Informace o operačním systému</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>Složka neexistuje.</translation>
    </message>
    <message>
        <source>Create a new sync task</source>
        <translation>Vytvořit novou úlohu synchronizace</translation>
    </message>
    <message>
        <source>Status information</source>
        <translation>Informace o stavu</translation>
    </message>
    <message>
        <source>Stop sharing this item? Everyone with the link will lose access.</source>
        <translation>Ukončit sdílení této položky? Všichni, kdo mají odkaz, ztratí přístup.</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Pátek</translation>
    </message>
    <message>
        <source>Start automatically when I log in</source>
        <translation>Spouštět automaticky po přihlášení</translation>
    </message>
    <message>
        <source>If the computer was off at the scheduled time, the backup runs when it starts again.</source>
        <translation>Pokud byl počítač v naplánovaný čas vypnutý, zálohování proběhne po jeho dalším spuštění.</translation>
    </message>
    <message>
        <source>Please read the following license agreement carefully</source>
        <translation>Pečlivě si přečtěte následující licenční smlouvu</translation>
    </message>
    <message>
        <source>%1 requested access to the template %2.</source>
        <translation>%1 žádá o přístup k šabloně %2.</translation>
    </message>
    <message>
        <source>No folder selected.</source>
        <translation>Není vybrána žádná složka.</translation>
    </message>
    <message>
        <source>Use Zelnix relay</source>
        <translation>Použít přenosovou službu Zelnix</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Červen</translation>
    </message>
    <message>
        <source>Show the tutorial at start-up</source>
        <translation>Při spuštění zobrazit návod</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <source>The time is not valid.</source>
        <translation>Čas není platný.</translation>
    </message>
    <message>
        <source>Sharing is disabled. Contact your administrator.</source>
        <translation>Sdílení je vypnuto. Obraťte se na správce.</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Odstraněno</translation>
    </message>
    <message>
        <source>Right-click a file to share it with a link.</source>
        <translation>Chcete-li soubor sdílet pomocí odkazu, klikněte na něj pravým tlačítkem.</translation>
    </message>
    <message>
        <source>Home folder</source>
        <translation>Domovská složka</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verze</translation>
    </message>
    <message>
        <source>Organizer</source>
        <translation>Organizátor</translation>
    </message>
    <message>
        <source>Sync the files that others share with you.</source>
        <translation>Synchronizovat soubory, které s vámi sdílejí ostatní.</translation>
    </message>
    <message>
        <source>Welcome, %1!</source>
        <translation>Vítejte, %1!</translation>
    </message>
    <message>
        <source>A newer version of MistHaven is already installed.</source>
        <translation>Je již nainstalována novější verze aplikace MistHaven.</translation>
    </message>
    <message>
        <source>The source folder on this computer no longer exists.</source>
        <translation>Zdrojová složka v tomto počítači již neexistuje.</translation>
    </message>
    <message>
        <source>Folder not empty</source>
        <translation>Složka není prázdná</translation>
    </message>
    <message>
        <source>A newer version of Vendane Ridod Client is already installed.</source>
        <translation>Je již nainstalována novější verze aplikace Vendane Ridod Client.</translation>
    </message>
    <message>
        <source>Task Settings</source>
        <translation>Nastavení úlohy</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronizace</translation>
    </message>
    <message>
        <source>Sign-in to the backup server failed.</source>
        <translation>Přihlášení k zálohovacímu serveru se nezdařilo.</translation>
    </message>
    <message>
        <source>Connection mode</source>
        <translation>Režim připojení</translation>
    </message>
    <message>
        <source>The download was stopped.</source>
        <translation>Stahování bylo zastaveno.</translation>
    </message>
    <message>
        <source>An introduction to the client</source>
        <translation>Úvod do klienta</translation>
    </message>
    <message>
        <source>Change the installation</source>
        <translation>Změnit instalaci</translation>
    </message>
    <message>
        <source>Renamed on this computer</source>
        <translation>Přejmenováno v tomto počítači</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Květen</translation>
    </message>
    <message>
        <source>Backup mode</source>
        <translation>Režim zálohování</translation>
    </message>
    <message>
        <source>Privacy Statement</source>
        <translation>Prohlášení o ochraně osobních údajů</translation>
    </message>
    <message>
        <source>The quota of the destination shared folder is full.</source>
        <translation>Kvóta cílové sdílené složky je vyčerpána.</translation>
    </message>
    <message>
        <source>File names:</source>
        <translation>Názvy souborů:</translation>
    </message>
    <message>
        <source>The user name or password is incorrect.</source>
        <translation>Uživatelské jméno nebo heslo je nesprávné.</translation>
    </message>
    <message>
        <source>Create a new folder for syncing.</source>
        <translation>Vytvořit novou složku pro synchronizaci.</translation>
    </message>
    <message>
        <source>You are offline.</source>
        <translation>Jste offline.</translation>
    </message>
    <message>
        <source>Your Vendane Ridod Client is too old for this backup server. Please upgrade it.</source>
        <translation>Vaše verze aplikace Vendane Ridod Client je pro tento zálohovací server příliš stará. Aktualizujte ji.</translation>
    </message>
    <message>
        <source>Backup Tasks</source>
        <translation>Úlohy zálohování</translation>
    </message>
    <message>
        <source>Stay up to date</source>
        <translation>Mějte vše aktuální</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>Nastavit</translation>
    </message>
    <message>
        <source>Sync Tasks</source>
        <translation>Úlohy synchronizace</translation>
    </message>
    <message>
        <source>Please select at least one folder to back up.</source>
        <translation>Vyberte alespoň jednu složku k zálohování.</translation>
    </message>
    <message>
        <source>%1 hours ago</source>
        <translation>před %1 hodinami</translation>
    </message>
    <message>
        <source>Unable to connect to the server.</source>
        <translation>K serveru se nelze připojit.</translation>
    </message>
    <message>
        <source>This client version is not supported by the server. Please upgrade to the latest version.</source>
        <translation>Tato verze klienta není serverem podporována. Aktualizujte klienta na nejnovější verzi.</translation>
    </message>
    <message>
        <source>Upgrading...</source>
        <translation>Aktualizace...</translation>
    </message>
    <message>
        <source>Don't have a server yet? &lt;a href="%1"&gt;Learn more&lt;/a&gt; on our website.</source>
        <translation>Ještě nemáte server? &lt;a href="%1"&gt;Další informace&lt;/a&gt; najdete na našem webu.</translation>
    </message>
    <message>
        <source>Client logs</source>
        <translation>Protokoly klienta</translation>
    </message>
    <message>
        <source>Unable to connect to the NAS.</source>
        <translation>K NAS se nelze připojit.</translation>
    </message>
    <message>
        <source>Remove Task</source>
        <translation>Odebrat úlohu</translation>
    </message>
    <message>
        <source>The user home service is disabled on the server, so the backup cannot run.</source>
        <translation>Služba domovských složek uživatelů je na serveru vypnuta, proto zálohování nelze spustit.</translation>
    </message>
    <message>
        <source>Keep your files in sync between this computer and the server.</source>
        <translation>Udržujte soubory synchronizované mezi tímto počítačem a serverem.</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Četnost:</translation>
    </message>
    <message>
        <source>Computer name</source>
        <translation>Název počítače</translation>
    </message>
    <message>
        <source>The disk on this computer is full.</source>
        <translation>Disk v tomto počítači je plný.</translation>
    </message>
    <message>
        <source>No sync records yet.</source>
        <translation>Zatím žádné záznamy synchronizace.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Ready to Install [ProductName]</source>
        <translation>Připraveno k instalaci produktu [ProductName]</translation>
    </message>
    <message>
        <source>Notifications tab</source>
        <translation>Karta Oznámení</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Sloučit</translation>
    </message>
    <message>
        <source>File sharing is not available through the Zelnix relay.</source>
        <translation>Sdílení souborů není přes přenosovou službu Zelnix k dispozici.</translation>
    </message>
    <message>
        <source>Click Install to begin the installation. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>Kliknutím na tlačítko Instalovat zahájíte instalaci. Kliknutím na tlačítko Zpět můžete zkontrolovat nebo změnit nastavení instalace. Kliknutím na tlačítko Storno průvodce ukončíte.</translation>
    </message>
    <message>
        <source>Last finished:</source>
        <translation>Naposledy dokončeno:</translation>
    </message>
    <message>
        <source>Pause Connection</source>
        <translation>Pozastavit připojení</translation>
    </message>
    <message>
        <source>Unlink Connection</source>
        <translation>Zrušit připojení</translation>
    </message>
    <message>
        <source>Copy the sharing link</source>
        <translation>Kopírovat odkaz pro sdílení</translation>
    </message>
    <message>
        <source>Create Backup Task</source>
        <translation>Vytvořit úlohu zálohování</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Connection list</source>
        <translation>Seznam připojení</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Změnit</translation>
    </message>
    <message>
        <source>You do not have permission to access this folder.</source>
        <translation>Nemáte oprávnění k přístupu k této složce.</translation>
    </message>
    <message>
        <source>Your changes have not been saved. Apply them now?</source>
        <translation>Změny nebyly uloženy. Chcete je nyní použít?</translation>
    </message>
    <message>
        <source>Set up proxy manually</source>
        <translation>Nastavit proxy ručně</translation>
    </message>
    <message>
        <source>Source folder not mounted</source>
        <translation>Zdrojová složka není připojena</translation>
    </message>
    <message>
        <source>Folder link</source>
        <translation>Odkaz na složku</translation>
    </message>
    <message>
        <source>Unable to stop sharing this item.</source>
        <translation>Sdílení této položky nelze ukončit.</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Srpen</translation>
    </message>
    <message>
        <source>Do Not Sync These Folders</source>
        <translation>Nesynchronizovat tyto složky</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Download only</source>
        <translation>Pouze stahovat</translation>
    </message>
    <message>
        <source>Run on:</source>
        <translation>Spouštět ve dnech:</translation>
    </message>
    <message>
        <source>Create a "Shared with me" folder</source>
        <translation>Vytvořit složku „Sdíleno se mnou“</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Real-time backup</source>
        <translation>Zálohování v reálném čase</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Náhled</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Akce</translation>
    </message>
    <message>
        <source>Sync, share and back up your files.</source>
        <translation>Synchronizujte, sdílejte a zálohujte své soubory.</translation>
    </message>
    <message>
        <source>Folder already in use</source>
        <translation>Složka se již používá</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Leden</translation>
    </message>
    <message>
        <source>Last upload: %1</source>
        <translation>Poslední nahrání: %1</translation>
    </message>
    <message>
        <source>Files are ready</source>
        <translation>Soubory jsou připraveny</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Datum a čas</translation>
    </message>
    <message>
        <source>IP address details</source>
        <translation>Podrobnosti o IP adrese</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>%1 minutes ago</source>
        <translation>před %1 minutami</translation>
    </message>
    <message>
        <source>%1 shared a spreadsheet with you.</source>
        <translation>%1 s vámi sdílí tabulku.</translation>
    </message>
    <message>
        <source>A network error occurred while checking this folder.</source>
        <translation>Při kontrole této složky došlo k chybě sítě.</translation>
    </message>
    <message>
        <source>The server's certificate has changed, so this folder cannot be checked.</source>
        <translation>Certifikát serveru se změnil, proto tuto složku nelze zkontrolovat.</translation>
    </message>
    <message>
        <source>Tutorial, page 1</source>
        <translation>Návod, strana 1</translation>
    </message>
    <message>
        <source>Advanced logging is on. Turn it off when the problem is solved.</source>
        <translation>Rozšířené protokolování je zapnuto. Po vyřešení problému ho vypněte.</translation>
    </message>
    <message>
        <source>Download changes from the Vendane Ridod Server only</source>
        <translation>Pouze stahovat změny z Vendane Ridod Server</translation>
    </message>
    <message>
        <source>An unexpected error occurred. Please restart the client.</source>
        <translation>Došlo k neočekávané chybě. Restartujte klienta.</translation>
    </message>
    <message>
        <source>Made online-only</source>
        <translation>Nastaveno jako pouze online</translation>
    </message>
    <message>
        <source>Users and groups</source>
        <translation>Uživatelé a skupiny</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ne</translation>
    </message>
    <message>
        <source>Apply and Copy Link</source>
        <translation>Použít a kopírovat odkaz</translation>
    </message>
    <message>
        <source>Custom days</source>
        <translation>Vlastní dny</translation>
    </message>
    <message>
        <source>Remove the installation</source>
        <translation>Odebrat instalaci</translation>
    </message>
    <message>
        <source>Keep a folder on this computer in sync with the server.</source>
        <translation>Udržovat složku v tomto počítači synchronizovanou se serverem.</translation>
    </message>
    <message>
        <source>This folder cannot be used for syncing.</source>
        <translation>Tuto složku nelze použít k synchronizaci.</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Říjen</translation>
    </message>
    <message>
        <source>No permission</source>
        <translation>Chybí oprávnění</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Znovu připojit</translation>
    </message>
    <message>
        <source>A network error occurred.</source>
        <translation>Došlo k chybě sítě.</translation>
    </message>
    <message>
        <source>Unlink</source>
        <translation>Odpojit</translation>
    </message>
    <message>
        <source>Connected successfully.</source>
        <translation>Připojení proběhlo úspěšně.</translation>
    </message>
    <message>
        <source>Choose the source folders</source>
        <translation>Vyberte zdrojové složky</translation>
    </message>
    <message>
        <source>Choose Files to Sync</source>
        <translation>Vybrat soubory k synchronizaci</translation>
    </message>
    <message>
        <source>Unlinking...</source>
        <translation>Odpojování...</translation>
    </message>
    <message>
        <source>Extensions:</source>
        <translation>Přípony:</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>Synchronizace</translation>
    </message>
    <message>
        <source>The connection to the server was lost.</source>
        <translation>Připojení k serveru bylo ztraceno.</translation>
    </message>
    <message>
        <source>Only the people you choose can open this link.</source>
        <translation>Tento odkaz mohou otevřít pouze vybraní lidé.</translation>
    </message>
    <message>
        <source>Files that match these rules are not backed up.</source>
        <translation>Soubory odpovídající těmto pravidlům se nezálohují.</translation>
    </message>
    <message>
        <source>%1 is initializing...</source>
        <translation>%1 se inicializuje...</translation>
    </message>
    <message>
        <source>You can only view the files in this Vendane Ridod folder.</source>
        <translation>Soubory v této složce Vendane Ridod můžete pouze zobrazit.</translation>
    </message>
    <message>
        <source>Currently syncing</source>
        <translation>Právě se synchronizuje</translation>
    </message>
    <message>
        <source>The restore filter is not valid.</source>
        <translation>Filtr obnovení není platný.</translation>
    </message>
    <message>
        <source>Connect to NAS</source>
        <translation>Připojit k NAS</translation>
    </message>
    <message>
        <source>Merge the folder's contents with the files on the server?</source>
        <translation>Sloučit obsah složky se soubory na serveru?</translation>
    </message>
    <message>
        <source>&amp;Do not close applications. (A reboot will be required.)</source>
        <translation>&amp;Nezavírat aplikace (bude nutné restartovat počítač).</translation>
    </message>
    <message>
        <source>You have reached your personal quota limit.</source>
        <translation>Dosáhli jste limitu své osobní kvóty.</translation>
    </message>
    <message>
        <source>Start Now</source>
        <translation>Spustit nyní</translation>
    </message>
    <message>
        <source>This folder is already used by a backup task.</source>
        <translation>Tuto složku již používá úloha zálohování.</translation>
    </message>
    <message>
        <source>Loading folders...</source>
        <translation>Načítání složek...</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>Filtr:</translation>
    </message>
    <message>
        <source>Please wait while the Setup Wizard installs [ProductName].</source>
        <translation>Počkejte, než průvodce instalací nainstaluje produkt [ProductName].</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Změnit složku</translation>
    </message>
    <message>
        <source>Installing [ProductName]</source>
        <translation>Probíhá instalace produktu [ProductName]</translation>
    </message>
    <message>
        <source>Two-step verification is required for your account. Turn it on in the web portal first.</source>
        <translation>Pro váš účet je vyžadováno dvoufázové ověření. Nejprve ho zapněte ve webovém portálu.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this link?</source>
        <translation>Opravdu chcete odebrat tento odkaz?</translation>
    </message>
    <message>
        <source>Back up only when you click Back Up Now.</source>
        <translation>Zálohovat pouze po kliknutí na Zálohovat nyní.</translation>
    </message>
    <message>
        <source>The server folder is not mounted.</source>
        <translation>Složka na serveru není připojena.</translation>
    </message>
    <message>
        <source>Continue Anyway</source>
        <translation>Přesto pokračovat</translation>
    </message>
    <message>
        <source>Export Logs</source>
        <translation>Exportovat protokoly</translation>
    </message>
    <message>
        <source>Start syncing</source>
        <translation>Zahájit synchronizaci</translation>
    </message>
    <message>
        <source>Your user information is not available.</source>
        <translation>Informace o uživateli nejsou k dispozici.</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sobota</translation>
    </message>
    <message>
        <source>has been shared.</source>
        <translation>– sdílení je zapnuto.</translation>
    </message>
    <message>
        <source>Enable On-demand Sync</source>
        <translation>Zapnout synchronizaci na vyžádání</translation>
    </message>
    <message>
        <source>Vendane Ridod Drive</source>
        <translation>Vendane Ridod Drive</translation>
    </message>
    <message>
        <source>Merge mode</source>
        <translation>Režim sloučení</translation>
    </message>
    <message>
        <source>Excluded Files</source>
        <translation>Vyloučené soubory</translation>
    </message>
    <message>
        <source>Open Vendane Ridod Client</source>
        <translation>Otevřít Vendane Ridod Client</translation>
    </message>
    <message>
        <source>The Vendane Ridod backup server version is not supported.</source>
        <translation>Verze zálohovacího serveru Vendane Ridod není podporována.</translation>
    </message>
    <message>
        <source>The version information is missing.</source>
        <translation>Chybí informace o verzi.</translation>
    </message>
    <message>
        <source>Protect the link</source>
        <translation>Chránit odkaz</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Duben</translation>
    </message>
    <message>
        <source>Start Vendane Ridod Client automatically when I log in</source>
        <translation>Automaticky spouštět Vendane Ridod Client po přihlášení</translation>
    </message>
    <message>
        <source>Locked file</source>
        <translation>Uzamčený soubor</translation>
    </message>
    <message>
        <source>Almost done. Preparing the files on this computer.</source>
        <translation>Téměř hotovo. Připravují se soubory v tomto počítači.</translation>
    </message>
    <message>
        <source>This folder is inside a folder that another sync task already uses.</source>
        <translation>Tato složka je uvnitř složky, kterou již používá jiná úloha synchronizace.</translation>
    </message>
    <message>
        <source>Back up at the times you choose.</source>
        <translation>Zálohovat ve zvolených časech.</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Dokončit</translation>
    </message>
    <message>
        <source>Your Vendane Ridod Client is too old for this server. Please upgrade it.</source>
        <translation>Vaše verze aplikace Vendane Ridod Client je pro tento server příliš stará. Aktualizujte ji.</translation>
    </message>
    <message>
        <source>Temporary file, not synced</source>
        <translation>Dočasný soubor, nesynchronizováno</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>Všechny události</translation>
    </message>
    <message>
        <source>This client version is no longer supported. Please install the latest version.</source>
        <translation>Tato verze klienta již není podporována. Nainstalujte nejnovější verzi.</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Březen</translation>
    </message>
    <message>
        <source>Please enter a port number from 1 to 65535.</source>
        <translation>Zadejte číslo portu od 1 do 65535.</translation>
    </message>
    <message>
        <source>Resume Syncing</source>
        <translation>Pokračovat v synchronizaci</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Připojování</translation>
    </message>
    <message>
        <source>NAS</source>
        <translation>NAS</translation>
    </message>
    <message>
        <source>Find NAS devices on your local network</source>
        <translation>Najít zařízení NAS v místní síti</translation>
    </message>
    <message>
        <source>Always Keep on This Device</source>
        <translation>Vždy ponechat v tomto zařízení</translation>
    </message>
    <message>
        <source>Download files only when you open them</source>
        <translation>Stahovat soubory až při jejich otevření</translation>
    </message>
    <message>
        <source>There is not enough free space on this computer for this Vendane Ridod folder.</source>
        <translation>V tomto počítači není pro tuto složku Vendane Ridod dostatek volného místa.</translation>
    </message>
    <message>
        <source>has been shared with advanced settings.</source>
        <translation>– sdílení je zapnuto s pokročilým nastavením.</translation>
    </message>
    <message>
        <source>Please wait while the Setup Wizard installs [ProductName]. This may take several minutes.</source>
        <translation>Počkejte, než průvodce instalací nainstaluje produkt [ProductName]. Může to trvat několik minut.</translation>
    </message>
    <message>
        <source>The connection is inactive.</source>
        <translation>Připojení je neaktivní.</translation>
    </message>
    <message>
        <source>All files in this folder will be downloaded. Continue?</source>
        <translation>Všechny soubory v této složce budou staženy. Pokračovat?</translation>
    </message>
    <message>
        <source>This NAS is not the one the task was set up with.</source>
        <translation>Tento NAS není ten, se kterým byla úloha nastavena.</translation>
    </message>
    <message>
        <source>Show desktop notifications</source>
        <translation>Zobrazovat oznámení na ploše</translation>
    </message>
    <message>
        <source>Create a folder in your home folder</source>
        <translation>Vytvořit složku v domovské složce</translation>
    </message>
    <message>
        <source>Unable to register the sync task with the server.</source>
        <translation>Úlohu synchronizace nelze zaregistrovat na serveru.</translation>
    </message>
    <message>
        <source>This NAS is not the Vendane Ridod Server the task was set up with.</source>
        <translation>Tento NAS není ten Vendane Ridod Server, se kterým byla úloha nastavena.</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Další měsíc</translation>
    </message>
    <message>
        <source>Choose the folder on the server to sync.</source>
        <translation>Vyberte složku na serveru, kterou chcete synchronizovat.</translation>
    </message>
    <message>
        <source>All set</source>
        <translation>Vše připraveno</translation>
    </message>
    <message>
        <source>User home disabled</source>
        <translation>Domovské složky uživatelů vypnuty</translation>
    </message>
    <message>
        <source>The backup direction of this folder is not allowed by the server.</source>
        <translation>Server nepovoluje směr zálohování této složky.</translation>
    </message>
    <message>
        <source>Sync direction</source>
        <translation>Směr synchronizace</translation>
    </message>
    <message>
        <source>Turn on On-demand Sync</source>
        <translation>Zapnout synchronizaci na vyžádání</translation>
    </message>
    <message>
        <source>The server's certificate has expired.</source>
        <translation>Platnost certifikátu serveru vypršela.</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stav:</translation>
    </message>
    <message>
        <source>The sharing link is not available because the file service is disabled.</source>
        <translation>Odkaz pro sdílení není k dispozici, protože souborová služba je vypnuta.</translation>
    </message>
    <message>
        <source>Choose folders to sync</source>
        <translation>Vyberte složky k synchronizaci</translation>
    </message>
    <message>
        <source>Excluded files:</source>
        <translation>Vyloučené soubory:</translation>
    </message>
    <message>
        <source>The shared folder conflicts with an existing folder.</source>
        <translation>Sdílená složka je v konfliktu s existující složkou.</translation>
    </message>
    <message>
        <source>NAS overview</source>
        <translation>Přehled NAS</translation>
    </message>
    <message>
        <source>Apply to all subfolders</source>
        <translation>Použít na všechny podsložky</translation>
    </message>
    <message>
        <source>Click to update</source>
        <translation>Kliknutím aktualizujete</translation>
    </message>
    <message>
        <source>The backup task could not be started.</source>
        <translation>Úlohu zálohování nelze spustit.</translation>
    </message>
    <message>
        <source>Choose a shared folder on the Vendane Ridod Server to sync.</source>
        <translation>Vyberte sdílenou složku na Vendane Ridod Server, kterou chcete synchronizovat.</translation>
    </message>
    <message>
        <source>This folder is already used as a backup destination.</source>
        <translation>Tato složka je již používána jako cíl zálohy.</translation>
    </message>
    <message>
        <source>Get Link</source>
        <translation>Získat odkaz</translation>
    </message>
    <message>
        <source>Choose a shared folder on the server to sync.</source>
        <translation>Vyberte sdílenou složku na serveru, kterou chcete synchronizovat.</translation>
    </message>
    <message>
        <source>Sync error</source>
        <translation>Chyba synchronizace</translation>
    </message>
    <message>
        <source>The backup server has changed.</source>
        <translation>Zálohovací server se změnil.</translation>
    </message>
    <message>
        <source>Enable sharing</source>
        <translation>Zapnout sdílení</translation>
    </message>
    <message>
        <source>Remove Link</source>
        <translation>Odebrat odkaz</translation>
    </message>
    <message>
        <source>Enter the verification code:</source>
        <translation>Zadejte ověřovací kód:</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialogové okno</translation>
    </message>
    <message>
        <source>Do Not Sync This Folder</source>
        <translation>Nesynchronizovat tuto složku</translation>
    </message>
    <message>
        <source>The shared folder no longer exists on the server.</source>
        <translation>Sdílená složka již na serveru neexistuje.</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Další &gt;</translation>
    </message>
    <message>
        <source>%1 (conflicted copy from %2)</source>
        <translation>%1 (konfliktní kopie z %2)</translation>
    </message>
    <message>
        <source>Settings at hand</source>
        <translation>Nastavení vždy po ruce</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Došlo k neočekávané chybě.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>On-demand Sync</source>
        <translation>Synchronizace na vyžádání</translation>
    </message>
    <message>
        <source>Back up at the scheduled times.</source>
        <translation>Zálohovat v naplánovaných časech.</translation>
    </message>
    <message>
        <source>Custom period</source>
        <translation>Vlastní doba</translation>
    </message>
    <message>
        <source>Sync the files that others share with you</source>
        <translation>Synchronizujte soubory, které s vámi sdílejí ostatní</translation>
    </message>
    <message>
        <source>My Vendane Ridod</source>
        <translation>Můj Vendane Ridod</translation>
    </message>
    <message>
        <source>Your account cannot sync this folder.</source>
        <translation>Váš účet nemůže tuto složku synchronizovat.</translation>
    </message>
    <message>
        <source>[ProductName] has been installed.</source>
        <translation>Produkt [ProductName] byl nainstalován.</translation>
    </message>
    <message>
        <source>The client is ready to use.</source>
        <translation>Klient je připraven k použití.</translation>
    </message>
    <message>
        <source>You have chosen to remove the program from your system.</source>
        <translation>Zvolili jste odebrání programu ze systému.</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Manažer</translation>
    </message>
    <message>
        <source>End-User License Agreement</source>
        <translation>Licenční smlouva s koncovým uživatelem</translation>
    </message>
    <message>
        <source>Synced on all your devices</source>
        <translation>Synchronizováno na všech vašich zařízeních</translation>
    </message>
    <message>
        <source>Server destination</source>
        <translation>Cíl na serveru</translation>
    </message>
    <message>
        <source>People you share with always see the latest version.</source>
        <translation>Lidé, se kterými sdílíte, vždy vidí nejnovější verzi.</translation>
    </message>
    <message>
        <source>Team folder</source>
        <translation>Týmová složka</translation>
    </message>
    <message>
        <source>%1 shared a presentation with you.</source>
        <translation>%1 s vámi sdílí prezentaci.</translation>
    </message>
    <message>
        <source>%1 requested access to a document.</source>
        <translation>%1 žádá o přístup k dokumentu.</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Jazyk:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>The local folder could not be created.</source>
        <translation>Místní složku nelze vytvořit.</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Bez proxy</translation>
    </message>
    <message>
        <source>The client could not be upgraded. Please try again later.</source>
        <translation>Klienta nelze aktualizovat. Zkuste to prosím později.</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Každých</translation>
    </message>
    <message>
        <source>Enter the address of your server and your account.</source>
        <translation>Zadejte adresu serveru a údaje svého účtu.</translation>
    </message>
    <message>
        <source>Sync notifications</source>
        <translation>Oznámení synchronizace</translation>
    </message>
    <message>
        <source>The user home service is disabled on the server.</source>
        <translation>Služba domovských složek uživatelů je na serveru vypnuta.</translation>
    </message>
    <message>
        <source>Tutorial, page 2</source>
        <translation>Návod, strana 2</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtr</translation>
    </message>
    <message>
        <source>Processing %1</source>
        <translation>Zpracování: %1</translation>
    </message>
    <message>
        <source>requested access to the template</source>
        <translation>žádá o přístup k šabloně</translation>
    </message>
    <message>
        <source>Put files in your sync folder and they are copied to the server and your other devices.</source>
        <translation>Vložte soubory do synchronizované složky a zkopírují se na server i do vašich dalších zařízení.</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorovat</translation>
    </message>
    <message>
        <source>Not synced</source>
        <translation>Nesynchronizováno</translation>
    </message>
    <message>
        <source>Nothing has changed.</source>
        <translation>Nic se nezměnilo.</translation>
    </message>
    <message>
        <source>Previewer</source>
        <translation>Čtenář (jen náhled)</translation>
    </message>
    <message>
        <source>Restrict access</source>
        <translation>Omezit přístup</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Stahování...</translation>
    </message>
    <message>
        <source>Zelnix relay</source>
        <translation>Přenosová služba Zelnix</translation>
    </message>
    <message>
        <source>Not synced: excluded by a filter</source>
        <translation>Nesynchronizováno: vyloučeno filtrem</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>Čas spuštění:</translation>
    </message>
    <message>
        <source>Double-click to edit the rule.</source>
        <translation>Poklikáním pravidlo upravíte.</translation>
    </message>
    <message>
        <source>There is not enough free space on this computer for Vendane Ridod.</source>
        <translation>V tomto počítači není pro Vendane Ridod dostatek volného místa.</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Zobrazení</translation>
    </message>
    <message>
        <source>Vendane Ridod Client is already running.</source>
        <translation>Vendane Ridod Client je již spuštěn.</translation>
    </message>
    <message>
        <source>%1 commented on a file.</source>
        <translation>%1 komentuje soubor.</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Příprava</translation>
    </message>
    <message>
        <source>Download history</source>
        <translation>Historie stahování</translation>
    </message>
    <message>
        <source>Testing the connection...</source>
        <translation>Testování připojení...</translation>
    </message>
    <message>
        <source>Almost done. The server is preparing your files.</source>
        <translation>Téměř hotovo. Server připravuje vaše soubory.</translation>
    </message>
    <message>
        <source>Folder path</source>
        <translation>Cesta ke složce</translation>
    </message>
    <message>
        <source>Vendane Ridod version not supported</source>
        <translation>Verze Vendane Ridod není podporována</translation>
    </message>
    <message>
        <source>Backup permission denied</source>
        <translation>Chybí oprávnění k zálohování</translation>
    </message>
    <message>
        <source>mentioned you in</source>
        <translation>vás zmiňuje v</translation>
    </message>
    <message>
        <source>No, Thanks</source>
        <translation>Ne, děkuji</translation>
    </message>
    <message>
        <source>No access</source>
        <translation>Bez přístupu</translation>
    </message>
    <message>
        <source>Scheduled backup</source>
        <translation>Plánované zálohování</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>První stránka</translation>
    </message>
    <message>
        <source>[ProductName] has no independently selectable features.</source>
        <translation>Produkt [ProductName] nemá žádné samostatně volitelné funkce.</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Otevřít nadřazenou složku</translation>
    </message>
    <message>
        <source>shared</source>
        <translation>sdílí</translation>
    </message>
    <message>
        <source>Back Up Now</source>
        <translation>Zálohovat nyní</translation>
    </message>
    <message>
        <source>Show an icon on files that are not synced</source>
        <translation>Zobrazit ikonu u souborů, které nejsou synchronizovány</translation>
    </message>
    <message>
        <source>Updated %1 files</source>
        <translation>Aktualizované soubory: %1</translation>
    </message>
    <message>
        <source>Checking files...</source>
        <translation>Kontrola souborů...</translation>
    </message>
    <message>
        <source>Sharing link</source>
        <translation>Odkaz pro sdílení</translation>
    </message>
    <message>
        <source>Show sync status</source>
        <translation>Zobrazit stav synchronizace</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Pohotovost</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Složky</translation>
    </message>
    <message>
        <source>Choose a folder on this computer</source>
        <translation>Vyberte složku v tomto počítači</translation>
    </message>
    <message>
        <source>Backup could not start</source>
        <translation>Zálohování nelze spustit</translation>
    </message>
    <message>
        <source>Welcome. This wizard helps you connect to your server and set up your first sync task.</source>
        <translation>Vítejte. Tento průvodce vám pomůže připojit se k serveru a nastavit první úlohu synchronizace.</translation>
    </message>
    <message>
        <source>The following applications should be closed before continuing the install:</source>
        <translation>Před pokračováním v instalaci je třeba zavřít následující aplikace:</translation>
    </message>
    <message>
        <source>Web portal:</source>
        <translation>Webový portál:</translation>
    </message>
    <message>
        <source>Show the sync folder in the file manager's side panel.</source>
        <translation>Zobrazit synchronizovanou složku v postranním panelu správce souborů.</translation>
    </message>
    <message>
        <source>Anyone with the link</source>
        <translation>Kdokoli s odkazem</translation>
    </message>
    <message>
        <source>The advanced sharing settings could not be saved.</source>
        <translation>Pokročilá nastavení sdílení nelze uložit.</translation>
    </message>
    <message>
        <source>The value is not valid.</source>
        <translation>Hodnota není platná.</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Oprávnění</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Využito</translation>
    </message>
    <message>
        <source>Click Install to begin the installation of [ProductName]. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>Kliknutím na tlačítko Instalovat zahájíte instalaci produktu [ProductName]. Kliknutím na tlačítko Zpět můžete zkontrolovat nebo změnit nastavení instalace. Kliknutím na tlačítko Storno průvodce ukončíte.</translation>
    </message>
    <message>
        <source>Change the sync folder</source>
        <translation>Změnit synchronizovanou složku</translation>
    </message>
    <message>
        <source>Synchronization mode</source>
        <translation>Režim synchronizace</translation>
    </message>
    <message>
        <source>[ProductName] Setup Wizard ended prematurely because of an error. Your system has not been modified. To install this program at a later time, please run the installation again.</source>
        <translation>Průvodce instalací produktu [ProductName] byl kvůli chybě předčasně ukončen. Systém nebyl změněn. Chcete-li tento program nainstalovat později, spusťte instalaci znovu.</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>K dispozici</translation>
    </message>
    <message>
        <source>Checking for changes...</source>
        <translation>Zjišťování změn...</translation>
    </message>
    <message>
        <source>Shared folder</source>
        <translation>Sdílená složka</translation>
    </message>
    <message>
        <source>Sharing permission</source>
        <translation>Oprávnění ke sdílení</translation>
    </message>
    <message>
        <source>Available from</source>
        <translation>K dispozici od</translation>
    </message>
    <message>
        <source>Start backing up</source>
        <translation>Zahájit zálohování</translation>
    </message>
    <message>
        <source>requested access to</source>
        <translation>žádá o přístup k</translation>
    </message>
    <message>
        <source>You do not have permission to access this shared folder.</source>
        <translation>Nemáte oprávnění k přístupu k této sdílené složce.</translation>
    </message>
    <message>
        <source>Can view and comment on files through the application.</source>
        <translation>Může zobrazovat a komentovat soubory prostřednictvím aplikace.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Dnes</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Název souboru</translation>
    </message>
    <message>
        <source>%1 used of %2</source>
        <translation>Využito %1 z %2</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Červenec</translation>
    </message>
    <message>
        <source>Add a folder</source>
        <translation>Přidat složku</translation>
    </message>
    <message>
        <source>Pause Syncing</source>
        <translation>Pozastavit synchronizaci</translation>
    </message>
    <message>
        <source>This server runs a different product and cannot be used with Vendane Ridod Client.</source>
        <translation>Na tomto serveru běží jiný produkt a nelze ho použít s aplikací Vendane Ridod Client.</translation>
    </message>
    <message>
        <source>Syncing is paused.</source>
        <translation>Synchronizace je pozastavena.</translation>
    </message>
    <message>
        <source>The download failed.</source>
        <translation>Stahování se nezdařilo.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Record detailed logs to help technical support.</source>
        <translation>Zaznamenávat podrobné protokoly pro technickou podporu.</translation>
    </message>
    <message>
        <source>Tutorial, page 4</source>
        <translation>Návod, strana 4</translation>
    </message>
    <message>
        <source>The environment is ready.</source>
        <translation>Prostředí je připraveno.</translation>
    </message>
    <message>
        <source>There is not enough free space on the backup destination.</source>
        <translation>V cíli zálohy není dostatek volného místa.</translation>
    </message>
    <message>
        <source>Your password has expired. Please change it in the web portal.</source>
        <translation>Platnost vašeho hesla vypršela. Změňte ho ve webovém portálu.</translation>
    </message>
    <message>
        <source>A folder with this name already exists.</source>
        <translation>Složka s tímto názvem již existuje.</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Stahování</translation>
    </message>
    <message>
        <source>Back up changes as soon as they happen.</source>
        <translation>Zálohovat změny ihned, jakmile nastanou.</translation>
    </message>
    <message>
        <source>Sync a folder</source>
        <translation>Synchronizovat složku</translation>
    </message>
    <message>
        <source>On-demand Sync cannot be used in this folder.</source>
        <translation>Synchronizaci na vyžádání nelze v této složce použít.</translation>
    </message>
    <message>
        <source>%1 requested access to %2.</source>
        <translation>%1 žádá o přístup k položce %2.</translation>
    </message>
    <message>
        <source>&amp;Install</source>
        <translation>&amp;Instalovat</translation>
    </message>
    <message>
        <source>The file is not available because there is no connection to the server.</source>
        <translation>Soubor není k dispozici, protože chybí připojení k serveru.</translation>
    </message>
    <message>
        <source>Back up the folders on this computer to your server.</source>
        <translation>Zálohujte složky v tomto počítači na svůj server.</translation>
    </message>
    <message>
        <source>Source folder missing</source>
        <translation>Chybí zdrojová složka</translation>
    </message>
    <message>
        <source>Not backed up yet</source>
        <translation>Zatím nezálohováno</translation>
    </message>
    <message>
        <source>Weekends</source>
        <translation>Víkendy</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Podmínky služby</translation>
    </message>
    <message>
        <source>Choose Folders to Sync</source>
        <translation>Vybrat složky k synchronizaci</translation>
    </message>
    <message>
        <source>You are not an administrator.\nThe client is installed for your account only. Continue?</source>
        <translation>Nejste správce.\nKlient bude nainstalován pouze pro váš účet. Pokračovat?</translation>
    </message>
    <message>
        <source>Show sync status icons on files and folders</source>
        <translation>Zobrazovat ikony stavu synchronizace u souborů a složek</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>týdnů</translation>
    </message>
    <message>
        <source>Upload changes to the Vendane Ridod Server only</source>
        <translation>Pouze nahrávat změny na Vendane Ridod Server</translation>
    </message>
    <message>
        <source>File service disabled</source>
        <translation>Souborová služba je vypnuta</translation>
    </message>
</context>
</TS>
