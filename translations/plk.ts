<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>global</name>
    <message>
        <source>Retry</source>
        <translation>Ponów próbę</translation>
    </message>
    <message>
        <source>Previewer and commenter</source>
        <translation>Podglądający i komentujący</translation>
    </message>
    <message>
        <source>Search by file name</source>
        <translation>Wyszukaj według nazwy pliku</translation>
    </message>
    <message>
        <source>Maximum file size:</source>
        <translation>Maksymalny rozmiar pliku:</translation>
    </message>
    <message>
        <source>Choose the type of task to create</source>
        <translation>Wybierz typ zadania do utworzenia</translation>
    </message>
    <message>
        <source>Unable to get the link to this file.</source>
        <translation>Nie można uzyskać linku do tego pliku.</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Brak danych</translation>
    </message>
    <message>
        <source>The file or folder does not exist.</source>
        <translation>Plik lub folder nie istnieje.</translation>
    </message>
    <message>
        <source>The backup was cancelled.</source>
        <translation>Tworzenie kopii zapasowej zostało anulowane.</translation>
    </message>
    <message>
        <source>Taking a snapshot of the source folders...</source>
        <translation>Tworzenie migawki folderów źródłowych...</translation>
    </message>
    <message>
        <source>This folder is being indexed. Its contents will appear when indexing is complete.</source>
        <translation>Trwa indeksowanie tego folderu. Jego zawartość pojawi się po zakończeniu indeksowania.</translation>
    </message>
    <message>
        <source>The folders you deselect will be removed from this computer. They stay on the server.</source>
        <translation>Odznaczone foldery zostaną usunięte z tego komputera, ale pozostaną na serwerze.</translation>
    </message>
    <message>
        <source>Files larger than %1 MB will not be synced.</source>
        <translation>Pliki większe niż %1 MB nie będą synchronizowane.</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Nieaktywne</translation>
    </message>
    <message>
        <source>You are not allowed to use the backup service on this server. Contact your administrator.</source>
        <translation>Nie masz uprawnień do korzystania z usługi kopii zapasowych na tym serwerze. Skontaktuj się z administratorem.</translation>
    </message>
    <message>
        <source>Expire after number of accesses</source>
        <translation>Wygasa po określonej liczbie otwarć</translation>
    </message>
    <message>
        <source>equal to</source>
        <translation>równy</translation>
    </message>
    <message>
        <source>Anyone with the link will no longer be able to open the file.</source>
        <translation>Każda osoba mająca link nie będzie już mogła otworzyć pliku.</translation>
    </message>
    <message>
        <source>Free up space</source>
        <translation>Zwolnij miejsce</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Files that match these rules are not synced.</source>
        <translation>Pliki zgodne z tymi regułami nie są synchronizowane.</translation>
    </message>
    <message>
        <source>Create a Vendane Ridod folder in your home folder</source>
        <translation>Utwórz folder Vendane Ridod w folderze domowym</translation>
    </message>
    <message>
        <source>Click Remove to remove [ProductName] from your computer.</source>
        <translation>Kliknij przycisk Usuń, aby usunąć [ProductName] z komputera.</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Dowolny</translation>
    </message>
    <message>
        <source>Preparing the environment...</source>
        <translation>Przygotowywanie środowiska...</translation>
    </message>
    <message>
        <source>Sync your home folder on the server with a folder on this computer, using the recommended settings.</source>
        <translation>Synchronizuj folder domowy na serwerze z folderem na tym komputerze, korzystając z zalecanych ustawień.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nazwa użytkownika:</translation>
    </message>
    <message>
        <source>The Setup Wizard allows you to change the way [ProductName] features are installed on your computer or to remove it from your computer. Click Next to continue or Cancel to exit the Setup Wizard.</source>
        <translation>Kreator instalacji umożliwia zmianę sposobu instalacji funkcji [ProductName] na komputerze lub usunięcie produktu z komputera. Kliknij przycisk Dalej, aby kontynuować, lub przycisk Anuluj, aby zakończyć pracę Kreatora instalacji.</translation>
    </message>
    <message>
        <source>The Setup Wizard will install [ProductName] on your computer. Click Next to continue or Cancel to exit the Setup Wizard.</source>
        <translation>Kreator instalacji zainstaluje [ProductName] na komputerze. Kliknij przycisk Dalej, aby kontynuować, lub przycisk Anuluj, aby zakończyć pracę Kreatora instalacji.</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Wstecz</translation>
    </message>
    <message>
        <source>[ProductName] Setup Wizard ended prematurely</source>
        <translation>Kreator instalacji [ProductName] zakończył działanie przedwcześnie</translation>
    </message>
    <message>
        <source>Run missed backups when the computer starts</source>
        <translation>Twórz pominięte kopie zapasowe po uruchomieniu komputera</translation>
    </message>
    <message>
        <source>Please check the settings below before you finish.</source>
        <translation>Przed zakończeniem sprawdź poniższe ustawienia.</translation>
    </message>
    <message>
        <source>Syncing files...</source>
        <translation>Synchronizowanie plików...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>List of earlier versions of this file</source>
        <translation>Lista wcześniejszych wersji tego pliku</translation>
    </message>
    <message>
        <source>Delete this version</source>
        <translation>Usuń tę wersję</translation>
    </message>
    <message>
        <source>The setup key has already been used on this computer.</source>
        <translation>Klucz konfiguracji został już użyty na tym komputerze.</translation>
    </message>
    <message>
        <source>Your files are now kept in sync.</source>
        <translation>Pliki są teraz synchronizowane.</translation>
    </message>
    <message>
        <source>[ProductName] Setup</source>
        <translation>Instalator [ProductName]</translation>
    </message>
    <message>
        <source>&amp;Repair</source>
        <translation>&amp;Napraw</translation>
    </message>
    <message>
        <source>[ProductName] Setup Wizard was interrupted</source>
        <translation>Działanie Kreatora instalacji [ProductName] zostało przerwane</translation>
    </message>
    <message>
        <source>Manage shared links</source>
        <translation>Zarządzaj linkami udostępniania</translation>
    </message>
    <message>
        <source>Are you sure you want to unlink this connection? Syncing will stop, and the files already on this computer will stay where they are.</source>
        <translation>Czy na pewno chcesz odłączyć to połączenie? Synchronizacja zostanie zatrzymana, a pliki znajdujące się już na tym komputerze pozostaną na swoim miejscu.</translation>
    </message>
    <message>
        <source>This version of Vendane Ridod Client is not supported by the server. Please upgrade to the latest version.</source>
        <translation>Ta wersja aplikacji Vendane Ridod Client nie jest obsługiwana przez serwer. Uaktualnij ją do najnowszej wersji.</translation>
    </message>
    <message>
        <source>%1 is ready.</source>
        <translation>Aplikacja %1 jest gotowa.</translation>
    </message>
    <message>
        <source>The file service is disabled on the server. Contact your administrator.</source>
        <translation>Usługa plików jest wyłączona na serwerze. Skontaktuj się z administratorem.</translation>
    </message>
    <message>
        <source>Back up folders on this computer to the server. Changes on the server are not copied back.</source>
        <translation>Twórz kopie zapasowe folderów z tego komputera na serwerze. Zmiany na serwerze nie są kopiowane z powrotem.</translation>
    </message>
    <message>
        <source>Do not sync files larger than:</source>
        <translation>Nie synchronizuj plików większych niż:</translation>
    </message>
    <message>
        <source>Your storage quota on the server is full.</source>
        <translation>Wyczerpano limit miejsca na serwerze.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>Przesyłanie</translation>
    </message>
    <message>
        <source>Choose what to sync</source>
        <translation>Wybierz, co synchronizować</translation>
    </message>
    <message>
        <source>Your computer is now paired with the server. Click Finish to start syncing.</source>
        <translation>Komputer jest teraz sparowany z serwerem. Kliknij przycisk Zakończ, aby rozpocząć synchronizację.</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Lokalizacja:</translation>
    </message>
    <message>
        <source>Unable to create the sync task.</source>
        <translation>Nie można utworzyć zadania synchronizacji.</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Adres IP</translation>
    </message>
    <message>
        <source>Loading shared items...</source>
        <translation>Ładowanie udostępnionych elementów...</translation>
    </message>
    <message>
        <source>Two-way sync</source>
        <translation>Synchronizacja dwukierunkowa</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Otwórz folder</translation>
    </message>
    <message>
        <source>Vendane Ridod Client could not be upgraded. Please try again later.</source>
        <translation>Nie można uaktualnić aplikacji Vendane Ridod Client. Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>Sync direction not allowed</source>
        <translation>Niedozwolony kierunek synchronizacji</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter a valid time.</source>
        <translation>Wprowadź prawidłową godzinę.</translation>
    </message>
    <message>
        <source>Show the Vendane Ridod tutorial at start-up</source>
        <translation>Pokazuj samouczek Vendane Ridod przy uruchamianiu</translation>
    </message>
    <message>
        <source>I &amp;accept the terms in the License Agreement</source>
        <translation>&amp;Akceptuję warunki Umowy licencyjnej</translation>
    </message>
    <message>
        <source>Expire on</source>
        <translation>Wygasa dnia</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Przesłano</translation>
    </message>
    <message>
        <source>This field can contain at most %1 characters.</source>
        <translation>Maksymalna liczba znaków w tym polu: %1.</translation>
    </message>
    <message>
        <source>Server information</source>
        <translation>Informacje o serwerze</translation>
    </message>
    <message>
        <source>smaller than</source>
        <translation>mniejszy niż</translation>
    </message>
    <message>
        <source>Some files that need to be updated are currently in use.</source>
        <translation>Niektóre pliki, które muszą zostać zaktualizowane, są obecnie używane.</translation>
    </message>
    <message>
        <source>Lets you change the way features are installed.</source>
        <translation>Umożliwia zmianę sposobu instalacji funkcji.</translation>
    </message>
    <message>
        <source>There is not enough free space on this computer.</source>
        <translation>Na tym komputerze nie ma wystarczającej ilości wolnego miejsca.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>Resume syncing these folders</source>
        <translation>Wznów synchronizację tych folderów</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Luty</translation>
    </message>
    <message>
        <source>Choose files to sync</source>
        <translation>Wybierz pliki do synchronizacji</translation>
    </message>
    <message>
        <source>You do not have permission to write to this shared folder.</source>
        <translation>Nie masz uprawnień do zapisu w tym folderze udostępnionym.</translation>
    </message>
    <message>
        <source>Set backup schedule</source>
        <translation>Ustaw harmonogram kopii zapasowych</translation>
    </message>
    <message>
        <source>This client version is not supported by the server.</source>
        <translation>Ta wersja klienta nie jest obsługiwana przez serwer.</translation>
    </message>
    <message>
        <source>Please enter the proxy server address and port.</source>
        <translation>Wprowadź adres i port serwera proxy.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Później</translation>
    </message>
    <message>
        <source>This folder is already used by another sync task.</source>
        <translation>Ten folder jest już używany przez inne zadanie synchronizacji.</translation>
    </message>
    <message>
        <source>Download complete</source>
        <translation>Pobieranie zakończone</translation>
    </message>
    <message>
        <source>Renamed on server</source>
        <translation>Zmieniono nazwę na serwerze</translation>
    </message>
    <message>
        <source>Files you put in your sync folder appear on the server and on your other computers.</source>
        <translation>Pliki umieszczone w folderze synchronizacji pojawiają się na serwerze i na innych komputerach.</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Witamy</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Tylko do odczytu</translation>
    </message>
    <message>
        <source>Choose Another</source>
        <translation>Wybierz inny</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Ostatni miesiąc</translation>
    </message>
    <message>
        <source>Vendane Ridod Server</source>
        <translation>Vendane Ridod Server</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>Ostatnia aktywność</translation>
    </message>
    <message>
        <source>Refresh the sync log</source>
        <translation>Odśwież dziennik synchronizacji</translation>
    </message>
    <message>
        <source>Not synced: no permission</source>
        <translation>Nie zsynchronizowano: brak uprawnień</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Łączenie...</translation>
    </message>
    <message>
        <source>The server's certificate could not be verified, so this folder cannot be checked.</source>
        <translation>Nie można zweryfikować certyfikatu serwera, więc nie można sprawdzić tego folderu.</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Wrzesień</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Miejsce docelowe</translation>
    </message>
    <message>
        <source>The client is already running.</source>
        <translation>Klient jest już uruchomiony.</translation>
    </message>
    <message>
        <source>Share your files</source>
        <translation>Udostępniaj pliki</translation>
    </message>
    <message>
        <source>Almost done. Vendane Ridod Server is preparing your files.</source>
        <translation>Prawie gotowe. Vendane Ridod Server przygotowuje pliki.</translation>
    </message>
    <message>
        <source>Your client version is too old for this server. Please upgrade the client.</source>
        <translation>Wersja klienta jest zbyt stara dla tego serwera. Uaktualnij klienta.</translation>
    </message>
    <message>
        <source>The server package version is not supported. Please update the package on the server.</source>
        <translation>Wersja pakietu na serwerze nie jest obsługiwana. Zaktualizuj pakiet na serwerze.</translation>
    </message>
    <message>
        <source>Sync mode</source>
        <translation>Tryb synchronizacji</translation>
    </message>
    <message>
        <source>The Setup Wizard is ready to begin the installation</source>
        <translation>Kreator instalacji jest gotowy do rozpoczęcia instalacji</translation>
    </message>
    <message>
        <source>Filter the sync log</source>
        <translation>Filtruj dziennik synchronizacji</translation>
    </message>
    <message>
        <source>0 means no size limit.</source>
        <translation>0 oznacza brak limitu rozmiaru.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Connecting to the server...</source>
        <translation>Łączenie z serwerem...</translation>
    </message>
    <message>
        <source>R&amp;emove</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>Application permission</source>
        <translation>Uprawnienia aplikacji</translation>
    </message>
    <message>
        <source>The web portal could not be opened.</source>
        <translation>Nie można otworzyć portalu internetowego.</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Komentarz</translation>
    </message>
    <message>
        <source>Use system proxy settings</source>
        <translation>Użyj systemowych ustawień serwera proxy</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>Sync to this computer:</source>
        <translation>Synchronizuj na tym komputerze:</translation>
    </message>
    <message>
        <source>Backup destination</source>
        <translation>Miejsce docelowe kopii zapasowej</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Filter rules</source>
        <translation>Reguły filtrowania</translation>
    </message>
    <message>
        <source>%1 shared "%2" with you.</source>
        <translation>%1 udostępnia Ci „%2”.</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Poniedziałek</translation>
    </message>
    <message>
        <source>%1 (conflicted copy from %2 on Vendane Ridod)</source>
        <translation>%1 (kopia powodująca konflikt z %2 w Vendane Ridod)</translation>
    </message>
    <message>
        <source>The storage quota on the backup server is full.</source>
        <translation>Wyczerpano limit miejsca na serwerze kopii zapasowych.</translation>
    </message>
    <message>
        <source>Open the web portal</source>
        <translation>Otwórz portal internetowy</translation>
    </message>
    <message>
        <source>A system error occurred while checking this folder.</source>
        <translation>Podczas sprawdzania tego folderu wystąpił błąd systemowy.</translation>
    </message>
    <message>
        <source>Updated 1 file</source>
        <translation>Zaktualizowano 1 plik</translation>
    </message>
    <message>
        <source>Open the Vendane Ridod web portal</source>
        <translation>Otwórz portal internetowy Vendane Ridod</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rola</translation>
    </message>
    <message>
        <source>This field cannot be empty.</source>
        <translation>To pole nie może być puste.</translation>
    </message>
    <message>
        <source>Anyone with the link can view and comment.</source>
        <translation>Każda osoba mająca link może wyświetlać i komentować.</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>&amp;Zmień</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Udostępnione elementy</translation>
    </message>
    <message>
        <source>Remove link</source>
        <translation>Usuń link</translation>
    </message>
    <message>
        <source>Start the tour</source>
        <translation>Rozpocznij prezentację</translation>
    </message>
    <message>
        <source>Welcome to the [ProductName] Setup Wizard</source>
        <translation>Witamy w Kreatorze instalacji [ProductName]</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Changes are backed up as soon as they happen.</source>
        <translation>Kopie zapasowe zmian są tworzone natychmiast po ich wprowadzeniu.</translation>
    </message>
    <message>
        <source>This folder is already the source of a backup task.</source>
        <translation>Ten folder jest już źródłem zadania kopii zapasowej.</translation>
    </message>
    <message>
        <source>The connection is unstable.</source>
        <translation>Połączenie jest niestabilne.</translation>
    </message>
    <message>
        <source>Shutting down the computer after a backup needs administrator rights.</source>
        <translation>Wyłączenie komputera po utworzeniu kopii zapasowej wymaga uprawnień administratora.</translation>
    </message>
    <message>
        <source>Please select at least one day of the week.</source>
        <translation>Wybierz co najmniej jeden dzień tygodnia.</translation>
    </message>
    <message>
        <source>Choose the folder on this computer to sync.</source>
        <translation>Wybierz folder na tym komputerze do synchronizacji.</translation>
    </message>
    <message>
        <source>An error occurred. Please try again.</source>
        <translation>Wystąpił błąd. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Keep both and rename the local file</source>
        <translation>Zachowaj oba i zmień nazwę pliku lokalnego</translation>
    </message>
    <message>
        <source>Create Sync Task</source>
        <translation>Utwórz zadanie synchronizacji</translation>
    </message>
    <message>
        <source>Connect through Zelnix relay</source>
        <translation>Połącz przez przekaźnik Zelnix</translation>
    </message>
    <message>
        <source>When the backup is done:</source>
        <translation>Po utworzeniu kopii zapasowej:</translation>
    </message>
    <message>
        <source>Connect to another NAS</source>
        <translation>Połącz z innym serwerem NAS</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Zarządzaj</translation>
    </message>
    <message>
        <source>Please update the package on the server to use selective sync.</source>
        <translation>Zaktualizuj pakiet na serwerze, aby korzystać z selektywnej synchronizacji.</translation>
    </message>
    <message>
        <source>The server does not support this version of Vendane Ridod Client.</source>
        <translation>Serwer nie obsługuje tej wersji aplikacji Vendane Ridod Client.</translation>
    </message>
    <message>
        <source>The backup server's package version is too old. Please update it.</source>
        <translation>Wersja pakietu na serwerze kopii zapasowych jest zbyt stara. Zaktualizuj ją.</translation>
    </message>
    <message>
        <source>Sync the files shared with you?</source>
        <translation>Czy synchronizować udostępnione Ci pliki?</translation>
    </message>
    <message>
        <source>The files in this folder will be merged with the files on the server.</source>
        <translation>Pliki w tym folderze zostaną scalone z plikami na serwerze.</translation>
    </message>
    <message>
        <source>Selective Sync</source>
        <translation>Selektywna synchronizacja</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Stop downloading this version</source>
        <translation>Zatrzymaj pobieranie tej wersji</translation>
    </message>
    <message>
        <source>You do not have permission to open this item, or it has been deleted.</source>
        <translation>Nie masz uprawnień do otwarcia tego elementu lub został on usunięty.</translation>
    </message>
    <message>
        <source>Expiry</source>
        <translation>Wygaśnięcie</translation>
    </message>
    <message>
        <source>Link permission</source>
        <translation>Uprawnienia linku</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel [ProductName] installation?</source>
        <translation>Czy na pewno chcesz anulować instalację [ProductName]?</translation>
    </message>
    <message>
        <source>This folder is already the source of a Vendane Ridod backup task.</source>
        <translation>Ten folder jest już źródłem zadania kopii zapasowej Vendane Ridod.</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>Ten komputer</translation>
    </message>
    <message>
        <source>The shared folder is not mounted.</source>
        <translation>Folder udostępniony nie jest zamontowany.</translation>
    </message>
    <message>
        <source>Click Repair to repair the installation of [ProductName]. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>Kliknij przycisk Napraw, aby naprawić instalację [ProductName]. Kliknij przycisk Wstecz, aby przejrzeć lub zmienić ustawienia instalacji. Kliknij przycisk Anuluj, aby zakończyć pracę kreatora.</translation>
    </message>
    <message>
        <source>Click Repair to repair the installation of [ProductName].</source>
        <translation>Kliknij przycisk Napraw, aby naprawić instalację [ProductName].</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalendarz</translation>
    </message>
    <message>
        <source>Show removed items</source>
        <translation>Pokaż usunięte elementy</translation>
    </message>
    <message>
        <source>The backup server does not support this client version.</source>
        <translation>Serwer kopii zapasowych nie obsługuje tej wersji klienta.</translation>
    </message>
    <message>
        <source>Shared folder quota full</source>
        <translation>Wyczerpano limit folderu udostępnionego</translation>
    </message>
    <message>
        <source>Browse Previous Versions</source>
        <translation>Przeglądaj poprzednie wersje</translation>
    </message>
    <message>
        <source>Folder not found</source>
        <translation>Nie znaleziono folderu</translation>
    </message>
    <message>
        <source>Back up only when you start it.</source>
        <translation>Kopia zapasowa jest tworzona tylko po ręcznym uruchomieniu.</translation>
    </message>
    <message>
        <source>larger than</source>
        <translation>większy niż</translation>
    </message>
    <message>
        <source>Set expiry</source>
        <translation>Ustaw wygaśnięcie</translation>
    </message>
    <message>
        <source>Finishing the setup...</source>
        <translation>Kończenie konfiguracji...</translation>
    </message>
    <message>
        <source>Sync a folder on the server with a folder on this computer.</source>
        <translation>Synchronizuj folder na serwerze z folderem na tym komputerze.</translation>
    </message>
    <message>
        <source>Sync folder</source>
        <translation>Folder synchronizacji</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Niepowodzenie</translation>
    </message>
    <message>
        <source>Your files, on every device.</source>
        <translation>Twoje pliki na każdym urządzeniu.</translation>
    </message>
    <message>
        <source>Change, repair or remove [ProductName]</source>
        <translation>Zmień, napraw lub usuń [ProductName]</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>This computer is already connected to this NAS.</source>
        <translation>Ten komputer jest już połączony z tym serwerem NAS.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Powiadomienia</translation>
    </message>
    <message>
        <source>Restricted</source>
        <translation>Ograniczony</translation>
    </message>
    <message>
        <source>Settings changed</source>
        <translation>Zmieniono ustawienia</translation>
    </message>
    <message>
        <source>The shared folder used as the backup destination is not mounted on the server.</source>
        <translation>Folder udostępniony używany jako miejsce docelowe kopii zapasowej nie jest zamontowany na serwerze.</translation>
    </message>
    <message>
        <source>Tutorial, page 3</source>
        <translation>Samouczek, strona 3</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Typ pliku</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Listopad</translation>
    </message>
    <message>
        <source>Files that change on one computer are updated everywhere.</source>
        <translation>Pliki zmienione na jednym komputerze są aktualizowane wszędzie.</translation>
    </message>
    <message>
        <source>Select the folder to sync.</source>
        <translation>Wybierz folder do synchronizacji.</translation>
    </message>
    <message>
        <source>The file was changed in two places at once.</source>
        <translation>Plik został zmieniony jednocześnie w dwóch miejscach.</translation>
    </message>
    <message>
        <source>%1 shared a file with you.</source>
        <translation>%1 udostępnia Ci plik.</translation>
    </message>
    <message>
        <source>Automatic setup failed. Please set up the connection yourself.</source>
        <translation>Automatyczna konfiguracja nie powiodła się. Skonfiguruj połączenie ręcznie.</translation>
    </message>
    <message>
        <source>Manual backup</source>
        <translation>Ręczna kopia zapasowa</translation>
    </message>
    <message>
        <source>Welcome to Vendane Ridod Client. This wizard helps you connect to your server and set up your first sync task.</source>
        <translation>Witamy w aplikacji Vendane Ridod Client. Ten kreator pomoże Ci połączyć się z serwerem i skonfigurować pierwsze zadanie synchronizacji.</translation>
    </message>
    <message>
        <source>Select the operation you wish to perform.</source>
        <translation>Wybierz operację, którą chcesz wykonać.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Wstrzymano</translation>
    </message>
    <message>
        <source>There is no valid folder to sync.</source>
        <translation>Brak prawidłowego folderu do synchronizacji.</translation>
    </message>
    <message>
        <source>I &amp;do not accept the terms in the License Agreement</source>
        <translation>&amp;Nie akceptuję warunków Umowy licencyjnej</translation>
    </message>
    <message>
        <source>The backup will continue the next day.</source>
        <translation>Tworzenie kopii zapasowej będzie kontynuowane następnego dnia.</translation>
    </message>
    <message>
        <source>Sync task for the files shared with you</source>
        <translation>Zadanie synchronizacji udostępnionych Ci plików</translation>
    </message>
    <message>
        <source>%1 shared a document with you.</source>
        <translation>%1 udostępnia Ci dokument.</translation>
    </message>
    <message>
        <source>Please enter a user name.</source>
        <translation>Wprowadź nazwę użytkownika.</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ścieżka</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Dowiedz się więcej</translation>
    </message>
    <message>
        <source>Sync now</source>
        <translation>Synchronizuj teraz</translation>
    </message>
    <message>
        <source>Back up folders from this computer to the server.</source>
        <translation>Twórz kopie zapasowe folderów z tego komputera na serwerze.</translation>
    </message>
    <message>
        <source>Mentioned you</source>
        <translation>Wzmianki o Tobie</translation>
    </message>
    <message>
        <source>This version of MistHaven is already installed.\nDo you want to reinstall it?</source>
        <translation>Ta wersja aplikacji MistHaven jest już zainstalowana.\nCzy chcesz ją zainstalować ponownie?</translation>
    </message>
    <message>
        <source>Close the tutorial</source>
        <translation>Zamknij samouczek</translation>
    </message>
    <message>
        <source>Show Vendane Ridod in the file manager's context menu</source>
        <translation>Pokazuj Vendane Ridod w menu kontekstowym menedżera plików</translation>
    </message>
    <message>
        <source>Keep the server's version and replace the local file</source>
        <translation>Zachowaj wersję z serwera i zastąp plik lokalny</translation>
    </message>
    <message>
        <source>Always keep on this device</source>
        <translation>Zawsze zachowuj na tym urządzeniu</translation>
    </message>
    <message>
        <source>One-way upload</source>
        <translation>Jednokierunkowe przesyłanie</translation>
    </message>
    <message>
        <source>With On-demand Sync, files appear on this computer but are downloaded only when you open them.</source>
        <translation>Dzięki Synchronizacji na żądanie pliki są widoczne na tym komputerze, ale są pobierane dopiero po ich otwarciu.</translation>
    </message>
    <message>
        <source>Can view files through the application.</source>
        <translation>Może wyświetlać pliki za pomocą aplikacji.</translation>
    </message>
    <message>
        <source>You can only view the files in this folder.</source>
        <translation>Możesz tylko wyświetlać pliki w tym folderze.</translation>
    </message>
    <message>
        <source>Unable to get the sharing information.</source>
        <translation>Nie można uzyskać informacji o udostępnianiu.</translation>
    </message>
    <message>
        <source>Copy Sharing Link</source>
        <translation>Kopiuj link udostępniania</translation>
    </message>
    <message>
        <source>%1 requested access to a folder.</source>
        <translation>%1 prosi o dostęp do folderu.</translation>
    </message>
    <message>
        <source>Some fields are not valid. Please check them.</source>
        <translation>Niektóre pola są nieprawidłowe. Sprawdź je.</translation>
    </message>
    <message>
        <source>%1 requested access to an office template.</source>
        <translation>%1 prosi o dostęp do szablonu pakietu biurowego.</translation>
    </message>
    <message>
        <source>An SSL error occurred.</source>
        <translation>Wystąpił błąd SSL.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>The Setup Wizard is ready to begin the repair of [ProductName]</source>
        <translation>Kreator instalacji jest gotowy do rozpoczęcia naprawy [ProductName]</translation>
    </message>
    <message>
        <source>Unable to load the sync tasks.</source>
        <translation>Nie można załadować zadań synchronizacji.</translation>
    </message>
    <message>
        <source>Custom range</source>
        <translation>Zakres niestandardowy</translation>
    </message>
    <message>
        <source>Use * and ? as wildcards.</source>
        <translation>Używaj znaków * i ? jako symboli wieloznacznych.</translation>
    </message>
    <message>
        <source>Unable to update the backup schedule.</source>
        <translation>Nie można zaktualizować harmonogramu kopii zapasowych.</translation>
    </message>
    <message>
        <source>The shared folder has reached its quota limit.</source>
        <translation>Folder udostępniony osiągnął limit miejsca.</translation>
    </message>
    <message>
        <source>Use black-and-white icons in the system tray.</source>
        <translation>Używaj czarno-białych ikon w zasobniku systemowym.</translation>
    </message>
    <message>
        <source>Not synced: excluded by the system</source>
        <translation>Nie zsynchronizowano: wykluczone przez system</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>All files are up to date.</source>
        <translation>Wszystkie pliki są aktualne.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this sync task? The files on this computer are kept.</source>
        <translation>Czy na pewno chcesz usunąć to zadanie synchronizacji? Pliki na tym komputerze zostaną zachowane.</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Prześlij</translation>
    </message>
    <message>
        <source>Download changes from Vendane Ridod only</source>
        <translation>Tylko pobieranie zmian z Vendane Ridod</translation>
    </message>
    <message>
        <source>Shared with me</source>
        <translation>Udostępnione dla mnie</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Wznów</translation>
    </message>
    <message>
        <source>Please enter a valid date.</source>
        <translation>Wprowadź prawidłową datę.</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serwer</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>Rozpocznij</translation>
    </message>
    <message>
        <source>Previous %1 pages</source>
        <translation>Poprzednie strony (%1)</translation>
    </message>
    <message>
        <source>Do you want to back up now?</source>
        <translation>Czy chcesz teraz utworzyć kopię zapasową?</translation>
    </message>
    <message>
        <source>Sync Log</source>
        <translation>Dziennik synchronizacji</translation>
    </message>
    <message>
        <source>Protected link</source>
        <translation>Link chroniony</translation>
    </message>
    <message>
        <source>Only you can open this link.</source>
        <translation>Tylko Ty możesz otworzyć ten link.</translation>
    </message>
    <message>
        <source>Online only</source>
        <translation>Tylko online</translation>
    </message>
    <message>
        <source>Processing %1 of %2 files...</source>
        <translation>Przetwarzanie plików: %1 z %2...</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Advanced mode</source>
        <translation>Tryb zaawansowany</translation>
    </message>
    <message>
        <source>You do not have permission to perform this operation.</source>
        <translation>Nie masz uprawnień do wykonania tej operacji.</translation>
    </message>
    <message>
        <source>Direct connection</source>
        <translation>Połączenie bezpośrednie</translation>
    </message>
    <message>
        <source>Connections from your IP address are not allowed.</source>
        <translation>Połączenia z Twojego adresu IP są niedozwolone.</translation>
    </message>
    <message>
        <source>You can pause and resume syncing at any time.</source>
        <translation>Synchronizację można w każdej chwili wstrzymać i wznowić.</translation>
    </message>
    <message>
        <source>Your quota on the server is full. Free up space before you sync this folder.</source>
        <translation>Wyczerpano limit miejsca na serwerze. Zwolnij miejsce przed synchronizacją tego folderu.</translation>
    </message>
    <message>
        <source>Choose backup mode</source>
        <translation>Wybierz tryb kopii zapasowej</translation>
    </message>
    <message>
        <source>The folder is not empty. Its files will be merged with the files on the server.</source>
        <translation>Folder nie jest pusty. Jego pliki zostaną scalone z plikami na serwerze.</translation>
    </message>
    <message>
        <source>Automatic connection failed because of a system error.</source>
        <translation>Automatyczne połączenie nie powiodło się z powodu błędu systemowego.</translation>
    </message>
    <message>
        <source>Backup schedule</source>
        <translation>Harmonogram kopii zapasowych</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Nie pokazuj ponownie tego komunikatu</translation>
    </message>
    <message>
        <source>Launch [ProductName]</source>
        <translation>Uruchom [ProductName]</translation>
    </message>
    <message>
        <source>Choose the folders to back up.</source>
        <translation>Wybierz foldery do utworzenia kopii zapasowej.</translation>
    </message>
    <message>
        <source>Choose when backups run.</source>
        <translation>Wybierz, kiedy mają być tworzone kopie zapasowe.</translation>
    </message>
    <message>
        <source>Do you want to stop sharing this item?</source>
        <translation>Czy chcesz usunąć udostępnienie tego elementu?</translation>
    </message>
    <message>
        <source>When a file has been changed both here and on the server:</source>
        <translation>Gdy plik został zmieniony zarówno tutaj, jak i na serwerze:</translation>
    </message>
    <message>
        <source>This version of Vendane Ridod Client is no longer supported. Please install the latest version.</source>
        <translation>Ta wersja aplikacji Vendane Ridod Client nie jest już obsługiwana. Zainstaluj najnowszą wersję.</translation>
    </message>
    <message>
        <source>You can change these settings at any time in the Vendane Ridod Client settings.</source>
        <translation>Te ustawienia można w każdej chwili zmienić w ustawieniach aplikacji Vendane Ridod Client.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adres:</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Aktualne</translation>
    </message>
    <message>
        <source>Unable to enable sharing.</source>
        <translation>Nie można włączyć udostępniania.</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Udostępnianie</translation>
    </message>
    <message>
        <source>The sync direction of this folder is not allowed by the server.</source>
        <translation>Serwer nie zezwala na ten kierunek synchronizacji tego folderu.</translation>
    </message>
    <message>
        <source>Anyone with the link can view and edit.</source>
        <translation>Każda osoba mająca link może wyświetlać i edytować.</translation>
    </message>
    <message>
        <source>Click the Finish button to exit the Setup Wizard.</source>
        <translation>Kliknij przycisk Zakończ, aby zakończyć pracę Kreatora instalacji.</translation>
    </message>
    <message>
        <source>New sync folder</source>
        <translation>Nowy folder synchronizacji</translation>
    </message>
    <message>
        <source>Export the logs to send them to technical support.</source>
        <translation>Wyeksportuj dzienniki, aby wysłać je do pomocy technicznej.</translation>
    </message>
    <message>
        <source>No options available</source>
        <translation>Brak dostępnych opcji</translation>
    </message>
    <message>
        <source>Task type</source>
        <translation>Typ zadania</translation>
    </message>
    <message>
        <source>Vendane Ridod now keeps your files in sync.</source>
        <translation>Vendane Ridod synchronizuje teraz Twoje pliki.</translation>
    </message>
    <message>
        <source>The MistHaven server is too old for Vendane Ridod Client. Please update the server.</source>
        <translation>Serwer MistHaven jest zbyt stary dla aplikacji Vendane Ridod Client. Zaktualizuj serwer.</translation>
    </message>
    <message>
        <source>Expire after</source>
        <translation>Wygasa po</translation>
    </message>
    <message>
        <source>On-demand Sync could not be enabled.</source>
        <translation>Nie można włączyć Synchronizacji na żądanie.</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>Ostatni tydzień</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>&amp;Close all</source>
        <translation>&amp;Zamknij wszystkie</translation>
    </message>
    <message>
        <source>Send to</source>
        <translation>Wyślij do</translation>
    </message>
    <message>
        <source>Use black-and-white tray icon</source>
        <translation>Używaj czarno-białej ikony w zasobniku</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Serwer:</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Rozłączanie...</translation>
    </message>
    <message>
        <source>Share files and folders with a link, right from the file manager.</source>
        <translation>Udostępniaj pliki i foldery za pomocą linku bezpośrednio z menedżera plików.</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>Elementy: %1</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Wyjdź</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Initialization failed.</source>
        <translation>Inicjowanie nie powiodło się.</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>The sync direction is not supported.</source>
        <translation>Ten kierunek synchronizacji nie jest obsługiwany.</translation>
    </message>
    <message>
        <source>Remove this permission</source>
        <translation>Usuń to uprawnienie</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>godz.</translation>
    </message>
    <message>
        <source>Version not supported</source>
        <translation>Nieobsługiwana wersja</translation>
    </message>
    <message>
        <source>Sync files</source>
        <translation>Synchronizuj pliki</translation>
    </message>
    <message>
        <source>%1 shared a folder with you.</source>
        <translation>%1 udostępnia Ci folder.</translation>
    </message>
    <message>
        <source>Repairs errors in the most recent installation by fixing missing and corrupt files, shortcuts, and registry entries.</source>
        <translation>Naprawia błędy ostatniej instalacji przez przywrócenie brakujących i uszkodzonych plików, skrótów oraz wpisów rejestru.</translation>
    </message>
    <message>
        <source>The local sync folder is missing.</source>
        <translation>Brak lokalnego folderu synchronizacji.</translation>
    </message>
    <message>
        <source>The server's certificate could not be verified.</source>
        <translation>Nie można zweryfikować certyfikatu serwera.</translation>
    </message>
    <message>
        <source>Sync log category</source>
        <translation>Kategoria dziennika synchronizacji</translation>
    </message>
    <message>
        <source>times</source>
        <translation>razy</translation>
    </message>
    <message>
        <source>Destination folder missing</source>
        <translation>Brak folderu docelowego</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Słowo kluczowe</translation>
    </message>
    <message>
        <source>Choose Sync Folder…</source>
        <translation>Wybierz folder synchronizacji…</translation>
    </message>
    <message>
        <source>The server is too old for Vendane Ridod Client. Please update the server.</source>
        <translation>Serwer jest zbyt stary dla aplikacji Vendane Ridod Client. Zaktualizuj serwer.</translation>
    </message>
    <message>
        <source>Keep a folder on this computer and a folder on the server the same.</source>
        <translation>Utrzymuj identyczną zawartość folderu na tym komputerze i folderu na serwerze.</translation>
    </message>
    <message>
        <source>Local destination</source>
        <translation>Lokalne miejsce docelowe</translation>
    </message>
    <message>
        <source>The server version is not supported. Please update the server.</source>
        <translation>Wersja serwera nie jest obsługiwana. Zaktualizuj serwer.</translation>
    </message>
    <message>
        <source>The link will stop working for everyone who has it.</source>
        <translation>Link przestanie działać dla wszystkich osób, które go mają.</translation>
    </message>
    <message>
        <source>Share with others</source>
        <translation>Udostępniaj innym</translation>
    </message>
    <message>
        <source>Syncing stopped because of an error.</source>
        <translation>Synchronizacja została zatrzymana z powodu błędu.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Podsumowanie</translation>
    </message>
    <message>
        <source>The destination folder on the server no longer exists.</source>
        <translation>Folder docelowy na serwerze już nie istnieje.</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Codziennie</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Public sharing is disabled on the server.</source>
        <translation>Udostępnianie publiczne jest wyłączone na serwerze.</translation>
    </message>
    <message>
        <source>Set sync folder</source>
        <translation>Ustaw folder synchronizacji</translation>
    </message>
    <message>
        <source>Choose how to set up syncing.</source>
        <translation>Wybierz sposób konfiguracji synchronizacji.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Save space</source>
        <translation>Oszczędzaj miejsce</translation>
    </message>
    <message>
        <source>Choose where to keep the synced files on this computer.</source>
        <translation>Wybierz, gdzie na tym komputerze przechowywać synchronizowane pliki.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Back up %1 times</source>
        <translation>Twórz kopię zapasową %1 razy</translation>
    </message>
    <message>
        <source>Sync files shared with me</source>
        <translation>Synchronizuj pliki udostępnione dla mnie</translation>
    </message>
    <message>
        <source>Automatic connection is disabled by your administrator.</source>
        <translation>Automatyczne połączenie zostało wyłączone przez administratora.</translation>
    </message>
    <message>
        <source>Completed the [ProductName] Setup Wizard</source>
        <translation>Ukończono pracę Kreatora instalacji [ProductName]</translation>
    </message>
    <message>
        <source>Once a day</source>
        <translation>Raz dziennie</translation>
    </message>
    <message>
        <source>Anyone with the link can view.</source>
        <translation>Każda osoba mająca link może wyświetlać.</translation>
    </message>
    <message>
        <source>Security warning</source>
        <translation>Ostrzeżenie o zabezpieczeniach</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Pobrano</translation>
    </message>
    <message>
        <source>Files with these names or extensions are not synced.</source>
        <translation>Pliki o tych nazwach lub rozszerzeniach nie są synchronizowane.</translation>
    </message>
    <message>
        <source>Freed up space</source>
        <translation>Zwolniono miejsce</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Sieć</translation>
    </message>
    <message>
        <source>The server's certificate has changed.</source>
        <translation>Certyfikat serwera zmienił się.</translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation>Nazwa folderu</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>The folder being backed up is on a drive that is not mounted.</source>
        <translation>Folder, którego kopia zapasowa jest tworzona, znajduje się na niezamontowanym dysku.</translation>
    </message>
    <message>
        <source>Please enter the verification code from your authenticator app.</source>
        <translation>Wprowadź kod weryfikacyjny z aplikacji uwierzytelniającej.</translation>
    </message>
    <message>
        <source>Protect the link with a password</source>
        <translation>Chroń link hasłem</translation>
    </message>
    <message>
        <source>Remove [ProductName]</source>
        <translation>Usuń [ProductName]</translation>
    </message>
    <message>
        <source>Shared with you</source>
        <translation>Udostępnione Tobie</translation>
    </message>
    <message>
        <source>The backup server's certificate could not be verified.</source>
        <translation>Nie można zweryfikować certyfikatu serwera kopii zapasowych.</translation>
    </message>
    <message>
        <source>Advanced logging</source>
        <translation>Zaawansowane rejestrowanie</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>Brak uprawnień.</translation>
    </message>
    <message>
        <source>Recently changed files</source>
        <translation>Ostatnio zmienione pliki</translation>
    </message>
    <message>
        <source>Add a file name</source>
        <translation>Dodaj nazwę pliku</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Ustawienia zaawansowane</translation>
    </message>
    <message>
        <source>Browse versions</source>
        <translation>Przeglądaj wersje</translation>
    </message>
    <message>
        <source>The backup is complete.</source>
        <translation>Kopia zapasowa została utworzona.</translation>
    </message>
    <message>
        <source>The logs are packed into one file that you can send to technical support.</source>
        <translation>Dzienniki zostaną spakowane do jednego pliku, który można wysłać do pomocy technicznej.</translation>
    </message>
    <message>
        <source>Too many failed attempts. Please try again later.</source>
        <translation>Zbyt wiele nieudanych prób. Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Free up space by keeping files online only; they download again when you open them.</source>
        <translation>Zwolnij miejsce, przechowując pliki tylko online; zostaną ponownie pobrane po otwarciu.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupa</translation>
    </message>
    <message>
        <source>Read/Write</source>
        <translation>Odczyt/zapis</translation>
    </message>
    <message>
        <source>Open the NAS</source>
        <translation>Otwórz serwer NAS</translation>
    </message>
    <message>
        <source>Sharing is on</source>
        <translation>Udostępnianie jest włączone</translation>
    </message>
    <message>
        <source>No permission on shared folder</source>
        <translation>Brak uprawnień do folderu udostępnionego</translation>
    </message>
    <message>
        <source>This folder is read-only.</source>
        <translation>Ten folder jest tylko do odczytu.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Włączone</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>The folder is not empty. Its files will be merged with the files on Vendane Ridod.</source>
        <translation>Folder nie jest pusty. Jego pliki zostaną scalone z plikami w Vendane Ridod.</translation>
    </message>
    <message>
        <source>The backup server's certificate has changed.</source>
        <translation>Certyfikat serwera kopii zapasowych zmienił się.</translation>
    </message>
    <message>
        <source>Do not sync files whose names begin with a dot</source>
        <translation>Nie synchronizuj plików, których nazwy zaczynają się od kropki</translation>
    </message>
    <message>
        <source>Sync task</source>
        <translation>Zadanie synchronizacji</translation>
    </message>
    <message>
        <source>Next %1 pages</source>
        <translation>Następne strony (%1)</translation>
    </message>
    <message>
        <source>Choose for each file whether it stays on this computer or online only.</source>
        <translation>Wybierz dla każdego pliku, czy ma pozostać na tym komputerze, czy być dostępny tylko online.</translation>
    </message>
    <message>
        <source>Advanced logging records more detail to help technical support find problems.</source>
        <translation>Zaawansowane rejestrowanie zapisuje więcej szczegółów, co ułatwia pomocy technicznej diagnozowanie problemów.</translation>
    </message>
    <message>
        <source>The following applications are using files that need to be updated by this setup. Close these applications and then click Retry to continue the installation or Cancel to exit it.</source>
        <translation>Następujące aplikacje używają plików, które muszą zostać zaktualizowane przez ten instalator. Zamknij te aplikacje, a następnie kliknij przycisk Ponów próbę, aby kontynuować instalację, lub przycisk Anuluj, aby ją zakończyć.</translation>
    </message>
    <message>
        <source>Updated files</source>
        <translation>Zaktualizowane pliki</translation>
    </message>
    <message>
        <source>Setup mode</source>
        <translation>Tryb konfiguracji</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Stop Sharing</source>
        <translation>Usuń udostępnienie</translation>
    </message>
    <message>
        <source>Files larger than this size are not synced.</source>
        <translation>Pliki większe niż ten rozmiar nie są synchronizowane.</translation>
    </message>
    <message>
        <source>Edit Connection</source>
        <translation>Edytuj połączenie</translation>
    </message>
    <message>
        <source>Troubleshooting</source>
        <translation>Rozwiązywanie problemów</translation>
    </message>
    <message>
        <source>days</source>
        <translation>dni</translation>
    </message>
    <message>
        <source>Start Vendane Ridod Client when I log in</source>
        <translation>Uruchamiaj Vendane Ridod Client po zalogowaniu</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Dostępna jest nowa wersja</translation>
    </message>
    <message>
        <source>Quota full</source>
        <translation>Wyczerpano limit</translation>
    </message>
    <message>
        <source>%1 requested access to a spreadsheet.</source>
        <translation>%1 prosi o dostęp do arkusza kalkulacyjnego.</translation>
    </message>
    <message>
        <source>Applying settings...</source>
        <translation>Stosowanie ustawień...</translation>
    </message>
    <message>
        <source>Click Install to begin the installation of Vendane Ridod Client. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>Kliknij przycisk Zainstaluj, aby rozpocząć instalację aplikacji Vendane Ridod Client. Kliknij przycisk Wstecz, aby przejrzeć lub zmienić ustawienia instalacji. Kliknij przycisk Anuluj, aby zakończyć pracę kreatora.</translation>
    </message>
    <message>
        <source>Folders on this computer</source>
        <translation>Foldery na tym komputerze</translation>
    </message>
    <message>
        <source>Files in Use</source>
        <translation>Pliki w użyciu</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Gratulacje!</translation>
    </message>
    <message>
        <source>More information</source>
        <translation>Więcej informacji</translation>
    </message>
    <message>
        <source>Use a secure connection (SSL)</source>
        <translation>Użyj bezpiecznego połączenia (SSL)</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Odmowa dostępu</translation>
    </message>
    <message>
        <source>Sharing is disabled for your account.</source>
        <translation>Udostępnianie jest wyłączone dla Twojego konta.</translation>
    </message>
    <message>
        <source>Checking the password...</source>
        <translation>Sprawdzanie hasła...</translation>
    </message>
    <message>
        <source>Vendane Ridod</source>
        <translation>Vendane Ridod</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Postęp</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Relay connections are disabled on the server.</source>
        <translation>Połączenia przez przekaźnik są wyłączone na serwerze.</translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation>Dodaj zadanie</translation>
    </message>
    <message>
        <source>This folder is a mount point and cannot be synced.</source>
        <translation>Ten folder jest punktem montowania i nie może być synchronizowany.</translation>
    </message>
    <message>
        <source>More tutorials</source>
        <translation>Więcej samouczków</translation>
    </message>
    <message>
        <source>Quick mode</source>
        <translation>Tryb szybki</translation>
    </message>
    <message>
        <source>Change, repair, or remove installation</source>
        <translation>Zmień, napraw lub usuń instalację</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>Zmieniono nazwę</translation>
    </message>
    <message>
        <source>The file could not be downloaded.</source>
        <translation>Nie można pobrać pliku.</translation>
    </message>
    <message>
        <source>Install [ProductName] on your computer</source>
        <translation>Zainstaluj [ProductName] na komputerze</translation>
    </message>
    <message>
        <source>%1 days ago</source>
        <translation>%1 dni temu</translation>
    </message>
    <message>
        <source>New share</source>
        <translation>Nowe udostępnienie</translation>
    </message>
    <message>
        <source>Maybe Later</source>
        <translation>Może później</translation>
    </message>
    <message>
        <source>Resume Connection</source>
        <translation>Wznów połączenie</translation>
    </message>
    <message>
        <source>Do not delete files on the server when they are deleted on this computer</source>
        <translation>Nie usuwaj plików z serwera, gdy zostaną usunięte na tym komputerze</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operacja</translation>
    </message>
    <message>
        <source>The sync folder could not be found. It may have been moved or deleted.</source>
        <translation>Nie można odnaleźć folderu synchronizacji. Mógł zostać przeniesiony lub usunięty.</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Przed chwilą</translation>
    </message>
    <message>
        <source>Free Up Space</source>
        <translation>Zwolnij miejsce</translation>
    </message>
    <message>
        <source>Vendane Ridod Client and the server do not use the same protocol version. Please upgrade them both.</source>
        <translation>Vendane Ridod Client i serwer używają różnych wersji protokołu. Uaktualnij oba.</translation>
    </message>
    <message>
        <source>The new language is used after you restart the client.</source>
        <translation>Nowy język zostanie użyty po ponownym uruchomieniu klienta.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Zakończono</translation>
    </message>
    <message>
        <source>Search for NAS on the local network</source>
        <translation>Wyszukaj serwery NAS w sieci lokalnej</translation>
    </message>
    <message>
        <source>You have reached the maximum number of shared items.</source>
        <translation>Osiągnięto maksymalną liczbę udostępnionych elementów.</translation>
    </message>
    <message>
        <source>Upgrading the client...</source>
        <translation>Uaktualnianie klienta...</translation>
    </message>
    <message>
        <source>An introduction to Vendane Ridod Client</source>
        <translation>Wprowadzenie do aplikacji Vendane Ridod Client</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Przeglądający</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>D&amp;rukuj</translation>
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
        <translation>Ten folder jest już używany przez inne zadanie synchronizacji na tym komputerze.</translation>
    </message>
    <message>
        <source>Commenter</source>
        <translation>Komentujący</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Wtorek</translation>
    </message>
    <message>
        <source>Background tasks</source>
        <translation>Zadania w tle</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Grudzień</translation>
    </message>
    <message>
        <source>Removes [ProductName] from your computer.</source>
        <translation>Usuwa [ProductName] z komputera.</translation>
    </message>
    <message>
        <source>Next backup:</source>
        <translation>Następna kopia zapasowa:</translation>
    </message>
    <message>
        <source>You have not shared anything yet.</source>
        <translation>Nic jeszcze nie udostępniono.</translation>
    </message>
    <message>
        <source>Choose how the backup task runs.</source>
        <translation>Wybierz sposób działania zadania kopii zapasowej.</translation>
    </message>
    <message>
        <source>The backup failed.</source>
        <translation>Tworzenie kopii zapasowej nie powiodło się.</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Uaktualnienie</translation>
    </message>
    <message>
        <source>Are you sure you want to unlink this connection?</source>
        <translation>Czy na pewno chcesz odłączyć to połączenie?</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>Otwórz w menedżerze plików</translation>
    </message>
    <message>
        <source>On-demand Sync is not available for this folder.</source>
        <translation>Synchronizacja na żądanie nie jest dostępna dla tego folderu.</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>%1 of %2 used</source>
        <translation>Użyto %1 z %2</translation>
    </message>
    <message>
        <source>Connecting to Vendane Ridod...</source>
        <translation>Łączenie z Vendane Ridod...</translation>
    </message>
    <message>
        <source>Last backup:</source>
        <translation>Ostatnia kopia zapasowa:</translation>
    </message>
    <message>
        <source>Connect to your NAS</source>
        <translation>Połącz się z serwerem NAS</translation>
    </message>
    <message>
        <source>Vendane Ridod Client</source>
        <translation>Vendane Ridod Client</translation>
    </message>
    <message>
        <source>Keep files online and download them only when you need them.</source>
        <translation>Przechowuj pliki online i pobieraj je tylko wtedy, gdy są potrzebne.</translation>
    </message>
    <message>
        <source>Unable to connect to the server. Check the address and your network connection.</source>
        <translation>Nie można połączyć się z serwerem. Sprawdź adres i połączenie sieciowe.</translation>
    </message>
    <message>
        <source>Temporary file, not backed up</source>
        <translation>Plik tymczasowy — pominięty w kopii zapasowej</translation>
    </message>
    <message>
        <source>Your sync task is ready.</source>
        <translation>Zadanie synchronizacji jest gotowe.</translation>
    </message>
    <message>
        <source>A link to this item cannot be shared.</source>
        <translation>Nie można udostępnić linku do tego elementu.</translation>
    </message>
    <message>
        <source>The verification code is not valid.</source>
        <translation>Kod weryfikacyjny jest nieprawidłowy.</translation>
    </message>
    <message>
        <source>How do you want to finish?</source>
        <translation>Jak chcesz zakończyć?</translation>
    </message>
    <message>
        <source>Keep files on the server when they are removed from this computer</source>
        <translation>Zachowuj pliki na serwerze, gdy zostaną usunięte z tego komputera</translation>
    </message>
    <message>
        <source>The proxy server requires a password</source>
        <translation>Serwer proxy wymaga hasła</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>Dni robocze</translation>
    </message>
    <message>
        <source>This folder is already the destination of a Vendane Ridod backup task.</source>
        <translation>Ten folder jest już miejscem docelowym zadania kopii zapasowej Vendane Ridod.</translation>
    </message>
    <message>
        <source>Double-click the icon to open the sync folder.</source>
        <translation>Kliknij dwukrotnie ikonę, aby otworzyć folder synchronizacji.</translation>
    </message>
    <message>
        <source>%1 requested access to a presentation.</source>
        <translation>%1 prosi o dostęp do prezentacji.</translation>
    </message>
    <message>
        <source>You only have read permission on this folder. Choose another one.</source>
        <translation>Masz tylko uprawnienia do odczytu tego folderu. Wybierz inny folder.</translation>
    </message>
    <message>
        <source>The download failed. Please check your network connection and try again.</source>
        <translation>Pobieranie nie powiodło się. Sprawdź połączenie sieciowe i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Detecting the connection mode...</source>
        <translation>Wykrywanie trybu połączenia...</translation>
    </message>
    <message>
        <source>Vendane Ridod Client is ready to use.</source>
        <translation>Aplikacja Vendane Ridod Client jest gotowa do użycia.</translation>
    </message>
    <message>
        <source>Can view and edit files through the application.</source>
        <translation>Może wyświetlać i edytować pliki za pomocą aplikacji.</translation>
    </message>
    <message>
        <source>Available on this device</source>
        <translation>Dostępne na tym urządzeniu</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Środa</translation>
    </message>
    <message>
        <source>Connected server</source>
        <translation>Połączony serwer</translation>
    </message>
    <message>
        <source>Backup not allowed</source>
        <translation>Kopia zapasowa niedozwolona</translation>
    </message>
    <message>
        <source>The server's certificate is not valid.</source>
        <translation>Certyfikat serwera jest nieprawidłowy.</translation>
    </message>
    <message>
        <source>The computer will shut down when the backup is done. Continue?</source>
        <translation>Komputer zostanie wyłączony po utworzeniu kopii zapasowej. Kontynuować?</translation>
    </message>
    <message>
        <source>You do not have permission to back up to this destination.</source>
        <translation>Nie masz uprawnień do tworzenia kopii zapasowych w tym miejscu docelowym.</translation>
    </message>
    <message>
        <source>The NAS has changed</source>
        <translation>Serwer NAS zmienił się</translation>
    </message>
    <message>
        <source>Vendane Ridod Client has encountered an error.</source>
        <translation>W aplikacji Vendane Ridod Client wystąpił błąd.</translation>
    </message>
    <message>
        <source>Open Sync Folder</source>
        <translation>Otwórz folder synchronizacji</translation>
    </message>
    <message>
        <source>You are not allowed to use this service. Contact your administrator.</source>
        <translation>Nie masz uprawnień do korzystania z tej usługi. Skontaktuj się z administratorem.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>The connected NAS has changed.</source>
        <translation>Połączony serwer NAS zmienił się.</translation>
    </message>
    <message>
        <source>Choose another folder, or remove the other task first.</source>
        <translation>Wybierz inny folder lub najpierw usuń drugie zadanie.</translation>
    </message>
    <message>
        <source>Advanced Setup</source>
        <translation>Konfiguracja zaawansowana</translation>
    </message>
    <message>
        <source>The setup key is not valid.</source>
        <translation>Klucz konfiguracji jest nieprawidłowy.</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Użytkownik</translation>
    </message>
    <message>
        <source>The shared folder's quota is full.</source>
        <translation>Wyczerpano limit folderu udostępnionego.</translation>
    </message>
    <message>
        <source>Secure connection</source>
        <translation>Bezpieczne połączenie</translation>
    </message>
    <message>
        <source>Your client version is too old for this backup server. Please upgrade the client.</source>
        <translation>Wersja klienta jest zbyt stara dla tego serwera kopii zapasowych. Uaktualnij klienta.</translation>
    </message>
    <message>
        <source>Back up the folders on this computer to keep them safe on the server.</source>
        <translation>Twórz kopie zapasowe folderów z tego komputera, aby bezpiecznie przechowywać je na serwerze.</translation>
    </message>
    <message>
        <source>Create a MistHaven folder in your home folder</source>
        <translation>Utwórz folder MistHaven w folderze domowym</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Teraz</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Wczoraj</translation>
    </message>
    <message>
        <source>Repair [ProductName]</source>
        <translation>Napraw [ProductName]</translation>
    </message>
    <message>
        <source>Files that others share with you can be synced to this computer too.</source>
        <translation>Pliki udostępnione Ci przez inne osoby również mogą być synchronizowane z tym komputerem.</translation>
    </message>
    <message>
        <source>Files larger than %1 MB cannot be uploaded to this server.</source>
        <translation>Plików większych niż %1 MB nie można przesłać na ten serwer.</translation>
    </message>
    <message>
        <source>The server's certificate has changed. Do you trust the new certificate?</source>
        <translation>Certyfikat serwera zmienił się. Czy ufasz nowemu certyfikatowi?</translation>
    </message>
    <message>
        <source>File names and extensions</source>
        <translation>Nazwy i rozszerzenia plików</translation>
    </message>
    <message>
        <source>The Vendane Ridod setup key is not valid.</source>
        <translation>Klucz konfiguracji Vendane Ridod jest nieprawidłowy.</translation>
    </message>
    <message>
        <source>Folders on the server</source>
        <translation>Foldery na serwerze</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>The client could not be upgraded.</source>
        <translation>Nie można uaktualnić klienta.</translation>
    </message>
    <message>
        <source>Recently changed</source>
        <translation>Ostatnio zmienione</translation>
    </message>
    <message>
        <source>Shared folder not mounted</source>
        <translation>Folder udostępniony niezamontowany</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Poprzedni miesiąc</translation>
    </message>
    <message>
        <source>A database error occurred.</source>
        <translation>Wystąpił błąd bazy danych.</translation>
    </message>
    <message>
        <source>This version of Vendane Ridod Client is already installed.\nDo you want to reinstall it?</source>
        <translation>Ta wersja aplikacji Vendane Ridod Client jest już zainstalowana.\nCzy chcesz ją zainstalować ponownie?</translation>
    </message>
    <message>
        <source>Please read the following license agreement carefully.</source>
        <translation>Uważnie przeczytaj poniższą umowę licencyjną.</translation>
    </message>
    <message>
        <source>Your changes have not been saved. Leave anyway?</source>
        <translation>Zmiany nie zostały zapisane. Czy mimo to chcesz wyjść?</translation>
    </message>
    <message>
        <source>Local network</source>
        <translation>Sieć lokalna</translation>
    </message>
    <message>
        <source>Date range</source>
        <translation>Zakres dat</translation>
    </message>
    <message>
        <source>replied to your comment on</source>
        <translation>odpowiada na Twój komentarz do</translation>
    </message>
    <message>
        <source>The server does not support this client version.</source>
        <translation>Serwer nie obsługuje tej wersji klienta.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Ładowanie...</translation>
    </message>
    <message>
        <source>Click Remove to remove [ProductName] from your computer. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>Kliknij przycisk Usuń, aby usunąć [ProductName] z komputera. Kliknij przycisk Wstecz, aby przejrzeć lub zmienić ustawienia instalacji. Kliknij przycisk Anuluj, aby zakończyć pracę kreatora.</translation>
    </message>
    <message>
        <source>Your computer is now paired with Vendane Ridod. Click Finish to start syncing.</source>
        <translation>Komputer jest teraz sparowany z Vendane Ridod. Kliknij przycisk Zakończ, aby rozpocząć synchronizację.</translation>
    </message>
    <message>
        <source>Allow downloads</source>
        <translation>Zezwalaj na pobieranie</translation>
    </message>
    <message>
        <source>%1 replied to your comment.</source>
        <translation>%1 odpowiada na Twój komentarz.</translation>
    </message>
    <message>
        <source>There is not enough free space on this computer for this folder.</source>
        <translation>Na tym komputerze nie ma wystarczającej ilości wolnego miejsca dla tego folderu.</translation>
    </message>
    <message>
        <source>commented on</source>
        <translation>dodaje komentarz do</translation>
    </message>
    <message>
        <source>Enter the address of the backup server and your account.</source>
        <translation>Wprowadź adres serwera kopii zapasowych i dane konta.</translation>
    </message>
    <message>
        <source>The server does not report a storage quota.</source>
        <translation>Serwer nie podaje limitu miejsca.</translation>
    </message>
    <message>
        <source>Server folder</source>
        <translation>Folder na serwerze</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Utworzono</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Połączenie</translation>
    </message>
    <message>
        <source>Processing %1 files...</source>
        <translation>Przetwarzanie plików: %1...</translation>
    </message>
    <message>
        <source>You can change these settings at any time in the client settings.</source>
        <translation>Te ustawienia można w każdej chwili zmienić w ustawieniach klienta.</translation>
    </message>
    <message>
        <source>%1 requested access to a file.</source>
        <translation>%1 prosi o dostęp do pliku.</translation>
    </message>
    <message>
        <source>months</source>
        <translation>mies.</translation>
    </message>
    <message>
        <source>Local sync folder</source>
        <translation>Lokalny folder synchronizacji</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Ostatnia strona</translation>
    </message>
    <message>
        <source>Vendane Ridod is waiting for the network to come back...</source>
        <translation>Vendane Ridod oczekuje na przywrócenie połączenia sieciowego...</translation>
    </message>
    <message>
        <source>Save space with On-demand Sync</source>
        <translation>Oszczędzaj miejsce dzięki Synchronizacji na żądanie</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Rozumiem</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Kontynuuj</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Niedziela</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Pełny dysk</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Keep a folder on this computer in sync with a folder on the server, in both directions.</source>
        <translation>Synchronizuj folder na tym komputerze z folderem na serwerze w obu kierunkach.</translation>
    </message>
    <message>
        <source>Choose the server folder, the local folder and the sync options yourself.</source>
        <translation>Samodzielnie wybierz folder na serwerze, folder lokalny i opcje synchronizacji.</translation>
    </message>
    <message>
        <source>Read-only folder</source>
        <translation>Folder tylko do odczytu</translation>
    </message>
    <message>
        <source>New sync task</source>
        <translation>Nowe zadanie synchronizacji</translation>
    </message>
    <message>
        <source>Syncing %1 files</source>
        <translation>Synchronizowanie plików: %1</translation>
    </message>
    <message>
        <source>Don't have a Vendane Ridod Server yet? &lt;a href="%1"&gt;Learn more&lt;/a&gt; on our website.</source>
        <translation>Nie masz jeszcze Vendane Ridod Server? &lt;a href="%1"&gt;Dowiedz się więcej&lt;/a&gt; w naszej witrynie.</translation>
    </message>
    <message>
        <source>Open the settings at any time from the icon in the system tray.</source>
        <translation>Ustawienia można otworzyć w dowolnej chwili za pomocą ikony w zasobniku systemowym.</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Prywatność</translation>
    </message>
    <message>
        <source>Try syncing now</source>
        <translation>Spróbuj zsynchronizować teraz</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Files that others share with you are synced into the "Shared with me" folder.</source>
        <translation>Pliki udostępnione Ci przez inne osoby są synchronizowane do folderu „Udostępnione dla mnie”.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>New NAS</source>
        <translation>Nowy serwer NAS</translation>
    </message>
    <message>
        <source>Invite people</source>
        <translation>Zaproś osoby</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Język systemu</translation>
    </message>
    <message>
        <source>The sync folder is on a drive that is not mounted.</source>
        <translation>Folder synchronizacji znajduje się na niezamontowanym dysku.</translation>
    </message>
    <message>
        <source>Some selected folders no longer exist and will be skipped.</source>
        <translation>Niektóre wybrane foldery już nie istnieją i zostaną pominięte.</translation>
    </message>
    <message>
        <source>Processing 1 file...</source>
        <translation>Przetwarzanie 1 pliku...</translation>
    </message>
    <message>
        <source>Filter settings</source>
        <translation>Ustawienia filtrów</translation>
    </message>
    <message>
        <source>Settings window</source>
        <translation>Okno ustawień</translation>
    </message>
    <message>
        <source>One-way download</source>
        <translation>Jednokierunkowe pobieranie</translation>
    </message>
    <message>
        <source>Open in the web portal</source>
        <translation>Otwórz w portalu internetowym</translation>
    </message>
    <message>
        <source>Resume syncing this folder</source>
        <translation>Wznów synchronizację tego folderu</translation>
    </message>
    <message>
        <source>Vendane Ridod tutorial, page 1</source>
        <translation>Samouczek Vendane Ridod, strona 1</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Przygotowywanie...</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Keep the most recently modified version</source>
        <translation>Zachowaj ostatnio zmodyfikowaną wersję</translation>
    </message>
    <message>
        <source>Sign-in failed</source>
        <translation>Logowanie nie powiodło się</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Magazyn</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Some items have reached their limit.</source>
        <translation>Niektóre elementy osiągnęły swój limit.</translation>
    </message>
    <message>
        <source>Click Install to install the sync and backup features. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>Kliknij przycisk Zainstaluj, aby zainstalować funkcje synchronizacji i kopii zapasowej. Kliknij przycisk Wstecz, aby przejrzeć lub zmienić ustawienia instalacji. Kliknij przycisk Anuluj, aby zakończyć pracę kreatora.</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Wybierz folder</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Kopia zapasowa</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>[ProductName] setup was interrupted. Your system has not been modified. To install this program at a later time, please run the installation again.</source>
        <translation>Instalacja [ProductName] została przerwana. System nie został zmodyfikowany. Aby zainstalować ten program później, uruchom instalację ponownie.</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Aktualizowanie...</translation>
    </message>
    <message>
        <source>This folder belongs to another user on the server.</source>
        <translation>Ten folder należy do innego użytkownika na serwerze.</translation>
    </message>
    <message>
        <source>Require a password</source>
        <translation>Wymagaj hasła</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Czwartek</translation>
    </message>
    <message>
        <source>Shut down the computer when the backup is done</source>
        <translation>Wyłącz komputer po utworzeniu kopii zapasowej</translation>
    </message>
    <message>
        <source>Last run:</source>
        <translation>Ostatnie uruchomienie:</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Udostępnij</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>The versions of this file could not be listed.</source>
        <translation>Nie można wyświetlić listy wersji tego pliku.</translation>
    </message>
    <message>
        <source>Advanced sharing</source>
        <translation>Udostępnianie zaawansowane</translation>
    </message>
    <message>
        <source>A newer version of MistHaven is installed.\nPlease remove it before you install Vendane Ridod Client.</source>
        <translation>Zainstalowana jest nowsza wersja aplikacji MistHaven.\nUsuń ją przed zainstalowaniem aplikacji Vendane Ridod Client.</translation>
    </message>
    <message>
        <source>Save space on this computer: turn on On-demand Sync.</source>
        <translation>Oszczędzaj miejsce na tym komputerze: włącz Synchronizację na żądanie.</translation>
    </message>
    <message>
        <source>Repair the installation</source>
        <translation>Napraw instalację</translation>
    </message>
    <message>
        <source>Operating system information</source>
        <translation>Informacje o systemie operacyjnym</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>Folder nie istnieje.</translation>
    </message>
    <message>
        <source>Create a new sync task</source>
        <translation>Utwórz nowe zadanie synchronizacji</translation>
    </message>
    <message>
        <source>Status information</source>
        <translation>Informacje o stanie</translation>
    </message>
    <message>
        <source>Stop sharing this item? Everyone with the link will lose access.</source>
        <translation>Usunąć udostępnienie tego elementu? Wszystkie osoby mające link utracą dostęp.</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Piątek</translation>
    </message>
    <message>
        <source>Start automatically when I log in</source>
        <translation>Uruchamiaj automatycznie po zalogowaniu</translation>
    </message>
    <message>
        <source>If the computer was off at the scheduled time, the backup runs when it starts again.</source>
        <translation>Jeśli komputer był wyłączony w zaplanowanym czasie, kopia zapasowa zostanie utworzona po jego ponownym uruchomieniu.</translation>
    </message>
    <message>
        <source>Please read the following license agreement carefully</source>
        <translation>Uważnie przeczytaj poniższą umowę licencyjną</translation>
    </message>
    <message>
        <source>%1 requested access to the template %2.</source>
        <translation>%1 prosi o dostęp do szablonu %2.</translation>
    </message>
    <message>
        <source>No folder selected.</source>
        <translation>Nie wybrano folderu.</translation>
    </message>
    <message>
        <source>Use Zelnix relay</source>
        <translation>Użyj przekaźnika Zelnix</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Czerwiec</translation>
    </message>
    <message>
        <source>Show the tutorial at start-up</source>
        <translation>Pokazuj samouczek przy uruchamianiu</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>The time is not valid.</source>
        <translation>Godzina jest nieprawidłowa.</translation>
    </message>
    <message>
        <source>Sharing is disabled. Contact your administrator.</source>
        <translation>Udostępnianie jest wyłączone. Skontaktuj się z administratorem.</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Usunięto</translation>
    </message>
    <message>
        <source>Right-click a file to share it with a link.</source>
        <translation>Kliknij plik prawym przyciskiem myszy, aby udostępnić go za pomocą linku.</translation>
    </message>
    <message>
        <source>Home folder</source>
        <translation>Folder domowy</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>Organizer</source>
        <translation>Organizator</translation>
    </message>
    <message>
        <source>Sync the files that others share with you.</source>
        <translation>Synchronizuj pliki udostępnione Ci przez inne osoby.</translation>
    </message>
    <message>
        <source>Welcome, %1!</source>
        <translation>Witaj, %1!</translation>
    </message>
    <message>
        <source>A newer version of MistHaven is already installed.</source>
        <translation>Nowsza wersja aplikacji MistHaven jest już zainstalowana.</translation>
    </message>
    <message>
        <source>The source folder on this computer no longer exists.</source>
        <translation>Folder źródłowy na tym komputerze już nie istnieje.</translation>
    </message>
    <message>
        <source>Folder not empty</source>
        <translation>Folder nie jest pusty</translation>
    </message>
    <message>
        <source>A newer version of Vendane Ridod Client is already installed.</source>
        <translation>Nowsza wersja aplikacji Vendane Ridod Client jest już zainstalowana.</translation>
    </message>
    <message>
        <source>Task Settings</source>
        <translation>Ustawienia zadania</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronizacja</translation>
    </message>
    <message>
        <source>Sign-in to the backup server failed.</source>
        <translation>Logowanie do serwera kopii zapasowych nie powiodło się.</translation>
    </message>
    <message>
        <source>Connection mode</source>
        <translation>Tryb połączenia</translation>
    </message>
    <message>
        <source>The download was stopped.</source>
        <translation>Pobieranie zostało zatrzymane.</translation>
    </message>
    <message>
        <source>An introduction to the client</source>
        <translation>Wprowadzenie do klienta</translation>
    </message>
    <message>
        <source>Change the installation</source>
        <translation>Zmień instalację</translation>
    </message>
    <message>
        <source>Renamed on this computer</source>
        <translation>Zmieniono nazwę na tym komputerze</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Maj</translation>
    </message>
    <message>
        <source>Backup mode</source>
        <translation>Tryb kopii zapasowej</translation>
    </message>
    <message>
        <source>Privacy Statement</source>
        <translation>Oświadczenie o ochronie prywatności</translation>
    </message>
    <message>
        <source>The quota of the destination shared folder is full.</source>
        <translation>Wyczerpano limit docelowego folderu udostępnionego.</translation>
    </message>
    <message>
        <source>File names:</source>
        <translation>Nazwy plików:</translation>
    </message>
    <message>
        <source>The user name or password is incorrect.</source>
        <translation>Nazwa użytkownika lub hasło jest nieprawidłowe.</translation>
    </message>
    <message>
        <source>Create a new folder for syncing.</source>
        <translation>Utwórz nowy folder do synchronizacji.</translation>
    </message>
    <message>
        <source>You are offline.</source>
        <translation>Pracujesz w trybie offline.</translation>
    </message>
    <message>
        <source>Your Vendane Ridod Client is too old for this backup server. Please upgrade it.</source>
        <translation>Wersja aplikacji Vendane Ridod Client jest zbyt stara dla tego serwera kopii zapasowych. Uaktualnij ją.</translation>
    </message>
    <message>
        <source>Backup Tasks</source>
        <translation>Zadania kopii zapasowej</translation>
    </message>
    <message>
        <source>Stay up to date</source>
        <translation>Bądź na bieżąco</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>Konfiguruj</translation>
    </message>
    <message>
        <source>Sync Tasks</source>
        <translation>Zadania synchronizacji</translation>
    </message>
    <message>
        <source>Please select at least one folder to back up.</source>
        <translation>Wybierz co najmniej jeden folder do utworzenia kopii zapasowej.</translation>
    </message>
    <message>
        <source>%1 hours ago</source>
        <translation>%1 godz. temu</translation>
    </message>
    <message>
        <source>Unable to connect to the server.</source>
        <translation>Nie można połączyć się z serwerem.</translation>
    </message>
    <message>
        <source>This client version is not supported by the server. Please upgrade to the latest version.</source>
        <translation>Ta wersja klienta nie jest obsługiwana przez serwer. Uaktualnij go do najnowszej wersji.</translation>
    </message>
    <message>
        <source>Upgrading...</source>
        <translation>Uaktualnianie...</translation>
    </message>
    <message>
        <source>Don't have a server yet? &lt;a href="%1"&gt;Learn more&lt;/a&gt; on our website.</source>
        <translation>Nie masz jeszcze serwera? &lt;a href="%1"&gt;Dowiedz się więcej&lt;/a&gt; w naszej witrynie.</translation>
    </message>
    <message>
        <source>Client logs</source>
        <translation>Dzienniki klienta</translation>
    </message>
    <message>
        <source>Unable to connect to the NAS.</source>
        <translation>Nie można połączyć się z serwerem NAS.</translation>
    </message>
    <message>
        <source>Remove Task</source>
        <translation>Usuń zadanie</translation>
    </message>
    <message>
        <source>The user home service is disabled on the server, so the backup cannot run.</source>
        <translation>Usługa katalogów domowych użytkowników jest wyłączona na serwerze, więc nie można utworzyć kopii zapasowej.</translation>
    </message>
    <message>
        <source>Keep your files in sync between this computer and the server.</source>
        <translation>Synchronizuj pliki między tym komputerem a serwerem.</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Częstotliwość:</translation>
    </message>
    <message>
        <source>Computer name</source>
        <translation>Nazwa komputera</translation>
    </message>
    <message>
        <source>The disk on this computer is full.</source>
        <translation>Dysk tego komputera jest pełny.</translation>
    </message>
    <message>
        <source>No sync records yet.</source>
        <translation>Brak wpisów synchronizacji.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Ready to Install [ProductName]</source>
        <translation>Gotowość do instalacji [ProductName]</translation>
    </message>
    <message>
        <source>Notifications tab</source>
        <translation>Karta Powiadomienia</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Scal</translation>
    </message>
    <message>
        <source>File sharing is not available through the Zelnix relay.</source>
        <translation>Udostępnianie plików nie jest dostępne przez przekaźnik Zelnix.</translation>
    </message>
    <message>
        <source>Click Install to begin the installation. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>Kliknij przycisk Zainstaluj, aby rozpocząć instalację. Kliknij przycisk Wstecz, aby przejrzeć lub zmienić ustawienia instalacji. Kliknij przycisk Anuluj, aby zakończyć pracę kreatora.</translation>
    </message>
    <message>
        <source>Last finished:</source>
        <translation>Ostatnio ukończono:</translation>
    </message>
    <message>
        <source>Pause Connection</source>
        <translation>Wstrzymaj połączenie</translation>
    </message>
    <message>
        <source>Unlink Connection</source>
        <translation>Odłącz połączenie</translation>
    </message>
    <message>
        <source>Copy the sharing link</source>
        <translation>Kopiuj link udostępniania</translation>
    </message>
    <message>
        <source>Create Backup Task</source>
        <translation>Utwórz zadanie kopii zapasowej</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Connection list</source>
        <translation>Lista połączeń</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>You do not have permission to access this folder.</source>
        <translation>Nie masz uprawnień dostępu do tego folderu.</translation>
    </message>
    <message>
        <source>Your changes have not been saved. Apply them now?</source>
        <translation>Zmiany nie zostały zapisane. Czy zastosować je teraz?</translation>
    </message>
    <message>
        <source>Set up proxy manually</source>
        <translation>Skonfiguruj serwer proxy ręcznie</translation>
    </message>
    <message>
        <source>Source folder not mounted</source>
        <translation>Folder źródłowy niezamontowany</translation>
    </message>
    <message>
        <source>Folder link</source>
        <translation>Link do folderu</translation>
    </message>
    <message>
        <source>Unable to stop sharing this item.</source>
        <translation>Nie można usunąć udostępnienia tego elementu.</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Sierpień</translation>
    </message>
    <message>
        <source>Do Not Sync These Folders</source>
        <translation>Nie synchronizuj tych folderów</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Download only</source>
        <translation>Tylko pobieranie</translation>
    </message>
    <message>
        <source>Run on:</source>
        <translation>Uruchamiaj w dniach:</translation>
    </message>
    <message>
        <source>Create a "Shared with me" folder</source>
        <translation>Utwórz folder „Udostępnione dla mnie”</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Real-time backup</source>
        <translation>Kopia zapasowa w czasie rzeczywistym</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Akcja</translation>
    </message>
    <message>
        <source>Sync, share and back up your files.</source>
        <translation>Synchronizuj, udostępniaj i twórz kopie zapasowe plików.</translation>
    </message>
    <message>
        <source>Folder already in use</source>
        <translation>Folder jest już używany</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Styczeń</translation>
    </message>
    <message>
        <source>Last upload: %1</source>
        <translation>Ostatnie przesłanie: %1</translation>
    </message>
    <message>
        <source>Files are ready</source>
        <translation>Pliki są gotowe</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Data i godzina</translation>
    </message>
    <message>
        <source>IP address details</source>
        <translation>Szczegóły adresu IP</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Edytujący</translation>
    </message>
    <message>
        <source>%1 minutes ago</source>
        <translation>%1 min temu</translation>
    </message>
    <message>
        <source>%1 shared a spreadsheet with you.</source>
        <translation>%1 udostępnia Ci arkusz kalkulacyjny.</translation>
    </message>
    <message>
        <source>A network error occurred while checking this folder.</source>
        <translation>Podczas sprawdzania tego folderu wystąpił błąd sieci.</translation>
    </message>
    <message>
        <source>The server's certificate has changed, so this folder cannot be checked.</source>
        <translation>Certyfikat serwera zmienił się, więc nie można sprawdzić tego folderu.</translation>
    </message>
    <message>
        <source>Tutorial, page 1</source>
        <translation>Samouczek, strona 1</translation>
    </message>
    <message>
        <source>Advanced logging is on. Turn it off when the problem is solved.</source>
        <translation>Zaawansowane rejestrowanie jest włączone. Wyłącz je po rozwiązaniu problemu.</translation>
    </message>
    <message>
        <source>Download changes from the Vendane Ridod Server only</source>
        <translation>Tylko pobieranie zmian z Vendane Ridod Server</translation>
    </message>
    <message>
        <source>An unexpected error occurred. Please restart the client.</source>
        <translation>Wystąpił nieoczekiwany błąd. Uruchom ponownie klienta.</translation>
    </message>
    <message>
        <source>Made online-only</source>
        <translation>Ustawiono jako tylko online</translation>
    </message>
    <message>
        <source>Users and groups</source>
        <translation>Użytkownicy i grupy</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <source>Apply and Copy Link</source>
        <translation>Zastosuj i skopiuj link</translation>
    </message>
    <message>
        <source>Custom days</source>
        <translation>Wybrane dni</translation>
    </message>
    <message>
        <source>Remove the installation</source>
        <translation>Usuń instalację</translation>
    </message>
    <message>
        <source>Keep a folder on this computer in sync with the server.</source>
        <translation>Synchronizuj folder na tym komputerze z serwerem.</translation>
    </message>
    <message>
        <source>This folder cannot be used for syncing.</source>
        <translation>Tego folderu nie można używać do synchronizacji.</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Październik</translation>
    </message>
    <message>
        <source>No permission</source>
        <translation>Brak uprawnień</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Połącz ponownie</translation>
    </message>
    <message>
        <source>A network error occurred.</source>
        <translation>Wystąpił błąd sieci.</translation>
    </message>
    <message>
        <source>Unlink</source>
        <translation>Odłącz</translation>
    </message>
    <message>
        <source>Connected successfully.</source>
        <translation>Połączono pomyślnie.</translation>
    </message>
    <message>
        <source>Choose the source folders</source>
        <translation>Wybierz foldery źródłowe</translation>
    </message>
    <message>
        <source>Choose Files to Sync</source>
        <translation>Wybierz pliki do synchronizacji</translation>
    </message>
    <message>
        <source>Unlinking...</source>
        <translation>Odłączanie...</translation>
    </message>
    <message>
        <source>Extensions:</source>
        <translation>Rozszerzenia:</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>Synchronizowanie</translation>
    </message>
    <message>
        <source>The connection to the server was lost.</source>
        <translation>Utracono połączenie z serwerem.</translation>
    </message>
    <message>
        <source>Only the people you choose can open this link.</source>
        <translation>Tylko wybrane osoby mogą otworzyć ten link.</translation>
    </message>
    <message>
        <source>Files that match these rules are not backed up.</source>
        <translation>Pliki zgodne z tymi regułami są pomijane w kopii zapasowej.</translation>
    </message>
    <message>
        <source>%1 is initializing...</source>
        <translation>Trwa inicjowanie aplikacji %1...</translation>
    </message>
    <message>
        <source>You can only view the files in this Vendane Ridod folder.</source>
        <translation>Możesz tylko wyświetlać pliki w tym folderze Vendane Ridod.</translation>
    </message>
    <message>
        <source>Currently syncing</source>
        <translation>Trwa synchronizacja</translation>
    </message>
    <message>
        <source>The restore filter is not valid.</source>
        <translation>Filtr przywracania jest nieprawidłowy.</translation>
    </message>
    <message>
        <source>Connect to NAS</source>
        <translation>Połącz z serwerem NAS</translation>
    </message>
    <message>
        <source>Merge the folder's contents with the files on the server?</source>
        <translation>Scalić zawartość folderu z plikami na serwerze?</translation>
    </message>
    <message>
        <source>&amp;Do not close applications. (A reboot will be required.)</source>
        <translation>&amp;Nie zamykaj aplikacji. (Będzie wymagane ponowne uruchomienie komputera.)</translation>
    </message>
    <message>
        <source>You have reached your personal quota limit.</source>
        <translation>Osiągnięto osobisty limit miejsca.</translation>
    </message>
    <message>
        <source>Start Now</source>
        <translation>Rozpocznij teraz</translation>
    </message>
    <message>
        <source>This folder is already used by a backup task.</source>
        <translation>Ten folder jest już używany przez zadanie kopii zapasowej.</translation>
    </message>
    <message>
        <source>Loading folders...</source>
        <translation>Ładowanie folderów...</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>Filtr:</translation>
    </message>
    <message>
        <source>Please wait while the Setup Wizard installs [ProductName].</source>
        <translation>Poczekaj, aż Kreator instalacji zainstaluje [ProductName].</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Zmień folder</translation>
    </message>
    <message>
        <source>Installing [ProductName]</source>
        <translation>Instalowanie [ProductName]</translation>
    </message>
    <message>
        <source>Two-step verification is required for your account. Turn it on in the web portal first.</source>
        <translation>Twoje konto wymaga weryfikacji dwuetapowej. Najpierw włącz ją w portalu internetowym.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this link?</source>
        <translation>Czy na pewno chcesz usunąć ten link?</translation>
    </message>
    <message>
        <source>Back up only when you click Back Up Now.</source>
        <translation>Kopia zapasowa jest tworzona tylko po kliknięciu przycisku Utwórz kopię teraz.</translation>
    </message>
    <message>
        <source>The server folder is not mounted.</source>
        <translation>Folder na serwerze nie jest zamontowany.</translation>
    </message>
    <message>
        <source>Continue Anyway</source>
        <translation>Kontynuuj mimo to</translation>
    </message>
    <message>
        <source>Export Logs</source>
        <translation>Eksportuj dzienniki</translation>
    </message>
    <message>
        <source>Start syncing</source>
        <translation>Rozpocznij synchronizację</translation>
    </message>
    <message>
        <source>Your user information is not available.</source>
        <translation>Informacje o użytkowniku są niedostępne.</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sobota</translation>
    </message>
    <message>
        <source>has been shared.</source>
        <translation>został udostępniony.</translation>
    </message>
    <message>
        <source>Enable On-demand Sync</source>
        <translation>Włącz Synchronizację na żądanie</translation>
    </message>
    <message>
        <source>Vendane Ridod Drive</source>
        <translation>Vendane Ridod Drive</translation>
    </message>
    <message>
        <source>Merge mode</source>
        <translation>Tryb scalania</translation>
    </message>
    <message>
        <source>Excluded Files</source>
        <translation>Wykluczone pliki</translation>
    </message>
    <message>
        <source>Open Vendane Ridod Client</source>
        <translation>Otwórz Vendane Ridod Client</translation>
    </message>
    <message>
        <source>The Vendane Ridod backup server version is not supported.</source>
        <translation>Wersja serwera kopii zapasowych Vendane Ridod nie jest obsługiwana.</translation>
    </message>
    <message>
        <source>The version information is missing.</source>
        <translation>Brak informacji o wersji.</translation>
    </message>
    <message>
        <source>Protect the link</source>
        <translation>Chroń link</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Kwiecień</translation>
    </message>
    <message>
        <source>Start Vendane Ridod Client automatically when I log in</source>
        <translation>Uruchamiaj Vendane Ridod Client automatycznie po zalogowaniu</translation>
    </message>
    <message>
        <source>Locked file</source>
        <translation>Zablokowany plik</translation>
    </message>
    <message>
        <source>Almost done. Preparing the files on this computer.</source>
        <translation>Prawie gotowe. Trwa przygotowywanie plików na tym komputerze.</translation>
    </message>
    <message>
        <source>This folder is inside a folder that another sync task already uses.</source>
        <translation>Ten folder znajduje się w folderze, którego używa już inne zadanie synchronizacji.</translation>
    </message>
    <message>
        <source>Back up at the times you choose.</source>
        <translation>Twórz kopie zapasowe w wybranych terminach.</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Your Vendane Ridod Client is too old for this server. Please upgrade it.</source>
        <translation>Wersja aplikacji Vendane Ridod Client jest zbyt stara dla tego serwera. Uaktualnij ją.</translation>
    </message>
    <message>
        <source>Temporary file, not synced</source>
        <translation>Plik tymczasowy — niesynchronizowany</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>Wszystkie zdarzenia</translation>
    </message>
    <message>
        <source>This client version is no longer supported. Please install the latest version.</source>
        <translation>Ta wersja klienta nie jest już obsługiwana. Zainstaluj najnowszą wersję.</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Marzec</translation>
    </message>
    <message>
        <source>Please enter a port number from 1 to 65535.</source>
        <translation>Wprowadź numer portu od 1 do 65535.</translation>
    </message>
    <message>
        <source>Resume Syncing</source>
        <translation>Wznów synchronizację</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Łączenie</translation>
    </message>
    <message>
        <source>NAS</source>
        <translation>NAS</translation>
    </message>
    <message>
        <source>Find NAS devices on your local network</source>
        <translation>Znajdź urządzenia NAS w sieci lokalnej</translation>
    </message>
    <message>
        <source>Always Keep on This Device</source>
        <translation>Zawsze zachowuj na tym urządzeniu</translation>
    </message>
    <message>
        <source>Download files only when you open them</source>
        <translation>Pobieraj pliki dopiero po ich otwarciu</translation>
    </message>
    <message>
        <source>There is not enough free space on this computer for this Vendane Ridod folder.</source>
        <translation>Na tym komputerze nie ma wystarczającej ilości wolnego miejsca dla tego folderu Vendane Ridod.</translation>
    </message>
    <message>
        <source>has been shared with advanced settings.</source>
        <translation>został udostępniony z ustawieniami zaawansowanymi.</translation>
    </message>
    <message>
        <source>Please wait while the Setup Wizard installs [ProductName]. This may take several minutes.</source>
        <translation>Poczekaj, aż Kreator instalacji zainstaluje [ProductName]. Może to potrwać kilka minut.</translation>
    </message>
    <message>
        <source>The connection is inactive.</source>
        <translation>Połączenie jest nieaktywne.</translation>
    </message>
    <message>
        <source>All files in this folder will be downloaded. Continue?</source>
        <translation>Wszystkie pliki w tym folderze zostaną pobrane. Kontynuować?</translation>
    </message>
    <message>
        <source>This NAS is not the one the task was set up with.</source>
        <translation>To nie jest serwer NAS, dla którego skonfigurowano zadanie.</translation>
    </message>
    <message>
        <source>Show desktop notifications</source>
        <translation>Pokazuj powiadomienia na pulpicie</translation>
    </message>
    <message>
        <source>Create a folder in your home folder</source>
        <translation>Utwórz folder w folderze domowym</translation>
    </message>
    <message>
        <source>Unable to register the sync task with the server.</source>
        <translation>Nie można zarejestrować zadania synchronizacji na serwerze.</translation>
    </message>
    <message>
        <source>This NAS is not the Vendane Ridod Server the task was set up with.</source>
        <translation>Ten serwer NAS to nie ten Vendane Ridod Server, dla którego skonfigurowano zadanie.</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Następny miesiąc</translation>
    </message>
    <message>
        <source>Choose the folder on the server to sync.</source>
        <translation>Wybierz folder na serwerze do synchronizacji.</translation>
    </message>
    <message>
        <source>All set</source>
        <translation>Wszystko gotowe</translation>
    </message>
    <message>
        <source>User home disabled</source>
        <translation>Katalogi domowe użytkowników wyłączone</translation>
    </message>
    <message>
        <source>The backup direction of this folder is not allowed by the server.</source>
        <translation>Serwer nie zezwala na ten kierunek kopii zapasowej tego folderu.</translation>
    </message>
    <message>
        <source>Sync direction</source>
        <translation>Kierunek synchronizacji</translation>
    </message>
    <message>
        <source>Turn on On-demand Sync</source>
        <translation>Włącz Synchronizację na żądanie</translation>
    </message>
    <message>
        <source>The server's certificate has expired.</source>
        <translation>Certyfikat serwera wygasł.</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stan:</translation>
    </message>
    <message>
        <source>The sharing link is not available because the file service is disabled.</source>
        <translation>Link udostępniania jest niedostępny, ponieważ usługa plików jest wyłączona.</translation>
    </message>
    <message>
        <source>Choose folders to sync</source>
        <translation>Wybierz foldery do synchronizacji</translation>
    </message>
    <message>
        <source>Excluded files:</source>
        <translation>Wykluczone pliki:</translation>
    </message>
    <message>
        <source>The shared folder conflicts with an existing folder.</source>
        <translation>Folder udostępniony powoduje konflikt z istniejącym folderem.</translation>
    </message>
    <message>
        <source>NAS overview</source>
        <translation>Przegląd serwera NAS</translation>
    </message>
    <message>
        <source>Apply to all subfolders</source>
        <translation>Zastosuj do wszystkich podfolderów</translation>
    </message>
    <message>
        <source>Click to update</source>
        <translation>Kliknij, aby zaktualizować</translation>
    </message>
    <message>
        <source>The backup task could not be started.</source>
        <translation>Nie można uruchomić zadania kopii zapasowej.</translation>
    </message>
    <message>
        <source>Choose a shared folder on the Vendane Ridod Server to sync.</source>
        <translation>Wybierz folder udostępniony na Vendane Ridod Server do synchronizacji.</translation>
    </message>
    <message>
        <source>This folder is already used as a backup destination.</source>
        <translation>Ten folder jest już używany jako miejsce docelowe kopii zapasowej.</translation>
    </message>
    <message>
        <source>Get Link</source>
        <translation>Uzyskaj link</translation>
    </message>
    <message>
        <source>Choose a shared folder on the server to sync.</source>
        <translation>Wybierz folder udostępniony na serwerze do synchronizacji.</translation>
    </message>
    <message>
        <source>Sync error</source>
        <translation>Błąd synchronizacji</translation>
    </message>
    <message>
        <source>The backup server has changed.</source>
        <translation>Serwer kopii zapasowych zmienił się.</translation>
    </message>
    <message>
        <source>Enable sharing</source>
        <translation>Włącz udostępnianie</translation>
    </message>
    <message>
        <source>Remove Link</source>
        <translation>Usuń link</translation>
    </message>
    <message>
        <source>Enter the verification code:</source>
        <translation>Wprowadź kod weryfikacyjny:</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>Do Not Sync This Folder</source>
        <translation>Nie synchronizuj tego folderu</translation>
    </message>
    <message>
        <source>The shared folder no longer exists on the server.</source>
        <translation>Folder udostępniony już nie istnieje na serwerze.</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Dalej &gt;</translation>
    </message>
    <message>
        <source>%1 (conflicted copy from %2)</source>
        <translation>%1 (kopia powodująca konflikt z %2)</translation>
    </message>
    <message>
        <source>Settings at hand</source>
        <translation>Ustawienia pod ręką</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Wystąpił nieoczekiwany błąd.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>On-demand Sync</source>
        <translation>Synchronizacja na żądanie</translation>
    </message>
    <message>
        <source>Back up at the scheduled times.</source>
        <translation>Twórz kopie zapasowe w zaplanowanych terminach.</translation>
    </message>
    <message>
        <source>Custom period</source>
        <translation>Okres niestandardowy</translation>
    </message>
    <message>
        <source>Sync the files that others share with you</source>
        <translation>Synchronizuj pliki udostępnione Ci przez inne osoby</translation>
    </message>
    <message>
        <source>My Vendane Ridod</source>
        <translation>Mój Vendane Ridod</translation>
    </message>
    <message>
        <source>Your account cannot sync this folder.</source>
        <translation>Twoje konto nie może synchronizować tego folderu.</translation>
    </message>
    <message>
        <source>[ProductName] has been installed.</source>
        <translation>Zainstalowano [ProductName].</translation>
    </message>
    <message>
        <source>The client is ready to use.</source>
        <translation>Klient jest gotowy do użycia.</translation>
    </message>
    <message>
        <source>You have chosen to remove the program from your system.</source>
        <translation>Wybrano usunięcie programu z systemu.</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Menedżer</translation>
    </message>
    <message>
        <source>End-User License Agreement</source>
        <translation>Umowa licencyjna użytkownika końcowego</translation>
    </message>
    <message>
        <source>Synced on all your devices</source>
        <translation>Zsynchronizowane na wszystkich urządzeniach</translation>
    </message>
    <message>
        <source>Server destination</source>
        <translation>Miejsce docelowe na serwerze</translation>
    </message>
    <message>
        <source>People you share with always see the latest version.</source>
        <translation>Osoby, którym udostępniasz pliki, zawsze widzą najnowszą wersję.</translation>
    </message>
    <message>
        <source>Team folder</source>
        <translation>Folder zespołu</translation>
    </message>
    <message>
        <source>%1 shared a presentation with you.</source>
        <translation>%1 udostępnia Ci prezentację.</translation>
    </message>
    <message>
        <source>%1 requested access to a document.</source>
        <translation>%1 prosi o dostęp do dokumentu.</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Język:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>The local folder could not be created.</source>
        <translation>Nie można utworzyć folderu lokalnego.</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Bez serwera proxy</translation>
    </message>
    <message>
        <source>The client could not be upgraded. Please try again later.</source>
        <translation>Nie można uaktualnić klienta. Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Co</translation>
    </message>
    <message>
        <source>Enter the address of your server and your account.</source>
        <translation>Wprowadź adres serwera i dane konta.</translation>
    </message>
    <message>
        <source>Sync notifications</source>
        <translation>Powiadomienia synchronizacji</translation>
    </message>
    <message>
        <source>The user home service is disabled on the server.</source>
        <translation>Usługa katalogów domowych użytkowników jest wyłączona na serwerze.</translation>
    </message>
    <message>
        <source>Tutorial, page 2</source>
        <translation>Samouczek, strona 2</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtr</translation>
    </message>
    <message>
        <source>Processing %1</source>
        <translation>Przetwarzanie: %1</translation>
    </message>
    <message>
        <source>requested access to the template</source>
        <translation>prosi o dostęp do szablonu</translation>
    </message>
    <message>
        <source>Put files in your sync folder and they are copied to the server and your other devices.</source>
        <translation>Pliki umieszczone w folderze synchronizacji są kopiowane na serwer i na inne urządzenia.</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignoruj</translation>
    </message>
    <message>
        <source>Not synced</source>
        <translation>Nie zsynchronizowano</translation>
    </message>
    <message>
        <source>Nothing has changed.</source>
        <translation>Nie wprowadzono żadnych zmian.</translation>
    </message>
    <message>
        <source>Previewer</source>
        <translation>Podglądający</translation>
    </message>
    <message>
        <source>Restrict access</source>
        <translation>Ogranicz dostęp</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Pobieranie...</translation>
    </message>
    <message>
        <source>Zelnix relay</source>
        <translation>Przekaźnik Zelnix</translation>
    </message>
    <message>
        <source>Not synced: excluded by a filter</source>
        <translation>Nie zsynchronizowano: wykluczone przez filtr</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>Godzina rozpoczęcia:</translation>
    </message>
    <message>
        <source>Double-click to edit the rule.</source>
        <translation>Kliknij dwukrotnie, aby edytować regułę.</translation>
    </message>
    <message>
        <source>There is not enough free space on this computer for Vendane Ridod.</source>
        <translation>Na tym komputerze nie ma wystarczającej ilości wolnego miejsca dla Vendane Ridod.</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Wyświetlanie</translation>
    </message>
    <message>
        <source>Vendane Ridod Client is already running.</source>
        <translation>Aplikacja Vendane Ridod Client jest już uruchomiona.</translation>
    </message>
    <message>
        <source>%1 commented on a file.</source>
        <translation>%1 dodaje komentarz do pliku.</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Przygotowywanie</translation>
    </message>
    <message>
        <source>Download history</source>
        <translation>Historia pobierania</translation>
    </message>
    <message>
        <source>Testing the connection...</source>
        <translation>Testowanie połączenia...</translation>
    </message>
    <message>
        <source>Almost done. The server is preparing your files.</source>
        <translation>Prawie gotowe. Serwer przygotowuje pliki.</translation>
    </message>
    <message>
        <source>Folder path</source>
        <translation>Ścieżka folderu</translation>
    </message>
    <message>
        <source>Vendane Ridod version not supported</source>
        <translation>Nieobsługiwana wersja Vendane Ridod</translation>
    </message>
    <message>
        <source>Backup permission denied</source>
        <translation>Brak uprawnień do kopii zapasowej</translation>
    </message>
    <message>
        <source>mentioned you in</source>
        <translation>wspomina o Tobie w</translation>
    </message>
    <message>
        <source>No, Thanks</source>
        <translation>Nie, dziękuję</translation>
    </message>
    <message>
        <source>No access</source>
        <translation>Brak dostępu</translation>
    </message>
    <message>
        <source>Scheduled backup</source>
        <translation>Zaplanowana kopia zapasowa</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Pierwsza strona</translation>
    </message>
    <message>
        <source>[ProductName] has no independently selectable features.</source>
        <translation>[ProductName] nie ma funkcji, które można wybrać niezależnie.</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Otwórz folder zawierający</translation>
    </message>
    <message>
        <source>shared</source>
        <translation>udostępnia</translation>
    </message>
    <message>
        <source>Back Up Now</source>
        <translation>Utwórz kopię teraz</translation>
    </message>
    <message>
        <source>Show an icon on files that are not synced</source>
        <translation>Pokazuj ikonę na plikach, które nie są synchronizowane</translation>
    </message>
    <message>
        <source>Updated %1 files</source>
        <translation>Zaktualizowano pliki: %1</translation>
    </message>
    <message>
        <source>Checking files...</source>
        <translation>Sprawdzanie plików...</translation>
    </message>
    <message>
        <source>Sharing link</source>
        <translation>Link udostępniania</translation>
    </message>
    <message>
        <source>Show sync status</source>
        <translation>Pokaż stan synchronizacji</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Oczekiwanie</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Foldery</translation>
    </message>
    <message>
        <source>Choose a folder on this computer</source>
        <translation>Wybierz folder na tym komputerze</translation>
    </message>
    <message>
        <source>Backup could not start</source>
        <translation>Nie można uruchomić kopii zapasowej</translation>
    </message>
    <message>
        <source>Welcome. This wizard helps you connect to your server and set up your first sync task.</source>
        <translation>Witamy. Ten kreator pomoże Ci połączyć się z serwerem i skonfigurować pierwsze zadanie synchronizacji.</translation>
    </message>
    <message>
        <source>The following applications should be closed before continuing the install:</source>
        <translation>Przed kontynuowaniem instalacji należy zamknąć następujące aplikacje:</translation>
    </message>
    <message>
        <source>Web portal:</source>
        <translation>Portal internetowy:</translation>
    </message>
    <message>
        <source>Show the sync folder in the file manager's side panel.</source>
        <translation>Pokazuj folder synchronizacji w panelu bocznym menedżera plików.</translation>
    </message>
    <message>
        <source>Anyone with the link</source>
        <translation>Każda osoba mająca link</translation>
    </message>
    <message>
        <source>The advanced sharing settings could not be saved.</source>
        <translation>Nie można zapisać zaawansowanych ustawień udostępniania.</translation>
    </message>
    <message>
        <source>The value is not valid.</source>
        <translation>Wartość jest nieprawidłowa.</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Uprawnienie</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Użyto</translation>
    </message>
    <message>
        <source>Click Install to begin the installation of [ProductName]. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>Kliknij przycisk Zainstaluj, aby rozpocząć instalację [ProductName]. Kliknij przycisk Wstecz, aby przejrzeć lub zmienić ustawienia instalacji. Kliknij przycisk Anuluj, aby zakończyć pracę kreatora.</translation>
    </message>
    <message>
        <source>Change the sync folder</source>
        <translation>Zmień folder synchronizacji</translation>
    </message>
    <message>
        <source>Synchronization mode</source>
        <translation>Tryb synchronizacji</translation>
    </message>
    <message>
        <source>[ProductName] Setup Wizard ended prematurely because of an error. Your system has not been modified. To install this program at a later time, please run the installation again.</source>
        <translation>Kreator instalacji [ProductName] zakończył działanie przedwcześnie z powodu błędu. System nie został zmodyfikowany. Aby zainstalować ten program później, uruchom instalację ponownie.</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Dostępne</translation>
    </message>
    <message>
        <source>Checking for changes...</source>
        <translation>Sprawdzanie zmian...</translation>
    </message>
    <message>
        <source>Shared folder</source>
        <translation>Folder udostępniony</translation>
    </message>
    <message>
        <source>Sharing permission</source>
        <translation>Uprawnienia udostępniania</translation>
    </message>
    <message>
        <source>Available from</source>
        <translation>Dostępne od</translation>
    </message>
    <message>
        <source>Start backing up</source>
        <translation>Rozpocznij tworzenie kopii zapasowych</translation>
    </message>
    <message>
        <source>requested access to</source>
        <translation>prosi o dostęp do</translation>
    </message>
    <message>
        <source>You do not have permission to access this shared folder.</source>
        <translation>Nie masz uprawnień dostępu do tego folderu udostępnionego.</translation>
    </message>
    <message>
        <source>Can view and comment on files through the application.</source>
        <translation>Może wyświetlać i komentować pliki za pomocą aplikacji.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Dzisiaj</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>%1 used of %2</source>
        <translation>Użyto %1 z %2</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Lipiec</translation>
    </message>
    <message>
        <source>Add a folder</source>
        <translation>Dodaj folder</translation>
    </message>
    <message>
        <source>Pause Syncing</source>
        <translation>Wstrzymaj synchronizację</translation>
    </message>
    <message>
        <source>This server runs a different product and cannot be used with Vendane Ridod Client.</source>
        <translation>Na tym serwerze działa inny produkt i nie można go używać z aplikacją Vendane Ridod Client.</translation>
    </message>
    <message>
        <source>Syncing is paused.</source>
        <translation>Synchronizacja jest wstrzymana.</translation>
    </message>
    <message>
        <source>The download failed.</source>
        <translation>Pobieranie nie powiodło się.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Record detailed logs to help technical support.</source>
        <translation>Zapisuj szczegółowe dzienniki na potrzeby pomocy technicznej.</translation>
    </message>
    <message>
        <source>Tutorial, page 4</source>
        <translation>Samouczek, strona 4</translation>
    </message>
    <message>
        <source>The environment is ready.</source>
        <translation>Środowisko jest gotowe.</translation>
    </message>
    <message>
        <source>There is not enough free space on the backup destination.</source>
        <translation>W miejscu docelowym kopii zapasowej nie ma wystarczającej ilości wolnego miejsca.</translation>
    </message>
    <message>
        <source>Your password has expired. Please change it in the web portal.</source>
        <translation>Hasło wygasło. Zmień je w portalu internetowym.</translation>
    </message>
    <message>
        <source>A folder with this name already exists.</source>
        <translation>Folder o tej nazwie już istnieje.</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Pobieranie</translation>
    </message>
    <message>
        <source>Back up changes as soon as they happen.</source>
        <translation>Twórz kopie zapasowe zmian natychmiast po ich wprowadzeniu.</translation>
    </message>
    <message>
        <source>Sync a folder</source>
        <translation>Synchronizuj folder</translation>
    </message>
    <message>
        <source>On-demand Sync cannot be used in this folder.</source>
        <translation>Synchronizacji na żądanie nie można używać w tym folderze.</translation>
    </message>
    <message>
        <source>%1 requested access to %2.</source>
        <translation>%1 prosi o dostęp do: %2.</translation>
    </message>
    <message>
        <source>&amp;Install</source>
        <translation>&amp;Zainstaluj</translation>
    </message>
    <message>
        <source>The file is not available because there is no connection to the server.</source>
        <translation>Plik jest niedostępny, ponieważ brak połączenia z serwerem.</translation>
    </message>
    <message>
        <source>Back up the folders on this computer to your server.</source>
        <translation>Twórz kopie zapasowe folderów z tego komputera na serwerze.</translation>
    </message>
    <message>
        <source>Source folder missing</source>
        <translation>Brak folderu źródłowego</translation>
    </message>
    <message>
        <source>Not backed up yet</source>
        <translation>Brak kopii zapasowej</translation>
    </message>
    <message>
        <source>Weekends</source>
        <translation>Weekendy</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Warunki korzystania z usługi</translation>
    </message>
    <message>
        <source>Choose Folders to Sync</source>
        <translation>Wybierz foldery do synchronizacji</translation>
    </message>
    <message>
        <source>You are not an administrator.\nThe client is installed for your account only. Continue?</source>
        <translation>Nie jesteś administratorem.\nKlient zostanie zainstalowany tylko dla Twojego konta. Kontynuować?</translation>
    </message>
    <message>
        <source>Show sync status icons on files and folders</source>
        <translation>Pokazuj ikony stanu synchronizacji na plikach i folderach</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>tyg.</translation>
    </message>
    <message>
        <source>Upload changes to the Vendane Ridod Server only</source>
        <translation>Tylko przesyłanie zmian na Vendane Ridod Server</translation>
    </message>
    <message>
        <source>File service disabled</source>
        <translation>Usługa plików wyłączona</translation>
    </message>
</context>
</TS>
