<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>global</name>
    <message>
        <source>Retry</source>
        <translation>Újra</translation>
    </message>
    <message>
        <source>Previewer and commenter</source>
        <translation>Előnéző és véleményező</translation>
    </message>
    <message>
        <source>Search by file name</source>
        <translation>Keresés fájlnév alapján</translation>
    </message>
    <message>
        <source>Maximum file size:</source>
        <translation>Maximális fájlméret:</translation>
    </message>
    <message>
        <source>Choose the type of task to create</source>
        <translation>Válassza ki a létrehozandó feladat típusát</translation>
    </message>
    <message>
        <source>Unable to get the link to this file.</source>
        <translation>Nem sikerült lekérni a fájlra mutató hivatkozást.</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Nincs adat</translation>
    </message>
    <message>
        <source>The file or folder does not exist.</source>
        <translation>A fájl vagy mappa nem létezik.</translation>
    </message>
    <message>
        <source>The backup was cancelled.</source>
        <translation>A biztonsági mentés megszakítva.</translation>
    </message>
    <message>
        <source>Taking a snapshot of the source folders...</source>
        <translation>Pillanatkép készítése a forrásmappákról...</translation>
    </message>
    <message>
        <source>This folder is being indexed. Its contents will appear when indexing is complete.</source>
        <translation>A mappa indexelése folyamatban van. A tartalma az indexelés befejezése után jelenik meg.</translation>
    </message>
    <message>
        <source>The folders you deselect will be removed from this computer. They stay on the server.</source>
        <translation>A program eltávolítja erről a számítógépről a kijelölésből kivett mappákat. A kiszolgálón megmaradnak.</translation>
    </message>
    <message>
        <source>Files larger than %1 MB will not be synced.</source>
        <translation>A program nem szinkronizálja a(z) %1 MB-nál nagyobb fájlokat.</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inaktív</translation>
    </message>
    <message>
        <source>You are not allowed to use the backup service on this server. Contact your administrator.</source>
        <translation>Ezen a kiszolgálón nem használhatja a biztonsági mentési szolgáltatást. Forduljon a rendszergazdához.</translation>
    </message>
    <message>
        <source>Expire after number of accesses</source>
        <translation>Lejárat adott számú hozzáférés után</translation>
    </message>
    <message>
        <source>equal to</source>
        <translation>egyenlő</translation>
    </message>
    <message>
        <source>Anyone with the link will no longer be able to open the file.</source>
        <translation>A hivatkozással rendelkezők többé nem tudják megnyitni a fájlt.</translation>
    </message>
    <message>
        <source>Free up space</source>
        <translation>Hely felszabadítása</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Alaphelyzet</translation>
    </message>
    <message>
        <source>Files that match these rules are not synced.</source>
        <translation>Az ezeknek a szabályoknak megfelelő fájlokat a program nem szinkronizálja.</translation>
    </message>
    <message>
        <source>Create a Vendane Ridod folder in your home folder</source>
        <translation>Vendane Ridod-mappa létrehozása a saját mappájában</translation>
    </message>
    <message>
        <source>Click Remove to remove [ProductName] from your computer.</source>
        <translation>Ha el szeretné távolítani a(z) [ProductName] programot a számítógépről, kattintson az Eltávolítás gombra.</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Bármely</translation>
    </message>
    <message>
        <source>Preparing the environment...</source>
        <translation>A környezet előkészítése...</translation>
    </message>
    <message>
        <source>Sync your home folder on the server with a folder on this computer, using the recommended settings.</source>
        <translation>A kiszolgálón lévő saját mappájának szinkronizálása egy ezen a számítógépen lévő mappával, az ajánlott beállításokkal.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Felhasználónév:</translation>
    </message>
    <message>
        <source>The Setup Wizard allows you to change the way [ProductName] features are installed on your computer or to remove it from your computer. Click Next to continue or Cancel to exit the Setup Wizard.</source>
        <translation>A telepítővarázslóval módosíthatja a(z) [ProductName] funkcióinak telepítési módját, vagy eltávolíthatja a programot a számítógépről. A folytatáshoz kattintson a Tovább, a telepítővarázslóból való kilépéshez a Mégse gombra.</translation>
    </message>
    <message>
        <source>The Setup Wizard will install [ProductName] on your computer. Click Next to continue or Cancel to exit the Setup Wizard.</source>
        <translation>A telepítővarázsló telepíti a(z) [ProductName] programot a számítógépére. A folytatáshoz kattintson a Tovább, a telepítővarázslóból való kilépéshez a Mégse gombra.</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Vissza</translation>
    </message>
    <message>
        <source>[ProductName] Setup Wizard ended prematurely</source>
        <translation>A(z) [ProductName] telepítővarázslója idő előtt befejeződött</translation>
    </message>
    <message>
        <source>Run missed backups when the computer starts</source>
        <translation>Az elmaradt biztonsági mentések futtatása a számítógép indulásakor</translation>
    </message>
    <message>
        <source>Please check the settings below before you finish.</source>
        <translation>Befejezés előtt ellenőrizze az alábbi beállításokat.</translation>
    </message>
    <message>
        <source>Syncing files...</source>
        <translation>Fájlok szinkronizálása...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>List of earlier versions of this file</source>
        <translation>A fájl korábbi verzióinak listája</translation>
    </message>
    <message>
        <source>Delete this version</source>
        <translation>A verzió törlése</translation>
    </message>
    <message>
        <source>The setup key has already been used on this computer.</source>
        <translation>A beállítási kulcsot már felhasználták ezen a számítógépen.</translation>
    </message>
    <message>
        <source>Your files are now kept in sync.</source>
        <translation>A fájljai mostantól szinkronban maradnak.</translation>
    </message>
    <message>
        <source>[ProductName] Setup</source>
        <translation>[ProductName] telepítő</translation>
    </message>
    <message>
        <source>&amp;Repair</source>
        <translation>&amp;Javítás</translation>
    </message>
    <message>
        <source>[ProductName] Setup Wizard was interrupted</source>
        <translation>A(z) [ProductName] telepítővarázslója megszakadt</translation>
    </message>
    <message>
        <source>Manage shared links</source>
        <translation>Megosztott hivatkozások kezelése</translation>
    </message>
    <message>
        <source>Are you sure you want to unlink this connection? Syncing will stop, and the files already on this computer will stay where they are.</source>
        <translation>Biztosan bontja ezt a kapcsolatot? A szinkronizálás leáll, a számítógépen már meglévő fájlok pedig a helyükön maradnak.</translation>
    </message>
    <message>
        <source>This version of Vendane Ridod Client is not supported by the server. Please upgrade to the latest version.</source>
        <translation>A kiszolgáló nem támogatja a Vendane Ridod Client ezen verzióját. Frissítsen a legújabb verzióra.</translation>
    </message>
    <message>
        <source>%1 is ready.</source>
        <translation>A %1 használatra kész.</translation>
    </message>
    <message>
        <source>The file service is disabled on the server. Contact your administrator.</source>
        <translation>A fájlszolgáltatás le van tiltva a kiszolgálón. Forduljon a rendszergazdához.</translation>
    </message>
    <message>
        <source>Back up folders on this computer to the server. Changes on the server are not copied back.</source>
        <translation>A számítógépen lévő mappák biztonsági mentése a kiszolgálóra. A kiszolgálón történt módosítások nem másolódnak vissza.</translation>
    </message>
    <message>
        <source>Do not sync files larger than:</source>
        <translation>Az ennél nagyobb fájlok kihagyása a szinkronizálásból:</translation>
    </message>
    <message>
        <source>Your storage quota on the server is full.</source>
        <translation>Megtelt a kiszolgálón lévő tárhelykvótája.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Kiválasztás</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>Feltöltés</translation>
    </message>
    <message>
        <source>Choose what to sync</source>
        <translation>Mit szeretne szinkronizálni?</translation>
    </message>
    <message>
        <source>Your computer is now paired with the server. Click Finish to start syncing.</source>
        <translation>A számítógép párosítása a kiszolgálóval megtörtént. A szinkronizálás elindításához kattintson a Befejezés gombra.</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Hely:</translation>
    </message>
    <message>
        <source>Unable to create the sync task.</source>
        <translation>Nem sikerült létrehozni a szinkronizálási feladatot.</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP-cím</translation>
    </message>
    <message>
        <source>Loading shared items...</source>
        <translation>Megosztott elemek betöltése...</translation>
    </message>
    <message>
        <source>Two-way sync</source>
        <translation>Kétirányú szinkronizálás</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Mappa megnyitása</translation>
    </message>
    <message>
        <source>Vendane Ridod Client could not be upgraded. Please try again later.</source>
        <translation>A Vendane Ridod Client frissítése nem sikerült. Próbálkozzon később.</translation>
    </message>
    <message>
        <source>Sync direction not allowed</source>
        <translation>Tiltott szinkronizálási irány</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter a valid time.</source>
        <translation>Adjon meg érvényes időpontot.</translation>
    </message>
    <message>
        <source>Show the Vendane Ridod tutorial at start-up</source>
        <translation>A Vendane Ridod-útmutató megjelenítése indításkor</translation>
    </message>
    <message>
        <source>I &amp;accept the terms in the License Agreement</source>
        <translation>&amp;Elfogadom a licencszerződés feltételeit</translation>
    </message>
    <message>
        <source>Expire on</source>
        <translation>Lejárat dátuma</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Feltöltve</translation>
    </message>
    <message>
        <source>This field can contain at most %1 characters.</source>
        <translation>Ez a mező legfeljebb %1 karaktert tartalmazhat.</translation>
    </message>
    <message>
        <source>Server information</source>
        <translation>Kiszolgáló adatai</translation>
    </message>
    <message>
        <source>smaller than</source>
        <translation>kisebb, mint</translation>
    </message>
    <message>
        <source>Some files that need to be updated are currently in use.</source>
        <translation>Néhány frissítendő fájl jelenleg használatban van.</translation>
    </message>
    <message>
        <source>Lets you change the way features are installed.</source>
        <translation>A funkciók telepítési módjának módosítása.</translation>
    </message>
    <message>
        <source>There is not enough free space on this computer.</source>
        <translation>Nincs elég szabad hely ezen a számítógépen.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Fájl megnyitása</translation>
    </message>
    <message>
        <source>Resume syncing these folders</source>
        <translation>E mappák szinkronizálásának folytatása</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Február</translation>
    </message>
    <message>
        <source>Choose files to sync</source>
        <translation>Szinkronizálandó fájlok kiválasztása</translation>
    </message>
    <message>
        <source>You do not have permission to write to this shared folder.</source>
        <translation>Nincs engedélye írni ebbe a megosztott mappába.</translation>
    </message>
    <message>
        <source>Set backup schedule</source>
        <translation>Mentési ütemezés beállítása</translation>
    </message>
    <message>
        <source>This client version is not supported by the server.</source>
        <translation>A kiszolgáló nem támogatja ezt a kliensverziót.</translation>
    </message>
    <message>
        <source>Please enter the proxy server address and port.</source>
        <translation>Adja meg a proxykiszolgáló címét és portját.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Később</translation>
    </message>
    <message>
        <source>This folder is already used by another sync task.</source>
        <translation>Ezt a mappát már egy másik szinkronizálási feladat használja.</translation>
    </message>
    <message>
        <source>Download complete</source>
        <translation>A letöltés befejeződött</translation>
    </message>
    <message>
        <source>Renamed on server</source>
        <translation>Átnevezve a kiszolgálón</translation>
    </message>
    <message>
        <source>Files you put in your sync folder appear on the server and on your other computers.</source>
        <translation>A szinkronizálási mappába helyezett fájlok megjelennek a kiszolgálón és a többi számítógépén.</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Üdvözöljük</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Csak olvasható</translation>
    </message>
    <message>
        <source>Choose Another</source>
        <translation>Másik kiválasztása</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Elmúlt 30 nap</translation>
    </message>
    <message>
        <source>Vendane Ridod Server</source>
        <translation>Vendane Ridod Server</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>Legutóbbi tevékenység</translation>
    </message>
    <message>
        <source>Refresh the sync log</source>
        <translation>A szinkronizálási napló frissítése</translation>
    </message>
    <message>
        <source>Not synced: no permission</source>
        <translation>Nincs szinkronizálva: nincs engedély</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Csatlakozás...</translation>
    </message>
    <message>
        <source>The server's certificate could not be verified, so this folder cannot be checked.</source>
        <translation>A kiszolgáló tanúsítványát nem sikerült ellenőrizni, ezért ez a mappa nem ellenőrizhető.</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Szeptember</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Cél</translation>
    </message>
    <message>
        <source>The client is already running.</source>
        <translation>A kliens már fut.</translation>
    </message>
    <message>
        <source>Share your files</source>
        <translation>Ossza meg a fájljait</translation>
    </message>
    <message>
        <source>Almost done. Vendane Ridod Server is preparing your files.</source>
        <translation>Mindjárt kész. A Vendane Ridod Server előkészíti a fájljait.</translation>
    </message>
    <message>
        <source>Your client version is too old for this server. Please upgrade the client.</source>
        <translation>A kliens verziója túl régi ehhez a kiszolgálóhoz. Frissítse a klienst.</translation>
    </message>
    <message>
        <source>The server package version is not supported. Please update the package on the server.</source>
        <translation>A kiszolgálón lévő csomag verziója nem támogatott. Frissítse a csomagot a kiszolgálón.</translation>
    </message>
    <message>
        <source>Sync mode</source>
        <translation>Szinkronizálási mód</translation>
    </message>
    <message>
        <source>The Setup Wizard is ready to begin the installation</source>
        <translation>A telepítővarázsló készen áll a telepítés megkezdésére</translation>
    </message>
    <message>
        <source>Filter the sync log</source>
        <translation>A szinkronizálási napló szűrése</translation>
    </message>
    <message>
        <source>0 means no size limit.</source>
        <translation>A 0 azt jelenti, hogy nincs méretkorlát.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Súgó</translation>
    </message>
    <message>
        <source>Connecting to the server...</source>
        <translation>Csatlakozás a kiszolgálóhoz...</translation>
    </message>
    <message>
        <source>R&amp;emove</source>
        <translation>&amp;Eltávolítás</translation>
    </message>
    <message>
        <source>Application permission</source>
        <translation>Alkalmazásengedély</translation>
    </message>
    <message>
        <source>The web portal could not be opened.</source>
        <translation>Nem sikerült megnyitni a webportált.</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Megjegyzés</translation>
    </message>
    <message>
        <source>Use system proxy settings</source>
        <translation>A rendszer proxybeállításainak használata</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Kezdete</translation>
    </message>
    <message>
        <source>Sync to this computer:</source>
        <translation>Szinkronizálás erre a számítógépre:</translation>
    </message>
    <message>
        <source>Backup destination</source>
        <translation>A biztonsági mentés célhelye</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Jelszó</translation>
    </message>
    <message>
        <source>Filter rules</source>
        <translation>Szűrési szabályok</translation>
    </message>
    <message>
        <source>%1 shared "%2" with you.</source>
        <translation>%1 megosztotta Önnel ezt: „%2”.</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Hétfő</translation>
    </message>
    <message>
        <source>%1 (conflicted copy from %2 on Vendane Ridod)</source>
        <translation>%1 (ütköző másolat – %2, Vendane Ridod)</translation>
    </message>
    <message>
        <source>The storage quota on the backup server is full.</source>
        <translation>Megtelt a biztonsági mentési kiszolgáló tárhelykvótája.</translation>
    </message>
    <message>
        <source>Open the web portal</source>
        <translation>A webportál megnyitása</translation>
    </message>
    <message>
        <source>A system error occurred while checking this folder.</source>
        <translation>Rendszerhiba történt a mappa ellenőrzése közben.</translation>
    </message>
    <message>
        <source>Updated 1 file</source>
        <translation>1 fájl frissítve</translation>
    </message>
    <message>
        <source>Open the Vendane Ridod web portal</source>
        <translation>A Vendane Ridod-webportál megnyitása</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Szerepkör</translation>
    </message>
    <message>
        <source>This field cannot be empty.</source>
        <translation>Ez a mező nem lehet üres.</translation>
    </message>
    <message>
        <source>Anyone with the link can view and comment.</source>
        <translation>A hivatkozással rendelkezők megtekinthetik, és megjegyzést fűzhetnek hozzá.</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>&amp;Módosítás</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Megosztott elemek</translation>
    </message>
    <message>
        <source>Remove link</source>
        <translation>Hivatkozás eltávolítása</translation>
    </message>
    <message>
        <source>Start the tour</source>
        <translation>Körbevezetés indítása</translation>
    </message>
    <message>
        <source>Welcome to the [ProductName] Setup Wizard</source>
        <translation>Üdvözli a(z) [ProductName] telepítővarázslója</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Általános</translation>
    </message>
    <message>
        <source>Changes are backed up as soon as they happen.</source>
        <translation>A módosítások biztonsági mentése azonnal megtörténik.</translation>
    </message>
    <message>
        <source>This folder is already the source of a backup task.</source>
        <translation>Ez a mappa már egy biztonsági mentési feladat forrása.</translation>
    </message>
    <message>
        <source>The connection is unstable.</source>
        <translation>A kapcsolat instabil.</translation>
    </message>
    <message>
        <source>Shutting down the computer after a backup needs administrator rights.</source>
        <translation>A számítógép biztonsági mentés utáni leállításához rendszergazdai jogok szükségesek.</translation>
    </message>
    <message>
        <source>Please select at least one day of the week.</source>
        <translation>Válasszon ki legalább egy napot a hétből.</translation>
    </message>
    <message>
        <source>Choose the folder on this computer to sync.</source>
        <translation>Válassza ki a szinkronizálandó mappát ezen a számítógépen.</translation>
    </message>
    <message>
        <source>An error occurred. Please try again.</source>
        <translation>Hiba történt. Próbálkozzon újra.</translation>
    </message>
    <message>
        <source>Keep both and rename the local file</source>
        <translation>Mindkettő megtartása és a helyi fájl átnevezése</translation>
    </message>
    <message>
        <source>Create Sync Task</source>
        <translation>Szinkronizálási feladat létrehozása</translation>
    </message>
    <message>
        <source>Connect through Zelnix relay</source>
        <translation>Csatlakozás a Zelnix továbbítón keresztül</translation>
    </message>
    <message>
        <source>When the backup is done:</source>
        <translation>A biztonsági mentés befejezésekor:</translation>
    </message>
    <message>
        <source>Connect to another NAS</source>
        <translation>Csatlakozás másik NAS-hoz</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Kezelés</translation>
    </message>
    <message>
        <source>Please update the package on the server to use selective sync.</source>
        <translation>A szelektív szinkronizálás használatához frissítse a csomagot a kiszolgálón.</translation>
    </message>
    <message>
        <source>The server does not support this version of Vendane Ridod Client.</source>
        <translation>A kiszolgáló nem támogatja a Vendane Ridod Client ezen verzióját.</translation>
    </message>
    <message>
        <source>The backup server's package version is too old. Please update it.</source>
        <translation>A biztonsági mentési kiszolgáló csomagverziója túl régi. Frissítse.</translation>
    </message>
    <message>
        <source>Sync the files shared with you?</source>
        <translation>Szinkronizálja az Önnel megosztott fájlokat?</translation>
    </message>
    <message>
        <source>The files in this folder will be merged with the files on the server.</source>
        <translation>A program egyesíti a mappában lévő fájlokat a kiszolgálón lévő fájlokkal.</translation>
    </message>
    <message>
        <source>Selective Sync</source>
        <translation>Szelektív szinkronizálás</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Letöltés</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Érték</translation>
    </message>
    <message>
        <source>Stop downloading this version</source>
        <translation>A verzió letöltésének leállítása</translation>
    </message>
    <message>
        <source>You do not have permission to open this item, or it has been deleted.</source>
        <translation>Nincs engedélye az elem megnyitásához, vagy az elemet törölték.</translation>
    </message>
    <message>
        <source>Expiry</source>
        <translation>Lejárat</translation>
    </message>
    <message>
        <source>Link permission</source>
        <translation>Hivatkozás engedélye</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel [ProductName] installation?</source>
        <translation>Biztosan megszakítja a(z) [ProductName] telepítését?</translation>
    </message>
    <message>
        <source>This folder is already the source of a Vendane Ridod backup task.</source>
        <translation>Ez a mappa már egy Vendane Ridod biztonsági mentési feladat forrása.</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>Ez a számítógép</translation>
    </message>
    <message>
        <source>The shared folder is not mounted.</source>
        <translation>A megosztott mappa nincs csatlakoztatva.</translation>
    </message>
    <message>
        <source>Click Repair to repair the installation of [ProductName]. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>A(z) [ProductName] telepítésének javításához kattintson a Javítás gombra. A telepítési beállítások áttekintéséhez vagy módosításához kattintson a Vissza, a varázslóból való kilépéshez a Mégse gombra.</translation>
    </message>
    <message>
        <source>Click Repair to repair the installation of [ProductName].</source>
        <translation>A(z) [ProductName] telepítésének javításához kattintson a Javítás gombra.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Naptár</translation>
    </message>
    <message>
        <source>Show removed items</source>
        <translation>Eltávolított elemek megjelenítése</translation>
    </message>
    <message>
        <source>The backup server does not support this client version.</source>
        <translation>A biztonsági mentési kiszolgáló nem támogatja ezt a kliensverziót.</translation>
    </message>
    <message>
        <source>Shared folder quota full</source>
        <translation>Megtelt a megosztott mappa kvótája</translation>
    </message>
    <message>
        <source>Browse Previous Versions</source>
        <translation>Előző verziók böngészése</translation>
    </message>
    <message>
        <source>Folder not found</source>
        <translation>A mappa nem található</translation>
    </message>
    <message>
        <source>Back up only when you start it.</source>
        <translation>Biztonsági mentés csak akkor, ha Ön elindítja.</translation>
    </message>
    <message>
        <source>larger than</source>
        <translation>nagyobb, mint</translation>
    </message>
    <message>
        <source>Set expiry</source>
        <translation>Lejárat beállítása</translation>
    </message>
    <message>
        <source>Finishing the setup...</source>
        <translation>A beállítás befejezése...</translation>
    </message>
    <message>
        <source>Sync a folder on the server with a folder on this computer.</source>
        <translation>Egy kiszolgálón lévő mappa szinkronizálása egy ezen a számítógépen lévő mappával.</translation>
    </message>
    <message>
        <source>Sync folder</source>
        <translation>Szinkronizálási mappa</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Sikertelen</translation>
    </message>
    <message>
        <source>Your files, on every device.</source>
        <translation>Fájljai minden eszközén.</translation>
    </message>
    <message>
        <source>Change, repair or remove [ProductName]</source>
        <translation>A(z) [ProductName] módosítása, javítása vagy eltávolítása</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hozzáadás</translation>
    </message>
    <message>
        <source>This computer is already connected to this NAS.</source>
        <translation>Ez a számítógép már csatlakozik ehhez a NAS-hoz.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Értesítések</translation>
    </message>
    <message>
        <source>Restricted</source>
        <translation>Korlátozott</translation>
    </message>
    <message>
        <source>Settings changed</source>
        <translation>A beállítások módosultak</translation>
    </message>
    <message>
        <source>The shared folder used as the backup destination is not mounted on the server.</source>
        <translation>A biztonsági mentés céljaként használt megosztott mappa nincs csatlakoztatva a kiszolgálón.</translation>
    </message>
    <message>
        <source>Tutorial, page 3</source>
        <translation>Útmutató, 3. oldal</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Fájltípus</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>Files that change on one computer are updated everywhere.</source>
        <translation>Az egyik számítógépen módosított fájlok mindenhol frissülnek.</translation>
    </message>
    <message>
        <source>Select the folder to sync.</source>
        <translation>Válassza ki a szinkronizálandó mappát.</translation>
    </message>
    <message>
        <source>The file was changed in two places at once.</source>
        <translation>A fájl egyszerre két helyen módosult.</translation>
    </message>
    <message>
        <source>%1 shared a file with you.</source>
        <translation>%1 megosztott Önnel egy fájlt.</translation>
    </message>
    <message>
        <source>Automatic setup failed. Please set up the connection yourself.</source>
        <translation>Az automatikus beállítás nem sikerült. Állítsa be a kapcsolatot manuálisan.</translation>
    </message>
    <message>
        <source>Manual backup</source>
        <translation>Manuális biztonsági mentés</translation>
    </message>
    <message>
        <source>Welcome to Vendane Ridod Client. This wizard helps you connect to your server and set up your first sync task.</source>
        <translation>Üdvözli a Vendane Ridod Client. Ez a varázsló segít csatlakozni a kiszolgálóhoz és beállítani az első szinkronizálási feladatot.</translation>
    </message>
    <message>
        <source>Select the operation you wish to perform.</source>
        <translation>Válassza ki a végrehajtandó műveletet.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Szüneteltetve</translation>
    </message>
    <message>
        <source>There is no valid folder to sync.</source>
        <translation>Nincs érvényes szinkronizálható mappa.</translation>
    </message>
    <message>
        <source>I &amp;do not accept the terms in the License Agreement</source>
        <translation>Ne&amp;m fogadom el a licencszerződés feltételeit</translation>
    </message>
    <message>
        <source>The backup will continue the next day.</source>
        <translation>A biztonsági mentés a következő napon folytatódik.</translation>
    </message>
    <message>
        <source>Sync task for the files shared with you</source>
        <translation>Szinkronizálási feladat az Önnel megosztott fájlokhoz</translation>
    </message>
    <message>
        <source>%1 shared a document with you.</source>
        <translation>%1 megosztott Önnel egy dokumentumot.</translation>
    </message>
    <message>
        <source>Please enter a user name.</source>
        <translation>Adja meg a felhasználónevet.</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Elérési út</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>További információ</translation>
    </message>
    <message>
        <source>Sync now</source>
        <translation>Szinkronizálás most</translation>
    </message>
    <message>
        <source>Back up folders from this computer to the server.</source>
        <translation>Mappák biztonsági mentése erről a számítógépről a kiszolgálóra.</translation>
    </message>
    <message>
        <source>Mentioned you</source>
        <translation>Megemlítette Önt</translation>
    </message>
    <message>
        <source>This version of MistHaven is already installed.\nDo you want to reinstall it?</source>
        <translation>A MistHaven ezen verziója már telepítve van.\nSzeretné újratelepíteni?</translation>
    </message>
    <message>
        <source>Close the tutorial</source>
        <translation>Az útmutató bezárása</translation>
    </message>
    <message>
        <source>Show Vendane Ridod in the file manager's context menu</source>
        <translation>A Vendane Ridod megjelenítése a fájlkezelő helyi menüjében</translation>
    </message>
    <message>
        <source>Keep the server's version and replace the local file</source>
        <translation>A kiszolgálón lévő verzió megtartása és a helyi fájl felülírása</translation>
    </message>
    <message>
        <source>Always keep on this device</source>
        <translation>Mindig maradjon ezen az eszközön</translation>
    </message>
    <message>
        <source>One-way upload</source>
        <translation>Egyirányú feltöltés</translation>
    </message>
    <message>
        <source>With On-demand Sync, files appear on this computer but are downloaded only when you open them.</source>
        <translation>Az igény szerinti szinkronizálással a fájlok megjelennek a számítógépen, de csak megnyitáskor töltődnek le.</translation>
    </message>
    <message>
        <source>Can view files through the application.</source>
        <translation>Az alkalmazáson keresztül megtekintheti a fájlokat.</translation>
    </message>
    <message>
        <source>You can only view the files in this folder.</source>
        <translation>Ebben a mappában csak megtekintheti a fájlokat.</translation>
    </message>
    <message>
        <source>Unable to get the sharing information.</source>
        <translation>Nem sikerült lekérni a megosztási adatokat.</translation>
    </message>
    <message>
        <source>Copy Sharing Link</source>
        <translation>Megosztási hivatkozás másolása</translation>
    </message>
    <message>
        <source>%1 requested access to a folder.</source>
        <translation>%1 hozzáférést kért egy mappához.</translation>
    </message>
    <message>
        <source>Some fields are not valid. Please check them.</source>
        <translation>Néhány mező érvénytelen. Ellenőrizze őket.</translation>
    </message>
    <message>
        <source>%1 requested access to an office template.</source>
        <translation>%1 hozzáférést kért egy irodai sablonhoz.</translation>
    </message>
    <message>
        <source>An SSL error occurred.</source>
        <translation>SSL-hiba történt.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>The Setup Wizard is ready to begin the repair of [ProductName]</source>
        <translation>A telepítővarázsló készen áll a(z) [ProductName] javításának megkezdésére</translation>
    </message>
    <message>
        <source>Unable to load the sync tasks.</source>
        <translation>Nem sikerült betölteni a szinkronizálási feladatokat.</translation>
    </message>
    <message>
        <source>Custom range</source>
        <translation>Egyéni időszak</translation>
    </message>
    <message>
        <source>Use * and ? as wildcards.</source>
        <translation>Helyettesítő karakterként a * és a ? használható.</translation>
    </message>
    <message>
        <source>Unable to update the backup schedule.</source>
        <translation>Nem sikerült frissíteni a biztonsági mentés ütemezését.</translation>
    </message>
    <message>
        <source>The shared folder has reached its quota limit.</source>
        <translation>A megosztott mappa elérte a kvótakorlátot.</translation>
    </message>
    <message>
        <source>Use black-and-white icons in the system tray.</source>
        <translation>Fekete-fehér ikonok használata az értesítési területen.</translation>
    </message>
    <message>
        <source>Not synced: excluded by the system</source>
        <translation>Nincs szinkronizálva: a rendszer kizárta</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fájl</translation>
    </message>
    <message>
        <source>All files are up to date.</source>
        <translation>Minden fájl naprakész.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this sync task? The files on this computer are kept.</source>
        <translation>Biztosan eltávolítja ezt a szinkronizálási feladatot? A számítógépen lévő fájlok megmaradnak.</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Feltöltés</translation>
    </message>
    <message>
        <source>Download changes from Vendane Ridod only</source>
        <translation>Csak letöltés: a Vendane Ridod felőli módosítások</translation>
    </message>
    <message>
        <source>Shared with me</source>
        <translation>Velem megosztott</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Folytatás</translation>
    </message>
    <message>
        <source>Please enter a valid date.</source>
        <translation>Adjon meg érvényes dátumot.</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Kiszolgáló</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>Kezdés</translation>
    </message>
    <message>
        <source>Previous %1 pages</source>
        <translation>Előző %1 oldal</translation>
    </message>
    <message>
        <source>Do you want to back up now?</source>
        <translation>Szeretne most biztonsági mentést készíteni?</translation>
    </message>
    <message>
        <source>Sync Log</source>
        <translation>Szinkronizálási napló</translation>
    </message>
    <message>
        <source>Protected link</source>
        <translation>Védett hivatkozás</translation>
    </message>
    <message>
        <source>Only you can open this link.</source>
        <translation>Ezt a hivatkozást csak Ön nyithatja meg.</translation>
    </message>
    <message>
        <source>Online only</source>
        <translation>Csak online</translation>
    </message>
    <message>
        <source>Processing %1 of %2 files...</source>
        <translation>Fájlok feldolgozása: %1 / %2...</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Jelszó:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>perc</translation>
    </message>
    <message>
        <source>Advanced mode</source>
        <translation>Speciális mód</translation>
    </message>
    <message>
        <source>You do not have permission to perform this operation.</source>
        <translation>Nincs engedélye a művelet végrehajtásához.</translation>
    </message>
    <message>
        <source>Direct connection</source>
        <translation>Közvetlen kapcsolat</translation>
    </message>
    <message>
        <source>Connections from your IP address are not allowed.</source>
        <translation>Az Ön IP-címéről érkező kapcsolatok nem engedélyezettek.</translation>
    </message>
    <message>
        <source>You can pause and resume syncing at any time.</source>
        <translation>A szinkronizálást bármikor szüneteltetheti és folytathatja.</translation>
    </message>
    <message>
        <source>Your quota on the server is full. Free up space before you sync this folder.</source>
        <translation>Megtelt a kiszolgálón lévő kvótája. A mappa szinkronizálása előtt szabadítson fel helyet.</translation>
    </message>
    <message>
        <source>Choose backup mode</source>
        <translation>Biztonsági mentési mód kiválasztása</translation>
    </message>
    <message>
        <source>The folder is not empty. Its files will be merged with the files on the server.</source>
        <translation>A mappa nem üres. A program egyesíti a benne lévő fájlokat a kiszolgálón lévő fájlokkal.</translation>
    </message>
    <message>
        <source>Automatic connection failed because of a system error.</source>
        <translation>Rendszerhiba miatt nem sikerült automatikusan létrehozni a kapcsolatot.</translation>
    </message>
    <message>
        <source>Backup schedule</source>
        <translation>Biztonsági mentés ütemezése</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Információ</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Ne jelenjen meg többé ez az üzenet</translation>
    </message>
    <message>
        <source>Launch [ProductName]</source>
        <translation>A(z) [ProductName] indítása</translation>
    </message>
    <message>
        <source>Choose the folders to back up.</source>
        <translation>Válassza ki, mely mappákról szeretne biztonsági mentést készíteni.</translation>
    </message>
    <message>
        <source>Choose when backups run.</source>
        <translation>Válassza ki, mikor fusson a biztonsági mentés.</translation>
    </message>
    <message>
        <source>Do you want to stop sharing this item?</source>
        <translation>Szeretné megszüntetni az elem megosztását?</translation>
    </message>
    <message>
        <source>When a file has been changed both here and on the server:</source>
        <translation>Ha egy fájl itt és a kiszolgálón is módosult:</translation>
    </message>
    <message>
        <source>This version of Vendane Ridod Client is no longer supported. Please install the latest version.</source>
        <translation>A Vendane Ridod Client ezen verziója már nem támogatott. Telepítse a legújabb verziót.</translation>
    </message>
    <message>
        <source>You can change these settings at any time in the Vendane Ridod Client settings.</source>
        <translation>Ezeket a beállításokat bármikor módosíthatja a Vendane Ridod Client beállításaiban.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Kész</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Cím:</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Naprakész</translation>
    </message>
    <message>
        <source>Unable to enable sharing.</source>
        <translation>Nem sikerült engedélyezni a megosztást.</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Megosztás</translation>
    </message>
    <message>
        <source>The sync direction of this folder is not allowed by the server.</source>
        <translation>A kiszolgáló nem engedélyezi ennek a mappának ezt a szinkronizálási irányát.</translation>
    </message>
    <message>
        <source>Anyone with the link can view and edit.</source>
        <translation>A hivatkozással rendelkezők megtekinthetik és szerkeszthetik.</translation>
    </message>
    <message>
        <source>Click the Finish button to exit the Setup Wizard.</source>
        <translation>A telepítővarázslóból való kilépéshez kattintson a Befejezés gombra.</translation>
    </message>
    <message>
        <source>New sync folder</source>
        <translation>Új szinkronizálási mappa</translation>
    </message>
    <message>
        <source>Export the logs to send them to technical support.</source>
        <translation>Exportálja a naplókat, hogy elküldhesse őket a műszaki támogatásnak.</translation>
    </message>
    <message>
        <source>No options available</source>
        <translation>Nincs elérhető lehetőség</translation>
    </message>
    <message>
        <source>Task type</source>
        <translation>Feladattípus</translation>
    </message>
    <message>
        <source>Vendane Ridod now keeps your files in sync.</source>
        <translation>A Vendane Ridod mostantól szinkronban tartja a fájljait.</translation>
    </message>
    <message>
        <source>The MistHaven server is too old for Vendane Ridod Client. Please update the server.</source>
        <translation>A MistHaven-kiszolgáló túl régi a Vendane Ridod Client számára. Frissítse a kiszolgálót.</translation>
    </message>
    <message>
        <source>Expire after</source>
        <translation>Lejárat ennyi idő után</translation>
    </message>
    <message>
        <source>On-demand Sync could not be enabled.</source>
        <translation>Nem sikerült engedélyezni az igény szerinti szinkronizálást.</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>Elmúlt 7 nap</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Idő</translation>
    </message>
    <message>
        <source>&amp;Close all</source>
        <translation>Az össze&amp;s bezárása</translation>
    </message>
    <message>
        <source>Send to</source>
        <translation>Küldés</translation>
    </message>
    <message>
        <source>Use black-and-white tray icon</source>
        <translation>Fekete-fehér ikon használata az értesítési területen</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Kiszolgáló:</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Kapcsolat bontása...</translation>
    </message>
    <message>
        <source>Share files and folders with a link, right from the file manager.</source>
        <translation>Fájlok és mappák megosztása hivatkozással, közvetlenül a fájlkezelőből.</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 elem</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Kilé&amp;pés</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Initialization failed.</source>
        <translation>Az inicializálás nem sikerült.</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Eltávolítás</translation>
    </message>
    <message>
        <source>The sync direction is not supported.</source>
        <translation>A szinkronizálási irány nem támogatott.</translation>
    </message>
    <message>
        <source>Remove this permission</source>
        <translation>Az engedély eltávolítása</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>óra</translation>
    </message>
    <message>
        <source>Version not supported</source>
        <translation>A verzió nem támogatott</translation>
    </message>
    <message>
        <source>Sync files</source>
        <translation>Fájlok szinkronizálása</translation>
    </message>
    <message>
        <source>%1 shared a folder with you.</source>
        <translation>%1 megosztott Önnel egy mappát.</translation>
    </message>
    <message>
        <source>Repairs errors in the most recent installation by fixing missing and corrupt files, shortcuts, and registry entries.</source>
        <translation>Kijavítja a legutóbbi telepítés hibáit: pótolja a hiányzó és sérült fájlokat, parancsikonokat és beállításjegyzék-bejegyzéseket.</translation>
    </message>
    <message>
        <source>The local sync folder is missing.</source>
        <translation>A helyi szinkronizálási mappa hiányzik.</translation>
    </message>
    <message>
        <source>The server's certificate could not be verified.</source>
        <translation>Nem sikerült ellenőrizni a kiszolgáló tanúsítványát.</translation>
    </message>
    <message>
        <source>Sync log category</source>
        <translation>Szinkronizálási napló kategóriája</translation>
    </message>
    <message>
        <source>times</source>
        <translation>alkalommal</translation>
    </message>
    <message>
        <source>Destination folder missing</source>
        <translation>A célmappa hiányzik</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Kulcsszó</translation>
    </message>
    <message>
        <source>Choose Sync Folder…</source>
        <translation>Szinkronizálási mappa kiválasztása…</translation>
    </message>
    <message>
        <source>The server is too old for Vendane Ridod Client. Please update the server.</source>
        <translation>A kiszolgáló túl régi a Vendane Ridod Client számára. Frissítse a kiszolgálót.</translation>
    </message>
    <message>
        <source>Keep a folder on this computer and a folder on the server the same.</source>
        <translation>Egy ezen a számítógépen lévő mappa és egy kiszolgálón lévő mappa tartalmának folyamatos összehangolása.</translation>
    </message>
    <message>
        <source>Local destination</source>
        <translation>Helyi cél</translation>
    </message>
    <message>
        <source>The server version is not supported. Please update the server.</source>
        <translation>A kiszolgáló verziója nem támogatott. Frissítse a kiszolgálót.</translation>
    </message>
    <message>
        <source>The link will stop working for everyone who has it.</source>
        <translation>A hivatkozás megszűnik működni mindenkinél, akinek megvan.</translation>
    </message>
    <message>
        <source>Share with others</source>
        <translation>Megosztás másokkal</translation>
    </message>
    <message>
        <source>Syncing stopped because of an error.</source>
        <translation>A szinkronizálás hiba miatt leállt.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Összegzés</translation>
    </message>
    <message>
        <source>The destination folder on the server no longer exists.</source>
        <translation>A kiszolgálón lévő célmappa már nem létezik.</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Letiltva</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Minden nap</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Public sharing is disabled on the server.</source>
        <translation>A nyilvános megosztás le van tiltva a kiszolgálón.</translation>
    </message>
    <message>
        <source>Set sync folder</source>
        <translation>Szinkronizálási mappa beállítása</translation>
    </message>
    <message>
        <source>Choose how to set up syncing.</source>
        <translation>Válassza ki a szinkronizálás beállításának módját.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Nyelv</translation>
    </message>
    <message>
        <source>Save space</source>
        <translation>Helytakarékosság</translation>
    </message>
    <message>
        <source>Choose where to keep the synced files on this computer.</source>
        <translation>Válassza ki, hol tárolja a szinkronizált fájlokat ezen a számítógépen.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Back up %1 times</source>
        <translation>Biztonsági mentés %1 alkalommal</translation>
    </message>
    <message>
        <source>Sync files shared with me</source>
        <translation>Velem megosztott fájlok szinkronizálása</translation>
    </message>
    <message>
        <source>Automatic connection is disabled by your administrator.</source>
        <translation>Az automatikus kapcsolatlétesítést a rendszergazda letiltotta.</translation>
    </message>
    <message>
        <source>Completed the [ProductName] Setup Wizard</source>
        <translation>A(z) [ProductName] telepítővarázslója befejeződött</translation>
    </message>
    <message>
        <source>Once a day</source>
        <translation>Naponta egyszer</translation>
    </message>
    <message>
        <source>Anyone with the link can view.</source>
        <translation>A hivatkozással rendelkezők megtekinthetik.</translation>
    </message>
    <message>
        <source>Security warning</source>
        <translation>Biztonsági figyelmeztetés</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Letöltve</translation>
    </message>
    <message>
        <source>Files with these names or extensions are not synced.</source>
        <translation>Az ilyen nevű vagy kiterjesztésű fájlokat a program nem szinkronizálja.</translation>
    </message>
    <message>
        <source>Freed up space</source>
        <translation>Hely felszabadítva</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Hálózat</translation>
    </message>
    <message>
        <source>The server's certificate has changed.</source>
        <translation>A kiszolgáló tanúsítványa megváltozott.</translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation>Mappanév</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Felhasználónév</translation>
    </message>
    <message>
        <source>The folder being backed up is on a drive that is not mounted.</source>
        <translation>A biztonsági mentésbe felvett mappa egy nem csatlakoztatott meghajtón van.</translation>
    </message>
    <message>
        <source>Please enter the verification code from your authenticator app.</source>
        <translation>Adja meg a hitelesítő alkalmazásban látható ellenőrző kódot.</translation>
    </message>
    <message>
        <source>Protect the link with a password</source>
        <translation>A hivatkozás védelme jelszóval</translation>
    </message>
    <message>
        <source>Remove [ProductName]</source>
        <translation>A(z) [ProductName] eltávolítása</translation>
    </message>
    <message>
        <source>Shared with you</source>
        <translation>Megosztva Önnel</translation>
    </message>
    <message>
        <source>The backup server's certificate could not be verified.</source>
        <translation>Nem sikerült ellenőrizni a biztonsági mentési kiszolgáló tanúsítványát.</translation>
    </message>
    <message>
        <source>Advanced logging</source>
        <translation>Speciális naplózás</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>Nincs engedélye.</translation>
    </message>
    <message>
        <source>Recently changed files</source>
        <translation>Nemrég módosított fájlok</translation>
    </message>
    <message>
        <source>Add a file name</source>
        <translation>Fájlnév hozzáadása</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Speciális beállítások</translation>
    </message>
    <message>
        <source>Browse versions</source>
        <translation>Verziók böngészése</translation>
    </message>
    <message>
        <source>The backup is complete.</source>
        <translation>A biztonsági mentés befejeződött.</translation>
    </message>
    <message>
        <source>The logs are packed into one file that you can send to technical support.</source>
        <translation>A program a naplókat egyetlen fájlba csomagolja, amelyet elküldhet a műszaki támogatásnak.</translation>
    </message>
    <message>
        <source>Too many failed attempts. Please try again later.</source>
        <translation>Túl sok sikertelen próbálkozás. Próbálkozzon később.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportálás</translation>
    </message>
    <message>
        <source>Free up space by keeping files online only; they download again when you open them.</source>
        <translation>Szabadítson fel helyet úgy, hogy a fájlokat csak online tárolja; megnyitáskor újra letöltődnek.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Csoport</translation>
    </message>
    <message>
        <source>Read/Write</source>
        <translation>Olvasás/írás</translation>
    </message>
    <message>
        <source>Open the NAS</source>
        <translation>A NAS megnyitása</translation>
    </message>
    <message>
        <source>Sharing is on</source>
        <translation>A megosztás be van kapcsolva</translation>
    </message>
    <message>
        <source>No permission on shared folder</source>
        <translation>Nincs engedély a megosztott mappához</translation>
    </message>
    <message>
        <source>This folder is read-only.</source>
        <translation>Ez a mappa csak olvasható.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Engedélyezve</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Befejezés</translation>
    </message>
    <message>
        <source>The folder is not empty. Its files will be merged with the files on Vendane Ridod.</source>
        <translation>A mappa nem üres. A program egyesíti a benne lévő fájlokat a Vendane Ridod fájljaival.</translation>
    </message>
    <message>
        <source>The backup server's certificate has changed.</source>
        <translation>A biztonsági mentési kiszolgáló tanúsítványa megváltozott.</translation>
    </message>
    <message>
        <source>Do not sync files whose names begin with a dot</source>
        <translation>A ponttal kezdődő nevű fájlok kihagyása a szinkronizálásból</translation>
    </message>
    <message>
        <source>Sync task</source>
        <translation>Szinkronizálási feladat</translation>
    </message>
    <message>
        <source>Next %1 pages</source>
        <translation>Következő %1 oldal</translation>
    </message>
    <message>
        <source>Choose for each file whether it stays on this computer or online only.</source>
        <translation>Minden fájlnál eldöntheti, hogy ezen a számítógépen maradjon, vagy csak online legyen elérhető.</translation>
    </message>
    <message>
        <source>Advanced logging records more detail to help technical support find problems.</source>
        <translation>A speciális naplózás több részletet rögzít, hogy a műszaki támogatás könnyebben megtalálja a hibákat.</translation>
    </message>
    <message>
        <source>The following applications are using files that need to be updated by this setup. Close these applications and then click Retry to continue the installation or Cancel to exit it.</source>
        <translation>A következő alkalmazások olyan fájlokat használnak, amelyeket a telepítőnek frissítenie kell. Zárja be ezeket az alkalmazásokat, majd a telepítés folytatásához kattintson az Újra, a kilépéshez a Mégse gombra.</translation>
    </message>
    <message>
        <source>Updated files</source>
        <translation>Frissített fájlok</translation>
    </message>
    <message>
        <source>Setup mode</source>
        <translation>Beállítási mód</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Méret</translation>
    </message>
    <message>
        <source>Stop Sharing</source>
        <translation>Megosztás megszüntetése</translation>
    </message>
    <message>
        <source>Files larger than this size are not synced.</source>
        <translation>Az ennél a méretnél nagyobb fájlokat a program nem szinkronizálja.</translation>
    </message>
    <message>
        <source>Edit Connection</source>
        <translation>Kapcsolat szerkesztése</translation>
    </message>
    <message>
        <source>Troubleshooting</source>
        <translation>Hibaelhárítás</translation>
    </message>
    <message>
        <source>days</source>
        <translation>nap</translation>
    </message>
    <message>
        <source>Start Vendane Ridod Client when I log in</source>
        <translation>A Vendane Ridod Client indítása bejelentkezéskor</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Új verzió érhető el</translation>
    </message>
    <message>
        <source>Quota full</source>
        <translation>Megtelt a kvóta</translation>
    </message>
    <message>
        <source>%1 requested access to a spreadsheet.</source>
        <translation>%1 hozzáférést kért egy táblázathoz.</translation>
    </message>
    <message>
        <source>Applying settings...</source>
        <translation>Beállítások alkalmazása...</translation>
    </message>
    <message>
        <source>Click Install to begin the installation of Vendane Ridod Client. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>A Vendane Ridod Client telepítésének megkezdéséhez kattintson a Telepítés gombra. A telepítési beállítások áttekintéséhez vagy módosításához kattintson a Vissza, a varázslóból való kilépéshez a Mégse gombra.</translation>
    </message>
    <message>
        <source>Folders on this computer</source>
        <translation>Mappák ezen a számítógépen</translation>
    </message>
    <message>
        <source>Files in Use</source>
        <translation>Használatban lévő fájlok</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Gratulálunk!</translation>
    </message>
    <message>
        <source>More information</source>
        <translation>További információ</translation>
    </message>
    <message>
        <source>Use a secure connection (SSL)</source>
        <translation>Biztonságos kapcsolat használata (SSL)</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Hozzáférés megtagadva</translation>
    </message>
    <message>
        <source>Sharing is disabled for your account.</source>
        <translation>A megosztás le van tiltva az Ön fiókjában.</translation>
    </message>
    <message>
        <source>Checking the password...</source>
        <translation>A jelszó ellenőrzése...</translation>
    </message>
    <message>
        <source>Vendane Ridod</source>
        <translation>Vendane Ridod</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Előrehaladás</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>Relay connections are disabled on the server.</source>
        <translation>A továbbítón keresztüli kapcsolatok le vannak tiltva a kiszolgálón.</translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation>Feladat hozzáadása</translation>
    </message>
    <message>
        <source>This folder is a mount point and cannot be synced.</source>
        <translation>Ez a mappa egy csatlakoztatási pont, ezért nem szinkronizálható.</translation>
    </message>
    <message>
        <source>More tutorials</source>
        <translation>További útmutatók</translation>
    </message>
    <message>
        <source>Quick mode</source>
        <translation>Gyors mód</translation>
    </message>
    <message>
        <source>Change, repair, or remove installation</source>
        <translation>A telepítés módosítása, javítása vagy eltávolítása</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>Átnevezve</translation>
    </message>
    <message>
        <source>The file could not be downloaded.</source>
        <translation>Nem sikerült letölteni a fájlt.</translation>
    </message>
    <message>
        <source>Install [ProductName] on your computer</source>
        <translation>A(z) [ProductName] telepítése a számítógépre</translation>
    </message>
    <message>
        <source>%1 days ago</source>
        <translation>%1 napja</translation>
    </message>
    <message>
        <source>New share</source>
        <translation>Új megosztás</translation>
    </message>
    <message>
        <source>Maybe Later</source>
        <translation>Talán később</translation>
    </message>
    <message>
        <source>Resume Connection</source>
        <translation>Kapcsolat folytatása</translation>
    </message>
    <message>
        <source>Do not delete files on the server when they are deleted on this computer</source>
        <translation>Ha egy fájlt ezen a számítógépen törölnek, ne törlődjön a kiszolgálón</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Művelet</translation>
    </message>
    <message>
        <source>The sync folder could not be found. It may have been moved or deleted.</source>
        <translation>A szinkronizálási mappa nem található. Lehet, hogy áthelyezték vagy törölték.</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Az imént</translation>
    </message>
    <message>
        <source>Free Up Space</source>
        <translation>Hely felszabadítása</translation>
    </message>
    <message>
        <source>Vendane Ridod Client and the server do not use the same protocol version. Please upgrade them both.</source>
        <translation>A Vendane Ridod Client és a kiszolgáló eltérő protokollverziót használ. Frissítse mindkettőt.</translation>
    </message>
    <message>
        <source>The new language is used after you restart the client.</source>
        <translation>Az új nyelv a kliens újraindítása után lép életbe.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Vissza</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Befejezve</translation>
    </message>
    <message>
        <source>Search for NAS on the local network</source>
        <translation>NAS keresése a helyi hálózaton</translation>
    </message>
    <message>
        <source>You have reached the maximum number of shared items.</source>
        <translation>Elérte a megosztott elemek maximális számát.</translation>
    </message>
    <message>
        <source>Upgrading the client...</source>
        <translation>A kliens frissítése...</translation>
    </message>
    <message>
        <source>An introduction to Vendane Ridod Client</source>
        <translation>Bevezetés a Vendane Ridod Client használatába</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Megtekintő</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Nyomtatás</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Típus</translation>
    </message>
    <message>
        <source>This folder is already used by another sync task on this computer.</source>
        <translation>Ezt a mappát már egy másik szinkronizálási feladat használja ezen a számítógépen.</translation>
    </message>
    <message>
        <source>Commenter</source>
        <translation>Véleményező</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Kedd</translation>
    </message>
    <message>
        <source>Background tasks</source>
        <translation>Háttérfeladatok</translation>
    </message>
    <message>
        <source>December</source>
        <translation>December</translation>
    </message>
    <message>
        <source>Removes [ProductName] from your computer.</source>
        <translation>Eltávolítja a(z) [ProductName] programot a számítógépről.</translation>
    </message>
    <message>
        <source>Next backup:</source>
        <translation>Következő biztonsági mentés:</translation>
    </message>
    <message>
        <source>You have not shared anything yet.</source>
        <translation>Még nem osztott meg semmit.</translation>
    </message>
    <message>
        <source>Choose how the backup task runs.</source>
        <translation>Válassza ki, hogyan fusson a biztonsági mentési feladat.</translation>
    </message>
    <message>
        <source>The backup failed.</source>
        <translation>A biztonsági mentés nem sikerült.</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Frissítés</translation>
    </message>
    <message>
        <source>Are you sure you want to unlink this connection?</source>
        <translation>Biztosan bontja ezt a kapcsolatot?</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>Megnyitás a fájlkezelőben</translation>
    </message>
    <message>
        <source>On-demand Sync is not available for this folder.</source>
        <translation>Ehhez a mappához nem érhető el az igény szerinti szinkronizálás.</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Fiók</translation>
    </message>
    <message>
        <source>%1 of %2 used</source>
        <translation>%1 / %2 felhasználva</translation>
    </message>
    <message>
        <source>Connecting to Vendane Ridod...</source>
        <translation>Csatlakozás a Vendane Ridod rendszerhez...</translation>
    </message>
    <message>
        <source>Last backup:</source>
        <translation>Legutóbbi biztonsági mentés:</translation>
    </message>
    <message>
        <source>Connect to your NAS</source>
        <translation>Csatlakozás a NAS-hoz</translation>
    </message>
    <message>
        <source>Vendane Ridod Client</source>
        <translation>Vendane Ridod Client</translation>
    </message>
    <message>
        <source>Keep files online and download them only when you need them.</source>
        <translation>Tartsa a fájlokat online, és csak akkor töltse le őket, amikor szüksége van rájuk.</translation>
    </message>
    <message>
        <source>Unable to connect to the server. Check the address and your network connection.</source>
        <translation>Nem sikerült csatlakozni a kiszolgálóhoz. Ellenőrizze a címet és a hálózati kapcsolatot.</translation>
    </message>
    <message>
        <source>Temporary file, not backed up</source>
        <translation>Ideiglenes fájl, nincs biztonsági mentés róla</translation>
    </message>
    <message>
        <source>Your sync task is ready.</source>
        <translation>A szinkronizálási feladat elkészült.</translation>
    </message>
    <message>
        <source>A link to this item cannot be shared.</source>
        <translation>Az elemre mutató hivatkozás nem osztható meg.</translation>
    </message>
    <message>
        <source>The verification code is not valid.</source>
        <translation>Az ellenőrző kód érvénytelen.</translation>
    </message>
    <message>
        <source>How do you want to finish?</source>
        <translation>Hogyan szeretné befejezni?</translation>
    </message>
    <message>
        <source>Keep files on the server when they are removed from this computer</source>
        <translation>A fájlok megtartása a kiszolgálón, ha eltávolítják őket erről a számítógépről</translation>
    </message>
    <message>
        <source>The proxy server requires a password</source>
        <translation>A proxykiszolgáló jelszót kér</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>Hétköznapokon</translation>
    </message>
    <message>
        <source>This folder is already the destination of a Vendane Ridod backup task.</source>
        <translation>Ez a mappa már egy Vendane Ridod biztonsági mentési feladat célhelye.</translation>
    </message>
    <message>
        <source>Double-click the icon to open the sync folder.</source>
        <translation>A szinkronizálási mappa megnyitásához kattintson duplán az ikonra.</translation>
    </message>
    <message>
        <source>%1 requested access to a presentation.</source>
        <translation>%1 hozzáférést kért egy bemutatóhoz.</translation>
    </message>
    <message>
        <source>You only have read permission on this folder. Choose another one.</source>
        <translation>Ehhez a mappához csak olvasási engedélye van. Válasszon másikat.</translation>
    </message>
    <message>
        <source>The download failed. Please check your network connection and try again.</source>
        <translation>A letöltés nem sikerült. Ellenőrizze a hálózati kapcsolatot, és próbálkozzon újra.</translation>
    </message>
    <message>
        <source>Detecting the connection mode...</source>
        <translation>A kapcsolati mód észlelése...</translation>
    </message>
    <message>
        <source>Vendane Ridod Client is ready to use.</source>
        <translation>A Vendane Ridod Client használatra kész.</translation>
    </message>
    <message>
        <source>Can view and edit files through the application.</source>
        <translation>Az alkalmazáson keresztül megtekintheti és szerkesztheti a fájlokat.</translation>
    </message>
    <message>
        <source>Available on this device</source>
        <translation>Elérhető ezen az eszközön</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Szerda</translation>
    </message>
    <message>
        <source>Connected server</source>
        <translation>Csatlakoztatott kiszolgáló</translation>
    </message>
    <message>
        <source>Backup not allowed</source>
        <translation>A biztonsági mentés nem engedélyezett</translation>
    </message>
    <message>
        <source>The server's certificate is not valid.</source>
        <translation>A kiszolgáló tanúsítványa érvénytelen.</translation>
    </message>
    <message>
        <source>The computer will shut down when the backup is done. Continue?</source>
        <translation>A biztonsági mentés befejezésekor a számítógép leáll. Folytatja?</translation>
    </message>
    <message>
        <source>You do not have permission to back up to this destination.</source>
        <translation>Nincs engedélye biztonsági mentést készíteni erre a célhelyre.</translation>
    </message>
    <message>
        <source>The NAS has changed</source>
        <translation>A NAS megváltozott</translation>
    </message>
    <message>
        <source>Vendane Ridod Client has encountered an error.</source>
        <translation>A Vendane Ridod Client hibába ütközött.</translation>
    </message>
    <message>
        <source>Open Sync Folder</source>
        <translation>Szinkronizálási mappa megnyitása</translation>
    </message>
    <message>
        <source>You are not allowed to use this service. Contact your administrator.</source>
        <translation>Nem használhatja ezt a szolgáltatást. Forduljon a rendszergazdához.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>The connected NAS has changed.</source>
        <translation>A csatlakoztatott NAS megváltozott.</translation>
    </message>
    <message>
        <source>Choose another folder, or remove the other task first.</source>
        <translation>Válasszon másik mappát, vagy előbb távolítsa el a másik feladatot.</translation>
    </message>
    <message>
        <source>Advanced Setup</source>
        <translation>Speciális beállítás</translation>
    </message>
    <message>
        <source>The setup key is not valid.</source>
        <translation>A beállítási kulcs érvénytelen.</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Vége</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Felhasználó</translation>
    </message>
    <message>
        <source>The shared folder's quota is full.</source>
        <translation>Megtelt a megosztott mappa kvótája.</translation>
    </message>
    <message>
        <source>Secure connection</source>
        <translation>Biztonságos kapcsolat</translation>
    </message>
    <message>
        <source>Your client version is too old for this backup server. Please upgrade the client.</source>
        <translation>A kliens verziója túl régi ehhez a biztonsági mentési kiszolgálóhoz. Frissítse a klienst.</translation>
    </message>
    <message>
        <source>Back up the folders on this computer to keep them safe on the server.</source>
        <translation>Készítsen biztonsági mentést a számítógépen lévő mappákról, hogy biztonságban legyenek a kiszolgálón.</translation>
    </message>
    <message>
        <source>Create a MistHaven folder in your home folder</source>
        <translation>MistHaven-mappa létrehozása a saját mappájában</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Most</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Tegnap</translation>
    </message>
    <message>
        <source>Repair [ProductName]</source>
        <translation>A(z) [ProductName] javítása</translation>
    </message>
    <message>
        <source>Files that others share with you can be synced to this computer too.</source>
        <translation>A mások által Önnel megosztott fájlok is szinkronizálhatók erre a számítógépre.</translation>
    </message>
    <message>
        <source>Files larger than %1 MB cannot be uploaded to this server.</source>
        <translation>Erre a kiszolgálóra nem tölthetők fel %1 MB-nál nagyobb fájlok.</translation>
    </message>
    <message>
        <source>The server's certificate has changed. Do you trust the new certificate?</source>
        <translation>A kiszolgáló tanúsítványa megváltozott. Megbízik az új tanúsítványban?</translation>
    </message>
    <message>
        <source>File names and extensions</source>
        <translation>Fájlnevek és kiterjesztések</translation>
    </message>
    <message>
        <source>The Vendane Ridod setup key is not valid.</source>
        <translation>A Vendane Ridod beállítási kulcs érvénytelen.</translation>
    </message>
    <message>
        <source>Folders on the server</source>
        <translation>Mappák a kiszolgálón</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>The client could not be upgraded.</source>
        <translation>Nem sikerült frissíteni a klienst.</translation>
    </message>
    <message>
        <source>Recently changed</source>
        <translation>Nemrég módosítva</translation>
    </message>
    <message>
        <source>Shared folder not mounted</source>
        <translation>A megosztott mappa nincs csatlakoztatva</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Előző hónap</translation>
    </message>
    <message>
        <source>A database error occurred.</source>
        <translation>Adatbázishiba történt.</translation>
    </message>
    <message>
        <source>This version of Vendane Ridod Client is already installed.\nDo you want to reinstall it?</source>
        <translation>A Vendane Ridod Client ezen verziója már telepítve van.\nSzeretné újratelepíteni?</translation>
    </message>
    <message>
        <source>Please read the following license agreement carefully.</source>
        <translation>Olvassa el figyelmesen az alábbi licencszerződést.</translation>
    </message>
    <message>
        <source>Your changes have not been saved. Leave anyway?</source>
        <translation>A módosítások nincsenek mentve. Mégis kilép?</translation>
    </message>
    <message>
        <source>Local network</source>
        <translation>Helyi hálózat</translation>
    </message>
    <message>
        <source>Date range</source>
        <translation>Dátumtartomány</translation>
    </message>
    <message>
        <source>replied to your comment on</source>
        <translation>válaszolt az Ön megjegyzésére itt:</translation>
    </message>
    <message>
        <source>The server does not support this client version.</source>
        <translation>A kiszolgáló nem támogatja ezt a kliensverziót.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Betöltés...</translation>
    </message>
    <message>
        <source>Click Remove to remove [ProductName] from your computer. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>Ha el szeretné távolítani a(z) [ProductName] programot a számítógépről, kattintson az Eltávolítás gombra. A telepítési beállítások áttekintéséhez vagy módosításához kattintson a Vissza, a varázslóból való kilépéshez a Mégse gombra.</translation>
    </message>
    <message>
        <source>Your computer is now paired with Vendane Ridod. Click Finish to start syncing.</source>
        <translation>A számítógép párosítása a Vendane Ridod rendszerrel megtörtént. A szinkronizálás elindításához kattintson a Befejezés gombra.</translation>
    </message>
    <message>
        <source>Allow downloads</source>
        <translation>Letöltések engedélyezése</translation>
    </message>
    <message>
        <source>%1 replied to your comment.</source>
        <translation>%1 válaszolt az Ön megjegyzésére.</translation>
    </message>
    <message>
        <source>There is not enough free space on this computer for this folder.</source>
        <translation>Nincs elég szabad hely ezen a számítógépen ehhez a mappához.</translation>
    </message>
    <message>
        <source>commented on</source>
        <translation>megjegyzést fűzött ehhez:</translation>
    </message>
    <message>
        <source>Enter the address of the backup server and your account.</source>
        <translation>Adja meg a biztonsági mentési kiszolgáló címét és a fiókja adatait.</translation>
    </message>
    <message>
        <source>The server does not report a storage quota.</source>
        <translation>A kiszolgáló nem közöl tárhelykvótát.</translation>
    </message>
    <message>
        <source>Server folder</source>
        <translation>Kiszolgálómappa</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Létrehozva</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Kapcsolat</translation>
    </message>
    <message>
        <source>Processing %1 files...</source>
        <translation>%1 fájl feldolgozása...</translation>
    </message>
    <message>
        <source>You can change these settings at any time in the client settings.</source>
        <translation>Ezeket a beállításokat bármikor módosíthatja a kliens beállításaiban.</translation>
    </message>
    <message>
        <source>%1 requested access to a file.</source>
        <translation>%1 hozzáférést kért egy fájlhoz.</translation>
    </message>
    <message>
        <source>months</source>
        <translation>hónap</translation>
    </message>
    <message>
        <source>Local sync folder</source>
        <translation>Helyi szinkronizálási mappa</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Utolsó oldal</translation>
    </message>
    <message>
        <source>Vendane Ridod is waiting for the network to come back...</source>
        <translation>A Vendane Ridod a hálózat helyreállására vár...</translation>
    </message>
    <message>
        <source>Save space with On-demand Sync</source>
        <translation>Helytakarékosság igény szerinti szinkronizálással</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Értem</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Folytatás</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Vasárnap</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>A lemez megtelt</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Mappa</translation>
    </message>
    <message>
        <source>Keep a folder on this computer in sync with a folder on the server, in both directions.</source>
        <translation>Egy ezen a számítógépen lévő mappa szinkronban tartása egy kiszolgálón lévő mappával, mindkét irányban.</translation>
    </message>
    <message>
        <source>Choose the server folder, the local folder and the sync options yourself.</source>
        <translation>A kiszolgálómappát, a helyi mappát és a szinkronizálási beállításokat Ön választja ki.</translation>
    </message>
    <message>
        <source>Read-only folder</source>
        <translation>Csak olvasható mappa</translation>
    </message>
    <message>
        <source>New sync task</source>
        <translation>Új szinkronizálási feladat</translation>
    </message>
    <message>
        <source>Syncing %1 files</source>
        <translation>%1 fájl szinkronizálása</translation>
    </message>
    <message>
        <source>Don't have a Vendane Ridod Server yet? &lt;a href="%1"&gt;Learn more&lt;/a&gt; on our website.</source>
        <translation>Még nincs Vendane Ridod Server kiszolgálója? &lt;a href="%1"&gt;További információ&lt;/a&gt; a webhelyünkön.</translation>
    </message>
    <message>
        <source>Open the settings at any time from the icon in the system tray.</source>
        <translation>A beállításokat bármikor megnyithatja az értesítési területen lévő ikonról.</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Adatvédelem</translation>
    </message>
    <message>
        <source>Try syncing now</source>
        <translation>Szinkronizálás kipróbálása most</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Szerkesztés</translation>
    </message>
    <message>
        <source>Files that others share with you are synced into the "Shared with me" folder.</source>
        <translation>A mások által Önnel megosztott fájlok a „Velem megosztott” mappába szinkronizálódnak.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Keresés</translation>
    </message>
    <message>
        <source>New NAS</source>
        <translation>Új NAS</translation>
    </message>
    <message>
        <source>Invite people</source>
        <translation>Személyek meghívása</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Rendszer alapértelmezése</translation>
    </message>
    <message>
        <source>The sync folder is on a drive that is not mounted.</source>
        <translation>A szinkronizálási mappa egy nem csatlakoztatott meghajtón van.</translation>
    </message>
    <message>
        <source>Some selected folders no longer exist and will be skipped.</source>
        <translation>Néhány kijelölt mappa már nem létezik, ezeket a program kihagyja.</translation>
    </message>
    <message>
        <source>Processing 1 file...</source>
        <translation>1 fájl feldolgozása...</translation>
    </message>
    <message>
        <source>Filter settings</source>
        <translation>Szűrési beállítások</translation>
    </message>
    <message>
        <source>Settings window</source>
        <translation>Beállítások ablak</translation>
    </message>
    <message>
        <source>One-way download</source>
        <translation>Egyirányú letöltés</translation>
    </message>
    <message>
        <source>Open in the web portal</source>
        <translation>Megnyitás a webportálon</translation>
    </message>
    <message>
        <source>Resume syncing this folder</source>
        <translation>A mappa szinkronizálásának folytatása</translation>
    </message>
    <message>
        <source>Vendane Ridod tutorial, page 1</source>
        <translation>Vendane Ridod-útmutató, 1. oldal</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Előkészítés...</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Kiürítés</translation>
    </message>
    <message>
        <source>Keep the most recently modified version</source>
        <translation>A legutóbb módosított verzió megtartása</translation>
    </message>
    <message>
        <source>Sign-in failed</source>
        <translation>A bejelentkezés nem sikerült</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Tárhely</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Állapot</translation>
    </message>
    <message>
        <source>Some items have reached their limit.</source>
        <translation>Néhány elem elérte a korlátot.</translation>
    </message>
    <message>
        <source>Click Install to install the sync and backup features. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>A szinkronizálási és biztonsági mentési funkciók telepítéséhez kattintson a Telepítés gombra. A telepítési beállítások áttekintéséhez vagy módosításához kattintson a Vissza, a varázslóból való kilépéshez a Mégse gombra.</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Mappa kiválasztása</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Biztonsági mentés</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Szüneteltetés</translation>
    </message>
    <message>
        <source>[ProductName] setup was interrupted. Your system has not been modified. To install this program at a later time, please run the installation again.</source>
        <translation>A(z) [ProductName] telepítése megszakadt. A rendszer nem módosult. Ha később szeretné telepíteni a programot, futtassa újra a telepítést.</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Frissítés...</translation>
    </message>
    <message>
        <source>This folder belongs to another user on the server.</source>
        <translation>Ez a mappa a kiszolgáló egy másik felhasználójához tartozik.</translation>
    </message>
    <message>
        <source>Require a password</source>
        <translation>Jelszó megkövetelése</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Csütörtök</translation>
    </message>
    <message>
        <source>Shut down the computer when the backup is done</source>
        <translation>A számítógép leállítása a biztonsági mentés befejezésekor</translation>
    </message>
    <message>
        <source>Last run:</source>
        <translation>Legutóbbi futás:</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Megosztás</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Igen</translation>
    </message>
    <message>
        <source>The versions of this file could not be listed.</source>
        <translation>Nem sikerült listázni a fájl verzióit.</translation>
    </message>
    <message>
        <source>Advanced sharing</source>
        <translation>Speciális megosztás</translation>
    </message>
    <message>
        <source>A newer version of MistHaven is installed.\nPlease remove it before you install Vendane Ridod Client.</source>
        <translation>A MistHaven egy újabb verziója van telepítve.\nA Vendane Ridod Client telepítése előtt távolítsa el.</translation>
    </message>
    <message>
        <source>Save space on this computer: turn on On-demand Sync.</source>
        <translation>Takarítson meg helyet a számítógépen: kapcsolja be az igény szerinti szinkronizálást.</translation>
    </message>
    <message>
        <source>Repair the installation</source>
        <translation>A telepítés javítása</translation>
    </message>
    <message>
        <source>Operating system information</source>
        <translation>Operációs rendszer adatai</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>A mappa nem létezik.</translation>
    </message>
    <message>
        <source>Create a new sync task</source>
        <translation>Új szinkronizálási feladat létrehozása</translation>
    </message>
    <message>
        <source>Status information</source>
        <translation>Állapotinformáció</translation>
    </message>
    <message>
        <source>Stop sharing this item? Everyone with the link will lose access.</source>
        <translation>Megszünteti az elem megosztását? A hivatkozással rendelkezők elveszítik a hozzáférést.</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Péntek</translation>
    </message>
    <message>
        <source>Start automatically when I log in</source>
        <translation>Automatikus indítás bejelentkezéskor</translation>
    </message>
    <message>
        <source>If the computer was off at the scheduled time, the backup runs when it starts again.</source>
        <translation>Ha a számítógép az ütemezett időpontban ki volt kapcsolva, a biztonsági mentés a következő indításkor fut le.</translation>
    </message>
    <message>
        <source>Please read the following license agreement carefully</source>
        <translation>Olvassa el figyelmesen az alábbi licencszerződést</translation>
    </message>
    <message>
        <source>%1 requested access to the template %2.</source>
        <translation>%1 hozzáférést kért a következő sablonhoz: %2.</translation>
    </message>
    <message>
        <source>No folder selected.</source>
        <translation>Nincs kiválasztott mappa.</translation>
    </message>
    <message>
        <source>Use Zelnix relay</source>
        <translation>Zelnix továbbító használata</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Június</translation>
    </message>
    <message>
        <source>Show the tutorial at start-up</source>
        <translation>Az útmutató megjelenítése indításkor</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Névjegy</translation>
    </message>
    <message>
        <source>The time is not valid.</source>
        <translation>Az időpont érvénytelen.</translation>
    </message>
    <message>
        <source>Sharing is disabled. Contact your administrator.</source>
        <translation>A megosztás le van tiltva. Forduljon a rendszergazdához.</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Törölve</translation>
    </message>
    <message>
        <source>Right-click a file to share it with a link.</source>
        <translation>Egy fájl hivatkozással való megosztásához kattintson rá a jobb gombbal.</translation>
    </message>
    <message>
        <source>Home folder</source>
        <translation>Saját mappa</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verzió</translation>
    </message>
    <message>
        <source>Organizer</source>
        <translation>Szervező</translation>
    </message>
    <message>
        <source>Sync the files that others share with you.</source>
        <translation>A mások által Önnel megosztott fájlok szinkronizálása.</translation>
    </message>
    <message>
        <source>Welcome, %1!</source>
        <translation>Üdvözöljük, %1!</translation>
    </message>
    <message>
        <source>A newer version of MistHaven is already installed.</source>
        <translation>A MistHaven egy újabb verziója már telepítve van.</translation>
    </message>
    <message>
        <source>The source folder on this computer no longer exists.</source>
        <translation>A számítógépen lévő forrásmappa már nem létezik.</translation>
    </message>
    <message>
        <source>Folder not empty</source>
        <translation>A mappa nem üres</translation>
    </message>
    <message>
        <source>A newer version of Vendane Ridod Client is already installed.</source>
        <translation>A Vendane Ridod Client egy újabb verziója már telepítve van.</translation>
    </message>
    <message>
        <source>Task Settings</source>
        <translation>Feladat beállításai</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Szinkronizálás</translation>
    </message>
    <message>
        <source>Sign-in to the backup server failed.</source>
        <translation>Nem sikerült bejelentkezni a biztonsági mentési kiszolgálóra.</translation>
    </message>
    <message>
        <source>Connection mode</source>
        <translation>Kapcsolati mód</translation>
    </message>
    <message>
        <source>The download was stopped.</source>
        <translation>A letöltés leállt.</translation>
    </message>
    <message>
        <source>An introduction to the client</source>
        <translation>Bevezetés a kliens használatába</translation>
    </message>
    <message>
        <source>Change the installation</source>
        <translation>A telepítés módosítása</translation>
    </message>
    <message>
        <source>Renamed on this computer</source>
        <translation>Átnevezve ezen a számítógépen</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Május</translation>
    </message>
    <message>
        <source>Backup mode</source>
        <translation>Biztonsági mentési mód</translation>
    </message>
    <message>
        <source>Privacy Statement</source>
        <translation>Adatvédelmi nyilatkozat</translation>
    </message>
    <message>
        <source>The quota of the destination shared folder is full.</source>
        <translation>Megtelt a célként használt megosztott mappa kvótája.</translation>
    </message>
    <message>
        <source>File names:</source>
        <translation>Fájlnevek:</translation>
    </message>
    <message>
        <source>The user name or password is incorrect.</source>
        <translation>A felhasználónév vagy a jelszó helytelen.</translation>
    </message>
    <message>
        <source>Create a new folder for syncing.</source>
        <translation>Új mappa létrehozása a szinkronizáláshoz.</translation>
    </message>
    <message>
        <source>You are offline.</source>
        <translation>Offline állapotban van.</translation>
    </message>
    <message>
        <source>Your Vendane Ridod Client is too old for this backup server. Please upgrade it.</source>
        <translation>A Vendane Ridod Client túl régi ehhez a biztonsági mentési kiszolgálóhoz. Frissítse.</translation>
    </message>
    <message>
        <source>Backup Tasks</source>
        <translation>Biztonsági mentési feladatok</translation>
    </message>
    <message>
        <source>Stay up to date</source>
        <translation>Mindig naprakészen</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>Beállítás</translation>
    </message>
    <message>
        <source>Sync Tasks</source>
        <translation>Szinkronizálási feladatok</translation>
    </message>
    <message>
        <source>Please select at least one folder to back up.</source>
        <translation>Válasszon ki legalább egy mappát a biztonsági mentéshez.</translation>
    </message>
    <message>
        <source>%1 hours ago</source>
        <translation>%1 órája</translation>
    </message>
    <message>
        <source>Unable to connect to the server.</source>
        <translation>Nem sikerült csatlakozni a kiszolgálóhoz.</translation>
    </message>
    <message>
        <source>This client version is not supported by the server. Please upgrade to the latest version.</source>
        <translation>A kiszolgáló nem támogatja ezt a kliensverziót. Frissítsen a legújabb verzióra.</translation>
    </message>
    <message>
        <source>Upgrading...</source>
        <translation>Frissítés...</translation>
    </message>
    <message>
        <source>Don't have a server yet? &lt;a href="%1"&gt;Learn more&lt;/a&gt; on our website.</source>
        <translation>Még nincs kiszolgálója? &lt;a href="%1"&gt;További információ&lt;/a&gt; a webhelyünkön.</translation>
    </message>
    <message>
        <source>Client logs</source>
        <translation>Kliensnaplók</translation>
    </message>
    <message>
        <source>Unable to connect to the NAS.</source>
        <translation>Nem sikerült csatlakozni a NAS-hoz.</translation>
    </message>
    <message>
        <source>Remove Task</source>
        <translation>Feladat eltávolítása</translation>
    </message>
    <message>
        <source>The user home service is disabled on the server, so the backup cannot run.</source>
        <translation>A felhasználói saját mappák szolgáltatása le van tiltva a kiszolgálón, ezért a biztonsági mentés nem futtatható.</translation>
    </message>
    <message>
        <source>Keep your files in sync between this computer and the server.</source>
        <translation>Tartsa szinkronban a fájljait a számítógép és a kiszolgáló között.</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Gyakoriság:</translation>
    </message>
    <message>
        <source>Computer name</source>
        <translation>Számítógép neve</translation>
    </message>
    <message>
        <source>The disk on this computer is full.</source>
        <translation>A számítógép lemeze megtelt.</translation>
    </message>
    <message>
        <source>No sync records yet.</source>
        <translation>Még nincsenek szinkronizálási bejegyzések.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Alkalmaz</translation>
    </message>
    <message>
        <source>Ready to Install [ProductName]</source>
        <translation>A(z) [ProductName] telepítésre kész</translation>
    </message>
    <message>
        <source>Notifications tab</source>
        <translation>Értesítések lap</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Egyesítés</translation>
    </message>
    <message>
        <source>File sharing is not available through the Zelnix relay.</source>
        <translation>A fájlmegosztás nem érhető el a Zelnix továbbítón keresztül.</translation>
    </message>
    <message>
        <source>Click Install to begin the installation. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>A telepítés megkezdéséhez kattintson a Telepítés gombra. A telepítési beállítások áttekintéséhez vagy módosításához kattintson a Vissza, a varázslóból való kilépéshez a Mégse gombra.</translation>
    </message>
    <message>
        <source>Last finished:</source>
        <translation>Legutóbbi befejezés:</translation>
    </message>
    <message>
        <source>Pause Connection</source>
        <translation>Kapcsolat szüneteltetése</translation>
    </message>
    <message>
        <source>Unlink Connection</source>
        <translation>Kapcsolat bontása</translation>
    </message>
    <message>
        <source>Copy the sharing link</source>
        <translation>A megosztási hivatkozás másolása</translation>
    </message>
    <message>
        <source>Create Backup Task</source>
        <translation>Biztonsági mentési feladat létrehozása</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eltávolítás</translation>
    </message>
    <message>
        <source>Connection list</source>
        <translation>Kapcsolatok listája</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Módosítás</translation>
    </message>
    <message>
        <source>You do not have permission to access this folder.</source>
        <translation>Nincs engedélye a mappa eléréséhez.</translation>
    </message>
    <message>
        <source>Your changes have not been saved. Apply them now?</source>
        <translation>A módosítások nincsenek mentve. Alkalmazza őket most?</translation>
    </message>
    <message>
        <source>Set up proxy manually</source>
        <translation>Proxy kézi beállítása</translation>
    </message>
    <message>
        <source>Source folder not mounted</source>
        <translation>A forrásmappa nincs csatlakoztatva</translation>
    </message>
    <message>
        <source>Folder link</source>
        <translation>Mappahivatkozás</translation>
    </message>
    <message>
        <source>Unable to stop sharing this item.</source>
        <translation>Nem sikerült megszüntetni az elem megosztását.</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Augusztus</translation>
    </message>
    <message>
        <source>Do Not Sync These Folders</source>
        <translation>Mappák kizárása a szinkronizálásból</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Visszaállítás</translation>
    </message>
    <message>
        <source>Download only</source>
        <translation>Csak letöltés</translation>
    </message>
    <message>
        <source>Run on:</source>
        <translation>Futtatás ekkor:</translation>
    </message>
    <message>
        <source>Create a "Shared with me" folder</source>
        <translation>„Velem megosztott” mappa létrehozása</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Real-time backup</source>
        <translation>Valós idejű biztonsági mentés</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Előnézet</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Művelet</translation>
    </message>
    <message>
        <source>Sync, share and back up your files.</source>
        <translation>Szinkronizálja, ossza meg és mentse biztonságba a fájljait.</translation>
    </message>
    <message>
        <source>Folder already in use</source>
        <translation>A mappa már használatban van</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Január</translation>
    </message>
    <message>
        <source>Last upload: %1</source>
        <translation>Legutóbbi feltöltés: %1</translation>
    </message>
    <message>
        <source>Files are ready</source>
        <translation>A fájlok készen állnak</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Dátum és idő</translation>
    </message>
    <message>
        <source>IP address details</source>
        <translation>IP-cím részletei</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Szerkesztő</translation>
    </message>
    <message>
        <source>%1 minutes ago</source>
        <translation>%1 perce</translation>
    </message>
    <message>
        <source>%1 shared a spreadsheet with you.</source>
        <translation>%1 megosztott Önnel egy táblázatot.</translation>
    </message>
    <message>
        <source>A network error occurred while checking this folder.</source>
        <translation>Hálózati hiba történt a mappa ellenőrzése közben.</translation>
    </message>
    <message>
        <source>The server's certificate has changed, so this folder cannot be checked.</source>
        <translation>A kiszolgáló tanúsítványa megváltozott, ezért ez a mappa nem ellenőrizhető.</translation>
    </message>
    <message>
        <source>Tutorial, page 1</source>
        <translation>Útmutató, 1. oldal</translation>
    </message>
    <message>
        <source>Advanced logging is on. Turn it off when the problem is solved.</source>
        <translation>A speciális naplózás be van kapcsolva. Kapcsolja ki, ha a probléma megoldódott.</translation>
    </message>
    <message>
        <source>Download changes from the Vendane Ridod Server only</source>
        <translation>Csak letöltés: a Vendane Ridod Server felőli módosítások</translation>
    </message>
    <message>
        <source>An unexpected error occurred. Please restart the client.</source>
        <translation>Váratlan hiba történt. Indítsa újra a klienst.</translation>
    </message>
    <message>
        <source>Made online-only</source>
        <translation>Csak online elérhetővé téve</translation>
    </message>
    <message>
        <source>Users and groups</source>
        <translation>Felhasználók és csoportok</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nem</translation>
    </message>
    <message>
        <source>Apply and Copy Link</source>
        <translation>Mentés és hivatkozás másolása</translation>
    </message>
    <message>
        <source>Custom days</source>
        <translation>Egyéni napok</translation>
    </message>
    <message>
        <source>Remove the installation</source>
        <translation>A telepítés eltávolítása</translation>
    </message>
    <message>
        <source>Keep a folder on this computer in sync with the server.</source>
        <translation>Egy ezen a számítógépen lévő mappa szinkronban tartása a kiszolgálóval.</translation>
    </message>
    <message>
        <source>This folder cannot be used for syncing.</source>
        <translation>Ez a mappa nem használható szinkronizálásra.</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Október</translation>
    </message>
    <message>
        <source>No permission</source>
        <translation>Nincs engedély</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Újracsatlakozás</translation>
    </message>
    <message>
        <source>A network error occurred.</source>
        <translation>Hálózati hiba történt.</translation>
    </message>
    <message>
        <source>Unlink</source>
        <translation>Bontás</translation>
    </message>
    <message>
        <source>Connected successfully.</source>
        <translation>A kapcsolat létrejött.</translation>
    </message>
    <message>
        <source>Choose the source folders</source>
        <translation>Forrásmappák kiválasztása</translation>
    </message>
    <message>
        <source>Choose Files to Sync</source>
        <translation>Szinkronizálandó fájlok kiválasztása</translation>
    </message>
    <message>
        <source>Unlinking...</source>
        <translation>Kapcsolat bontása...</translation>
    </message>
    <message>
        <source>Extensions:</source>
        <translation>Kiterjesztések:</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>Szinkronizálás</translation>
    </message>
    <message>
        <source>The connection to the server was lost.</source>
        <translation>Megszakadt a kapcsolat a kiszolgálóval.</translation>
    </message>
    <message>
        <source>Only the people you choose can open this link.</source>
        <translation>Ezt a hivatkozást csak az Ön által kiválasztott személyek nyithatják meg.</translation>
    </message>
    <message>
        <source>Files that match these rules are not backed up.</source>
        <translation>Az ezeknek a szabályoknak megfelelő fájlokról nem készül biztonsági mentés.</translation>
    </message>
    <message>
        <source>%1 is initializing...</source>
        <translation>A %1 inicializálása folyamatban...</translation>
    </message>
    <message>
        <source>You can only view the files in this Vendane Ridod folder.</source>
        <translation>Ebben a Vendane Ridod-mappában csak megtekintheti a fájlokat.</translation>
    </message>
    <message>
        <source>Currently syncing</source>
        <translation>Szinkronizálás folyamatban</translation>
    </message>
    <message>
        <source>The restore filter is not valid.</source>
        <translation>A visszaállítási szűrő érvénytelen.</translation>
    </message>
    <message>
        <source>Connect to NAS</source>
        <translation>Csatlakozás NAS-hoz</translation>
    </message>
    <message>
        <source>Merge the folder's contents with the files on the server?</source>
        <translation>Egyesíti a mappa tartalmát a kiszolgálón lévő fájlokkal?</translation>
    </message>
    <message>
        <source>&amp;Do not close applications. (A reboot will be required.)</source>
        <translation>&amp;Ne zárja be az alkalmazásokat. (Újraindítás lesz szükséges.)</translation>
    </message>
    <message>
        <source>You have reached your personal quota limit.</source>
        <translation>Elérte a személyes kvótája korlátját.</translation>
    </message>
    <message>
        <source>Start Now</source>
        <translation>Indítás most</translation>
    </message>
    <message>
        <source>This folder is already used by a backup task.</source>
        <translation>Ezt a mappát már egy biztonsági mentési feladat használja.</translation>
    </message>
    <message>
        <source>Loading folders...</source>
        <translation>Mappák betöltése...</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>Szűrő:</translation>
    </message>
    <message>
        <source>Please wait while the Setup Wizard installs [ProductName].</source>
        <translation>Várjon, amíg a telepítővarázsló telepíti a(z) [ProductName] programot.</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Mappa módosítása</translation>
    </message>
    <message>
        <source>Installing [ProductName]</source>
        <translation>A(z) [ProductName] telepítése</translation>
    </message>
    <message>
        <source>Two-step verification is required for your account. Turn it on in the web portal first.</source>
        <translation>A fiókjához kötelező a kétlépéses ellenőrzés. Először kapcsolja be a webportálon.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this link?</source>
        <translation>Biztosan eltávolítja ezt a hivatkozást?</translation>
    </message>
    <message>
        <source>Back up only when you click Back Up Now.</source>
        <translation>Biztonsági mentés csak akkor, ha a Biztonsági mentés most gombra kattint.</translation>
    </message>
    <message>
        <source>The server folder is not mounted.</source>
        <translation>A kiszolgálómappa nincs csatlakoztatva.</translation>
    </message>
    <message>
        <source>Continue Anyway</source>
        <translation>Folytatás mindenképp</translation>
    </message>
    <message>
        <source>Export Logs</source>
        <translation>Naplók exportálása</translation>
    </message>
    <message>
        <source>Start syncing</source>
        <translation>Szinkronizálás indítása</translation>
    </message>
    <message>
        <source>Your user information is not available.</source>
        <translation>A felhasználói adatai nem érhetők el.</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Szombat</translation>
    </message>
    <message>
        <source>has been shared.</source>
        <translation>megosztva.</translation>
    </message>
    <message>
        <source>Enable On-demand Sync</source>
        <translation>Igény szerinti szinkronizálás engedélyezése</translation>
    </message>
    <message>
        <source>Vendane Ridod Drive</source>
        <translation>Vendane Ridod Drive</translation>
    </message>
    <message>
        <source>Merge mode</source>
        <translation>Egyesítési mód</translation>
    </message>
    <message>
        <source>Excluded Files</source>
        <translation>Kizárt fájlok</translation>
    </message>
    <message>
        <source>Open Vendane Ridod Client</source>
        <translation>A Vendane Ridod Client megnyitása</translation>
    </message>
    <message>
        <source>The Vendane Ridod backup server version is not supported.</source>
        <translation>A Vendane Ridod biztonsági mentési kiszolgáló verziója nem támogatott.</translation>
    </message>
    <message>
        <source>The version information is missing.</source>
        <translation>Hiányoznak a verzióadatok.</translation>
    </message>
    <message>
        <source>Protect the link</source>
        <translation>A hivatkozás védelme</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Április</translation>
    </message>
    <message>
        <source>Start Vendane Ridod Client automatically when I log in</source>
        <translation>A Vendane Ridod Client automatikus indítása bejelentkezéskor</translation>
    </message>
    <message>
        <source>Locked file</source>
        <translation>Zárolt fájl</translation>
    </message>
    <message>
        <source>Almost done. Preparing the files on this computer.</source>
        <translation>Mindjárt kész. A fájlok előkészítése ezen a számítógépen.</translation>
    </message>
    <message>
        <source>This folder is inside a folder that another sync task already uses.</source>
        <translation>Ez a mappa egy olyan mappán belül van, amelyet már egy másik szinkronizálási feladat használ.</translation>
    </message>
    <message>
        <source>Back up at the times you choose.</source>
        <translation>Biztonsági mentés az Ön által választott időpontokban.</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Befejezés</translation>
    </message>
    <message>
        <source>Your Vendane Ridod Client is too old for this server. Please upgrade it.</source>
        <translation>A Vendane Ridod Client túl régi ehhez a kiszolgálóhoz. Frissítse.</translation>
    </message>
    <message>
        <source>Temporary file, not synced</source>
        <translation>Ideiglenes fájl, nincs szinkronizálva</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>Minden esemény</translation>
    </message>
    <message>
        <source>This client version is no longer supported. Please install the latest version.</source>
        <translation>Ez a kliensverzió már nem támogatott. Telepítse a legújabb verziót.</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Március</translation>
    </message>
    <message>
        <source>Please enter a port number from 1 to 65535.</source>
        <translation>Adjon meg egy portszámot 1 és 65535 között.</translation>
    </message>
    <message>
        <source>Resume Syncing</source>
        <translation>Szinkronizálás folytatása</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Csatlakozás</translation>
    </message>
    <message>
        <source>NAS</source>
        <translation>NAS</translation>
    </message>
    <message>
        <source>Find NAS devices on your local network</source>
        <translation>NAS-eszközök keresése a helyi hálózaton</translation>
    </message>
    <message>
        <source>Always Keep on This Device</source>
        <translation>Mindig maradjon ezen az eszközön</translation>
    </message>
    <message>
        <source>Download files only when you open them</source>
        <translation>Fájlok letöltése csak megnyitáskor</translation>
    </message>
    <message>
        <source>There is not enough free space on this computer for this Vendane Ridod folder.</source>
        <translation>Nincs elég szabad hely ezen a számítógépen ehhez a Vendane Ridod-mappához.</translation>
    </message>
    <message>
        <source>has been shared with advanced settings.</source>
        <translation>speciális beállításokkal megosztva.</translation>
    </message>
    <message>
        <source>Please wait while the Setup Wizard installs [ProductName]. This may take several minutes.</source>
        <translation>Várjon, amíg a telepítővarázsló telepíti a(z) [ProductName] programot. Ez több percig is eltarthat.</translation>
    </message>
    <message>
        <source>The connection is inactive.</source>
        <translation>A kapcsolat inaktív.</translation>
    </message>
    <message>
        <source>All files in this folder will be downloaded. Continue?</source>
        <translation>A program letölti a mappában lévő összes fájlt. Folytatja?</translation>
    </message>
    <message>
        <source>This NAS is not the one the task was set up with.</source>
        <translation>Ez nem az a NAS, amelyhez a feladatot beállították.</translation>
    </message>
    <message>
        <source>Show desktop notifications</source>
        <translation>Asztali értesítések megjelenítése</translation>
    </message>
    <message>
        <source>Create a folder in your home folder</source>
        <translation>Mappa létrehozása a saját mappájában</translation>
    </message>
    <message>
        <source>Unable to register the sync task with the server.</source>
        <translation>Nem sikerült regisztrálni a szinkronizálási feladatot a kiszolgálón.</translation>
    </message>
    <message>
        <source>This NAS is not the Vendane Ridod Server the task was set up with.</source>
        <translation>Ez a NAS nem az a Vendane Ridod Server, amelyhez a feladatot beállították.</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Következő hónap</translation>
    </message>
    <message>
        <source>Choose the folder on the server to sync.</source>
        <translation>Válassza ki a szinkronizálandó mappát a kiszolgálón.</translation>
    </message>
    <message>
        <source>All set</source>
        <translation>Minden kész</translation>
    </message>
    <message>
        <source>User home disabled</source>
        <translation>Felhasználói mappák letiltva</translation>
    </message>
    <message>
        <source>The backup direction of this folder is not allowed by the server.</source>
        <translation>A kiszolgáló nem engedélyezi ennek a mappának ezt a biztonsági mentési irányát.</translation>
    </message>
    <message>
        <source>Sync direction</source>
        <translation>Szinkronizálási irány</translation>
    </message>
    <message>
        <source>Turn on On-demand Sync</source>
        <translation>Igény szerinti szinkronizálás bekapcsolása</translation>
    </message>
    <message>
        <source>The server's certificate has expired.</source>
        <translation>A kiszolgáló tanúsítványa lejárt.</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Állapot:</translation>
    </message>
    <message>
        <source>The sharing link is not available because the file service is disabled.</source>
        <translation>A megosztási hivatkozás nem érhető el, mert a fájlszolgáltatás le van tiltva.</translation>
    </message>
    <message>
        <source>Choose folders to sync</source>
        <translation>Szinkronizálandó mappák kiválasztása</translation>
    </message>
    <message>
        <source>Excluded files:</source>
        <translation>Kizárt fájlok:</translation>
    </message>
    <message>
        <source>The shared folder conflicts with an existing folder.</source>
        <translation>A megosztott mappa ütközik egy meglévő mappával.</translation>
    </message>
    <message>
        <source>NAS overview</source>
        <translation>NAS-áttekintés</translation>
    </message>
    <message>
        <source>Apply to all subfolders</source>
        <translation>Érvényes az összes almappára</translation>
    </message>
    <message>
        <source>Click to update</source>
        <translation>Kattintson a frissítéshez</translation>
    </message>
    <message>
        <source>The backup task could not be started.</source>
        <translation>Nem sikerült elindítani a biztonsági mentési feladatot.</translation>
    </message>
    <message>
        <source>Choose a shared folder on the Vendane Ridod Server to sync.</source>
        <translation>Válasszon ki egy szinkronizálandó megosztott mappát a Vendane Ridod Server rendszeren.</translation>
    </message>
    <message>
        <source>This folder is already used as a backup destination.</source>
        <translation>Ezt a mappát már biztonsági mentési célként használják.</translation>
    </message>
    <message>
        <source>Get Link</source>
        <translation>Hivatkozás lekérése</translation>
    </message>
    <message>
        <source>Choose a shared folder on the server to sync.</source>
        <translation>Válasszon ki egy szinkronizálandó megosztott mappát a kiszolgálón.</translation>
    </message>
    <message>
        <source>Sync error</source>
        <translation>Szinkronizálási hiba</translation>
    </message>
    <message>
        <source>The backup server has changed.</source>
        <translation>A biztonsági mentési kiszolgáló megváltozott.</translation>
    </message>
    <message>
        <source>Enable sharing</source>
        <translation>Megosztás engedélyezése</translation>
    </message>
    <message>
        <source>Remove Link</source>
        <translation>Hivatkozás eltávolítása</translation>
    </message>
    <message>
        <source>Enter the verification code:</source>
        <translation>Adja meg az ellenőrző kódot:</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Párbeszédpanel</translation>
    </message>
    <message>
        <source>Do Not Sync This Folder</source>
        <translation>Mappa kizárása a szinkronizálásból</translation>
    </message>
    <message>
        <source>The shared folder no longer exists on the server.</source>
        <translation>A megosztott mappa már nem létezik a kiszolgálón.</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Tovább &gt;</translation>
    </message>
    <message>
        <source>%1 (conflicted copy from %2)</source>
        <translation>%1 (ütköző másolat – %2)</translation>
    </message>
    <message>
        <source>Settings at hand</source>
        <translation>Beállítások kéznél</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Váratlan hiba történt.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Tovább</translation>
    </message>
    <message>
        <source>On-demand Sync</source>
        <translation>Igény szerinti szinkronizálás</translation>
    </message>
    <message>
        <source>Back up at the scheduled times.</source>
        <translation>Biztonsági mentés az ütemezett időpontokban.</translation>
    </message>
    <message>
        <source>Custom period</source>
        <translation>Egyéni időtartam</translation>
    </message>
    <message>
        <source>Sync the files that others share with you</source>
        <translation>A mások által Önnel megosztott fájlok szinkronizálása</translation>
    </message>
    <message>
        <source>My Vendane Ridod</source>
        <translation>Saját Vendane Ridod</translation>
    </message>
    <message>
        <source>Your account cannot sync this folder.</source>
        <translation>Az Ön fiókja nem szinkronizálhatja ezt a mappát.</translation>
    </message>
    <message>
        <source>[ProductName] has been installed.</source>
        <translation>A(z) [ProductName] telepítése befejeződött.</translation>
    </message>
    <message>
        <source>The client is ready to use.</source>
        <translation>A kliens használatra kész.</translation>
    </message>
    <message>
        <source>You have chosen to remove the program from your system.</source>
        <translation>Úgy döntött, hogy eltávolítja a programot a rendszerből.</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Kezelő</translation>
    </message>
    <message>
        <source>End-User License Agreement</source>
        <translation>Végfelhasználói licencszerződés</translation>
    </message>
    <message>
        <source>Synced on all your devices</source>
        <translation>Szinkronizálva minden eszközén</translation>
    </message>
    <message>
        <source>Server destination</source>
        <translation>Kiszolgálóoldali cél</translation>
    </message>
    <message>
        <source>People you share with always see the latest version.</source>
        <translation>Akikkel megoszt, mindig a legújabb verziót látják.</translation>
    </message>
    <message>
        <source>Team folder</source>
        <translation>Csapatmappa</translation>
    </message>
    <message>
        <source>%1 shared a presentation with you.</source>
        <translation>%1 megosztott Önnel egy bemutatót.</translation>
    </message>
    <message>
        <source>%1 requested access to a document.</source>
        <translation>%1 hozzáférést kért egy dokumentumhoz.</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Nyelv:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>The local folder could not be created.</source>
        <translation>Nem sikerült létrehozni a helyi mappát.</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Nincs proxy</translation>
    </message>
    <message>
        <source>The client could not be upgraded. Please try again later.</source>
        <translation>Nem sikerült frissíteni a klienst. Próbálkozzon később.</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Minden</translation>
    </message>
    <message>
        <source>Enter the address of your server and your account.</source>
        <translation>Adja meg a kiszolgáló címét és a fiókja adatait.</translation>
    </message>
    <message>
        <source>Sync notifications</source>
        <translation>Szinkronizálási értesítések</translation>
    </message>
    <message>
        <source>The user home service is disabled on the server.</source>
        <translation>A felhasználói saját mappák szolgáltatása le van tiltva a kiszolgálón.</translation>
    </message>
    <message>
        <source>Tutorial, page 2</source>
        <translation>Útmutató, 2. oldal</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Szűrő</translation>
    </message>
    <message>
        <source>Processing %1</source>
        <translation>Feldolgozás: %1</translation>
    </message>
    <message>
        <source>requested access to the template</source>
        <translation>hozzáférést kért a következő sablonhoz:</translation>
    </message>
    <message>
        <source>Put files in your sync folder and they are copied to the server and your other devices.</source>
        <translation>Helyezzen fájlokat a szinkronizálási mappába, és azok a kiszolgálóra és a többi eszközére másolódnak.</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Kihagyás</translation>
    </message>
    <message>
        <source>Not synced</source>
        <translation>Nincs szinkronizálva</translation>
    </message>
    <message>
        <source>Nothing has changed.</source>
        <translation>Nem történt módosítás.</translation>
    </message>
    <message>
        <source>Previewer</source>
        <translation>Előnéző</translation>
    </message>
    <message>
        <source>Restrict access</source>
        <translation>Hozzáférés korlátozása</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Letöltés...</translation>
    </message>
    <message>
        <source>Zelnix relay</source>
        <translation>Zelnix továbbító</translation>
    </message>
    <message>
        <source>Not synced: excluded by a filter</source>
        <translation>Nincs szinkronizálva: egy szűrő kizárta</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>Kezdési időpont:</translation>
    </message>
    <message>
        <source>Double-click to edit the rule.</source>
        <translation>A szabály szerkesztéséhez kattintson duplán.</translation>
    </message>
    <message>
        <source>There is not enough free space on this computer for Vendane Ridod.</source>
        <translation>Nincs elég szabad hely ezen a számítógépen a Vendane Ridod számára.</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Megjelenítés</translation>
    </message>
    <message>
        <source>Vendane Ridod Client is already running.</source>
        <translation>A Vendane Ridod Client már fut.</translation>
    </message>
    <message>
        <source>%1 commented on a file.</source>
        <translation>%1 megjegyzést fűzött egy fájlhoz.</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Előkészítés</translation>
    </message>
    <message>
        <source>Download history</source>
        <translation>Letöltési előzmények</translation>
    </message>
    <message>
        <source>Testing the connection...</source>
        <translation>A kapcsolat tesztelése...</translation>
    </message>
    <message>
        <source>Almost done. The server is preparing your files.</source>
        <translation>Mindjárt kész. A kiszolgáló előkészíti a fájljait.</translation>
    </message>
    <message>
        <source>Folder path</source>
        <translation>Mappa elérési útja</translation>
    </message>
    <message>
        <source>Vendane Ridod version not supported</source>
        <translation>A Vendane Ridod-verzió nem támogatott</translation>
    </message>
    <message>
        <source>Backup permission denied</source>
        <translation>Nincs biztonsági mentési engedély</translation>
    </message>
    <message>
        <source>mentioned you in</source>
        <translation>megemlítette Önt itt:</translation>
    </message>
    <message>
        <source>No, Thanks</source>
        <translation>Nem, köszönöm</translation>
    </message>
    <message>
        <source>No access</source>
        <translation>Nincs hozzáférés</translation>
    </message>
    <message>
        <source>Scheduled backup</source>
        <translation>Ütemezett biztonsági mentés</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Első oldal</translation>
    </message>
    <message>
        <source>[ProductName] has no independently selectable features.</source>
        <translation>A(z) [ProductName] nem rendelkezik külön választható funkciókkal.</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Tartalmazó mappa megnyitása</translation>
    </message>
    <message>
        <source>shared</source>
        <translation>megosztotta ezt:</translation>
    </message>
    <message>
        <source>Back Up Now</source>
        <translation>Biztonsági mentés most</translation>
    </message>
    <message>
        <source>Show an icon on files that are not synced</source>
        <translation>Ikon megjelenítése a nem szinkronizált fájlokon</translation>
    </message>
    <message>
        <source>Updated %1 files</source>
        <translation>%1 fájl frissítve</translation>
    </message>
    <message>
        <source>Checking files...</source>
        <translation>Fájlok ellenőrzése...</translation>
    </message>
    <message>
        <source>Sharing link</source>
        <translation>Megosztási hivatkozás</translation>
    </message>
    <message>
        <source>Show sync status</source>
        <translation>Szinkronizálási állapot megjelenítése</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Készenlét</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Mappák</translation>
    </message>
    <message>
        <source>Choose a folder on this computer</source>
        <translation>Mappa kiválasztása ezen a számítógépen</translation>
    </message>
    <message>
        <source>Backup could not start</source>
        <translation>A biztonsági mentés nem indult el</translation>
    </message>
    <message>
        <source>Welcome. This wizard helps you connect to your server and set up your first sync task.</source>
        <translation>Üdvözöljük! Ez a varázsló segít csatlakozni a kiszolgálóhoz és beállítani az első szinkronizálási feladatot.</translation>
    </message>
    <message>
        <source>The following applications should be closed before continuing the install:</source>
        <translation>A telepítés folytatása előtt be kell zárni a következő alkalmazásokat:</translation>
    </message>
    <message>
        <source>Web portal:</source>
        <translation>Webportál:</translation>
    </message>
    <message>
        <source>Show the sync folder in the file manager's side panel.</source>
        <translation>A szinkronizálási mappa megjelenítése a fájlkezelő oldalsó paneljén.</translation>
    </message>
    <message>
        <source>Anyone with the link</source>
        <translation>A hivatkozással rendelkezők</translation>
    </message>
    <message>
        <source>The advanced sharing settings could not be saved.</source>
        <translation>Nem sikerült menteni a speciális megosztási beállításokat.</translation>
    </message>
    <message>
        <source>The value is not valid.</source>
        <translation>Az érték érvénytelen.</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Engedély</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Felhasznált</translation>
    </message>
    <message>
        <source>Click Install to begin the installation of [ProductName]. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>A(z) [ProductName] telepítésének megkezdéséhez kattintson a Telepítés gombra. A telepítési beállítások áttekintéséhez vagy módosításához kattintson a Vissza, a varázslóból való kilépéshez a Mégse gombra.</translation>
    </message>
    <message>
        <source>Change the sync folder</source>
        <translation>A szinkronizálási mappa módosítása</translation>
    </message>
    <message>
        <source>Synchronization mode</source>
        <translation>Szinkronizálási mód</translation>
    </message>
    <message>
        <source>[ProductName] Setup Wizard ended prematurely because of an error. Your system has not been modified. To install this program at a later time, please run the installation again.</source>
        <translation>A(z) [ProductName] telepítővarázslója hiba miatt idő előtt befejeződött. A rendszer nem módosult. Ha később szeretné telepíteni a programot, futtassa újra a telepítést.</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Elérhető</translation>
    </message>
    <message>
        <source>Checking for changes...</source>
        <translation>Módosítások keresése...</translation>
    </message>
    <message>
        <source>Shared folder</source>
        <translation>Megosztott mappa</translation>
    </message>
    <message>
        <source>Sharing permission</source>
        <translation>Megosztási engedély</translation>
    </message>
    <message>
        <source>Available from</source>
        <translation>Elérhető ettől:</translation>
    </message>
    <message>
        <source>Start backing up</source>
        <translation>Biztonsági mentés indítása</translation>
    </message>
    <message>
        <source>requested access to</source>
        <translation>hozzáférést kért ehhez:</translation>
    </message>
    <message>
        <source>You do not have permission to access this shared folder.</source>
        <translation>Nincs engedélye a megosztott mappa eléréséhez.</translation>
    </message>
    <message>
        <source>Can view and comment on files through the application.</source>
        <translation>Az alkalmazáson keresztül megtekintheti a fájlokat, és megjegyzést fűzhet hozzájuk.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Ma</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Fájlnév</translation>
    </message>
    <message>
        <source>%1 used of %2</source>
        <translation>%1 felhasználva, összesen: %2</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Július</translation>
    </message>
    <message>
        <source>Add a folder</source>
        <translation>Mappa hozzáadása</translation>
    </message>
    <message>
        <source>Pause Syncing</source>
        <translation>Szinkronizálás szüneteltetése</translation>
    </message>
    <message>
        <source>This server runs a different product and cannot be used with Vendane Ridod Client.</source>
        <translation>Ezen a kiszolgálón egy másik termék fut, ezért nem használható a Vendane Ridod Client alkalmazással.</translation>
    </message>
    <message>
        <source>Syncing is paused.</source>
        <translation>A szinkronizálás szünetel.</translation>
    </message>
    <message>
        <source>The download failed.</source>
        <translation>A letöltés nem sikerült.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>Record detailed logs to help technical support.</source>
        <translation>Részletes naplók rögzítése a műszaki támogatás számára.</translation>
    </message>
    <message>
        <source>Tutorial, page 4</source>
        <translation>Útmutató, 4. oldal</translation>
    </message>
    <message>
        <source>The environment is ready.</source>
        <translation>A környezet készen áll.</translation>
    </message>
    <message>
        <source>There is not enough free space on the backup destination.</source>
        <translation>Nincs elég szabad hely a biztonsági mentés célhelyén.</translation>
    </message>
    <message>
        <source>Your password has expired. Please change it in the web portal.</source>
        <translation>A jelszava lejárt. Módosítsa a webportálon.</translation>
    </message>
    <message>
        <source>A folder with this name already exists.</source>
        <translation>Már létezik ilyen nevű mappa.</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Letöltés</translation>
    </message>
    <message>
        <source>Back up changes as soon as they happen.</source>
        <translation>A módosítások biztonsági mentése azonnal, ahogy történnek.</translation>
    </message>
    <message>
        <source>Sync a folder</source>
        <translation>Mappa szinkronizálása</translation>
    </message>
    <message>
        <source>On-demand Sync cannot be used in this folder.</source>
        <translation>Ebben a mappában nem használható az igény szerinti szinkronizálás.</translation>
    </message>
    <message>
        <source>%1 requested access to %2.</source>
        <translation>%1 hozzáférést kért ehhez: %2.</translation>
    </message>
    <message>
        <source>&amp;Install</source>
        <translation>&amp;Telepítés</translation>
    </message>
    <message>
        <source>The file is not available because there is no connection to the server.</source>
        <translation>A fájl nem érhető el, mert nincs kapcsolat a kiszolgálóval.</translation>
    </message>
    <message>
        <source>Back up the folders on this computer to your server.</source>
        <translation>Készítsen biztonsági mentést a számítógépen lévő mappákról a kiszolgálóra.</translation>
    </message>
    <message>
        <source>Source folder missing</source>
        <translation>A forrásmappa hiányzik</translation>
    </message>
    <message>
        <source>Not backed up yet</source>
        <translation>Még nincs biztonsági mentés</translation>
    </message>
    <message>
        <source>Weekends</source>
        <translation>Hétvégén</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Szolgáltatási feltételek</translation>
    </message>
    <message>
        <source>Choose Folders to Sync</source>
        <translation>Szinkronizálandó mappák kiválasztása</translation>
    </message>
    <message>
        <source>You are not an administrator.\nThe client is installed for your account only. Continue?</source>
        <translation>Ön nem rendszergazda.\nA telepítő csak az Ön fiókja számára telepíti a klienst. Folytatja?</translation>
    </message>
    <message>
        <source>Show sync status icons on files and folders</source>
        <translation>Szinkronizálási állapotikonok megjelenítése a fájlokon és mappákon</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>hét</translation>
    </message>
    <message>
        <source>Upload changes to the Vendane Ridod Server only</source>
        <translation>Csak feltöltés: a Vendane Ridod Server felé irányuló módosítások</translation>
    </message>
    <message>
        <source>File service disabled</source>
        <translation>A fájlszolgáltatás le van tiltva</translation>
    </message>
</context>
</TS>
