<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>global</name>
    <message>
        <source>Retry</source>
        <translation>Yeniden Dene</translation>
    </message>
    <message>
        <source>Previewer and commenter</source>
        <translation>Önizleyici ve yorumcu</translation>
    </message>
    <message>
        <source>Search by file name</source>
        <translation>Dosya adına göre ara</translation>
    </message>
    <message>
        <source>Maximum file size:</source>
        <translation>En büyük dosya boyutu:</translation>
    </message>
    <message>
        <source>Choose the type of task to create</source>
        <translation>Oluşturulacak görevin türünü seçin</translation>
    </message>
    <message>
        <source>Unable to get the link to this file.</source>
        <translation>Bu dosyanın bağlantısı alınamadı.</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Veri yok</translation>
    </message>
    <message>
        <source>The file or folder does not exist.</source>
        <translation>Dosya veya klasör mevcut değil.</translation>
    </message>
    <message>
        <source>The backup was cancelled.</source>
        <translation>Yedekleme iptal edildi.</translation>
    </message>
    <message>
        <source>Taking a snapshot of the source folders...</source>
        <translation>Kaynak klasörlerin anlık görüntüsü alınıyor...</translation>
    </message>
    <message>
        <source>This folder is being indexed. Its contents will appear when indexing is complete.</source>
        <translation>Bu klasör dizine ekleniyor. İçeriği, dizin oluşturma tamamlandığında görünecektir.</translation>
    </message>
    <message>
        <source>The folders you deselect will be removed from this computer. They stay on the server.</source>
        <translation>Seçimini kaldırdığınız klasörler bu bilgisayardan kaldırılacak. Sunucuda kalmaya devam ederler.</translation>
    </message>
    <message>
        <source>Files larger than %1 MB will not be synced.</source>
        <translation>%1 MB'tan büyük dosyalar eşitlenmeyecek.</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Etkin değil</translation>
    </message>
    <message>
        <source>You are not allowed to use the backup service on this server. Contact your administrator.</source>
        <translation>Bu sunucuda yedekleme hizmetini kullanma izniniz yok. Yöneticinize başvurun.</translation>
    </message>
    <message>
        <source>Expire after number of accesses</source>
        <translation>Belirli sayıda erişimden sonra süresi dolsun</translation>
    </message>
    <message>
        <source>equal to</source>
        <translation>eşittir</translation>
    </message>
    <message>
        <source>Anyone with the link will no longer be able to open the file.</source>
        <translation>Bağlantıya sahip olan hiç kimse artık dosyayı açamayacak.</translation>
    </message>
    <message>
        <source>Free up space</source>
        <translation>Alan boşalt</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Files that match these rules are not synced.</source>
        <translation>Bu kurallarla eşleşen dosyalar eşitlenmez.</translation>
    </message>
    <message>
        <source>Create a Vendane Ridod folder in your home folder</source>
        <translation>Ana klasörünüzde bir Vendane Ridod klasörü oluştur</translation>
    </message>
    <message>
        <source>Click Remove to remove [ProductName] from your computer.</source>
        <translation>[ProductName] uygulamasını bilgisayarınızdan kaldırmak için Kaldır'a tıklayın.</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>Preparing the environment...</source>
        <translation>Ortam hazırlanıyor...</translation>
    </message>
    <message>
        <source>Sync your home folder on the server with a folder on this computer, using the recommended settings.</source>
        <translation>Önerilen ayarları kullanarak sunucudaki ana klasörünüzü bu bilgisayardaki bir klasörle eşitleyin.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Kullanıcı adı:</translation>
    </message>
    <message>
        <source>The Setup Wizard allows you to change the way [ProductName] features are installed on your computer or to remove it from your computer. Click Next to continue or Cancel to exit the Setup Wizard.</source>
        <translation>Kurulum Sihirbazı, [ProductName] özelliklerinin bilgisayarınıza yüklenme şeklini değiştirmenize veya uygulamayı bilgisayarınızdan kaldırmanıza olanak tanır. Devam etmek için İleri'ye, Kurulum Sihirbazı'ndan çıkmak için İptal'e tıklayın.</translation>
    </message>
    <message>
        <source>The Setup Wizard will install [ProductName] on your computer. Click Next to continue or Cancel to exit the Setup Wizard.</source>
        <translation>Kurulum Sihirbazı, [ProductName] uygulamasını bilgisayarınıza yükleyecek. Devam etmek için İleri'ye, Kurulum Sihirbazı'ndan çıkmak için İptal'e tıklayın.</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Geri</translation>
    </message>
    <message>
        <source>[ProductName] Setup Wizard ended prematurely</source>
        <translation>[ProductName] Kurulum Sihirbazı erken sona erdi</translation>
    </message>
    <message>
        <source>Run missed backups when the computer starts</source>
        <translation>Kaçırılan yedeklemeleri bilgisayar açıldığında çalıştır</translation>
    </message>
    <message>
        <source>Please check the settings below before you finish.</source>
        <translation>Bitirmeden önce lütfen aşağıdaki ayarları denetleyin.</translation>
    </message>
    <message>
        <source>Syncing files...</source>
        <translation>Dosyalar eşitleniyor...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>List of earlier versions of this file</source>
        <translation>Bu dosyanın önceki sürümlerinin listesi</translation>
    </message>
    <message>
        <source>Delete this version</source>
        <translation>Bu sürümü sil</translation>
    </message>
    <message>
        <source>The setup key has already been used on this computer.</source>
        <translation>Kurulum anahtarı bu bilgisayarda zaten kullanıldı.</translation>
    </message>
    <message>
        <source>Your files are now kept in sync.</source>
        <translation>Dosyalarınız artık eşitleniyor.</translation>
    </message>
    <message>
        <source>[ProductName] Setup</source>
        <translation>[ProductName] Kurulumu</translation>
    </message>
    <message>
        <source>&amp;Repair</source>
        <translation>&amp;Onar</translation>
    </message>
    <message>
        <source>[ProductName] Setup Wizard was interrupted</source>
        <translation>[ProductName] Kurulum Sihirbazı kesintiye uğradı</translation>
    </message>
    <message>
        <source>Manage shared links</source>
        <translation>Paylaşım bağlantılarını yönet</translation>
    </message>
    <message>
        <source>Are you sure you want to unlink this connection? Syncing will stop, and the files already on this computer will stay where they are.</source>
        <translation>Bu bağlantıyı kesmek istediğinizden emin misiniz? Eşitleme duracak ve bu bilgisayardaki mevcut dosyalar oldukları yerde kalacak.</translation>
    </message>
    <message>
        <source>This version of Vendane Ridod Client is not supported by the server. Please upgrade to the latest version.</source>
        <translation>Vendane Ridod Client'ın bu sürümü sunucu tarafından desteklenmiyor. Lütfen en son sürüme yükseltin.</translation>
    </message>
    <message>
        <source>%1 is ready.</source>
        <translation>%1 hazır.</translation>
    </message>
    <message>
        <source>The file service is disabled on the server. Contact your administrator.</source>
        <translation>Dosya hizmeti sunucuda devre dışı. Yöneticinize başvurun.</translation>
    </message>
    <message>
        <source>Back up folders on this computer to the server. Changes on the server are not copied back.</source>
        <translation>Bu bilgisayardaki klasörleri sunucuya yedekleyin. Sunucudaki değişiklikler geri kopyalanmaz.</translation>
    </message>
    <message>
        <source>Do not sync files larger than:</source>
        <translation>Şu boyuttan büyük dosyalar eşitlenmesin:</translation>
    </message>
    <message>
        <source>Your storage quota on the server is full.</source>
        <translation>Sunucudaki depolama kotanız dolu.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seç</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>Karşıya yükleniyor</translation>
    </message>
    <message>
        <source>Choose what to sync</source>
        <translation>Eşitlenecek öğeleri seçin</translation>
    </message>
    <message>
        <source>Your computer is now paired with the server. Click Finish to start syncing.</source>
        <translation>Bilgisayarınız artık sunucuyla eşleştirildi. Eşitlemeyi başlatmak için Son'a tıklayın.</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Konum:</translation>
    </message>
    <message>
        <source>Unable to create the sync task.</source>
        <translation>Eşitleme görevi oluşturulamadı.</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP adresi</translation>
    </message>
    <message>
        <source>Loading shared items...</source>
        <translation>Paylaşılan öğeler yükleniyor...</translation>
    </message>
    <message>
        <source>Two-way sync</source>
        <translation>İki yönlü eşitleme</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Klasörü Aç</translation>
    </message>
    <message>
        <source>Vendane Ridod Client could not be upgraded. Please try again later.</source>
        <translation>Vendane Ridod Client yükseltilemedi. Lütfen daha sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>Sync direction not allowed</source>
        <translation>Eşitleme yönüne izin verilmiyor</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Please enter a valid time.</source>
        <translation>Lütfen geçerli bir saat girin.</translation>
    </message>
    <message>
        <source>Show the Vendane Ridod tutorial at start-up</source>
        <translation>Başlangıçta Vendane Ridod öğreticisini göster</translation>
    </message>
    <message>
        <source>I &amp;accept the terms in the License Agreement</source>
        <translation>Lisans Sözleşmesi'ndeki koşulları &amp;kabul ediyorum</translation>
    </message>
    <message>
        <source>Expire on</source>
        <translation>Sona erme tarihi</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Karşıya yüklendi</translation>
    </message>
    <message>
        <source>This field can contain at most %1 characters.</source>
        <translation>Bu alan en fazla %1 karakter içerebilir.</translation>
    </message>
    <message>
        <source>Server information</source>
        <translation>Sunucu bilgileri</translation>
    </message>
    <message>
        <source>smaller than</source>
        <translation>küçüktür</translation>
    </message>
    <message>
        <source>Some files that need to be updated are currently in use.</source>
        <translation>Güncellenmesi gereken bazı dosyalar şu anda kullanımda.</translation>
    </message>
    <message>
        <source>Lets you change the way features are installed.</source>
        <translation>Özelliklerin yüklenme şeklini değiştirmenizi sağlar.</translation>
    </message>
    <message>
        <source>There is not enough free space on this computer.</source>
        <translation>Bu bilgisayarda yeterli boş alan yok.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Dosyayı Aç</translation>
    </message>
    <message>
        <source>Resume syncing these folders</source>
        <translation>Bu klasörlerin eşitlenmesini sürdür</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Şubat</translation>
    </message>
    <message>
        <source>Choose files to sync</source>
        <translation>Eşitlenecek dosyaları seçin</translation>
    </message>
    <message>
        <source>You do not have permission to write to this shared folder.</source>
        <translation>Bu paylaşılan klasöre yazma izniniz yok.</translation>
    </message>
    <message>
        <source>Set backup schedule</source>
        <translation>Yedekleme zamanlamasını ayarla</translation>
    </message>
    <message>
        <source>This client version is not supported by the server.</source>
        <translation>Bu istemci sürümü sunucu tarafından desteklenmiyor.</translation>
    </message>
    <message>
        <source>Please enter the proxy server address and port.</source>
        <translation>Lütfen ara sunucu adresini ve bağlantı noktasını girin.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Daha Sonra</translation>
    </message>
    <message>
        <source>This folder is already used by another sync task.</source>
        <translation>Bu klasör zaten başka bir eşitleme görevi tarafından kullanılıyor.</translation>
    </message>
    <message>
        <source>Download complete</source>
        <translation>İndirme tamamlandı</translation>
    </message>
    <message>
        <source>Renamed on server</source>
        <translation>Sunucuda yeniden adlandırıldı</translation>
    </message>
    <message>
        <source>Files you put in your sync folder appear on the server and on your other computers.</source>
        <translation>Eşitleme klasörünüze koyduğunuz dosyalar sunucuda ve diğer bilgisayarlarınızda görünür.</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Hoş geldiniz</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Salt okunur</translation>
    </message>
    <message>
        <source>Choose Another</source>
        <translation>Başka Birini Seç</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Son 30 gün</translation>
    </message>
    <message>
        <source>Vendane Ridod Server</source>
        <translation>Vendane Ridod Server</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>Son etkinlikler</translation>
    </message>
    <message>
        <source>Refresh the sync log</source>
        <translation>Eşitleme günlüğünü yenile</translation>
    </message>
    <message>
        <source>Not synced: no permission</source>
        <translation>Eşitlenmedi: izin yok</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Bağlanılıyor...</translation>
    </message>
    <message>
        <source>The server's certificate could not be verified, so this folder cannot be checked.</source>
        <translation>Sunucunun sertifikası doğrulanamadığından bu klasör denetlenemiyor.</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Eylül</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Hedef</translation>
    </message>
    <message>
        <source>The client is already running.</source>
        <translation>İstemci zaten çalışıyor.</translation>
    </message>
    <message>
        <source>Share your files</source>
        <translation>Dosyalarınızı paylaşın</translation>
    </message>
    <message>
        <source>Almost done. Vendane Ridod Server is preparing your files.</source>
        <translation>Neredeyse bitti. Vendane Ridod Server dosyalarınızı hazırlıyor.</translation>
    </message>
    <message>
        <source>Your client version is too old for this server. Please upgrade the client.</source>
        <translation>İstemci sürümünüz bu sunucu için çok eski. Lütfen istemciyi yükseltin.</translation>
    </message>
    <message>
        <source>The server package version is not supported. Please update the package on the server.</source>
        <translation>Sunucu paketinin sürümü desteklenmiyor. Lütfen sunucudaki paketi güncelleyin.</translation>
    </message>
    <message>
        <source>Sync mode</source>
        <translation>Eşitleme modu</translation>
    </message>
    <message>
        <source>The Setup Wizard is ready to begin the installation</source>
        <translation>Kurulum Sihirbazı yüklemeye başlamaya hazır</translation>
    </message>
    <message>
        <source>Filter the sync log</source>
        <translation>Eşitleme günlüğünü filtrele</translation>
    </message>
    <message>
        <source>0 means no size limit.</source>
        <translation>0, boyut sınırı olmadığı anlamına gelir.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Connecting to the server...</source>
        <translation>Sunucuya bağlanılıyor...</translation>
    </message>
    <message>
        <source>R&amp;emove</source>
        <translation>&amp;Kaldır</translation>
    </message>
    <message>
        <source>Application permission</source>
        <translation>Uygulama izni</translation>
    </message>
    <message>
        <source>The web portal could not be opened.</source>
        <translation>Web portalı açılamadı.</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Yorum</translation>
    </message>
    <message>
        <source>Use system proxy settings</source>
        <translation>Sistem ara sunucu ayarlarını kullan</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Başlangıç</translation>
    </message>
    <message>
        <source>Sync to this computer:</source>
        <translation>Bu bilgisayara eşitle:</translation>
    </message>
    <message>
        <source>Backup destination</source>
        <translation>Yedekleme hedefi</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Filter rules</source>
        <translation>Filtre kuralları</translation>
    </message>
    <message>
        <source>%1 shared "%2" with you.</source>
        <translation>%1 sizinle “%2” öğesini paylaştı.</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Pazartesi</translation>
    </message>
    <message>
        <source>%1 (conflicted copy from %2 on Vendane Ridod)</source>
        <translation>%1 (Vendane Ridod üzerinde %2 kaynaklı çakışan kopya)</translation>
    </message>
    <message>
        <source>The storage quota on the backup server is full.</source>
        <translation>Yedekleme sunucusundaki depolama kotası dolu.</translation>
    </message>
    <message>
        <source>Open the web portal</source>
        <translation>Web portalını aç</translation>
    </message>
    <message>
        <source>A system error occurred while checking this folder.</source>
        <translation>Bu klasör denetlenirken bir sistem hatası oluştu.</translation>
    </message>
    <message>
        <source>Updated 1 file</source>
        <translation>1 dosya güncellendi</translation>
    </message>
    <message>
        <source>Open the Vendane Ridod web portal</source>
        <translation>Vendane Ridod web portalını aç</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rol</translation>
    </message>
    <message>
        <source>This field cannot be empty.</source>
        <translation>Bu alan boş bırakılamaz.</translation>
    </message>
    <message>
        <source>Anyone with the link can view and comment.</source>
        <translation>Bağlantıya sahip olan herkes görüntüleyebilir ve yorum yapabilir.</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>&amp;Değiştir</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Paylaşılan öğeler</translation>
    </message>
    <message>
        <source>Remove link</source>
        <translation>Bağlantıyı kaldır</translation>
    </message>
    <message>
        <source>Start the tour</source>
        <translation>Tura başla</translation>
    </message>
    <message>
        <source>Welcome to the [ProductName] Setup Wizard</source>
        <translation>[ProductName] Kurulum Sihirbazı'na hoş geldiniz</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>Changes are backed up as soon as they happen.</source>
        <translation>Değişiklikler gerçekleştiği anda yedeklenir.</translation>
    </message>
    <message>
        <source>This folder is already the source of a backup task.</source>
        <translation>Bu klasör zaten bir yedekleme görevinin kaynağıdır.</translation>
    </message>
    <message>
        <source>The connection is unstable.</source>
        <translation>Bağlantı kararsız.</translation>
    </message>
    <message>
        <source>Shutting down the computer after a backup needs administrator rights.</source>
        <translation>Yedeklemeden sonra bilgisayarı kapatmak için yönetici hakları gerekir.</translation>
    </message>
    <message>
        <source>Please select at least one day of the week.</source>
        <translation>Lütfen haftanın en az bir gününü seçin.</translation>
    </message>
    <message>
        <source>Choose the folder on this computer to sync.</source>
        <translation>Bu bilgisayarda eşitlenecek klasörü seçin.</translation>
    </message>
    <message>
        <source>An error occurred. Please try again.</source>
        <translation>Bir hata oluştu. Lütfen yeniden deneyin.</translation>
    </message>
    <message>
        <source>Keep both and rename the local file</source>
        <translation>İkisini de sakla ve yerel dosyayı yeniden adlandır</translation>
    </message>
    <message>
        <source>Create Sync Task</source>
        <translation>Eşitleme Görevi Oluştur</translation>
    </message>
    <message>
        <source>Connect through Zelnix relay</source>
        <translation>Zelnix aktarımı üzerinden bağlan</translation>
    </message>
    <message>
        <source>When the backup is done:</source>
        <translation>Yedekleme bittiğinde:</translation>
    </message>
    <message>
        <source>Connect to another NAS</source>
        <translation>Başka bir NAS'a bağlan</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Yönet</translation>
    </message>
    <message>
        <source>Please update the package on the server to use selective sync.</source>
        <translation>Seçmeli eşitlemeyi kullanmak için lütfen sunucudaki paketi güncelleyin.</translation>
    </message>
    <message>
        <source>The server does not support this version of Vendane Ridod Client.</source>
        <translation>Sunucu, Vendane Ridod Client'ın bu sürümünü desteklemiyor.</translation>
    </message>
    <message>
        <source>The backup server's package version is too old. Please update it.</source>
        <translation>Yedekleme sunucusunun paket sürümü çok eski. Lütfen güncelleyin.</translation>
    </message>
    <message>
        <source>Sync the files shared with you?</source>
        <translation>Sizinle paylaşılan dosyalar eşitlensin mi?</translation>
    </message>
    <message>
        <source>The files in this folder will be merged with the files on the server.</source>
        <translation>Bu klasördeki dosyalar sunucudaki dosyalarla birleştirilecek.</translation>
    </message>
    <message>
        <source>Selective Sync</source>
        <translation>Seçmeli Eşitleme</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>İndir</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Değer</translation>
    </message>
    <message>
        <source>Stop downloading this version</source>
        <translation>Bu sürümün indirilmesini durdur</translation>
    </message>
    <message>
        <source>You do not have permission to open this item, or it has been deleted.</source>
        <translation>Bu öğeyi açma izniniz yok veya öğe silinmiş.</translation>
    </message>
    <message>
        <source>Expiry</source>
        <translation>Sona erme</translation>
    </message>
    <message>
        <source>Link permission</source>
        <translation>Bağlantı izni</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel [ProductName] installation?</source>
        <translation>[ProductName] yüklemesini iptal etmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>This folder is already the source of a Vendane Ridod backup task.</source>
        <translation>Bu klasör zaten bir Vendane Ridod yedekleme görevinin kaynağıdır.</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>Bu bilgisayar</translation>
    </message>
    <message>
        <source>The shared folder is not mounted.</source>
        <translation>Paylaşılan klasör bağlı değil.</translation>
    </message>
    <message>
        <source>Click Repair to repair the installation of [ProductName]. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>[ProductName] yüklemesini onarmak için Onar'a tıklayın. Yükleme ayarlarınızı gözden geçirmek veya değiştirmek için Geri'ye tıklayın. Sihirbazdan çıkmak için İptal'e tıklayın.</translation>
    </message>
    <message>
        <source>Click Repair to repair the installation of [ProductName].</source>
        <translation>[ProductName] yüklemesini onarmak için Onar'a tıklayın.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Takvim</translation>
    </message>
    <message>
        <source>Show removed items</source>
        <translation>Kaldırılan öğeleri göster</translation>
    </message>
    <message>
        <source>The backup server does not support this client version.</source>
        <translation>Yedekleme sunucusu bu istemci sürümünü desteklemiyor.</translation>
    </message>
    <message>
        <source>Shared folder quota full</source>
        <translation>Paylaşılan klasör kotası dolu</translation>
    </message>
    <message>
        <source>Browse Previous Versions</source>
        <translation>Önceki Sürümlere Göz At</translation>
    </message>
    <message>
        <source>Folder not found</source>
        <translation>Klasör bulunamadı</translation>
    </message>
    <message>
        <source>Back up only when you start it.</source>
        <translation>Yedekleme yalnızca siz başlattığınızda yapılır.</translation>
    </message>
    <message>
        <source>larger than</source>
        <translation>büyüktür</translation>
    </message>
    <message>
        <source>Set expiry</source>
        <translation>Sona erme tarihi ayarla</translation>
    </message>
    <message>
        <source>Finishing the setup...</source>
        <translation>Kurulum tamamlanıyor...</translation>
    </message>
    <message>
        <source>Sync a folder on the server with a folder on this computer.</source>
        <translation>Sunucudaki bir klasörü bu bilgisayardaki bir klasörle eşitleyin.</translation>
    </message>
    <message>
        <source>Sync folder</source>
        <translation>Eşitleme klasörü</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Başarısız</translation>
    </message>
    <message>
        <source>Your files, on every device.</source>
        <translation>Dosyalarınız, tüm cihazlarınızda.</translation>
    </message>
    <message>
        <source>Change, repair or remove [ProductName]</source>
        <translation>[ProductName] uygulamasını değiştirin, onarın veya kaldırın</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>This computer is already connected to this NAS.</source>
        <translation>Bu bilgisayar bu NAS'a zaten bağlı.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Bildirimler</translation>
    </message>
    <message>
        <source>Restricted</source>
        <translation>Kısıtlı</translation>
    </message>
    <message>
        <source>Settings changed</source>
        <translation>Ayarlar değiştirildi</translation>
    </message>
    <message>
        <source>The shared folder used as the backup destination is not mounted on the server.</source>
        <translation>Yedekleme hedefi olarak kullanılan paylaşılan klasör sunucuda bağlı değil.</translation>
    </message>
    <message>
        <source>Tutorial, page 3</source>
        <translation>Öğretici, sayfa 3</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Dosya türü</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Kasım</translation>
    </message>
    <message>
        <source>Files that change on one computer are updated everywhere.</source>
        <translation>Bir bilgisayarda değişen dosyalar her yerde güncellenir.</translation>
    </message>
    <message>
        <source>Select the folder to sync.</source>
        <translation>Eşitlenecek klasörü seçin.</translation>
    </message>
    <message>
        <source>The file was changed in two places at once.</source>
        <translation>Dosya aynı anda iki farklı yerde değiştirildi.</translation>
    </message>
    <message>
        <source>%1 shared a file with you.</source>
        <translation>%1 sizinle bir dosya paylaştı.</translation>
    </message>
    <message>
        <source>Automatic setup failed. Please set up the connection yourself.</source>
        <translation>Otomatik kurulum başarısız oldu. Lütfen bağlantıyı kendiniz ayarlayın.</translation>
    </message>
    <message>
        <source>Manual backup</source>
        <translation>Elle yedekleme</translation>
    </message>
    <message>
        <source>Welcome to Vendane Ridod Client. This wizard helps you connect to your server and set up your first sync task.</source>
        <translation>Vendane Ridod Client'a hoş geldiniz. Bu sihirbaz, sunucunuza bağlanmanıza ve ilk eşitleme görevinizi ayarlamanıza yardımcı olur.</translation>
    </message>
    <message>
        <source>Select the operation you wish to perform.</source>
        <translation>Gerçekleştirmek istediğiniz işlemi seçin.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Duraklatıldı</translation>
    </message>
    <message>
        <source>There is no valid folder to sync.</source>
        <translation>Eşitlenecek geçerli bir klasör yok.</translation>
    </message>
    <message>
        <source>I &amp;do not accept the terms in the License Agreement</source>
        <translation>Lisans Sözleşmesi'ndeki koşulları kabul &amp;etmiyorum</translation>
    </message>
    <message>
        <source>The backup will continue the next day.</source>
        <translation>Yedekleme ertesi gün devam edecek.</translation>
    </message>
    <message>
        <source>Sync task for the files shared with you</source>
        <translation>Sizinle paylaşılan dosyalar için eşitleme görevi</translation>
    </message>
    <message>
        <source>%1 shared a document with you.</source>
        <translation>%1 sizinle bir belge paylaştı.</translation>
    </message>
    <message>
        <source>Please enter a user name.</source>
        <translation>Lütfen bir kullanıcı adı girin.</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Yol</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Daha fazla bilgi</translation>
    </message>
    <message>
        <source>Sync now</source>
        <translation>Şimdi eşitle</translation>
    </message>
    <message>
        <source>Back up folders from this computer to the server.</source>
        <translation>Bu bilgisayardaki klasörleri sunucuya yedekleyin.</translation>
    </message>
    <message>
        <source>Mentioned you</source>
        <translation>Sizden bahsetti</translation>
    </message>
    <message>
        <source>This version of MistHaven is already installed.\nDo you want to reinstall it?</source>
        <translation>MistHaven'ın bu sürümü zaten yüklü.\nYeniden yüklemek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Close the tutorial</source>
        <translation>Öğreticiyi kapat</translation>
    </message>
    <message>
        <source>Show Vendane Ridod in the file manager's context menu</source>
        <translation>Vendane Ridod'u dosya yöneticisinin bağlam menüsünde göster</translation>
    </message>
    <message>
        <source>Keep the server's version and replace the local file</source>
        <translation>Sunucudaki sürümü sakla ve yerel dosyayı değiştir</translation>
    </message>
    <message>
        <source>Always keep on this device</source>
        <translation>Her zaman bu cihazda tut</translation>
    </message>
    <message>
        <source>One-way upload</source>
        <translation>Tek yönlü karşıya yükleme</translation>
    </message>
    <message>
        <source>With On-demand Sync, files appear on this computer but are downloaded only when you open them.</source>
        <translation>İsteğe Bağlı Eşitleme ile dosyalar bu bilgisayarda görünür ancak yalnızca siz açtığınızda indirilir.</translation>
    </message>
    <message>
        <source>Can view files through the application.</source>
        <translation>Uygulama üzerinden dosyaları görüntüleyebilir.</translation>
    </message>
    <message>
        <source>You can only view the files in this folder.</source>
        <translation>Bu klasördeki dosyaları yalnızca görüntüleyebilirsiniz.</translation>
    </message>
    <message>
        <source>Unable to get the sharing information.</source>
        <translation>Paylaşım bilgileri alınamadı.</translation>
    </message>
    <message>
        <source>Copy Sharing Link</source>
        <translation>Paylaşım Bağlantısını Kopyala</translation>
    </message>
    <message>
        <source>%1 requested access to a folder.</source>
        <translation>%1 bir klasöre erişim istedi.</translation>
    </message>
    <message>
        <source>Some fields are not valid. Please check them.</source>
        <translation>Bazı alanlar geçerli değil. Lütfen bunları denetleyin.</translation>
    </message>
    <message>
        <source>%1 requested access to an office template.</source>
        <translation>%1 bir ofis şablonuna erişim istedi.</translation>
    </message>
    <message>
        <source>An SSL error occurred.</source>
        <translation>Bir SSL hatası oluştu.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>The Setup Wizard is ready to begin the repair of [ProductName]</source>
        <translation>Kurulum Sihirbazı, [ProductName] onarımına başlamaya hazır</translation>
    </message>
    <message>
        <source>Unable to load the sync tasks.</source>
        <translation>Eşitleme görevleri yüklenemedi.</translation>
    </message>
    <message>
        <source>Custom range</source>
        <translation>Özel aralık</translation>
    </message>
    <message>
        <source>Use * and ? as wildcards.</source>
        <translation>Joker karakter olarak * ve ? kullanın.</translation>
    </message>
    <message>
        <source>Unable to update the backup schedule.</source>
        <translation>Yedekleme zamanlaması güncellenemedi.</translation>
    </message>
    <message>
        <source>The shared folder has reached its quota limit.</source>
        <translation>Paylaşılan klasör kota sınırına ulaştı.</translation>
    </message>
    <message>
        <source>Use black-and-white icons in the system tray.</source>
        <translation>Sistem tepsisinde siyah beyaz simgeler kullan.</translation>
    </message>
    <message>
        <source>Not synced: excluded by the system</source>
        <translation>Eşitlenmedi: sistem tarafından hariç tutuldu</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>All files are up to date.</source>
        <translation>Tüm dosyalar güncel.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this sync task? The files on this computer are kept.</source>
        <translation>Bu eşitleme görevini kaldırmak istediğinizden emin misiniz? Bu bilgisayardaki dosyalar korunur.</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Karşıya yükle</translation>
    </message>
    <message>
        <source>Download changes from Vendane Ridod only</source>
        <translation>Yalnızca indir: değişiklikler Vendane Ridod'dan alınır</translation>
    </message>
    <message>
        <source>Shared with me</source>
        <translation>Benimle paylaşılan</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Sürdür</translation>
    </message>
    <message>
        <source>Please enter a valid date.</source>
        <translation>Lütfen geçerli bir tarih girin.</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Sunucu</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>Başlayın</translation>
    </message>
    <message>
        <source>Previous %1 pages</source>
        <translation>Önceki %1 sayfa</translation>
    </message>
    <message>
        <source>Do you want to back up now?</source>
        <translation>Şimdi yedeklemek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Sync Log</source>
        <translation>Eşitleme Günlüğü</translation>
    </message>
    <message>
        <source>Protected link</source>
        <translation>Korumalı bağlantı</translation>
    </message>
    <message>
        <source>Only you can open this link.</source>
        <translation>Bu bağlantıyı yalnızca siz açabilirsiniz.</translation>
    </message>
    <message>
        <source>Online only</source>
        <translation>Yalnızca çevrimiçi</translation>
    </message>
    <message>
        <source>Processing %1 of %2 files...</source>
        <translation>%1/%2 dosya işleniyor...</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Parola:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>dakika</translation>
    </message>
    <message>
        <source>Advanced mode</source>
        <translation>Gelişmiş mod</translation>
    </message>
    <message>
        <source>You do not have permission to perform this operation.</source>
        <translation>Bu işlemi gerçekleştirme izniniz yok.</translation>
    </message>
    <message>
        <source>Direct connection</source>
        <translation>Doğrudan bağlantı</translation>
    </message>
    <message>
        <source>Connections from your IP address are not allowed.</source>
        <translation>IP adresinizden gelen bağlantılara izin verilmiyor.</translation>
    </message>
    <message>
        <source>You can pause and resume syncing at any time.</source>
        <translation>Eşitlemeyi istediğiniz zaman duraklatabilir ve sürdürebilirsiniz.</translation>
    </message>
    <message>
        <source>Your quota on the server is full. Free up space before you sync this folder.</source>
        <translation>Sunucudaki kotanız dolu. Bu klasörü eşitlemeden önce alan boşaltın.</translation>
    </message>
    <message>
        <source>Choose backup mode</source>
        <translation>Yedekleme modunu seçin</translation>
    </message>
    <message>
        <source>The folder is not empty. Its files will be merged with the files on the server.</source>
        <translation>Klasör boş değil. İçindeki dosyalar sunucudaki dosyalarla birleştirilecek.</translation>
    </message>
    <message>
        <source>Automatic connection failed because of a system error.</source>
        <translation>Otomatik bağlantı bir sistem hatası nedeniyle başarısız oldu.</translation>
    </message>
    <message>
        <source>Backup schedule</source>
        <translation>Yedekleme zamanlaması</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Bağlantı noktası:</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Bu iletiyi bir daha gösterme</translation>
    </message>
    <message>
        <source>Launch [ProductName]</source>
        <translation>[ProductName] uygulamasını başlat</translation>
    </message>
    <message>
        <source>Choose the folders to back up.</source>
        <translation>Yedeklenecek klasörleri seçin.</translation>
    </message>
    <message>
        <source>Choose when backups run.</source>
        <translation>Yedeklemelerin ne zaman çalışacağını seçin.</translation>
    </message>
    <message>
        <source>Do you want to stop sharing this item?</source>
        <translation>Bu öğenin paylaşımını durdurmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>When a file has been changed both here and on the server:</source>
        <translation>Bir dosya hem burada hem de sunucuda değiştirildiğinde:</translation>
    </message>
    <message>
        <source>This version of Vendane Ridod Client is no longer supported. Please install the latest version.</source>
        <translation>Vendane Ridod Client'ın bu sürümü artık desteklenmiyor. Lütfen en son sürümü yükleyin.</translation>
    </message>
    <message>
        <source>You can change these settings at any time in the Vendane Ridod Client settings.</source>
        <translation>Bu ayarları istediğiniz zaman Vendane Ridod Client ayarlarından değiştirebilirsiniz.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Bitti</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adres:</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Güncel</translation>
    </message>
    <message>
        <source>Unable to enable sharing.</source>
        <translation>Paylaşım etkinleştirilemedi.</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Paylaşım</translation>
    </message>
    <message>
        <source>The sync direction of this folder is not allowed by the server.</source>
        <translation>Bu klasörün eşitleme yönüne sunucu tarafından izin verilmiyor.</translation>
    </message>
    <message>
        <source>Anyone with the link can view and edit.</source>
        <translation>Bağlantıya sahip olan herkes görüntüleyebilir ve düzenleyebilir.</translation>
    </message>
    <message>
        <source>Click the Finish button to exit the Setup Wizard.</source>
        <translation>Kurulum Sihirbazı'ndan çıkmak için Son düğmesine tıklayın.</translation>
    </message>
    <message>
        <source>New sync folder</source>
        <translation>Yeni eşitleme klasörü</translation>
    </message>
    <message>
        <source>Export the logs to send them to technical support.</source>
        <translation>Teknik desteğe göndermek için günlükleri dışa aktarın.</translation>
    </message>
    <message>
        <source>No options available</source>
        <translation>Kullanılabilir seçenek yok</translation>
    </message>
    <message>
        <source>Task type</source>
        <translation>Görev türü</translation>
    </message>
    <message>
        <source>Vendane Ridod now keeps your files in sync.</source>
        <translation>Vendane Ridod artık dosyalarınızı eşitliyor.</translation>
    </message>
    <message>
        <source>The MistHaven server is too old for Vendane Ridod Client. Please update the server.</source>
        <translation>MistHaven sunucusu Vendane Ridod Client için çok eski. Lütfen sunucuyu güncelleyin.</translation>
    </message>
    <message>
        <source>Expire after</source>
        <translation>Şu süreden sonra sona ersin</translation>
    </message>
    <message>
        <source>On-demand Sync could not be enabled.</source>
        <translation>İsteğe Bağlı Eşitleme etkinleştirilemedi.</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>Son 7 gün</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Saat</translation>
    </message>
    <message>
        <source>&amp;Close all</source>
        <translation>&amp;Tümünü kapat</translation>
    </message>
    <message>
        <source>Send to</source>
        <translation>Gönder</translation>
    </message>
    <message>
        <source>Use black-and-white tray icon</source>
        <translation>Siyah beyaz tepsi simgesi kullan</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Sunucu:</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Bağlantı kesiliyor...</translation>
    </message>
    <message>
        <source>Share files and folders with a link, right from the file manager.</source>
        <translation>Dosyaları ve klasörleri doğrudan dosya yöneticisinden bir bağlantıyla paylaşın.</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 öğe</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Çı&amp;kış</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Ara sunucu</translation>
    </message>
    <message>
        <source>Initialization failed.</source>
        <translation>Başlatma başarısız oldu.</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Kaldır</translation>
    </message>
    <message>
        <source>The sync direction is not supported.</source>
        <translation>Eşitleme yönü desteklenmiyor.</translation>
    </message>
    <message>
        <source>Remove this permission</source>
        <translation>Bu izni kaldır</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>saat</translation>
    </message>
    <message>
        <source>Version not supported</source>
        <translation>Sürüm desteklenmiyor</translation>
    </message>
    <message>
        <source>Sync files</source>
        <translation>Dosyaları eşitleyin</translation>
    </message>
    <message>
        <source>%1 shared a folder with you.</source>
        <translation>%1 sizinle bir klasör paylaştı.</translation>
    </message>
    <message>
        <source>Repairs errors in the most recent installation by fixing missing and corrupt files, shortcuts, and registry entries.</source>
        <translation>Eksik ve bozuk dosyaları, kısayolları ve kayıt defteri girdilerini düzelterek en son yüklemedeki hataları onarır.</translation>
    </message>
    <message>
        <source>The local sync folder is missing.</source>
        <translation>Yerel eşitleme klasörü eksik.</translation>
    </message>
    <message>
        <source>The server's certificate could not be verified.</source>
        <translation>Sunucunun sertifikası doğrulanamadı.</translation>
    </message>
    <message>
        <source>Sync log category</source>
        <translation>Eşitleme günlüğü kategorisi</translation>
    </message>
    <message>
        <source>times</source>
        <translation>kez</translation>
    </message>
    <message>
        <source>Destination folder missing</source>
        <translation>Hedef klasör eksik</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Anahtar sözcük</translation>
    </message>
    <message>
        <source>Choose Sync Folder…</source>
        <translation>Eşitleme Klasörünü Seç…</translation>
    </message>
    <message>
        <source>The server is too old for Vendane Ridod Client. Please update the server.</source>
        <translation>Sunucu Vendane Ridod Client için çok eski. Lütfen sunucuyu güncelleyin.</translation>
    </message>
    <message>
        <source>Keep a folder on this computer and a folder on the server the same.</source>
        <translation>Bu bilgisayardaki bir klasörü ve sunucudaki bir klasörü aynı tutun.</translation>
    </message>
    <message>
        <source>Local destination</source>
        <translation>Yerel hedef</translation>
    </message>
    <message>
        <source>The server version is not supported. Please update the server.</source>
        <translation>Sunucu sürümü desteklenmiyor. Lütfen sunucuyu güncelleyin.</translation>
    </message>
    <message>
        <source>The link will stop working for everyone who has it.</source>
        <translation>Bağlantı, ona sahip olan herkes için artık çalışmayacak.</translation>
    </message>
    <message>
        <source>Share with others</source>
        <translation>Başkalarıyla paylaşın</translation>
    </message>
    <message>
        <source>Syncing stopped because of an error.</source>
        <translation>Eşitleme bir hata nedeniyle durdu.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Özet</translation>
    </message>
    <message>
        <source>The destination folder on the server no longer exists.</source>
        <translation>Sunucudaki hedef klasör artık mevcut değil.</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Devre dışı</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Her gün</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Public sharing is disabled on the server.</source>
        <translation>Herkese açık paylaşım sunucuda devre dışı.</translation>
    </message>
    <message>
        <source>Set sync folder</source>
        <translation>Eşitleme klasörünü ayarla</translation>
    </message>
    <message>
        <source>Choose how to set up syncing.</source>
        <translation>Eşitlemenin nasıl ayarlanacağını seçin.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Save space</source>
        <translation>Yer kazanın</translation>
    </message>
    <message>
        <source>Choose where to keep the synced files on this computer.</source>
        <translation>Eşitlenen dosyaların bu bilgisayarda nerede tutulacağını seçin.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Back up %1 times</source>
        <translation>%1 kez yedekle</translation>
    </message>
    <message>
        <source>Sync files shared with me</source>
        <translation>Benimle paylaşılan dosyaları eşitle</translation>
    </message>
    <message>
        <source>Automatic connection is disabled by your administrator.</source>
        <translation>Otomatik bağlantı yöneticiniz tarafından devre dışı bırakıldı.</translation>
    </message>
    <message>
        <source>Completed the [ProductName] Setup Wizard</source>
        <translation>[ProductName] Kurulum Sihirbazı tamamlandı</translation>
    </message>
    <message>
        <source>Once a day</source>
        <translation>Günde bir kez</translation>
    </message>
    <message>
        <source>Anyone with the link can view.</source>
        <translation>Bağlantıya sahip olan herkes görüntüleyebilir.</translation>
    </message>
    <message>
        <source>Security warning</source>
        <translation>Güvenlik uyarısı</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>İndirildi</translation>
    </message>
    <message>
        <source>Files with these names or extensions are not synced.</source>
        <translation>Bu adlara veya uzantılara sahip dosyalar eşitlenmez.</translation>
    </message>
    <message>
        <source>Freed up space</source>
        <translation>Alan boşaltıldı</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Ağ</translation>
    </message>
    <message>
        <source>The server's certificate has changed.</source>
        <translation>Sunucunun sertifikası değişti.</translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation>Klasör adı</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>The folder being backed up is on a drive that is not mounted.</source>
        <translation>Yedeklenen klasör, bağlı olmayan bir sürücüde bulunuyor.</translation>
    </message>
    <message>
        <source>Please enter the verification code from your authenticator app.</source>
        <translation>Lütfen kimlik doğrulayıcı uygulamanızdaki doğrulama kodunu girin.</translation>
    </message>
    <message>
        <source>Protect the link with a password</source>
        <translation>Bağlantıyı parolayla koru</translation>
    </message>
    <message>
        <source>Remove [ProductName]</source>
        <translation>[ProductName] uygulamasını kaldır</translation>
    </message>
    <message>
        <source>Shared with you</source>
        <translation>Sizinle paylaşılanlar</translation>
    </message>
    <message>
        <source>The backup server's certificate could not be verified.</source>
        <translation>Yedekleme sunucusunun sertifikası doğrulanamadı.</translation>
    </message>
    <message>
        <source>Advanced logging</source>
        <translation>Gelişmiş günlük kaydı</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>İzin reddedildi.</translation>
    </message>
    <message>
        <source>Recently changed files</source>
        <translation>Son değiştirilen dosyalar</translation>
    </message>
    <message>
        <source>Add a file name</source>
        <translation>Dosya adı ekle</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Gelişmiş Ayarlar</translation>
    </message>
    <message>
        <source>Browse versions</source>
        <translation>Sürümlere göz at</translation>
    </message>
    <message>
        <source>The backup is complete.</source>
        <translation>Yedekleme tamamlandı.</translation>
    </message>
    <message>
        <source>The logs are packed into one file that you can send to technical support.</source>
        <translation>Günlükler, teknik desteğe gönderebileceğiniz tek bir dosyada paketlenir.</translation>
    </message>
    <message>
        <source>Too many failed attempts. Please try again later.</source>
        <translation>Çok fazla başarısız deneme yapıldı. Lütfen daha sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Dışa Aktar</translation>
    </message>
    <message>
        <source>Free up space by keeping files online only; they download again when you open them.</source>
        <translation>Dosyaları yalnızca çevrimiçi tutarak alan boşaltın; açtığınızda yeniden indirilirler.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grup</translation>
    </message>
    <message>
        <source>Read/Write</source>
        <translation>Okuma/Yazma</translation>
    </message>
    <message>
        <source>Open the NAS</source>
        <translation>NAS'ı aç</translation>
    </message>
    <message>
        <source>Sharing is on</source>
        <translation>Paylaşım açık</translation>
    </message>
    <message>
        <source>No permission on shared folder</source>
        <translation>Paylaşılan klasörde izin yok</translation>
    </message>
    <message>
        <source>This folder is read-only.</source>
        <translation>Bu klasör salt okunur.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Son</translation>
    </message>
    <message>
        <source>The folder is not empty. Its files will be merged with the files on Vendane Ridod.</source>
        <translation>Klasör boş değil. İçindeki dosyalar Vendane Ridod'daki dosyalarla birleştirilecek.</translation>
    </message>
    <message>
        <source>The backup server's certificate has changed.</source>
        <translation>Yedekleme sunucusunun sertifikası değişti.</translation>
    </message>
    <message>
        <source>Do not sync files whose names begin with a dot</source>
        <translation>Adı nokta ile başlayan dosyalar eşitlenmesin</translation>
    </message>
    <message>
        <source>Sync task</source>
        <translation>Eşitleme görevi</translation>
    </message>
    <message>
        <source>Next %1 pages</source>
        <translation>Sonraki %1 sayfa</translation>
    </message>
    <message>
        <source>Choose for each file whether it stays on this computer or online only.</source>
        <translation>Her dosya için bu bilgisayarda mı kalacağını yoksa yalnızca çevrimiçi mi olacağını seçin.</translation>
    </message>
    <message>
        <source>Advanced logging records more detail to help technical support find problems.</source>
        <translation>Gelişmiş günlük kaydı, teknik desteğin sorunları bulmasına yardımcı olmak için daha fazla ayrıntı kaydeder.</translation>
    </message>
    <message>
        <source>The following applications are using files that need to be updated by this setup. Close these applications and then click Retry to continue the installation or Cancel to exit it.</source>
        <translation>Aşağıdaki uygulamalar, bu kurulumun güncellemesi gereken dosyaları kullanıyor. Bu uygulamaları kapatın ve ardından yüklemeye devam etmek için Yeniden Dene'ye veya çıkmak için İptal'e tıklayın.</translation>
    </message>
    <message>
        <source>Updated files</source>
        <translation>Güncellenen dosyalar</translation>
    </message>
    <message>
        <source>Setup mode</source>
        <translation>Kurulum modu</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Stop Sharing</source>
        <translation>Paylaşımı Durdur</translation>
    </message>
    <message>
        <source>Files larger than this size are not synced.</source>
        <translation>Bu boyuttan büyük dosyalar eşitlenmez.</translation>
    </message>
    <message>
        <source>Edit Connection</source>
        <translation>Bağlantıyı Düzenle</translation>
    </message>
    <message>
        <source>Troubleshooting</source>
        <translation>Sorun giderme</translation>
    </message>
    <message>
        <source>days</source>
        <translation>gün</translation>
    </message>
    <message>
        <source>Start Vendane Ridod Client when I log in</source>
        <translation>Oturum açtığımda Vendane Ridod Client'ı başlat</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Yeni bir sürüm kullanılabilir</translation>
    </message>
    <message>
        <source>Quota full</source>
        <translation>Kota dolu</translation>
    </message>
    <message>
        <source>%1 requested access to a spreadsheet.</source>
        <translation>%1 bir elektronik tabloya erişim istedi.</translation>
    </message>
    <message>
        <source>Applying settings...</source>
        <translation>Ayarlar uygulanıyor...</translation>
    </message>
    <message>
        <source>Click Install to begin the installation of Vendane Ridod Client. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>Vendane Ridod Client yüklemesini başlatmak için Yükle'ye tıklayın. Yükleme ayarlarınızı gözden geçirmek veya değiştirmek için Geri'ye tıklayın. Sihirbazdan çıkmak için İptal'e tıklayın.</translation>
    </message>
    <message>
        <source>Folders on this computer</source>
        <translation>Bu bilgisayardaki klasörler</translation>
    </message>
    <message>
        <source>Files in Use</source>
        <translation>Kullanımdaki Dosyalar</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Tebrikler!</translation>
    </message>
    <message>
        <source>More information</source>
        <translation>Daha fazla bilgi</translation>
    </message>
    <message>
        <source>Use a secure connection (SSL)</source>
        <translation>Güvenli bağlantı kullan (SSL)</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Erişim reddedildi</translation>
    </message>
    <message>
        <source>Sharing is disabled for your account.</source>
        <translation>Hesabınız için paylaşım devre dışı.</translation>
    </message>
    <message>
        <source>Checking the password...</source>
        <translation>Parola denetleniyor...</translation>
    </message>
    <message>
        <source>Vendane Ridod</source>
        <translation>Vendane Ridod</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>İlerleme</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Relay connections are disabled on the server.</source>
        <translation>Aktarım bağlantıları sunucuda devre dışı.</translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation>Görev Ekle</translation>
    </message>
    <message>
        <source>This folder is a mount point and cannot be synced.</source>
        <translation>Bu klasör bir bağlama noktası olduğundan eşitlenemez.</translation>
    </message>
    <message>
        <source>More tutorials</source>
        <translation>Diğer öğreticiler</translation>
    </message>
    <message>
        <source>Quick mode</source>
        <translation>Hızlı mod</translation>
    </message>
    <message>
        <source>Change, repair, or remove installation</source>
        <translation>Yüklemeyi değiştirin, onarın veya kaldırın</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>Yeniden adlandırıldı</translation>
    </message>
    <message>
        <source>The file could not be downloaded.</source>
        <translation>Dosya indirilemedi.</translation>
    </message>
    <message>
        <source>Install [ProductName] on your computer</source>
        <translation>[ProductName] uygulamasını bilgisayarınıza yükleyin</translation>
    </message>
    <message>
        <source>%1 days ago</source>
        <translation>%1 gün önce</translation>
    </message>
    <message>
        <source>New share</source>
        <translation>Yeni paylaşım</translation>
    </message>
    <message>
        <source>Maybe Later</source>
        <translation>Belki Daha Sonra</translation>
    </message>
    <message>
        <source>Resume Connection</source>
        <translation>Bağlantıyı Sürdür</translation>
    </message>
    <message>
        <source>Do not delete files on the server when they are deleted on this computer</source>
        <translation>Dosyalar bu bilgisayarda silindiğinde sunucudan silinmesin</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>İşlem</translation>
    </message>
    <message>
        <source>The sync folder could not be found. It may have been moved or deleted.</source>
        <translation>Eşitleme klasörü bulunamadı. Taşınmış veya silinmiş olabilir.</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Az önce</translation>
    </message>
    <message>
        <source>Free Up Space</source>
        <translation>Alan Boşalt</translation>
    </message>
    <message>
        <source>Vendane Ridod Client and the server do not use the same protocol version. Please upgrade them both.</source>
        <translation>Vendane Ridod Client ve sunucu aynı protokol sürümünü kullanmıyor. Lütfen ikisini de yükseltin.</translation>
    </message>
    <message>
        <source>The new language is used after you restart the client.</source>
        <translation>Yeni dil, istemciyi yeniden başlattıktan sonra kullanılır.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Seçenekler</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Tamamlandı</translation>
    </message>
    <message>
        <source>Search for NAS on the local network</source>
        <translation>Yerel ağda NAS ara</translation>
    </message>
    <message>
        <source>You have reached the maximum number of shared items.</source>
        <translation>Paylaşılabilecek en fazla öğe sayısına ulaştınız.</translation>
    </message>
    <message>
        <source>Upgrading the client...</source>
        <translation>İstemci yükseltiliyor...</translation>
    </message>
    <message>
        <source>An introduction to Vendane Ridod Client</source>
        <translation>Vendane Ridod Client'a giriş</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Görüntüleyici</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Yazdır</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>Kimlik</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>This folder is already used by another sync task on this computer.</source>
        <translation>Bu klasör zaten bu bilgisayardaki başka bir eşitleme görevi tarafından kullanılıyor.</translation>
    </message>
    <message>
        <source>Commenter</source>
        <translation>Yorumcu</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Salı</translation>
    </message>
    <message>
        <source>Background tasks</source>
        <translation>Arka plan görevleri</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Aralık</translation>
    </message>
    <message>
        <source>Removes [ProductName] from your computer.</source>
        <translation>[ProductName] uygulamasını bilgisayarınızdan kaldırır.</translation>
    </message>
    <message>
        <source>Next backup:</source>
        <translation>Sonraki yedekleme:</translation>
    </message>
    <message>
        <source>You have not shared anything yet.</source>
        <translation>Henüz hiçbir şey paylaşmadınız.</translation>
    </message>
    <message>
        <source>Choose how the backup task runs.</source>
        <translation>Yedekleme görevinin nasıl çalışacağını seçin.</translation>
    </message>
    <message>
        <source>The backup failed.</source>
        <translation>Yedekleme başarısız oldu.</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Yükseltme</translation>
    </message>
    <message>
        <source>Are you sure you want to unlink this connection?</source>
        <translation>Bu bağlantıyı kesmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>Dosya Yöneticisinde Aç</translation>
    </message>
    <message>
        <source>On-demand Sync is not available for this folder.</source>
        <translation>İsteğe Bağlı Eşitleme bu klasör için kullanılamıyor.</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Hesap</translation>
    </message>
    <message>
        <source>%1 of %2 used</source>
        <translation>%1 / %2 kullanıldı</translation>
    </message>
    <message>
        <source>Connecting to Vendane Ridod...</source>
        <translation>Vendane Ridod'a bağlanılıyor...</translation>
    </message>
    <message>
        <source>Last backup:</source>
        <translation>Son yedekleme:</translation>
    </message>
    <message>
        <source>Connect to your NAS</source>
        <translation>NAS'ınıza bağlanın</translation>
    </message>
    <message>
        <source>Vendane Ridod Client</source>
        <translation>Vendane Ridod Client</translation>
    </message>
    <message>
        <source>Keep files online and download them only when you need them.</source>
        <translation>Dosyaları çevrimiçi tutun ve yalnızca gerektiğinde indirin.</translation>
    </message>
    <message>
        <source>Unable to connect to the server. Check the address and your network connection.</source>
        <translation>Sunucuya bağlanılamıyor. Adresi ve ağ bağlantınızı denetleyin.</translation>
    </message>
    <message>
        <source>Temporary file, not backed up</source>
        <translation>Geçici dosya, yedeklenmedi</translation>
    </message>
    <message>
        <source>Your sync task is ready.</source>
        <translation>Eşitleme göreviniz hazır.</translation>
    </message>
    <message>
        <source>A link to this item cannot be shared.</source>
        <translation>Bu öğenin bağlantısı paylaşılamaz.</translation>
    </message>
    <message>
        <source>The verification code is not valid.</source>
        <translation>Doğrulama kodu geçerli değil.</translation>
    </message>
    <message>
        <source>How do you want to finish?</source>
        <translation>Nasıl bitirmek istiyorsunuz?</translation>
    </message>
    <message>
        <source>Keep files on the server when they are removed from this computer</source>
        <translation>Bu bilgisayardan kaldırılan dosyaları sunucuda tut</translation>
    </message>
    <message>
        <source>The proxy server requires a password</source>
        <translation>Ara sunucu parola gerektiriyor</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>Hafta içi</translation>
    </message>
    <message>
        <source>This folder is already the destination of a Vendane Ridod backup task.</source>
        <translation>Bu klasör zaten bir Vendane Ridod yedekleme görevinin hedefidir.</translation>
    </message>
    <message>
        <source>Double-click the icon to open the sync folder.</source>
        <translation>Eşitleme klasörünü açmak için simgeye çift tıklayın.</translation>
    </message>
    <message>
        <source>%1 requested access to a presentation.</source>
        <translation>%1 bir sunuya erişim istedi.</translation>
    </message>
    <message>
        <source>You only have read permission on this folder. Choose another one.</source>
        <translation>Bu klasörde yalnızca okuma izniniz var. Başka bir klasör seçin.</translation>
    </message>
    <message>
        <source>The download failed. Please check your network connection and try again.</source>
        <translation>İndirme başarısız oldu. Lütfen ağ bağlantınızı denetleyip yeniden deneyin.</translation>
    </message>
    <message>
        <source>Detecting the connection mode...</source>
        <translation>Bağlantı modu algılanıyor...</translation>
    </message>
    <message>
        <source>Vendane Ridod Client is ready to use.</source>
        <translation>Vendane Ridod Client kullanıma hazır.</translation>
    </message>
    <message>
        <source>Can view and edit files through the application.</source>
        <translation>Uygulama üzerinden dosyaları görüntüleyebilir ve düzenleyebilir.</translation>
    </message>
    <message>
        <source>Available on this device</source>
        <translation>Bu cihazda kullanılabilir</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Çarşamba</translation>
    </message>
    <message>
        <source>Connected server</source>
        <translation>Bağlı sunucu</translation>
    </message>
    <message>
        <source>Backup not allowed</source>
        <translation>Yedeklemeye izin verilmiyor</translation>
    </message>
    <message>
        <source>The server's certificate is not valid.</source>
        <translation>Sunucunun sertifikası geçerli değil.</translation>
    </message>
    <message>
        <source>The computer will shut down when the backup is done. Continue?</source>
        <translation>Yedekleme bittiğinde bilgisayar kapanacak. Devam edilsin mi?</translation>
    </message>
    <message>
        <source>You do not have permission to back up to this destination.</source>
        <translation>Bu hedefe yedekleme izniniz yok.</translation>
    </message>
    <message>
        <source>The NAS has changed</source>
        <translation>NAS değişti</translation>
    </message>
    <message>
        <source>Vendane Ridod Client has encountered an error.</source>
        <translation>Vendane Ridod Client bir hatayla karşılaştı.</translation>
    </message>
    <message>
        <source>Open Sync Folder</source>
        <translation>Eşitleme Klasörünü Aç</translation>
    </message>
    <message>
        <source>You are not allowed to use this service. Contact your administrator.</source>
        <translation>Bu hizmeti kullanma izniniz yok. Yöneticinize başvurun.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>The connected NAS has changed.</source>
        <translation>Bağlı NAS değişti.</translation>
    </message>
    <message>
        <source>Choose another folder, or remove the other task first.</source>
        <translation>Başka bir klasör seçin veya önce diğer görevi kaldırın.</translation>
    </message>
    <message>
        <source>Advanced Setup</source>
        <translation>Gelişmiş Kurulum</translation>
    </message>
    <message>
        <source>The setup key is not valid.</source>
        <translation>Kurulum anahtarı geçerli değil.</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bitiş</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Kullanıcı</translation>
    </message>
    <message>
        <source>The shared folder's quota is full.</source>
        <translation>Paylaşılan klasörün kotası dolu.</translation>
    </message>
    <message>
        <source>Secure connection</source>
        <translation>Güvenli bağlantı</translation>
    </message>
    <message>
        <source>Your client version is too old for this backup server. Please upgrade the client.</source>
        <translation>İstemci sürümünüz bu yedekleme sunucusu için çok eski. Lütfen istemciyi yükseltin.</translation>
    </message>
    <message>
        <source>Back up the folders on this computer to keep them safe on the server.</source>
        <translation>Bu bilgisayardaki klasörleri sunucuda güvende tutmak için yedekleyin.</translation>
    </message>
    <message>
        <source>Create a MistHaven folder in your home folder</source>
        <translation>Ana klasörünüzde bir MistHaven klasörü oluştur</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Şimdi</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Dün</translation>
    </message>
    <message>
        <source>Repair [ProductName]</source>
        <translation>[ProductName] uygulamasını onar</translation>
    </message>
    <message>
        <source>Files that others share with you can be synced to this computer too.</source>
        <translation>Başkalarının sizinle paylaştığı dosyalar da bu bilgisayara eşitlenebilir.</translation>
    </message>
    <message>
        <source>Files larger than %1 MB cannot be uploaded to this server.</source>
        <translation>%1 MB'tan büyük dosyalar bu sunucuya karşıya yüklenemez.</translation>
    </message>
    <message>
        <source>The server's certificate has changed. Do you trust the new certificate?</source>
        <translation>Sunucunun sertifikası değişti. Yeni sertifikaya güveniyor musunuz?</translation>
    </message>
    <message>
        <source>File names and extensions</source>
        <translation>Dosya adları ve uzantılar</translation>
    </message>
    <message>
        <source>The Vendane Ridod setup key is not valid.</source>
        <translation>Vendane Ridod kurulum anahtarı geçerli değil.</translation>
    </message>
    <message>
        <source>Folders on the server</source>
        <translation>Sunucudaki klasörler</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>The client could not be upgraded.</source>
        <translation>İstemci yükseltilemedi.</translation>
    </message>
    <message>
        <source>Recently changed</source>
        <translation>Son değiştirilenler</translation>
    </message>
    <message>
        <source>Shared folder not mounted</source>
        <translation>Paylaşılan klasör bağlı değil</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Önceki ay</translation>
    </message>
    <message>
        <source>A database error occurred.</source>
        <translation>Bir veritabanı hatası oluştu.</translation>
    </message>
    <message>
        <source>This version of Vendane Ridod Client is already installed.\nDo you want to reinstall it?</source>
        <translation>Vendane Ridod Client'ın bu sürümü zaten yüklü.\nYeniden yüklemek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Please read the following license agreement carefully.</source>
        <translation>Lütfen aşağıdaki lisans sözleşmesini dikkatle okuyun.</translation>
    </message>
    <message>
        <source>Your changes have not been saved. Leave anyway?</source>
        <translation>Değişiklikleriniz kaydedilmedi. Yine de çıkılsın mı?</translation>
    </message>
    <message>
        <source>Local network</source>
        <translation>Yerel ağ</translation>
    </message>
    <message>
        <source>Date range</source>
        <translation>Tarih aralığı</translation>
    </message>
    <message>
        <source>replied to your comment on</source>
        <translation>yorumunuzu yanıtladı:</translation>
    </message>
    <message>
        <source>The server does not support this client version.</source>
        <translation>Sunucu bu istemci sürümünü desteklemiyor.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Yükleniyor...</translation>
    </message>
    <message>
        <source>Click Remove to remove [ProductName] from your computer. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>[ProductName] uygulamasını bilgisayarınızdan kaldırmak için Kaldır'a tıklayın. Yükleme ayarlarınızı gözden geçirmek veya değiştirmek için Geri'ye tıklayın. Sihirbazdan çıkmak için İptal'e tıklayın.</translation>
    </message>
    <message>
        <source>Your computer is now paired with Vendane Ridod. Click Finish to start syncing.</source>
        <translation>Bilgisayarınız artık Vendane Ridod ile eşleştirildi. Eşitlemeyi başlatmak için Son'a tıklayın.</translation>
    </message>
    <message>
        <source>Allow downloads</source>
        <translation>İndirmelere izin ver</translation>
    </message>
    <message>
        <source>%1 replied to your comment.</source>
        <translation>%1 yorumunuzu yanıtladı.</translation>
    </message>
    <message>
        <source>There is not enough free space on this computer for this folder.</source>
        <translation>Bu bilgisayarda bu klasör için yeterli boş alan yok.</translation>
    </message>
    <message>
        <source>commented on</source>
        <translation>yorum yaptı:</translation>
    </message>
    <message>
        <source>Enter the address of the backup server and your account.</source>
        <translation>Yedekleme sunucusunun adresini ve hesap bilgilerinizi girin.</translation>
    </message>
    <message>
        <source>The server does not report a storage quota.</source>
        <translation>Sunucu bir depolama kotası bildirmiyor.</translation>
    </message>
    <message>
        <source>Server folder</source>
        <translation>Sunucu klasörü</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Oluşturulma</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Bağlantı</translation>
    </message>
    <message>
        <source>Processing %1 files...</source>
        <translation>%1 dosya işleniyor...</translation>
    </message>
    <message>
        <source>You can change these settings at any time in the client settings.</source>
        <translation>Bu ayarları istediğiniz zaman istemci ayarlarından değiştirebilirsiniz.</translation>
    </message>
    <message>
        <source>%1 requested access to a file.</source>
        <translation>%1 bir dosyaya erişim istedi.</translation>
    </message>
    <message>
        <source>months</source>
        <translation>ay</translation>
    </message>
    <message>
        <source>Local sync folder</source>
        <translation>Yerel eşitleme klasörü</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Son sayfa</translation>
    </message>
    <message>
        <source>Vendane Ridod is waiting for the network to come back...</source>
        <translation>Vendane Ridod ağın yeniden bağlanmasını bekliyor...</translation>
    </message>
    <message>
        <source>Save space with On-demand Sync</source>
        <translation>İsteğe Bağlı Eşitleme ile yer kazanın</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Anladım</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Devam</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Pazar</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disk dolu</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Klasör</translation>
    </message>
    <message>
        <source>Keep a folder on this computer in sync with a folder on the server, in both directions.</source>
        <translation>Bu bilgisayardaki bir klasörü sunucudaki bir klasörle iki yönlü olarak eşitlenmiş tutun.</translation>
    </message>
    <message>
        <source>Choose the server folder, the local folder and the sync options yourself.</source>
        <translation>Sunucu klasörünü, yerel klasörü ve eşitleme seçeneklerini kendiniz seçin.</translation>
    </message>
    <message>
        <source>Read-only folder</source>
        <translation>Salt okunur klasör</translation>
    </message>
    <message>
        <source>New sync task</source>
        <translation>Yeni eşitleme görevi</translation>
    </message>
    <message>
        <source>Syncing %1 files</source>
        <translation>%1 dosya eşitleniyor</translation>
    </message>
    <message>
        <source>Don't have a Vendane Ridod Server yet? &lt;a href="%1"&gt;Learn more&lt;/a&gt; on our website.</source>
        <translation>Henüz bir Vendane Ridod Server'ınız yok mu? Web sitemizde &lt;a href="%1"&gt;daha fazla bilgi edinin&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Open the settings at any time from the icon in the system tray.</source>
        <translation>Ayarları istediğiniz zaman sistem tepsisindeki simgeden açabilirsiniz.</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Gizlilik</translation>
    </message>
    <message>
        <source>Try syncing now</source>
        <translation>Şimdi eşitlemeyi dene</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Files that others share with you are synced into the "Shared with me" folder.</source>
        <translation>Başkalarının sizinle paylaştığı dosyalar “Benimle paylaşılan” klasörüne eşitlenir.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>New NAS</source>
        <translation>Yeni NAS</translation>
    </message>
    <message>
        <source>Invite people</source>
        <translation>Kişileri davet et</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Sistem varsayılanı</translation>
    </message>
    <message>
        <source>The sync folder is on a drive that is not mounted.</source>
        <translation>Eşitleme klasörü, bağlı olmayan bir sürücüde bulunuyor.</translation>
    </message>
    <message>
        <source>Some selected folders no longer exist and will be skipped.</source>
        <translation>Seçilen bazı klasörler artık mevcut değil ve atlanacak.</translation>
    </message>
    <message>
        <source>Processing 1 file...</source>
        <translation>1 dosya işleniyor...</translation>
    </message>
    <message>
        <source>Filter settings</source>
        <translation>Filtre ayarları</translation>
    </message>
    <message>
        <source>Settings window</source>
        <translation>Ayarlar penceresi</translation>
    </message>
    <message>
        <source>One-way download</source>
        <translation>Tek yönlü indirme</translation>
    </message>
    <message>
        <source>Open in the web portal</source>
        <translation>Web portalında aç</translation>
    </message>
    <message>
        <source>Resume syncing this folder</source>
        <translation>Bu klasörün eşitlenmesini sürdür</translation>
    </message>
    <message>
        <source>Vendane Ridod tutorial, page 1</source>
        <translation>Vendane Ridod öğreticisi, sayfa 1</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Hazırlanıyor...</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Keep the most recently modified version</source>
        <translation>En son değiştirilen sürümü sakla</translation>
    </message>
    <message>
        <source>Sign-in failed</source>
        <translation>Oturum açılamadı</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Depolama</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Some items have reached their limit.</source>
        <translation>Bazı öğeler sınırlarına ulaştı.</translation>
    </message>
    <message>
        <source>Click Install to install the sync and backup features. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>Eşitleme ve yedekleme özelliklerini yüklemek için Yükle'ye tıklayın. Yükleme ayarlarınızı gözden geçirmek veya değiştirmek için Geri'ye tıklayın. Sihirbazdan çıkmak için İptal'e tıklayın.</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Klasör Seç</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Yedekleme</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>[ProductName] setup was interrupted. Your system has not been modified. To install this program at a later time, please run the installation again.</source>
        <translation>[ProductName] kurulumu kesintiye uğradı. Sisteminiz değiştirilmedi. Bu programı daha sonra yüklemek için lütfen kurulumu yeniden çalıştırın.</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Güncelleniyor...</translation>
    </message>
    <message>
        <source>This folder belongs to another user on the server.</source>
        <translation>Bu klasör sunucudaki başka bir kullanıcıya ait.</translation>
    </message>
    <message>
        <source>Require a password</source>
        <translation>Parola iste</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Perşembe</translation>
    </message>
    <message>
        <source>Shut down the computer when the backup is done</source>
        <translation>Yedekleme bittiğinde bilgisayarı kapat</translation>
    </message>
    <message>
        <source>Last run:</source>
        <translation>Son çalıştırma:</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Paylaş</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Evet</translation>
    </message>
    <message>
        <source>The versions of this file could not be listed.</source>
        <translation>Bu dosyanın sürümleri listelenemedi.</translation>
    </message>
    <message>
        <source>Advanced sharing</source>
        <translation>Gelişmiş paylaşım</translation>
    </message>
    <message>
        <source>A newer version of MistHaven is installed.\nPlease remove it before you install Vendane Ridod Client.</source>
        <translation>MistHaven'ın daha yeni bir sürümü yüklü.\nVendane Ridod Client'ı yüklemeden önce lütfen onu kaldırın.</translation>
    </message>
    <message>
        <source>Save space on this computer: turn on On-demand Sync.</source>
        <translation>Bu bilgisayarda yer kazanın: İsteğe Bağlı Eşitleme'yi açın.</translation>
    </message>
    <message>
        <source>Repair the installation</source>
        <translation>Yüklemeyi onar</translation>
    </message>
    <message>
        <source>Operating system information</source>
        <translation>İşletim sistemi bilgileri</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>Klasör mevcut değil.</translation>
    </message>
    <message>
        <source>Create a new sync task</source>
        <translation>Yeni bir eşitleme görevi oluştur</translation>
    </message>
    <message>
        <source>Status information</source>
        <translation>Durum bilgileri</translation>
    </message>
    <message>
        <source>Stop sharing this item? Everyone with the link will lose access.</source>
        <translation>Bu öğenin paylaşımı durdurulsun mu? Bağlantıya sahip olan herkes erişimini kaybedecek.</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Cuma</translation>
    </message>
    <message>
        <source>Start automatically when I log in</source>
        <translation>Oturum açtığımda otomatik olarak başlat</translation>
    </message>
    <message>
        <source>If the computer was off at the scheduled time, the backup runs when it starts again.</source>
        <translation>Bilgisayar zamanlanan saatte kapalıysa, yedekleme bilgisayar yeniden açıldığında çalışır.</translation>
    </message>
    <message>
        <source>Please read the following license agreement carefully</source>
        <translation>Lütfen aşağıdaki lisans sözleşmesini dikkatle okuyun</translation>
    </message>
    <message>
        <source>%1 requested access to the template %2.</source>
        <translation>%1, %2 şablonuna erişim istedi.</translation>
    </message>
    <message>
        <source>No folder selected.</source>
        <translation>Klasör seçilmedi.</translation>
    </message>
    <message>
        <source>Use Zelnix relay</source>
        <translation>Zelnix aktarımını kullan</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Haziran</translation>
    </message>
    <message>
        <source>Show the tutorial at start-up</source>
        <translation>Başlangıçta öğreticiyi göster</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>The time is not valid.</source>
        <translation>Saat geçerli değil.</translation>
    </message>
    <message>
        <source>Sharing is disabled. Contact your administrator.</source>
        <translation>Paylaşım devre dışı. Yöneticinize başvurun.</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Silindi</translation>
    </message>
    <message>
        <source>Right-click a file to share it with a link.</source>
        <translation>Bir dosyayı bağlantıyla paylaşmak için dosyaya sağ tıklayın.</translation>
    </message>
    <message>
        <source>Home folder</source>
        <translation>Ana klasör</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Sürüm</translation>
    </message>
    <message>
        <source>Organizer</source>
        <translation>Organizatör</translation>
    </message>
    <message>
        <source>Sync the files that others share with you.</source>
        <translation>Başkalarının sizinle paylaştığı dosyaları eşitleyin.</translation>
    </message>
    <message>
        <source>Welcome, %1!</source>
        <translation>Hoş geldiniz, %1!</translation>
    </message>
    <message>
        <source>A newer version of MistHaven is already installed.</source>
        <translation>MistHaven'ın daha yeni bir sürümü zaten yüklü.</translation>
    </message>
    <message>
        <source>The source folder on this computer no longer exists.</source>
        <translation>Bu bilgisayardaki kaynak klasör artık mevcut değil.</translation>
    </message>
    <message>
        <source>Folder not empty</source>
        <translation>Klasör boş değil</translation>
    </message>
    <message>
        <source>A newer version of Vendane Ridod Client is already installed.</source>
        <translation>Vendane Ridod Client'ın daha yeni bir sürümü zaten yüklü.</translation>
    </message>
    <message>
        <source>Task Settings</source>
        <translation>Görev Ayarları</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Eşitleme</translation>
    </message>
    <message>
        <source>Sign-in to the backup server failed.</source>
        <translation>Yedekleme sunucusunda oturum açılamadı.</translation>
    </message>
    <message>
        <source>Connection mode</source>
        <translation>Bağlantı modu</translation>
    </message>
    <message>
        <source>The download was stopped.</source>
        <translation>İndirme durduruldu.</translation>
    </message>
    <message>
        <source>An introduction to the client</source>
        <translation>İstemciye giriş</translation>
    </message>
    <message>
        <source>Change the installation</source>
        <translation>Yüklemeyi değiştir</translation>
    </message>
    <message>
        <source>Renamed on this computer</source>
        <translation>Bu bilgisayarda yeniden adlandırıldı</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mayıs</translation>
    </message>
    <message>
        <source>Backup mode</source>
        <translation>Yedekleme modu</translation>
    </message>
    <message>
        <source>Privacy Statement</source>
        <translation>Gizlilik Bildirimi</translation>
    </message>
    <message>
        <source>The quota of the destination shared folder is full.</source>
        <translation>Hedef paylaşılan klasörün kotası dolu.</translation>
    </message>
    <message>
        <source>File names:</source>
        <translation>Dosya adları:</translation>
    </message>
    <message>
        <source>The user name or password is incorrect.</source>
        <translation>Kullanıcı adı veya parola yanlış.</translation>
    </message>
    <message>
        <source>Create a new folder for syncing.</source>
        <translation>Eşitleme için yeni bir klasör oluşturun.</translation>
    </message>
    <message>
        <source>You are offline.</source>
        <translation>Çevrimdışısınız.</translation>
    </message>
    <message>
        <source>Your Vendane Ridod Client is too old for this backup server. Please upgrade it.</source>
        <translation>Vendane Ridod Client'ınız bu yedekleme sunucusu için çok eski. Lütfen yükseltin.</translation>
    </message>
    <message>
        <source>Backup Tasks</source>
        <translation>Yedekleme Görevleri</translation>
    </message>
    <message>
        <source>Stay up to date</source>
        <translation>Güncel kalın</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>Ayarla</translation>
    </message>
    <message>
        <source>Sync Tasks</source>
        <translation>Eşitleme Görevleri</translation>
    </message>
    <message>
        <source>Please select at least one folder to back up.</source>
        <translation>Lütfen yedeklenecek en az bir klasör seçin.</translation>
    </message>
    <message>
        <source>%1 hours ago</source>
        <translation>%1 saat önce</translation>
    </message>
    <message>
        <source>Unable to connect to the server.</source>
        <translation>Sunucuya bağlanılamıyor.</translation>
    </message>
    <message>
        <source>This client version is not supported by the server. Please upgrade to the latest version.</source>
        <translation>Bu istemci sürümü sunucu tarafından desteklenmiyor. Lütfen en son sürüme yükseltin.</translation>
    </message>
    <message>
        <source>Upgrading...</source>
        <translation>Yükseltiliyor...</translation>
    </message>
    <message>
        <source>Don't have a server yet? &lt;a href="%1"&gt;Learn more&lt;/a&gt; on our website.</source>
        <translation>Henüz bir sunucunuz yok mu? Web sitemizde &lt;a href="%1"&gt;daha fazla bilgi edinin&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Client logs</source>
        <translation>İstemci günlükleri</translation>
    </message>
    <message>
        <source>Unable to connect to the NAS.</source>
        <translation>NAS'a bağlanılamıyor.</translation>
    </message>
    <message>
        <source>Remove Task</source>
        <translation>Görevi Kaldır</translation>
    </message>
    <message>
        <source>The user home service is disabled on the server, so the backup cannot run.</source>
        <translation>Kullanıcı ana klasörü hizmeti sunucuda devre dışı olduğundan yedekleme çalıştırılamıyor.</translation>
    </message>
    <message>
        <source>Keep your files in sync between this computer and the server.</source>
        <translation>Dosyalarınızı bu bilgisayar ile sunucu arasında eşitlenmiş tutun.</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Sıklık:</translation>
    </message>
    <message>
        <source>Computer name</source>
        <translation>Bilgisayar adı</translation>
    </message>
    <message>
        <source>The disk on this computer is full.</source>
        <translation>Bu bilgisayardaki disk dolu.</translation>
    </message>
    <message>
        <source>No sync records yet.</source>
        <translation>Henüz eşitleme kaydı yok.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Ready to Install [ProductName]</source>
        <translation>[ProductName] Yüklenmeye Hazır</translation>
    </message>
    <message>
        <source>Notifications tab</source>
        <translation>Bildirimler sekmesi</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Birleştir</translation>
    </message>
    <message>
        <source>File sharing is not available through the Zelnix relay.</source>
        <translation>Dosya paylaşımı Zelnix aktarımı üzerinden kullanılamaz.</translation>
    </message>
    <message>
        <source>Click Install to begin the installation. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>Yüklemeyi başlatmak için Yükle'ye tıklayın. Yükleme ayarlarınızı gözden geçirmek veya değiştirmek için Geri'ye tıklayın. Sihirbazdan çıkmak için İptal'e tıklayın.</translation>
    </message>
    <message>
        <source>Last finished:</source>
        <translation>Son bitiş:</translation>
    </message>
    <message>
        <source>Pause Connection</source>
        <translation>Bağlantıyı Duraklat</translation>
    </message>
    <message>
        <source>Unlink Connection</source>
        <translation>Bağlantıyı Kes</translation>
    </message>
    <message>
        <source>Copy the sharing link</source>
        <translation>Paylaşım bağlantısını kopyala</translation>
    </message>
    <message>
        <source>Create Backup Task</source>
        <translation>Yedekleme Görevi Oluştur</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Connection list</source>
        <translation>Bağlantı listesi</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Değiştir</translation>
    </message>
    <message>
        <source>You do not have permission to access this folder.</source>
        <translation>Bu klasöre erişim izniniz yok.</translation>
    </message>
    <message>
        <source>Your changes have not been saved. Apply them now?</source>
        <translation>Değişiklikleriniz kaydedilmedi. Şimdi uygulansın mı?</translation>
    </message>
    <message>
        <source>Set up proxy manually</source>
        <translation>Ara sunucuyu elle ayarla</translation>
    </message>
    <message>
        <source>Source folder not mounted</source>
        <translation>Kaynak klasör bağlı değil</translation>
    </message>
    <message>
        <source>Folder link</source>
        <translation>Klasör bağlantısı</translation>
    </message>
    <message>
        <source>Unable to stop sharing this item.</source>
        <translation>Bu öğenin paylaşımı durdurulamadı.</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Ağustos</translation>
    </message>
    <message>
        <source>Do Not Sync These Folders</source>
        <translation>Bu Klasörleri Eşitlemeden Çıkar</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Geri Yükle</translation>
    </message>
    <message>
        <source>Download only</source>
        <translation>Yalnızca indir</translation>
    </message>
    <message>
        <source>Run on:</source>
        <translation>Çalışma günleri:</translation>
    </message>
    <message>
        <source>Create a "Shared with me" folder</source>
        <translation>“Benimle paylaşılan” klasörünü oluştur</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Real-time backup</source>
        <translation>Gerçek zamanlı yedekleme</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Önizleme</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Eylem</translation>
    </message>
    <message>
        <source>Sync, share and back up your files.</source>
        <translation>Dosyalarınızı eşitleyin, paylaşın ve yedekleyin.</translation>
    </message>
    <message>
        <source>Folder already in use</source>
        <translation>Klasör zaten kullanımda</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Ocak</translation>
    </message>
    <message>
        <source>Last upload: %1</source>
        <translation>Son karşıya yükleme: %1</translation>
    </message>
    <message>
        <source>Files are ready</source>
        <translation>Dosyalar hazır</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Tarih ve saat</translation>
    </message>
    <message>
        <source>IP address details</source>
        <translation>IP adresi ayrıntıları</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Düzenleyici</translation>
    </message>
    <message>
        <source>%1 minutes ago</source>
        <translation>%1 dakika önce</translation>
    </message>
    <message>
        <source>%1 shared a spreadsheet with you.</source>
        <translation>%1 sizinle bir elektronik tablo paylaştı.</translation>
    </message>
    <message>
        <source>A network error occurred while checking this folder.</source>
        <translation>Bu klasör denetlenirken bir ağ hatası oluştu.</translation>
    </message>
    <message>
        <source>The server's certificate has changed, so this folder cannot be checked.</source>
        <translation>Sunucunun sertifikası değiştiğinden bu klasör denetlenemiyor.</translation>
    </message>
    <message>
        <source>Tutorial, page 1</source>
        <translation>Öğretici, sayfa 1</translation>
    </message>
    <message>
        <source>Advanced logging is on. Turn it off when the problem is solved.</source>
        <translation>Gelişmiş günlük kaydı açık. Sorun çözüldüğünde kapatın.</translation>
    </message>
    <message>
        <source>Download changes from the Vendane Ridod Server only</source>
        <translation>Yalnızca indir: değişiklikler Vendane Ridod Server'dan alınır</translation>
    </message>
    <message>
        <source>An unexpected error occurred. Please restart the client.</source>
        <translation>Beklenmeyen bir hata oluştu. Lütfen istemciyi yeniden başlatın.</translation>
    </message>
    <message>
        <source>Made online-only</source>
        <translation>Yalnızca çevrimiçi duruma getirildi</translation>
    </message>
    <message>
        <source>Users and groups</source>
        <translation>Kullanıcılar ve gruplar</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Hayır</translation>
    </message>
    <message>
        <source>Apply and Copy Link</source>
        <translation>Uygula ve Bağlantıyı Kopyala</translation>
    </message>
    <message>
        <source>Custom days</source>
        <translation>Özel günler</translation>
    </message>
    <message>
        <source>Remove the installation</source>
        <translation>Yüklemeyi kaldır</translation>
    </message>
    <message>
        <source>Keep a folder on this computer in sync with the server.</source>
        <translation>Bu bilgisayardaki bir klasörü sunucuyla eşitlenmiş tutun.</translation>
    </message>
    <message>
        <source>This folder cannot be used for syncing.</source>
        <translation>Bu klasör eşitleme için kullanılamaz.</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Ekim</translation>
    </message>
    <message>
        <source>No permission</source>
        <translation>İzin yok</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Yeniden Bağlan</translation>
    </message>
    <message>
        <source>A network error occurred.</source>
        <translation>Bir ağ hatası oluştu.</translation>
    </message>
    <message>
        <source>Unlink</source>
        <translation>Bağlantıyı Kes</translation>
    </message>
    <message>
        <source>Connected successfully.</source>
        <translation>Bağlantı başarıyla kuruldu.</translation>
    </message>
    <message>
        <source>Choose the source folders</source>
        <translation>Kaynak klasörleri seçin</translation>
    </message>
    <message>
        <source>Choose Files to Sync</source>
        <translation>Eşitlenecek Dosyaları Seç</translation>
    </message>
    <message>
        <source>Unlinking...</source>
        <translation>Bağlantı kesiliyor...</translation>
    </message>
    <message>
        <source>Extensions:</source>
        <translation>Uzantılar:</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>Eşitleniyor</translation>
    </message>
    <message>
        <source>The connection to the server was lost.</source>
        <translation>Sunucuyla bağlantı kesildi.</translation>
    </message>
    <message>
        <source>Only the people you choose can open this link.</source>
        <translation>Bu bağlantıyı yalnızca seçtiğiniz kişiler açabilir.</translation>
    </message>
    <message>
        <source>Files that match these rules are not backed up.</source>
        <translation>Bu kurallarla eşleşen dosyalar yedeklenmez.</translation>
    </message>
    <message>
        <source>%1 is initializing...</source>
        <translation>%1 başlatılıyor...</translation>
    </message>
    <message>
        <source>You can only view the files in this Vendane Ridod folder.</source>
        <translation>Bu Vendane Ridod klasöründeki dosyaları yalnızca görüntüleyebilirsiniz.</translation>
    </message>
    <message>
        <source>Currently syncing</source>
        <translation>Şu anda eşitlenenler</translation>
    </message>
    <message>
        <source>The restore filter is not valid.</source>
        <translation>Geri yükleme filtresi geçerli değil.</translation>
    </message>
    <message>
        <source>Connect to NAS</source>
        <translation>NAS'a Bağlan</translation>
    </message>
    <message>
        <source>Merge the folder's contents with the files on the server?</source>
        <translation>Klasörün içeriği sunucudaki dosyalarla birleştirilsin mi?</translation>
    </message>
    <message>
        <source>&amp;Do not close applications. (A reboot will be required.)</source>
        <translation>&amp;Uygulamaları kapatma. (Yeniden başlatma gerekecek.)</translation>
    </message>
    <message>
        <source>You have reached your personal quota limit.</source>
        <translation>Kişisel kota sınırınıza ulaştınız.</translation>
    </message>
    <message>
        <source>Start Now</source>
        <translation>Şimdi Başlat</translation>
    </message>
    <message>
        <source>This folder is already used by a backup task.</source>
        <translation>Bu klasör zaten bir yedekleme görevi tarafından kullanılıyor.</translation>
    </message>
    <message>
        <source>Loading folders...</source>
        <translation>Klasörler yükleniyor...</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>Filtre:</translation>
    </message>
    <message>
        <source>Please wait while the Setup Wizard installs [ProductName].</source>
        <translation>Kurulum Sihirbazı [ProductName] uygulamasını yüklerken lütfen bekleyin.</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Klasörü Değiştir</translation>
    </message>
    <message>
        <source>Installing [ProductName]</source>
        <translation>[ProductName] yükleniyor</translation>
    </message>
    <message>
        <source>Two-step verification is required for your account. Turn it on in the web portal first.</source>
        <translation>Hesabınız için iki adımlı doğrulama gerekli. Önce web portalında etkinleştirin.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this link?</source>
        <translation>Bu bağlantıyı kaldırmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Back up only when you click Back Up Now.</source>
        <translation>Yedekleme yalnızca Şimdi Yedekle'ye tıkladığınızda yapılır.</translation>
    </message>
    <message>
        <source>The server folder is not mounted.</source>
        <translation>Sunucu klasörü bağlı değil.</translation>
    </message>
    <message>
        <source>Continue Anyway</source>
        <translation>Yine de Devam Et</translation>
    </message>
    <message>
        <source>Export Logs</source>
        <translation>Günlükleri Dışa Aktar</translation>
    </message>
    <message>
        <source>Start syncing</source>
        <translation>Eşitlemeyi başlat</translation>
    </message>
    <message>
        <source>Your user information is not available.</source>
        <translation>Kullanıcı bilgileriniz kullanılamıyor.</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Cumartesi</translation>
    </message>
    <message>
        <source>has been shared.</source>
        <translation>paylaşıldı.</translation>
    </message>
    <message>
        <source>Enable On-demand Sync</source>
        <translation>İsteğe Bağlı Eşitleme'yi etkinleştir</translation>
    </message>
    <message>
        <source>Vendane Ridod Drive</source>
        <translation>Vendane Ridod Drive</translation>
    </message>
    <message>
        <source>Merge mode</source>
        <translation>Birleştirme modu</translation>
    </message>
    <message>
        <source>Excluded Files</source>
        <translation>Hariç Tutulan Dosyalar</translation>
    </message>
    <message>
        <source>Open Vendane Ridod Client</source>
        <translation>Vendane Ridod Client'ı Aç</translation>
    </message>
    <message>
        <source>The Vendane Ridod backup server version is not supported.</source>
        <translation>Vendane Ridod yedekleme sunucusu sürümü desteklenmiyor.</translation>
    </message>
    <message>
        <source>The version information is missing.</source>
        <translation>Sürüm bilgileri eksik.</translation>
    </message>
    <message>
        <source>Protect the link</source>
        <translation>Bağlantıyı koru</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Nisan</translation>
    </message>
    <message>
        <source>Start Vendane Ridod Client automatically when I log in</source>
        <translation>Oturum açtığımda Vendane Ridod Client'ı otomatik olarak başlat</translation>
    </message>
    <message>
        <source>Locked file</source>
        <translation>Kilitli dosya</translation>
    </message>
    <message>
        <source>Almost done. Preparing the files on this computer.</source>
        <translation>Neredeyse bitti. Bu bilgisayardaki dosyalar hazırlanıyor.</translation>
    </message>
    <message>
        <source>This folder is inside a folder that another sync task already uses.</source>
        <translation>Bu klasör, başka bir eşitleme görevinin zaten kullandığı bir klasörün içinde.</translation>
    </message>
    <message>
        <source>Back up at the times you choose.</source>
        <translation>Yedekleme seçtiğiniz saatlerde yapılır.</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Your Vendane Ridod Client is too old for this server. Please upgrade it.</source>
        <translation>Vendane Ridod Client'ınız bu sunucu için çok eski. Lütfen yükseltin.</translation>
    </message>
    <message>
        <source>Temporary file, not synced</source>
        <translation>Geçici dosya, eşitlenmedi</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>Tüm olaylar</translation>
    </message>
    <message>
        <source>This client version is no longer supported. Please install the latest version.</source>
        <translation>Bu istemci sürümü artık desteklenmiyor. Lütfen en son sürümü yükleyin.</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Mart</translation>
    </message>
    <message>
        <source>Please enter a port number from 1 to 65535.</source>
        <translation>Lütfen 1 ile 65535 arasında bir bağlantı noktası numarası girin.</translation>
    </message>
    <message>
        <source>Resume Syncing</source>
        <translation>Eşitlemeyi Sürdür</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Bağlanılıyor</translation>
    </message>
    <message>
        <source>NAS</source>
        <translation>NAS</translation>
    </message>
    <message>
        <source>Find NAS devices on your local network</source>
        <translation>Yerel ağınızdaki NAS cihazlarını bulun</translation>
    </message>
    <message>
        <source>Always Keep on This Device</source>
        <translation>Her Zaman Bu Cihazda Tut</translation>
    </message>
    <message>
        <source>Download files only when you open them</source>
        <translation>Dosyaları yalnızca açtığınızda indir</translation>
    </message>
    <message>
        <source>There is not enough free space on this computer for this Vendane Ridod folder.</source>
        <translation>Bu bilgisayarda bu Vendane Ridod klasörü için yeterli boş alan yok.</translation>
    </message>
    <message>
        <source>has been shared with advanced settings.</source>
        <translation>gelişmiş ayarlarla paylaşıldı.</translation>
    </message>
    <message>
        <source>Please wait while the Setup Wizard installs [ProductName]. This may take several minutes.</source>
        <translation>Kurulum Sihirbazı [ProductName] uygulamasını yüklerken lütfen bekleyin. Bu işlem birkaç dakika sürebilir.</translation>
    </message>
    <message>
        <source>The connection is inactive.</source>
        <translation>Bağlantı etkin değil.</translation>
    </message>
    <message>
        <source>All files in this folder will be downloaded. Continue?</source>
        <translation>Bu klasördeki tüm dosyalar indirilecek. Devam edilsin mi?</translation>
    </message>
    <message>
        <source>This NAS is not the one the task was set up with.</source>
        <translation>Bu NAS, görevin ayarlandığı NAS değil.</translation>
    </message>
    <message>
        <source>Show desktop notifications</source>
        <translation>Masaüstü bildirimlerini göster</translation>
    </message>
    <message>
        <source>Create a folder in your home folder</source>
        <translation>Ana klasörünüzde bir klasör oluştur</translation>
    </message>
    <message>
        <source>Unable to register the sync task with the server.</source>
        <translation>Eşitleme görevi sunucuya kaydedilemedi.</translation>
    </message>
    <message>
        <source>This NAS is not the Vendane Ridod Server the task was set up with.</source>
        <translation>Bu NAS, görevin ayarlandığı Vendane Ridod Server değil.</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Sonraki ay</translation>
    </message>
    <message>
        <source>Choose the folder on the server to sync.</source>
        <translation>Sunucuda eşitlenecek klasörü seçin.</translation>
    </message>
    <message>
        <source>All set</source>
        <translation>Her şey hazır</translation>
    </message>
    <message>
        <source>User home disabled</source>
        <translation>Ana klasör devre dışı</translation>
    </message>
    <message>
        <source>The backup direction of this folder is not allowed by the server.</source>
        <translation>Bu klasörün yedekleme yönüne sunucu tarafından izin verilmiyor.</translation>
    </message>
    <message>
        <source>Sync direction</source>
        <translation>Eşitleme yönü</translation>
    </message>
    <message>
        <source>Turn on On-demand Sync</source>
        <translation>İsteğe Bağlı Eşitleme'yi aç</translation>
    </message>
    <message>
        <source>The server's certificate has expired.</source>
        <translation>Sunucunun sertifikasının süresi doldu.</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Durum:</translation>
    </message>
    <message>
        <source>The sharing link is not available because the file service is disabled.</source>
        <translation>Dosya hizmeti devre dışı olduğundan paylaşım bağlantısı kullanılamıyor.</translation>
    </message>
    <message>
        <source>Choose folders to sync</source>
        <translation>Eşitlenecek klasörleri seçin</translation>
    </message>
    <message>
        <source>Excluded files:</source>
        <translation>Hariç tutulan dosyalar:</translation>
    </message>
    <message>
        <source>The shared folder conflicts with an existing folder.</source>
        <translation>Paylaşılan klasör mevcut bir klasörle çakışıyor.</translation>
    </message>
    <message>
        <source>NAS overview</source>
        <translation>NAS'a genel bakış</translation>
    </message>
    <message>
        <source>Apply to all subfolders</source>
        <translation>Tüm alt klasörlere uygula</translation>
    </message>
    <message>
        <source>Click to update</source>
        <translation>Güncellemek için tıklayın</translation>
    </message>
    <message>
        <source>The backup task could not be started.</source>
        <translation>Yedekleme görevi başlatılamadı.</translation>
    </message>
    <message>
        <source>Choose a shared folder on the Vendane Ridod Server to sync.</source>
        <translation>Vendane Ridod Server'da eşitlenecek bir paylaşılan klasör seçin.</translation>
    </message>
    <message>
        <source>This folder is already used as a backup destination.</source>
        <translation>Bu klasör zaten yedekleme hedefi olarak kullanılıyor.</translation>
    </message>
    <message>
        <source>Get Link</source>
        <translation>Bağlantıyı Al</translation>
    </message>
    <message>
        <source>Choose a shared folder on the server to sync.</source>
        <translation>Sunucuda eşitlenecek bir paylaşılan klasör seçin.</translation>
    </message>
    <message>
        <source>Sync error</source>
        <translation>Eşitleme hatası</translation>
    </message>
    <message>
        <source>The backup server has changed.</source>
        <translation>Yedekleme sunucusu değişti.</translation>
    </message>
    <message>
        <source>Enable sharing</source>
        <translation>Paylaşımı etkinleştir</translation>
    </message>
    <message>
        <source>Remove Link</source>
        <translation>Bağlantıyı Kaldır</translation>
    </message>
    <message>
        <source>Enter the verification code:</source>
        <translation>Doğrulama kodunu girin:</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>İletişim kutusu</translation>
    </message>
    <message>
        <source>Do Not Sync This Folder</source>
        <translation>Bu Klasörü Eşitlemeden Çıkar</translation>
    </message>
    <message>
        <source>The shared folder no longer exists on the server.</source>
        <translation>Paylaşılan klasör artık sunucuda mevcut değil.</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;İleri &gt;</translation>
    </message>
    <message>
        <source>%1 (conflicted copy from %2)</source>
        <translation>%1 (%2 kaynaklı çakışan kopya)</translation>
    </message>
    <message>
        <source>Settings at hand</source>
        <translation>Ayarlar elinizin altında</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Beklenmeyen bir hata oluştu.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>On-demand Sync</source>
        <translation>İsteğe Bağlı Eşitleme</translation>
    </message>
    <message>
        <source>Back up at the scheduled times.</source>
        <translation>Yedekleme zamanlanan saatlerde yapılır.</translation>
    </message>
    <message>
        <source>Custom period</source>
        <translation>Özel süre</translation>
    </message>
    <message>
        <source>Sync the files that others share with you</source>
        <translation>Başkalarının sizinle paylaştığı dosyaları eşitleyin</translation>
    </message>
    <message>
        <source>My Vendane Ridod</source>
        <translation>Vendane Ridod'um</translation>
    </message>
    <message>
        <source>Your account cannot sync this folder.</source>
        <translation>Hesabınız bu klasörü eşitleyemez.</translation>
    </message>
    <message>
        <source>[ProductName] has been installed.</source>
        <translation>[ProductName] yüklendi.</translation>
    </message>
    <message>
        <source>The client is ready to use.</source>
        <translation>İstemci kullanıma hazır.</translation>
    </message>
    <message>
        <source>You have chosen to remove the program from your system.</source>
        <translation>Programı sisteminizden kaldırmayı seçtiniz.</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Yönetici</translation>
    </message>
    <message>
        <source>End-User License Agreement</source>
        <translation>Son Kullanıcı Lisans Sözleşmesi</translation>
    </message>
    <message>
        <source>Synced on all your devices</source>
        <translation>Tüm cihazlarınızda eşitlendi</translation>
    </message>
    <message>
        <source>Server destination</source>
        <translation>Sunucu hedefi</translation>
    </message>
    <message>
        <source>People you share with always see the latest version.</source>
        <translation>Paylaştığınız kişiler her zaman en son sürümü görür.</translation>
    </message>
    <message>
        <source>Team folder</source>
        <translation>Ekip klasörü</translation>
    </message>
    <message>
        <source>%1 shared a presentation with you.</source>
        <translation>%1 sizinle bir sunu paylaştı.</translation>
    </message>
    <message>
        <source>%1 requested access to a document.</source>
        <translation>%1 bir belgeye erişim istedi.</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>İnternet</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Dil:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>The local folder could not be created.</source>
        <translation>Yerel klasör oluşturulamadı.</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Ara sunucu yok</translation>
    </message>
    <message>
        <source>The client could not be upgraded. Please try again later.</source>
        <translation>İstemci yükseltilemedi. Lütfen daha sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Her</translation>
    </message>
    <message>
        <source>Enter the address of your server and your account.</source>
        <translation>Sunucunuzun adresini ve hesap bilgilerinizi girin.</translation>
    </message>
    <message>
        <source>Sync notifications</source>
        <translation>Eşitleme bildirimleri</translation>
    </message>
    <message>
        <source>The user home service is disabled on the server.</source>
        <translation>Kullanıcı ana klasörü hizmeti sunucuda devre dışı.</translation>
    </message>
    <message>
        <source>Tutorial, page 2</source>
        <translation>Öğretici, sayfa 2</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Processing %1</source>
        <translation>%1 işleniyor</translation>
    </message>
    <message>
        <source>requested access to the template</source>
        <translation>şablona erişim istedi:</translation>
    </message>
    <message>
        <source>Put files in your sync folder and they are copied to the server and your other devices.</source>
        <translation>Eşitleme klasörünüze koyduğunuz dosyalar sunucuya ve diğer cihazlarınıza kopyalanır.</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Yoksay</translation>
    </message>
    <message>
        <source>Not synced</source>
        <translation>Eşitlenmedi</translation>
    </message>
    <message>
        <source>Nothing has changed.</source>
        <translation>Hiçbir şey değişmedi.</translation>
    </message>
    <message>
        <source>Previewer</source>
        <translation>Önizleyici</translation>
    </message>
    <message>
        <source>Restrict access</source>
        <translation>Erişimi kısıtla</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>İndiriliyor...</translation>
    </message>
    <message>
        <source>Zelnix relay</source>
        <translation>Zelnix aktarımı</translation>
    </message>
    <message>
        <source>Not synced: excluded by a filter</source>
        <translation>Eşitlenmedi: bir filtre tarafından hariç tutuldu</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>Başlangıç saati:</translation>
    </message>
    <message>
        <source>Double-click to edit the rule.</source>
        <translation>Kuralı düzenlemek için çift tıklayın.</translation>
    </message>
    <message>
        <source>There is not enough free space on this computer for Vendane Ridod.</source>
        <translation>Bu bilgisayarda Vendane Ridod için yeterli boş alan yok.</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Görünüm</translation>
    </message>
    <message>
        <source>Vendane Ridod Client is already running.</source>
        <translation>Vendane Ridod Client zaten çalışıyor.</translation>
    </message>
    <message>
        <source>%1 commented on a file.</source>
        <translation>%1 bir dosyaya yorum yaptı.</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Hazırlanıyor</translation>
    </message>
    <message>
        <source>Download history</source>
        <translation>İndirme geçmişi</translation>
    </message>
    <message>
        <source>Testing the connection...</source>
        <translation>Bağlantı sınanıyor...</translation>
    </message>
    <message>
        <source>Almost done. The server is preparing your files.</source>
        <translation>Neredeyse bitti. Sunucu dosyalarınızı hazırlıyor.</translation>
    </message>
    <message>
        <source>Folder path</source>
        <translation>Klasör yolu</translation>
    </message>
    <message>
        <source>Vendane Ridod version not supported</source>
        <translation>Vendane Ridod sürümü desteklenmiyor</translation>
    </message>
    <message>
        <source>Backup permission denied</source>
        <translation>Yedekleme izni yok</translation>
    </message>
    <message>
        <source>mentioned you in</source>
        <translation>sizden bahsetti:</translation>
    </message>
    <message>
        <source>No, Thanks</source>
        <translation>Hayır, Teşekkürler</translation>
    </message>
    <message>
        <source>No access</source>
        <translation>Erişim yok</translation>
    </message>
    <message>
        <source>Scheduled backup</source>
        <translation>Zamanlanmış yedekleme</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>İlk sayfa</translation>
    </message>
    <message>
        <source>[ProductName] has no independently selectable features.</source>
        <translation>[ProductName] uygulamasının bağımsız olarak seçilebilen özelliği yok.</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>İçeren Klasörü Aç</translation>
    </message>
    <message>
        <source>shared</source>
        <translation>paylaştı:</translation>
    </message>
    <message>
        <source>Back Up Now</source>
        <translation>Şimdi Yedekle</translation>
    </message>
    <message>
        <source>Show an icon on files that are not synced</source>
        <translation>Eşitlenmeyen dosyalarda simge göster</translation>
    </message>
    <message>
        <source>Updated %1 files</source>
        <translation>%1 dosya güncellendi</translation>
    </message>
    <message>
        <source>Checking files...</source>
        <translation>Dosyalar denetleniyor...</translation>
    </message>
    <message>
        <source>Sharing link</source>
        <translation>Paylaşım bağlantısı</translation>
    </message>
    <message>
        <source>Show sync status</source>
        <translation>Eşitleme durumunu göster</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Beklemede</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Klasörler</translation>
    </message>
    <message>
        <source>Choose a folder on this computer</source>
        <translation>Bu bilgisayarda bir klasör seçin</translation>
    </message>
    <message>
        <source>Backup could not start</source>
        <translation>Yedekleme başlatılamadı</translation>
    </message>
    <message>
        <source>Welcome. This wizard helps you connect to your server and set up your first sync task.</source>
        <translation>Hoş geldiniz. Bu sihirbaz, sunucunuza bağlanmanıza ve ilk eşitleme görevinizi ayarlamanıza yardımcı olur.</translation>
    </message>
    <message>
        <source>The following applications should be closed before continuing the install:</source>
        <translation>Yüklemeye devam etmeden önce aşağıdaki uygulamalar kapatılmalıdır:</translation>
    </message>
    <message>
        <source>Web portal:</source>
        <translation>Web portalı:</translation>
    </message>
    <message>
        <source>Show the sync folder in the file manager's side panel.</source>
        <translation>Eşitleme klasörünü dosya yöneticisinin kenar panelinde göster.</translation>
    </message>
    <message>
        <source>Anyone with the link</source>
        <translation>Bağlantıya sahip olan herkes</translation>
    </message>
    <message>
        <source>The advanced sharing settings could not be saved.</source>
        <translation>Gelişmiş paylaşım ayarları kaydedilemedi.</translation>
    </message>
    <message>
        <source>The value is not valid.</source>
        <translation>Değer geçerli değil.</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>İzin</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Kullanılan</translation>
    </message>
    <message>
        <source>Click Install to begin the installation of [ProductName]. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>[ProductName] yüklemesini başlatmak için Yükle'ye tıklayın. Yükleme ayarlarınızı gözden geçirmek veya değiştirmek için Geri'ye tıklayın. Sihirbazdan çıkmak için İptal'e tıklayın.</translation>
    </message>
    <message>
        <source>Change the sync folder</source>
        <translation>Eşitleme klasörünü değiştir</translation>
    </message>
    <message>
        <source>Synchronization mode</source>
        <translation>Eşitleme modu</translation>
    </message>
    <message>
        <source>[ProductName] Setup Wizard ended prematurely because of an error. Your system has not been modified. To install this program at a later time, please run the installation again.</source>
        <translation>[ProductName] Kurulum Sihirbazı bir hata nedeniyle erken sona erdi. Sisteminiz değiştirilmedi. Bu programı daha sonra yüklemek için lütfen kurulumu yeniden çalıştırın.</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Kullanılabilir</translation>
    </message>
    <message>
        <source>Checking for changes...</source>
        <translation>Değişiklikler denetleniyor...</translation>
    </message>
    <message>
        <source>Shared folder</source>
        <translation>Paylaşılan klasör</translation>
    </message>
    <message>
        <source>Sharing permission</source>
        <translation>Paylaşım izni</translation>
    </message>
    <message>
        <source>Available from</source>
        <translation>Şu tarihten itibaren kullanılabilir</translation>
    </message>
    <message>
        <source>Start backing up</source>
        <translation>Yedeklemeyi başlat</translation>
    </message>
    <message>
        <source>requested access to</source>
        <translation>erişim istedi:</translation>
    </message>
    <message>
        <source>You do not have permission to access this shared folder.</source>
        <translation>Bu paylaşılan klasöre erişim izniniz yok.</translation>
    </message>
    <message>
        <source>Can view and comment on files through the application.</source>
        <translation>Uygulama üzerinden dosyaları görüntüleyebilir ve yorum yapabilir.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Bugün</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dosya adı</translation>
    </message>
    <message>
        <source>%1 used of %2</source>
        <translation>%1 / %2 kullanıldı</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Temmuz</translation>
    </message>
    <message>
        <source>Add a folder</source>
        <translation>Klasör ekle</translation>
    </message>
    <message>
        <source>Pause Syncing</source>
        <translation>Eşitlemeyi Duraklat</translation>
    </message>
    <message>
        <source>This server runs a different product and cannot be used with Vendane Ridod Client.</source>
        <translation>Bu sunucu farklı bir ürün çalıştırıyor ve Vendane Ridod Client ile kullanılamaz.</translation>
    </message>
    <message>
        <source>Syncing is paused.</source>
        <translation>Eşitleme duraklatıldı.</translation>
    </message>
    <message>
        <source>The download failed.</source>
        <translation>İndirme başarısız oldu.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Record detailed logs to help technical support.</source>
        <translation>Teknik desteğe yardımcı olmak için ayrıntılı günlükler kaydet.</translation>
    </message>
    <message>
        <source>Tutorial, page 4</source>
        <translation>Öğretici, sayfa 4</translation>
    </message>
    <message>
        <source>The environment is ready.</source>
        <translation>Ortam hazır.</translation>
    </message>
    <message>
        <source>There is not enough free space on the backup destination.</source>
        <translation>Yedekleme hedefinde yeterli boş alan yok.</translation>
    </message>
    <message>
        <source>Your password has expired. Please change it in the web portal.</source>
        <translation>Parolanızın süresi doldu. Lütfen web portalında değiştirin.</translation>
    </message>
    <message>
        <source>A folder with this name already exists.</source>
        <translation>Bu ada sahip bir klasör zaten var.</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>İndiriliyor</translation>
    </message>
    <message>
        <source>Back up changes as soon as they happen.</source>
        <translation>Değişiklikler gerçekleştiği anda yedeklenir.</translation>
    </message>
    <message>
        <source>Sync a folder</source>
        <translation>Bir klasörü eşitle</translation>
    </message>
    <message>
        <source>On-demand Sync cannot be used in this folder.</source>
        <translation>İsteğe Bağlı Eşitleme bu klasörde kullanılamaz.</translation>
    </message>
    <message>
        <source>%1 requested access to %2.</source>
        <translation>%1, %2 öğesine erişim istedi.</translation>
    </message>
    <message>
        <source>&amp;Install</source>
        <translation>&amp;Yükle</translation>
    </message>
    <message>
        <source>The file is not available because there is no connection to the server.</source>
        <translation>Sunucuyla bağlantı olmadığından dosya kullanılamıyor.</translation>
    </message>
    <message>
        <source>Back up the folders on this computer to your server.</source>
        <translation>Bu bilgisayardaki klasörleri sunucunuza yedekleyin.</translation>
    </message>
    <message>
        <source>Source folder missing</source>
        <translation>Kaynak klasör eksik</translation>
    </message>
    <message>
        <source>Not backed up yet</source>
        <translation>Henüz yedeklenmedi</translation>
    </message>
    <message>
        <source>Weekends</source>
        <translation>Hafta sonları</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Hizmet Koşulları</translation>
    </message>
    <message>
        <source>Choose Folders to Sync</source>
        <translation>Eşitlenecek Klasörleri Seç</translation>
    </message>
    <message>
        <source>You are not an administrator.\nThe client is installed for your account only. Continue?</source>
        <translation>Yönetici değilsiniz.\nİstemci yalnızca sizin hesabınız için yüklenecek. Devam edilsin mi?</translation>
    </message>
    <message>
        <source>Show sync status icons on files and folders</source>
        <translation>Dosya ve klasörlerde eşitleme durumu simgelerini göster</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>hafta</translation>
    </message>
    <message>
        <source>Upload changes to the Vendane Ridod Server only</source>
        <translation>Yalnızca karşıya yükle: değişiklikler Vendane Ridod Server'a gönderilir</translation>
    </message>
    <message>
        <source>File service disabled</source>
        <translation>Dosya hizmeti devre dışı</translation>
    </message>
</context>
</TS>
