<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>global</name>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Previewer and commenter</source>
        <translation>Комментатор (только предпросмотр)</translation>
    </message>
    <message>
        <source>Search by file name</source>
        <translation>Поиск по имени файла</translation>
    </message>
    <message>
        <source>Maximum file size:</source>
        <translation>Максимальный размер файла:</translation>
    </message>
    <message>
        <source>Choose the type of task to create</source>
        <translation>Выберите тип создаваемой задачи</translation>
    </message>
    <message>
        <source>Unable to get the link to this file.</source>
        <translation>Не удалось получить ссылку на этот файл.</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Нет данных</translation>
    </message>
    <message>
        <source>The file or folder does not exist.</source>
        <translation>Файл или папка не существует.</translation>
    </message>
    <message>
        <source>The backup was cancelled.</source>
        <translation>Резервное копирование отменено.</translation>
    </message>
    <message>
        <source>Taking a snapshot of the source folders...</source>
        <translation>Создание снимка исходных папок...</translation>
    </message>
    <message>
        <source>This folder is being indexed. Its contents will appear when indexing is complete.</source>
        <translation>Выполняется индексирование этой папки. Ее содержимое появится после завершения индексирования.</translation>
    </message>
    <message>
        <source>The folders you deselect will be removed from this computer. They stay on the server.</source>
        <translation>Папки, с которых вы снимете флажок, будут удалены с этого компьютера. На сервере они сохранятся.</translation>
    </message>
    <message>
        <source>Files larger than %1 MB will not be synced.</source>
        <translation>Файлы размером более %1 МБ не будут синхронизироваться.</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Неактивно</translation>
    </message>
    <message>
        <source>You are not allowed to use the backup service on this server. Contact your administrator.</source>
        <translation>Вам запрещено использовать службу резервного копирования на этом сервере. Обратитесь к администратору.</translation>
    </message>
    <message>
        <source>Expire after number of accesses</source>
        <translation>Ограничить число обращений</translation>
    </message>
    <message>
        <source>equal to</source>
        <translation>равен</translation>
    </message>
    <message>
        <source>Anyone with the link will no longer be able to open the file.</source>
        <translation>Никто из тех, у кого есть ссылка, больше не сможет открыть файл.</translation>
    </message>
    <message>
        <source>Free up space</source>
        <translation>Освободить место</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Files that match these rules are not synced.</source>
        <translation>Файлы, соответствующие этим правилам, не синхронизируются.</translation>
    </message>
    <message>
        <source>Create a Vendane Ridod folder in your home folder</source>
        <translation>Создать папку Vendane Ridod в домашней папке</translation>
    </message>
    <message>
        <source>Click Remove to remove [ProductName] from your computer.</source>
        <translation>Нажмите кнопку «Удалить», чтобы удалить [ProductName] с компьютера.</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Любой</translation>
    </message>
    <message>
        <source>Preparing the environment...</source>
        <translation>Подготовка среды...</translation>
    </message>
    <message>
        <source>Sync your home folder on the server with a folder on this computer, using the recommended settings.</source>
        <translation>Синхронизировать домашнюю папку на сервере с папкой на этом компьютере, используя рекомендуемые настройки.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Имя пользователя:</translation>
    </message>
    <message>
        <source>The Setup Wizard allows you to change the way [ProductName] features are installed on your computer or to remove it from your computer. Click Next to continue or Cancel to exit the Setup Wizard.</source>
        <translation>Мастер установки позволяет изменить набор установленных компонентов [ProductName] или удалить программу с компьютера. Нажмите кнопку «Далее», чтобы продолжить, или «Отмена», чтобы выйти из мастера установки.</translation>
    </message>
    <message>
        <source>The Setup Wizard will install [ProductName] on your computer. Click Next to continue or Cancel to exit the Setup Wizard.</source>
        <translation>Мастер установит [ProductName] на ваш компьютер. Нажмите кнопку «Далее», чтобы продолжить, или «Отмена», чтобы выйти из мастера установки.</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Назад</translation>
    </message>
    <message>
        <source>[ProductName] Setup Wizard ended prematurely</source>
        <translation>Мастер установки [ProductName] преждевременно завершил работу</translation>
    </message>
    <message>
        <source>Run missed backups when the computer starts</source>
        <translation>Выполнять пропущенное резервное копирование при запуске компьютера</translation>
    </message>
    <message>
        <source>Please check the settings below before you finish.</source>
        <translation>Перед завершением проверьте указанные ниже настройки.</translation>
    </message>
    <message>
        <source>Syncing files...</source>
        <translation>Синхронизация файлов...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>List of earlier versions of this file</source>
        <translation>Список предыдущих версий этого файла</translation>
    </message>
    <message>
        <source>Delete this version</source>
        <translation>Удалить эту версию</translation>
    </message>
    <message>
        <source>The setup key has already been used on this computer.</source>
        <translation>Ключ настройки уже использован на этом компьютере.</translation>
    </message>
    <message>
        <source>Your files are now kept in sync.</source>
        <translation>Теперь ваши файлы синхронизируются.</translation>
    </message>
    <message>
        <source>[ProductName] Setup</source>
        <translation>Установка [ProductName]</translation>
    </message>
    <message>
        <source>&amp;Repair</source>
        <translation>&amp;Восстановить</translation>
    </message>
    <message>
        <source>[ProductName] Setup Wizard was interrupted</source>
        <translation>Работа мастера установки [ProductName] прервана</translation>
    </message>
    <message>
        <source>Manage shared links</source>
        <translation>Управление ссылками общего доступа</translation>
    </message>
    <message>
        <source>Are you sure you want to unlink this connection? Syncing will stop, and the files already on this computer will stay where they are.</source>
        <translation>Вы действительно хотите разорвать это подключение? Синхронизация будет остановлена, а файлы, уже находящиеся на этом компьютере, останутся на своих местах.</translation>
    </message>
    <message>
        <source>This version of Vendane Ridod Client is not supported by the server. Please upgrade to the latest version.</source>
        <translation>Эта версия Vendane Ridod Client не поддерживается сервером. Обновите программу до последней версии.</translation>
    </message>
    <message>
        <source>%1 is ready.</source>
        <translation>%1 готов к работе.</translation>
    </message>
    <message>
        <source>The file service is disabled on the server. Contact your administrator.</source>
        <translation>Файловая служба на сервере отключена. Обратитесь к администратору.</translation>
    </message>
    <message>
        <source>Back up folders on this computer to the server. Changes on the server are not copied back.</source>
        <translation>Резервное копирование папок с этого компьютера на сервер. Изменения на сервере не копируются обратно.</translation>
    </message>
    <message>
        <source>Do not sync files larger than:</source>
        <translation>Не синхронизировать файлы размером более:</translation>
    </message>
    <message>
        <source>Your storage quota on the server is full.</source>
        <translation>Ваша квота хранилища на сервере исчерпана.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>Загрузка на сервер</translation>
    </message>
    <message>
        <source>Choose what to sync</source>
        <translation>Выберите, что синхронизировать</translation>
    </message>
    <message>
        <source>Your computer is now paired with the server. Click Finish to start syncing.</source>
        <translation>Компьютер связан с сервером. Нажмите кнопку «Готово», чтобы начать синхронизацию.</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Расположение:</translation>
    </message>
    <message>
        <source>Unable to create the sync task.</source>
        <translation>Не удалось создать задачу синхронизации.</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>Loading shared items...</source>
        <translation>Загрузка общих элементов...</translation>
    </message>
    <message>
        <source>Two-way sync</source>
        <translation>Двусторонняя синхронизация</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Vendane Ridod Client could not be upgraded. Please try again later.</source>
        <translation>Не удалось обновить Vendane Ridod Client. Повторите попытку позже.</translation>
    </message>
    <message>
        <source>Sync direction not allowed</source>
        <translation>Направление синхронизации запрещено</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Please enter a valid time.</source>
        <translation>Введите допустимое время.</translation>
    </message>
    <message>
        <source>Show the Vendane Ridod tutorial at start-up</source>
        <translation>Показывать краткое руководство Vendane Ridod при запуске</translation>
    </message>
    <message>
        <source>I &amp;accept the terms in the License Agreement</source>
        <translation>Я &amp;принимаю условия лицензионного соглашения</translation>
    </message>
    <message>
        <source>Expire on</source>
        <translation>Срок действия до</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Загружено на сервер</translation>
    </message>
    <message>
        <source>This field can contain at most %1 characters.</source>
        <translation>Максимальное число символов в этом поле: %1.</translation>
    </message>
    <message>
        <source>Server information</source>
        <translation>Сведения о сервере</translation>
    </message>
    <message>
        <source>smaller than</source>
        <translation>меньше</translation>
    </message>
    <message>
        <source>Some files that need to be updated are currently in use.</source>
        <translation>Некоторые файлы, которые требуется обновить, сейчас используются.</translation>
    </message>
    <message>
        <source>Lets you change the way features are installed.</source>
        <translation>Позволяет изменить набор устанавливаемых компонентов.</translation>
    </message>
    <message>
        <source>There is not enough free space on this computer.</source>
        <translation>На этом компьютере недостаточно свободного места.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Resume syncing these folders</source>
        <translation>Возобновить синхронизацию этих папок</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Февраль</translation>
    </message>
    <message>
        <source>Choose files to sync</source>
        <translation>Выберите файлы для синхронизации</translation>
    </message>
    <message>
        <source>You do not have permission to write to this shared folder.</source>
        <translation>У вас нет разрешения на запись в эту общую папку.</translation>
    </message>
    <message>
        <source>Set backup schedule</source>
        <translation>Расписание резервного копирования</translation>
    </message>
    <message>
        <source>This client version is not supported by the server.</source>
        <translation>Эта версия клиента не поддерживается сервером.</translation>
    </message>
    <message>
        <source>Please enter the proxy server address and port.</source>
        <translation>Введите адрес и порт прокси-сервера.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Позже</translation>
    </message>
    <message>
        <source>This folder is already used by another sync task.</source>
        <translation>Эта папка уже используется другой задачей синхронизации.</translation>
    </message>
    <message>
        <source>Download complete</source>
        <translation>Скачивание завершено</translation>
    </message>
    <message>
        <source>Renamed on server</source>
        <translation>Переименовано на сервере</translation>
    </message>
    <message>
        <source>Files you put in your sync folder appear on the server and on your other computers.</source>
        <translation>Файлы, помещенные в папку синхронизации, появляются на сервере и на других ваших компьютерах.</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Добро пожаловать</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Только чтение</translation>
    </message>
    <message>
        <source>Choose Another</source>
        <translation>Выбрать другую</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>За последний месяц</translation>
    </message>
    <message>
        <source>Vendane Ridod Server</source>
        <translation>Vendane Ridod Server</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>Последние действия</translation>
    </message>
    <message>
        <source>Refresh the sync log</source>
        <translation>Обновить журнал синхронизации</translation>
    </message>
    <message>
        <source>Not synced: no permission</source>
        <translation>Не синхронизировано: нет разрешения</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Подключение...</translation>
    </message>
    <message>
        <source>The server's certificate could not be verified, so this folder cannot be checked.</source>
        <translation>Не удалось проверить сертификат сервера, поэтому проверка этой папки невозможна.</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Сентябрь</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Место назначения</translation>
    </message>
    <message>
        <source>The client is already running.</source>
        <translation>Клиент уже запущен.</translation>
    </message>
    <message>
        <source>Share your files</source>
        <translation>Общий доступ к файлам</translation>
    </message>
    <message>
        <source>Almost done. Vendane Ridod Server is preparing your files.</source>
        <translation>Почти готово. Vendane Ridod Server подготавливает ваши файлы.</translation>
    </message>
    <message>
        <source>Your client version is too old for this server. Please upgrade the client.</source>
        <translation>Версия клиента слишком старая для этого сервера. Обновите клиент.</translation>
    </message>
    <message>
        <source>The server package version is not supported. Please update the package on the server.</source>
        <translation>Версия пакета на сервере не поддерживается. Обновите пакет на сервере.</translation>
    </message>
    <message>
        <source>Sync mode</source>
        <translation>Режим синхронизации</translation>
    </message>
    <message>
        <source>The Setup Wizard is ready to begin the installation</source>
        <translation>Мастер установки готов начать установку</translation>
    </message>
    <message>
        <source>Filter the sync log</source>
        <translation>Фильтр журнала синхронизации</translation>
    </message>
    <message>
        <source>0 means no size limit.</source>
        <translation>0 — без ограничения размера.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Connecting to the server...</source>
        <translation>Подключение к серверу...</translation>
    </message>
    <message>
        <source>R&amp;emove</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Application permission</source>
        <translation>Разрешение для приложения</translation>
    </message>
    <message>
        <source>The web portal could not be opened.</source>
        <translation>Не удалось открыть веб-портал.</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Комментарий</translation>
    </message>
    <message>
        <source>Use system proxy settings</source>
        <translation>Использовать системные настройки прокси-сервера</translation>
    </message>
    <message>
        <source>From</source>
        <translation>От</translation>
    </message>
    <message>
        <source>Sync to this computer:</source>
        <translation>Синхронизировать на этот компьютер:</translation>
    </message>
    <message>
        <source>Backup destination</source>
        <translation>Место назначения резервных копий</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Filter rules</source>
        <translation>Правила фильтрации</translation>
    </message>
    <message>
        <source>%1 shared "%2" with you.</source>
        <translation>Пользователь %1 предоставил вам доступ к «%2».</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Понедельник</translation>
    </message>
    <message>
        <source>%1 (conflicted copy from %2 on Vendane Ridod)</source>
        <translation>%1 (конфликтующая копия от %2 в Vendane Ridod)</translation>
    </message>
    <message>
        <source>The storage quota on the backup server is full.</source>
        <translation>Квота хранилища на сервере резервного копирования исчерпана.</translation>
    </message>
    <message>
        <source>Open the web portal</source>
        <translation>Открыть веб-портал</translation>
    </message>
    <message>
        <source>A system error occurred while checking this folder.</source>
        <translation>При проверке этой папки произошла системная ошибка.</translation>
    </message>
    <message>
        <source>Updated 1 file</source>
        <translation>Обновлен 1 файл</translation>
    </message>
    <message>
        <source>Open the Vendane Ridod web portal</source>
        <translation>Открыть веб-портал Vendane Ridod</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Роль</translation>
    </message>
    <message>
        <source>This field cannot be empty.</source>
        <translation>Это поле не может быть пустым.</translation>
    </message>
    <message>
        <source>Anyone with the link can view and comment.</source>
        <translation>Все, у кого есть ссылка, могут просматривать и комментировать.</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>&amp;Изменить</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Общие элементы</translation>
    </message>
    <message>
        <source>Remove link</source>
        <translation>Удалить ссылку</translation>
    </message>
    <message>
        <source>Start the tour</source>
        <translation>Начать знакомство</translation>
    </message>
    <message>
        <source>Welcome to the [ProductName] Setup Wizard</source>
        <translation>Вас приветствует мастер установки [ProductName]</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Changes are backed up as soon as they happen.</source>
        <translation>Резервное копирование изменений выполняется сразу после их внесения.</translation>
    </message>
    <message>
        <source>This folder is already the source of a backup task.</source>
        <translation>Эта папка уже является исходной папкой задачи резервного копирования.</translation>
    </message>
    <message>
        <source>The connection is unstable.</source>
        <translation>Подключение нестабильно.</translation>
    </message>
    <message>
        <source>Shutting down the computer after a backup needs administrator rights.</source>
        <translation>Для выключения компьютера после резервного копирования требуются права администратора.</translation>
    </message>
    <message>
        <source>Please select at least one day of the week.</source>
        <translation>Выберите хотя бы один день недели.</translation>
    </message>
    <message>
        <source>Choose the folder on this computer to sync.</source>
        <translation>Выберите папку на этом компьютере для синхронизации.</translation>
    </message>
    <message>
        <source>An error occurred. Please try again.</source>
        <translation>Произошла ошибка. Повторите попытку.</translation>
    </message>
    <message>
        <source>Keep both and rename the local file</source>
        <translation>Сохранить оба файла и переименовать локальный</translation>
    </message>
    <message>
        <source>Create Sync Task</source>
        <translation>Создать задачу синхронизации</translation>
    </message>
    <message>
        <source>Connect through Zelnix relay</source>
        <translation>Подключаться через ретранслятор Zelnix</translation>
    </message>
    <message>
        <source>When the backup is done:</source>
        <translation>После завершения резервного копирования:</translation>
    </message>
    <message>
        <source>Connect to another NAS</source>
        <translation>Подключиться к другому NAS</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Управление</translation>
    </message>
    <message>
        <source>Please update the package on the server to use selective sync.</source>
        <translation>Чтобы использовать выборочную синхронизацию, обновите пакет на сервере.</translation>
    </message>
    <message>
        <source>The server does not support this version of Vendane Ridod Client.</source>
        <translation>Сервер не поддерживает эту версию Vendane Ridod Client.</translation>
    </message>
    <message>
        <source>The backup server's package version is too old. Please update it.</source>
        <translation>Версия пакета на сервере резервного копирования устарела. Обновите пакет.</translation>
    </message>
    <message>
        <source>Sync the files shared with you?</source>
        <translation>Синхронизировать файлы, к которым вам предоставили доступ?</translation>
    </message>
    <message>
        <source>The files in this folder will be merged with the files on the server.</source>
        <translation>Файлы в этой папке будут объединены с файлами на сервере.</translation>
    </message>
    <message>
        <source>Selective Sync</source>
        <translation>Выборочная синхронизация</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Скачать</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Stop downloading this version</source>
        <translation>Остановить скачивание этой версии</translation>
    </message>
    <message>
        <source>You do not have permission to open this item, or it has been deleted.</source>
        <translation>У вас нет разрешения на открытие этого элемента, или он был удален.</translation>
    </message>
    <message>
        <source>Expiry</source>
        <translation>Срок действия</translation>
    </message>
    <message>
        <source>Link permission</source>
        <translation>Разрешения для ссылки</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel [ProductName] installation?</source>
        <translation>Вы действительно хотите отменить установку [ProductName]?</translation>
    </message>
    <message>
        <source>This folder is already the source of a Vendane Ridod backup task.</source>
        <translation>Эта папка уже является исходной папкой задачи резервного копирования Vendane Ridod.</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>Этот компьютер</translation>
    </message>
    <message>
        <source>The shared folder is not mounted.</source>
        <translation>Общая папка не смонтирована.</translation>
    </message>
    <message>
        <source>Click Repair to repair the installation of [ProductName]. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>Нажмите кнопку «Восстановить», чтобы восстановить установку [ProductName]. Нажмите кнопку «Назад», чтобы просмотреть или изменить настройки установки. Нажмите кнопку «Отмена», чтобы выйти из мастера.</translation>
    </message>
    <message>
        <source>Click Repair to repair the installation of [ProductName].</source>
        <translation>Нажмите кнопку «Восстановить», чтобы восстановить установку [ProductName].</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Календарь</translation>
    </message>
    <message>
        <source>Show removed items</source>
        <translation>Показать удаленные элементы</translation>
    </message>
    <message>
        <source>The backup server does not support this client version.</source>
        <translation>Сервер резервного копирования не поддерживает эту версию клиента.</translation>
    </message>
    <message>
        <source>Shared folder quota full</source>
        <translation>Квота общей папки исчерпана</translation>
    </message>
    <message>
        <source>Browse Previous Versions</source>
        <translation>Просмотреть предыдущие версии</translation>
    </message>
    <message>
        <source>Folder not found</source>
        <translation>Папка не найдена</translation>
    </message>
    <message>
        <source>Back up only when you start it.</source>
        <translation>Резервное копирование только при запуске вручную.</translation>
    </message>
    <message>
        <source>larger than</source>
        <translation>больше</translation>
    </message>
    <message>
        <source>Set expiry</source>
        <translation>Задать срок действия</translation>
    </message>
    <message>
        <source>Finishing the setup...</source>
        <translation>Завершение настройки...</translation>
    </message>
    <message>
        <source>Sync a folder on the server with a folder on this computer.</source>
        <translation>Синхронизация папки на сервере с папкой на этом компьютере.</translation>
    </message>
    <message>
        <source>Sync folder</source>
        <translation>Папка синхронизации</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Сбой</translation>
    </message>
    <message>
        <source>Your files, on every device.</source>
        <translation>Ваши файлы на всех устройствах.</translation>
    </message>
    <message>
        <source>Change, repair or remove [ProductName]</source>
        <translation>Изменение, восстановление или удаление [ProductName]</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>This computer is already connected to this NAS.</source>
        <translation>Этот компьютер уже подключен к этому NAS.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Уведомления</translation>
    </message>
    <message>
        <source>Restricted</source>
        <translation>Ограниченный доступ</translation>
    </message>
    <message>
        <source>Settings changed</source>
        <translation>Настройки изменены</translation>
    </message>
    <message>
        <source>The shared folder used as the backup destination is not mounted on the server.</source>
        <translation>Общая папка, используемая как место назначения резервных копий, не смонтирована на сервере.</translation>
    </message>
    <message>
        <source>Tutorial, page 3</source>
        <translation>Краткое руководство, страница 3</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Тип файла</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Ноябрь</translation>
    </message>
    <message>
        <source>Files that change on one computer are updated everywhere.</source>
        <translation>Файлы, измененные на одном компьютере, обновляются везде.</translation>
    </message>
    <message>
        <source>Select the folder to sync.</source>
        <translation>Выберите папку для синхронизации.</translation>
    </message>
    <message>
        <source>The file was changed in two places at once.</source>
        <translation>Файл был изменен одновременно в двух местах.</translation>
    </message>
    <message>
        <source>%1 shared a file with you.</source>
        <translation>Пользователь %1 предоставил вам доступ к файлу.</translation>
    </message>
    <message>
        <source>Automatic setup failed. Please set up the connection yourself.</source>
        <translation>Сбой автоматической настройки. Настройте подключение вручную.</translation>
    </message>
    <message>
        <source>Manual backup</source>
        <translation>Резервное копирование вручную</translation>
    </message>
    <message>
        <source>Welcome to Vendane Ridod Client. This wizard helps you connect to your server and set up your first sync task.</source>
        <translation>Добро пожаловать в Vendane Ridod Client! Этот мастер поможет вам подключиться к серверу и настроить первую задачу синхронизации.</translation>
    </message>
    <message>
        <source>Select the operation you wish to perform.</source>
        <translation>Выберите операцию, которую требуется выполнить.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Приостановлено</translation>
    </message>
    <message>
        <source>There is no valid folder to sync.</source>
        <translation>Нет допустимой папки для синхронизации.</translation>
    </message>
    <message>
        <source>I &amp;do not accept the terms in the License Agreement</source>
        <translation>Я не п&amp;ринимаю условия лицензионного соглашения</translation>
    </message>
    <message>
        <source>The backup will continue the next day.</source>
        <translation>Резервное копирование продолжится на следующий день.</translation>
    </message>
    <message>
        <source>Sync task for the files shared with you</source>
        <translation>Задача синхронизации для файлов, к которым вам предоставили доступ</translation>
    </message>
    <message>
        <source>%1 shared a document with you.</source>
        <translation>Пользователь %1 предоставил вам доступ к документу.</translation>
    </message>
    <message>
        <source>Please enter a user name.</source>
        <translation>Введите имя пользователя.</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Путь</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Подробнее</translation>
    </message>
    <message>
        <source>Sync now</source>
        <translation>Синхронизировать сейчас</translation>
    </message>
    <message>
        <source>Back up folders from this computer to the server.</source>
        <translation>Резервное копирование папок с этого компьютера на сервер.</translation>
    </message>
    <message>
        <source>Mentioned you</source>
        <translation>Вас упомянули</translation>
    </message>
    <message>
        <source>This version of MistHaven is already installed.\nDo you want to reinstall it?</source>
        <translation>Эта версия MistHaven уже установлена.\nПереустановить ее?</translation>
    </message>
    <message>
        <source>Close the tutorial</source>
        <translation>Закрыть краткое руководство</translation>
    </message>
    <message>
        <source>Show Vendane Ridod in the file manager's context menu</source>
        <translation>Показывать Vendane Ridod в контекстном меню файлового менеджера</translation>
    </message>
    <message>
        <source>Keep the server's version and replace the local file</source>
        <translation>Сохранить версию с сервера и заменить локальный файл</translation>
    </message>
    <message>
        <source>Always keep on this device</source>
        <translation>Всегда хранить на этом устройстве</translation>
    </message>
    <message>
        <source>One-way upload</source>
        <translation>Односторонняя загрузка на сервер</translation>
    </message>
    <message>
        <source>With On-demand Sync, files appear on this computer but are downloaded only when you open them.</source>
        <translation>При синхронизации по запросу файлы отображаются на этом компьютере, но скачиваются только при их открытии.</translation>
    </message>
    <message>
        <source>Can view files through the application.</source>
        <translation>Может просматривать файлы через приложение.</translation>
    </message>
    <message>
        <source>You can only view the files in this folder.</source>
        <translation>Вы можете только просматривать файлы в этой папке.</translation>
    </message>
    <message>
        <source>Unable to get the sharing information.</source>
        <translation>Не удалось получить сведения об общем доступе.</translation>
    </message>
    <message>
        <source>Copy Sharing Link</source>
        <translation>Копировать ссылку</translation>
    </message>
    <message>
        <source>%1 requested access to a folder.</source>
        <translation>Пользователь %1 запросил доступ к папке.</translation>
    </message>
    <message>
        <source>Some fields are not valid. Please check them.</source>
        <translation>Некоторые поля заполнены неверно. Проверьте их.</translation>
    </message>
    <message>
        <source>%1 requested access to an office template.</source>
        <translation>Пользователь %1 запросил доступ к шаблону офисного документа.</translation>
    </message>
    <message>
        <source>An SSL error occurred.</source>
        <translation>Произошла ошибка SSL.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>The Setup Wizard is ready to begin the repair of [ProductName]</source>
        <translation>Мастер установки готов начать восстановление [ProductName]</translation>
    </message>
    <message>
        <source>Unable to load the sync tasks.</source>
        <translation>Не удалось загрузить задачи синхронизации.</translation>
    </message>
    <message>
        <source>Custom range</source>
        <translation>Произвольный период</translation>
    </message>
    <message>
        <source>Use * and ? as wildcards.</source>
        <translation>Используйте * и ? в качестве подстановочных знаков.</translation>
    </message>
    <message>
        <source>Unable to update the backup schedule.</source>
        <translation>Не удалось обновить расписание резервного копирования.</translation>
    </message>
    <message>
        <source>The shared folder has reached its quota limit.</source>
        <translation>Общая папка достигла предела квоты.</translation>
    </message>
    <message>
        <source>Use black-and-white icons in the system tray.</source>
        <translation>Использовать черно-белые значки в области уведомлений.</translation>
    </message>
    <message>
        <source>Not synced: excluded by the system</source>
        <translation>Не синхронизировано: исключено системой</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>All files are up to date.</source>
        <translation>Все файлы актуальны.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this sync task? The files on this computer are kept.</source>
        <translation>Вы действительно хотите удалить эту задачу синхронизации? Файлы на этом компьютере сохранятся.</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Загрузить на сервер</translation>
    </message>
    <message>
        <source>Download changes from Vendane Ridod only</source>
        <translation>Только скачивать изменения из Vendane Ridod</translation>
    </message>
    <message>
        <source>Shared with me</source>
        <translation>Доступные мне</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Возобновить</translation>
    </message>
    <message>
        <source>Please enter a valid date.</source>
        <translation>Введите допустимую дату.</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Сервер</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>Начать работу</translation>
    </message>
    <message>
        <source>Previous %1 pages</source>
        <translation>Предыдущие страницы (%1)</translation>
    </message>
    <message>
        <source>Do you want to back up now?</source>
        <translation>Создать резервную копию сейчас?</translation>
    </message>
    <message>
        <source>Sync Log</source>
        <translation>Журнал синхронизации</translation>
    </message>
    <message>
        <source>Protected link</source>
        <translation>Защищенная ссылка</translation>
    </message>
    <message>
        <source>Only you can open this link.</source>
        <translation>Открыть эту ссылку можете только вы.</translation>
    </message>
    <message>
        <source>Online only</source>
        <translation>Только в сети</translation>
    </message>
    <message>
        <source>Processing %1 of %2 files...</source>
        <translation>Обработка файлов: %1 из %2...</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>Advanced mode</source>
        <translation>Расширенный режим</translation>
    </message>
    <message>
        <source>You do not have permission to perform this operation.</source>
        <translation>У вас нет разрешения на выполнение этой операции.</translation>
    </message>
    <message>
        <source>Direct connection</source>
        <translation>Прямое подключение</translation>
    </message>
    <message>
        <source>Connections from your IP address are not allowed.</source>
        <translation>Подключения с вашего IP-адреса запрещены.</translation>
    </message>
    <message>
        <source>You can pause and resume syncing at any time.</source>
        <translation>Синхронизацию можно приостановить и возобновить в любое время.</translation>
    </message>
    <message>
        <source>Your quota on the server is full. Free up space before you sync this folder.</source>
        <translation>Ваша квота на сервере исчерпана. Освободите место, прежде чем синхронизировать эту папку.</translation>
    </message>
    <message>
        <source>Choose backup mode</source>
        <translation>Выберите режим резервного копирования</translation>
    </message>
    <message>
        <source>The folder is not empty. Its files will be merged with the files on the server.</source>
        <translation>Папка не пуста. Ее файлы будут объединены с файлами на сервере.</translation>
    </message>
    <message>
        <source>Automatic connection failed because of a system error.</source>
        <translation>Сбой автоматического подключения из-за системной ошибки.</translation>
    </message>
    <message>
        <source>Backup schedule</source>
        <translation>Расписание резервного копирования</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Больше не показывать это сообщение</translation>
    </message>
    <message>
        <source>Launch [ProductName]</source>
        <translation>Запустить [ProductName]</translation>
    </message>
    <message>
        <source>Choose the folders to back up.</source>
        <translation>Выберите папки для резервного копирования.</translation>
    </message>
    <message>
        <source>Choose when backups run.</source>
        <translation>Выберите, когда выполнять резервное копирование.</translation>
    </message>
    <message>
        <source>Do you want to stop sharing this item?</source>
        <translation>Прекратить общий доступ к этому элементу?</translation>
    </message>
    <message>
        <source>When a file has been changed both here and on the server:</source>
        <translation>Если файл изменен и здесь, и на сервере:</translation>
    </message>
    <message>
        <source>This version of Vendane Ridod Client is no longer supported. Please install the latest version.</source>
        <translation>Эта версия Vendane Ridod Client больше не поддерживается. Установите последнюю версию.</translation>
    </message>
    <message>
        <source>You can change these settings at any time in the Vendane Ridod Client settings.</source>
        <translation>Эти настройки можно изменить в любое время в настройках Vendane Ridod Client.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Адрес:</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Актуально</translation>
    </message>
    <message>
        <source>Unable to enable sharing.</source>
        <translation>Не удалось включить общий доступ.</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Общий доступ</translation>
    </message>
    <message>
        <source>The sync direction of this folder is not allowed by the server.</source>
        <translation>Сервер не разрешает это направление синхронизации для данной папки.</translation>
    </message>
    <message>
        <source>Anyone with the link can view and edit.</source>
        <translation>Все, у кого есть ссылка, могут просматривать и редактировать.</translation>
    </message>
    <message>
        <source>Click the Finish button to exit the Setup Wizard.</source>
        <translation>Нажмите кнопку «Готово», чтобы выйти из мастера установки.</translation>
    </message>
    <message>
        <source>New sync folder</source>
        <translation>Новая папка синхронизации</translation>
    </message>
    <message>
        <source>Export the logs to send them to technical support.</source>
        <translation>Экспортируйте журналы, чтобы отправить их в службу технической поддержки.</translation>
    </message>
    <message>
        <source>No options available</source>
        <translation>Нет доступных действий</translation>
    </message>
    <message>
        <source>Task type</source>
        <translation>Тип задачи</translation>
    </message>
    <message>
        <source>Vendane Ridod now keeps your files in sync.</source>
        <translation>Теперь Vendane Ridod синхронизирует ваши файлы.</translation>
    </message>
    <message>
        <source>The MistHaven server is too old for Vendane Ridod Client. Please update the server.</source>
        <translation>Сервер MistHaven слишком старый для Vendane Ridod Client. Обновите сервер.</translation>
    </message>
    <message>
        <source>Expire after</source>
        <translation>Срок действия истекает через</translation>
    </message>
    <message>
        <source>On-demand Sync could not be enabled.</source>
        <translation>Не удалось включить синхронизацию по запросу.</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>За последнюю неделю</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>&amp;Close all</source>
        <translation>&amp;Закрыть все</translation>
    </message>
    <message>
        <source>Send to</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Use black-and-white tray icon</source>
        <translation>Использовать черно-белый значок в области уведомлений</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Сервер:</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Отключение...</translation>
    </message>
    <message>
        <source>Share files and folders with a link, right from the file manager.</source>
        <translation>Открывайте общий доступ к файлам и папкам по ссылке прямо из файлового менеджера.</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>Элементов: %1</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Прокси</translation>
    </message>
    <message>
        <source>Initialization failed.</source>
        <translation>Сбой инициализации.</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>The sync direction is not supported.</source>
        <translation>Это направление синхронизации не поддерживается.</translation>
    </message>
    <message>
        <source>Remove this permission</source>
        <translation>Удалить это разрешение</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ч</translation>
    </message>
    <message>
        <source>Version not supported</source>
        <translation>Версия не поддерживается</translation>
    </message>
    <message>
        <source>Sync files</source>
        <translation>Синхронизация файлов</translation>
    </message>
    <message>
        <source>%1 shared a folder with you.</source>
        <translation>Пользователь %1 предоставил вам доступ к папке.</translation>
    </message>
    <message>
        <source>Repairs errors in the most recent installation by fixing missing and corrupt files, shortcuts, and registry entries.</source>
        <translation>Устраняет ошибки последней установки: восстанавливает отсутствующие и поврежденные файлы, ярлыки и записи реестра.</translation>
    </message>
    <message>
        <source>The local sync folder is missing.</source>
        <translation>Локальная папка синхронизации отсутствует.</translation>
    </message>
    <message>
        <source>The server's certificate could not be verified.</source>
        <translation>Не удалось проверить сертификат сервера.</translation>
    </message>
    <message>
        <source>Sync log category</source>
        <translation>Категория журнала синхронизации</translation>
    </message>
    <message>
        <source>times</source>
        <translation>раз</translation>
    </message>
    <message>
        <source>Destination folder missing</source>
        <translation>Папка назначения отсутствует</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Ключевое слово</translation>
    </message>
    <message>
        <source>Choose Sync Folder…</source>
        <translation>Выбрать папку синхронизации…</translation>
    </message>
    <message>
        <source>The server is too old for Vendane Ridod Client. Please update the server.</source>
        <translation>Сервер слишком старый для Vendane Ridod Client. Обновите сервер.</translation>
    </message>
    <message>
        <source>Keep a folder on this computer and a folder on the server the same.</source>
        <translation>Поддерживать одинаковое содержимое папки на этом компьютере и папки на сервере.</translation>
    </message>
    <message>
        <source>Local destination</source>
        <translation>Локальное место назначения</translation>
    </message>
    <message>
        <source>The server version is not supported. Please update the server.</source>
        <translation>Версия сервера не поддерживается. Обновите сервер.</translation>
    </message>
    <message>
        <source>The link will stop working for everyone who has it.</source>
        <translation>Ссылка перестанет работать для всех, у кого она есть.</translation>
    </message>
    <message>
        <source>Share with others</source>
        <translation>Поделитесь с другими</translation>
    </message>
    <message>
        <source>Syncing stopped because of an error.</source>
        <translation>Синхронизация остановлена из-за ошибки.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Сводка</translation>
    </message>
    <message>
        <source>The destination folder on the server no longer exists.</source>
        <translation>Папка назначения на сервере больше не существует.</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Каждый день</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Public sharing is disabled on the server.</source>
        <translation>Публичный общий доступ на сервере отключен.</translation>
    </message>
    <message>
        <source>Set sync folder</source>
        <translation>Выбор папки синхронизации</translation>
    </message>
    <message>
        <source>Choose how to set up syncing.</source>
        <translation>Выберите способ настройки синхронизации.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Save space</source>
        <translation>Экономия места</translation>
    </message>
    <message>
        <source>Choose where to keep the synced files on this computer.</source>
        <translation>Выберите, где хранить синхронизированные файлы на этом компьютере.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Back up %1 times</source>
        <translation>Запусков резервного копирования: %1</translation>
    </message>
    <message>
        <source>Sync files shared with me</source>
        <translation>Синхронизировать файлы, доступные мне</translation>
    </message>
    <message>
        <source>Automatic connection is disabled by your administrator.</source>
        <translation>Автоматическое подключение отключено администратором.</translation>
    </message>
    <message>
        <source>Completed the [ProductName] Setup Wizard</source>
        <translation>Работа мастера установки [ProductName] завершена</translation>
    </message>
    <message>
        <source>Once a day</source>
        <translation>Раз в день</translation>
    </message>
    <message>
        <source>Anyone with the link can view.</source>
        <translation>Все, у кого есть ссылка, могут просматривать.</translation>
    </message>
    <message>
        <source>Security warning</source>
        <translation>Предупреждение безопасности</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Скачано</translation>
    </message>
    <message>
        <source>Files with these names or extensions are not synced.</source>
        <translation>Файлы с такими именами или расширениями не синхронизируются.</translation>
    </message>
    <message>
        <source>Freed up space</source>
        <translation>Место освобождено</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Сеть</translation>
    </message>
    <message>
        <source>The server's certificate has changed.</source>
        <translation>Сертификат сервера изменился.</translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation>Имя папки</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>The folder being backed up is on a drive that is not mounted.</source>
        <translation>Папка, для которой выполняется резервное копирование, находится на несмонтированном диске.</translation>
    </message>
    <message>
        <source>Please enter the verification code from your authenticator app.</source>
        <translation>Введите код подтверждения из приложения для проверки подлинности.</translation>
    </message>
    <message>
        <source>Protect the link with a password</source>
        <translation>Защитить ссылку паролем</translation>
    </message>
    <message>
        <source>Remove [ProductName]</source>
        <translation>Удаление [ProductName]</translation>
    </message>
    <message>
        <source>Shared with you</source>
        <translation>Предоставлено вам</translation>
    </message>
    <message>
        <source>The backup server's certificate could not be verified.</source>
        <translation>Не удалось проверить сертификат сервера резервного копирования.</translation>
    </message>
    <message>
        <source>Advanced logging</source>
        <translation>Расширенное ведение журнала</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>Нет разрешения.</translation>
    </message>
    <message>
        <source>Recently changed files</source>
        <translation>Недавно измененные файлы</translation>
    </message>
    <message>
        <source>Add a file name</source>
        <translation>Добавить имя файла</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Дополнительные настройки</translation>
    </message>
    <message>
        <source>Browse versions</source>
        <translation>Просмотреть версии</translation>
    </message>
    <message>
        <source>The backup is complete.</source>
        <translation>Резервное копирование завершено.</translation>
    </message>
    <message>
        <source>The logs are packed into one file that you can send to technical support.</source>
        <translation>Журналы упаковываются в один файл, который можно отправить в службу технической поддержки.</translation>
    </message>
    <message>
        <source>Too many failed attempts. Please try again later.</source>
        <translation>Слишком много неудачных попыток. Повторите попытку позже.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Free up space by keeping files online only; they download again when you open them.</source>
        <translation>Освободите место, оставив файлы только в сети: они снова скачиваются при открытии.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Read/Write</source>
        <translation>Чтение и запись</translation>
    </message>
    <message>
        <source>Open the NAS</source>
        <translation>Открыть NAS</translation>
    </message>
    <message>
        <source>Sharing is on</source>
        <translation>Общий доступ включен</translation>
    </message>
    <message>
        <source>No permission on shared folder</source>
        <translation>Нет разрешения на доступ к общей папке</translation>
    </message>
    <message>
        <source>This folder is read-only.</source>
        <translation>Эта папка доступна только для чтения.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Включено</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Готово</translation>
    </message>
    <message>
        <source>The folder is not empty. Its files will be merged with the files on Vendane Ridod.</source>
        <translation>Папка не пуста. Ее файлы будут объединены с файлами в Vendane Ridod.</translation>
    </message>
    <message>
        <source>The backup server's certificate has changed.</source>
        <translation>Сертификат сервера резервного копирования изменился.</translation>
    </message>
    <message>
        <source>Do not sync files whose names begin with a dot</source>
        <translation>Не синхронизировать файлы, имена которых начинаются с точки</translation>
    </message>
    <message>
        <source>Sync task</source>
        <translation>Задача синхронизации</translation>
    </message>
    <message>
        <source>Next %1 pages</source>
        <translation>Следующие страницы (%1)</translation>
    </message>
    <message>
        <source>Choose for each file whether it stays on this computer or online only.</source>
        <translation>Для каждого файла выберите, хранить ли его на этом компьютере или только в сети.</translation>
    </message>
    <message>
        <source>Advanced logging records more detail to help technical support find problems.</source>
        <translation>При расширенном ведении журнала записывается больше сведений, что помогает службе технической поддержки находить проблемы.</translation>
    </message>
    <message>
        <source>The following applications are using files that need to be updated by this setup. Close these applications and then click Retry to continue the installation or Cancel to exit it.</source>
        <translation>Следующие приложения используют файлы, которые должна обновить программа установки. Закройте эти приложения и нажмите кнопку «Повторить», чтобы продолжить установку, или «Отмена», чтобы выйти из нее.</translation>
    </message>
    <message>
        <source>Updated files</source>
        <translation>Обновленные файлы</translation>
    </message>
    <message>
        <source>Setup mode</source>
        <translation>Режим настройки</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Stop Sharing</source>
        <translation>Закрыть доступ</translation>
    </message>
    <message>
        <source>Files larger than this size are not synced.</source>
        <translation>Файлы большего размера не синхронизируются.</translation>
    </message>
    <message>
        <source>Edit Connection</source>
        <translation>Изменить подключение</translation>
    </message>
    <message>
        <source>Troubleshooting</source>
        <translation>Устранение неполадок</translation>
    </message>
    <message>
        <source>days</source>
        <translation>дн.</translation>
    </message>
    <message>
        <source>Start Vendane Ridod Client when I log in</source>
        <translation>Запускать Vendane Ridod Client при входе в систему</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Доступна новая версия</translation>
    </message>
    <message>
        <source>Quota full</source>
        <translation>Квота исчерпана</translation>
    </message>
    <message>
        <source>%1 requested access to a spreadsheet.</source>
        <translation>Пользователь %1 запросил доступ к электронной таблице.</translation>
    </message>
    <message>
        <source>Applying settings...</source>
        <translation>Применение настроек...</translation>
    </message>
    <message>
        <source>Click Install to begin the installation of Vendane Ridod Client. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>Нажмите кнопку «Установить», чтобы начать установку Vendane Ridod Client. Нажмите кнопку «Назад», чтобы просмотреть или изменить настройки установки. Нажмите кнопку «Отмена», чтобы выйти из мастера.</translation>
    </message>
    <message>
        <source>Folders on this computer</source>
        <translation>Папки на этом компьютере</translation>
    </message>
    <message>
        <source>Files in Use</source>
        <translation>Используемые файлы</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Поздравляем!</translation>
    </message>
    <message>
        <source>More information</source>
        <translation>Дополнительные сведения</translation>
    </message>
    <message>
        <source>Use a secure connection (SSL)</source>
        <translation>Использовать защищенное подключение (SSL)</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Доступ запрещен</translation>
    </message>
    <message>
        <source>Sharing is disabled for your account.</source>
        <translation>Для вашей учетной записи общий доступ отключен.</translation>
    </message>
    <message>
        <source>Checking the password...</source>
        <translation>Проверка пароля...</translation>
    </message>
    <message>
        <source>Vendane Ridod</source>
        <translation>Vendane Ridod</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Ход выполнения</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Relay connections are disabled on the server.</source>
        <translation>Подключения через ретранслятор на сервере отключены.</translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation>Добавить задачу</translation>
    </message>
    <message>
        <source>This folder is a mount point and cannot be synced.</source>
        <translation>Эта папка является точкой монтирования и не может быть синхронизирована.</translation>
    </message>
    <message>
        <source>More tutorials</source>
        <translation>Другие руководства</translation>
    </message>
    <message>
        <source>Quick mode</source>
        <translation>Быстрый режим</translation>
    </message>
    <message>
        <source>Change, repair, or remove installation</source>
        <translation>Изменение, восстановление или удаление установки</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>Переименовано</translation>
    </message>
    <message>
        <source>The file could not be downloaded.</source>
        <translation>Не удалось скачать файл.</translation>
    </message>
    <message>
        <source>Install [ProductName] on your computer</source>
        <translation>Установка [ProductName] на компьютер</translation>
    </message>
    <message>
        <source>%1 days ago</source>
        <translation>%1 дн. назад</translation>
    </message>
    <message>
        <source>New share</source>
        <translation>Новый общий ресурс</translation>
    </message>
    <message>
        <source>Maybe Later</source>
        <translation>Не сейчас</translation>
    </message>
    <message>
        <source>Resume Connection</source>
        <translation>Возобновить подключение</translation>
    </message>
    <message>
        <source>Do not delete files on the server when they are deleted on this computer</source>
        <translation>Не удалять файлы на сервере при их удалении на этом компьютере</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Операция</translation>
    </message>
    <message>
        <source>The sync folder could not be found. It may have been moved or deleted.</source>
        <translation>Не удалось найти папку синхронизации. Возможно, она была перемещена или удалена.</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Только что</translation>
    </message>
    <message>
        <source>Free Up Space</source>
        <translation>Освободить место</translation>
    </message>
    <message>
        <source>Vendane Ridod Client and the server do not use the same protocol version. Please upgrade them both.</source>
        <translation>Vendane Ridod Client и сервер используют разные версии протокола. Обновите оба компонента.</translation>
    </message>
    <message>
        <source>The new language is used after you restart the client.</source>
        <translation>Новый язык будет применен после перезапуска клиента.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Завершено</translation>
    </message>
    <message>
        <source>Search for NAS on the local network</source>
        <translation>Найти NAS в локальной сети</translation>
    </message>
    <message>
        <source>You have reached the maximum number of shared items.</source>
        <translation>Достигнуто максимальное число общих элементов.</translation>
    </message>
    <message>
        <source>Upgrading the client...</source>
        <translation>Обновление клиента...</translation>
    </message>
    <message>
        <source>An introduction to Vendane Ridod Client</source>
        <translation>Знакомство с Vendane Ridod Client</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Читатель</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Пе&amp;чать</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>This folder is already used by another sync task on this computer.</source>
        <translation>Эта папка уже используется другой задачей синхронизации на этом компьютере.</translation>
    </message>
    <message>
        <source>Commenter</source>
        <translation>Комментатор</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Вторник</translation>
    </message>
    <message>
        <source>Background tasks</source>
        <translation>Фоновые задачи</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Декабрь</translation>
    </message>
    <message>
        <source>Removes [ProductName] from your computer.</source>
        <translation>Удаляет [ProductName] с компьютера.</translation>
    </message>
    <message>
        <source>Next backup:</source>
        <translation>Следующее резервное копирование:</translation>
    </message>
    <message>
        <source>You have not shared anything yet.</source>
        <translation>Вы еще ничего не предоставили в общий доступ.</translation>
    </message>
    <message>
        <source>Choose how the backup task runs.</source>
        <translation>Выберите, как будет выполняться задача резервного копирования.</translation>
    </message>
    <message>
        <source>The backup failed.</source>
        <translation>Сбой резервного копирования.</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Обновление</translation>
    </message>
    <message>
        <source>Are you sure you want to unlink this connection?</source>
        <translation>Вы действительно хотите разорвать это подключение?</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>Открыть в файловом менеджере</translation>
    </message>
    <message>
        <source>On-demand Sync is not available for this folder.</source>
        <translation>Синхронизация по запросу недоступна для этой папки.</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Учетная запись</translation>
    </message>
    <message>
        <source>%1 of %2 used</source>
        <translation>Использовано %1 из %2</translation>
    </message>
    <message>
        <source>Connecting to Vendane Ridod...</source>
        <translation>Подключение к Vendane Ridod...</translation>
    </message>
    <message>
        <source>Last backup:</source>
        <translation>Последнее резервное копирование:</translation>
    </message>
    <message>
        <source>Connect to your NAS</source>
        <translation>Подключитесь к своему NAS</translation>
    </message>
    <message>
        <source>Vendane Ridod Client</source>
        <translation>Vendane Ridod Client</translation>
    </message>
    <message>
        <source>Keep files online and download them only when you need them.</source>
        <translation>Храните файлы в сети и скачивайте их только при необходимости.</translation>
    </message>
    <message>
        <source>Unable to connect to the server. Check the address and your network connection.</source>
        <translation>Не удалось подключиться к серверу. Проверьте адрес и сетевое подключение.</translation>
    </message>
    <message>
        <source>Temporary file, not backed up</source>
        <translation>Временный файл, резервная копия не создается</translation>
    </message>
    <message>
        <source>Your sync task is ready.</source>
        <translation>Задача синхронизации готова.</translation>
    </message>
    <message>
        <source>A link to this item cannot be shared.</source>
        <translation>Невозможно предоставить ссылку на этот элемент.</translation>
    </message>
    <message>
        <source>The verification code is not valid.</source>
        <translation>Недопустимый код подтверждения.</translation>
    </message>
    <message>
        <source>How do you want to finish?</source>
        <translation>Выберите способ завершения.</translation>
    </message>
    <message>
        <source>Keep files on the server when they are removed from this computer</source>
        <translation>Сохранять файлы на сервере при их удалении с этого компьютера</translation>
    </message>
    <message>
        <source>The proxy server requires a password</source>
        <translation>Для прокси-сервера требуется пароль</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>Будние дни</translation>
    </message>
    <message>
        <source>This folder is already the destination of a Vendane Ridod backup task.</source>
        <translation>Эта папка уже является папкой назначения задачи резервного копирования Vendane Ridod.</translation>
    </message>
    <message>
        <source>Double-click the icon to open the sync folder.</source>
        <translation>Дважды щелкните значок, чтобы открыть папку синхронизации.</translation>
    </message>
    <message>
        <source>%1 requested access to a presentation.</source>
        <translation>Пользователь %1 запросил доступ к презентации.</translation>
    </message>
    <message>
        <source>You only have read permission on this folder. Choose another one.</source>
        <translation>У вас есть только разрешение на чтение этой папки. Выберите другую папку.</translation>
    </message>
    <message>
        <source>The download failed. Please check your network connection and try again.</source>
        <translation>Сбой скачивания. Проверьте сетевое подключение и повторите попытку.</translation>
    </message>
    <message>
        <source>Detecting the connection mode...</source>
        <translation>Определение режима подключения...</translation>
    </message>
    <message>
        <source>Vendane Ridod Client is ready to use.</source>
        <translation>Vendane Ridod Client готов к работе.</translation>
    </message>
    <message>
        <source>Can view and edit files through the application.</source>
        <translation>Может просматривать и редактировать файлы через приложение.</translation>
    </message>
    <message>
        <source>Available on this device</source>
        <translation>Доступно на этом устройстве</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Среда</translation>
    </message>
    <message>
        <source>Connected server</source>
        <translation>Подключенный сервер</translation>
    </message>
    <message>
        <source>Backup not allowed</source>
        <translation>Резервное копирование запрещено</translation>
    </message>
    <message>
        <source>The server's certificate is not valid.</source>
        <translation>Сертификат сервера недействителен.</translation>
    </message>
    <message>
        <source>The computer will shut down when the backup is done. Continue?</source>
        <translation>После завершения резервного копирования компьютер будет выключен. Продолжить?</translation>
    </message>
    <message>
        <source>You do not have permission to back up to this destination.</source>
        <translation>У вас нет разрешения на резервное копирование в это место назначения.</translation>
    </message>
    <message>
        <source>The NAS has changed</source>
        <translation>NAS изменился</translation>
    </message>
    <message>
        <source>Vendane Ridod Client has encountered an error.</source>
        <translation>В Vendane Ridod Client произошла ошибка.</translation>
    </message>
    <message>
        <source>Open Sync Folder</source>
        <translation>Открыть папку синхронизации</translation>
    </message>
    <message>
        <source>You are not allowed to use this service. Contact your administrator.</source>
        <translation>Вам запрещено использовать эту службу. Обратитесь к администратору.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>The connected NAS has changed.</source>
        <translation>Подключенный NAS изменился.</translation>
    </message>
    <message>
        <source>Choose another folder, or remove the other task first.</source>
        <translation>Выберите другую папку или сначала удалите другую задачу.</translation>
    </message>
    <message>
        <source>Advanced Setup</source>
        <translation>Расширенная настройка</translation>
    </message>
    <message>
        <source>The setup key is not valid.</source>
        <translation>Недопустимый ключ настройки.</translation>
    </message>
    <message>
        <source>To</source>
        <translation>До</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Пользователь</translation>
    </message>
    <message>
        <source>The shared folder's quota is full.</source>
        <translation>Квота общей папки исчерпана.</translation>
    </message>
    <message>
        <source>Secure connection</source>
        <translation>Защищенное подключение</translation>
    </message>
    <message>
        <source>Your client version is too old for this backup server. Please upgrade the client.</source>
        <translation>Версия клиента слишком старая для этого сервера резервного копирования. Обновите клиент.</translation>
    </message>
    <message>
        <source>Back up the folders on this computer to keep them safe on the server.</source>
        <translation>Создавайте резервные копии папок с этого компьютера, чтобы надежно хранить их на сервере.</translation>
    </message>
    <message>
        <source>Create a MistHaven folder in your home folder</source>
        <translation>Создать папку MistHaven в домашней папке</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Сейчас</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Вчера</translation>
    </message>
    <message>
        <source>Repair [ProductName]</source>
        <translation>Восстановление [ProductName]</translation>
    </message>
    <message>
        <source>Files that others share with you can be synced to this computer too.</source>
        <translation>Файлы, которыми с вами поделились другие пользователи, также можно синхронизировать на этот компьютер.</translation>
    </message>
    <message>
        <source>Files larger than %1 MB cannot be uploaded to this server.</source>
        <translation>Файлы размером более %1 МБ нельзя загрузить на этот сервер.</translation>
    </message>
    <message>
        <source>The server's certificate has changed. Do you trust the new certificate?</source>
        <translation>Сертификат сервера изменился. Доверять новому сертификату?</translation>
    </message>
    <message>
        <source>File names and extensions</source>
        <translation>Имена файлов и расширения</translation>
    </message>
    <message>
        <source>The Vendane Ridod setup key is not valid.</source>
        <translation>Недопустимый ключ настройки Vendane Ridod.</translation>
    </message>
    <message>
        <source>Folders on the server</source>
        <translation>Папки на сервере</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>The client could not be upgraded.</source>
        <translation>Не удалось обновить клиент.</translation>
    </message>
    <message>
        <source>Recently changed</source>
        <translation>Недавно измененные</translation>
    </message>
    <message>
        <source>Shared folder not mounted</source>
        <translation>Общая папка не смонтирована</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Предыдущий месяц</translation>
    </message>
    <message>
        <source>A database error occurred.</source>
        <translation>Произошла ошибка базы данных.</translation>
    </message>
    <message>
        <source>This version of Vendane Ridod Client is already installed.\nDo you want to reinstall it?</source>
        <translation>Эта версия Vendane Ridod Client уже установлена.\nПереустановить ее?</translation>
    </message>
    <message>
        <source>Please read the following license agreement carefully.</source>
        <translation>Внимательно прочитайте следующее лицензионное соглашение.</translation>
    </message>
    <message>
        <source>Your changes have not been saved. Leave anyway?</source>
        <translation>Изменения не сохранены. Все равно выйти?</translation>
    </message>
    <message>
        <source>Local network</source>
        <translation>Локальная сеть</translation>
    </message>
    <message>
        <source>Date range</source>
        <translation>Диапазон дат</translation>
    </message>
    <message>
        <source>replied to your comment on</source>
        <translation>ответил(а) на ваш комментарий к</translation>
    </message>
    <message>
        <source>The server does not support this client version.</source>
        <translation>Сервер не поддерживает эту версию клиента.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>Click Remove to remove [ProductName] from your computer. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>Нажмите кнопку «Удалить», чтобы удалить [ProductName] с компьютера. Нажмите кнопку «Назад», чтобы просмотреть или изменить настройки установки. Нажмите кнопку «Отмена», чтобы выйти из мастера.</translation>
    </message>
    <message>
        <source>Your computer is now paired with Vendane Ridod. Click Finish to start syncing.</source>
        <translation>Компьютер связан с Vendane Ridod. Нажмите кнопку «Готово», чтобы начать синхронизацию.</translation>
    </message>
    <message>
        <source>Allow downloads</source>
        <translation>Разрешить скачивание</translation>
    </message>
    <message>
        <source>%1 replied to your comment.</source>
        <translation>Пользователь %1 ответил на ваш комментарий.</translation>
    </message>
    <message>
        <source>There is not enough free space on this computer for this folder.</source>
        <translation>На этом компьютере недостаточно свободного места для этой папки.</translation>
    </message>
    <message>
        <source>commented on</source>
        <translation>оставил(а) комментарий к</translation>
    </message>
    <message>
        <source>Enter the address of the backup server and your account.</source>
        <translation>Введите адрес сервера резервного копирования и данные учетной записи.</translation>
    </message>
    <message>
        <source>The server does not report a storage quota.</source>
        <translation>Сервер не сообщает квоту хранилища.</translation>
    </message>
    <message>
        <source>Server folder</source>
        <translation>Папка на сервере</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Создано</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Подключение</translation>
    </message>
    <message>
        <source>Processing %1 files...</source>
        <translation>Обработка файлов: %1...</translation>
    </message>
    <message>
        <source>You can change these settings at any time in the client settings.</source>
        <translation>Эти настройки можно изменить в любое время в настройках клиента.</translation>
    </message>
    <message>
        <source>%1 requested access to a file.</source>
        <translation>Пользователь %1 запросил доступ к файлу.</translation>
    </message>
    <message>
        <source>months</source>
        <translation>мес.</translation>
    </message>
    <message>
        <source>Local sync folder</source>
        <translation>Локальная папка синхронизации</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Последняя страница</translation>
    </message>
    <message>
        <source>Vendane Ridod is waiting for the network to come back...</source>
        <translation>Vendane Ridod ожидает восстановления сети...</translation>
    </message>
    <message>
        <source>Save space with On-demand Sync</source>
        <translation>Экономьте место с синхронизацией по запросу</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Понятно</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Воскресенье</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Диск заполнен</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Keep a folder on this computer in sync with a folder on the server, in both directions.</source>
        <translation>Синхронизация папки на этом компьютере с папкой на сервере в обоих направлениях.</translation>
    </message>
    <message>
        <source>Choose the server folder, the local folder and the sync options yourself.</source>
        <translation>Выберите папку на сервере, локальную папку и параметры синхронизации самостоятельно.</translation>
    </message>
    <message>
        <source>Read-only folder</source>
        <translation>Папка только для чтения</translation>
    </message>
    <message>
        <source>New sync task</source>
        <translation>Новая задача синхронизации</translation>
    </message>
    <message>
        <source>Syncing %1 files</source>
        <translation>Синхронизация файлов: %1</translation>
    </message>
    <message>
        <source>Don't have a Vendane Ridod Server yet? &lt;a href="%1"&gt;Learn more&lt;/a&gt; on our website.</source>
        <translation>У вас еще нет Vendane Ridod Server? &lt;a href="%1"&gt;Подробнее&lt;/a&gt; на нашем сайте.</translation>
    </message>
    <message>
        <source>Open the settings at any time from the icon in the system tray.</source>
        <translation>Настройки можно открыть в любое время с помощью значка в области уведомлений.</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Конфиденциальность</translation>
    </message>
    <message>
        <source>Try syncing now</source>
        <translation>Попробовать синхронизацию</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Files that others share with you are synced into the "Shared with me" folder.</source>
        <translation>Файлы, которыми с вами поделились другие пользователи, синхронизируются в папку «Доступные мне».</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>New NAS</source>
        <translation>Новый NAS</translation>
    </message>
    <message>
        <source>Invite people</source>
        <translation>Пригласить пользователей</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Как в системе</translation>
    </message>
    <message>
        <source>The sync folder is on a drive that is not mounted.</source>
        <translation>Папка синхронизации находится на несмонтированном диске.</translation>
    </message>
    <message>
        <source>Some selected folders no longer exist and will be skipped.</source>
        <translation>Некоторые выбранные папки больше не существуют и будут пропущены.</translation>
    </message>
    <message>
        <source>Processing 1 file...</source>
        <translation>Обработка 1 файла...</translation>
    </message>
    <message>
        <source>Filter settings</source>
        <translation>Настройки фильтра</translation>
    </message>
    <message>
        <source>Settings window</source>
        <translation>Окно настроек</translation>
    </message>
    <message>
        <source>One-way download</source>
        <translation>Одностороннее скачивание</translation>
    </message>
    <message>
        <source>Open in the web portal</source>
        <translation>Открыть на веб-портале</translation>
    </message>
    <message>
        <source>Resume syncing this folder</source>
        <translation>Возобновить синхронизацию этой папки</translation>
    </message>
    <message>
        <source>Vendane Ridod tutorial, page 1</source>
        <translation>Краткое руководство Vendane Ridod, страница 1</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Подготовка...</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Keep the most recently modified version</source>
        <translation>Сохранить версию, измененную последней</translation>
    </message>
    <message>
        <source>Sign-in failed</source>
        <translation>Сбой входа</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Хранилище</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Some items have reached their limit.</source>
        <translation>Некоторые элементы достигли предела.</translation>
    </message>
    <message>
        <source>Click Install to install the sync and backup features. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>Нажмите кнопку «Установить», чтобы установить компоненты синхронизации и резервного копирования. Нажмите кнопку «Назад», чтобы просмотреть или изменить настройки установки. Нажмите кнопку «Отмена», чтобы выйти из мастера.</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Выбрать папку</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Резервное копирование</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>[ProductName] setup was interrupted. Your system has not been modified. To install this program at a later time, please run the installation again.</source>
        <translation>Установка [ProductName] прервана. Система не была изменена. Чтобы установить программу позже, запустите установку еще раз.</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Обновление...</translation>
    </message>
    <message>
        <source>This folder belongs to another user on the server.</source>
        <translation>Эта папка принадлежит другому пользователю на сервере.</translation>
    </message>
    <message>
        <source>Require a password</source>
        <translation>Требовать пароль</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Четверг</translation>
    </message>
    <message>
        <source>Shut down the computer when the backup is done</source>
        <translation>Выключать компьютер после завершения резервного копирования</translation>
    </message>
    <message>
        <source>Last run:</source>
        <translation>Последний запуск:</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Поделиться</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>The versions of this file could not be listed.</source>
        <translation>Не удалось получить список версий этого файла.</translation>
    </message>
    <message>
        <source>Advanced sharing</source>
        <translation>Расширенный общий доступ</translation>
    </message>
    <message>
        <source>A newer version of MistHaven is installed.\nPlease remove it before you install Vendane Ridod Client.</source>
        <translation>Установлена более новая версия MistHaven.\nУдалите ее, прежде чем устанавливать Vendane Ridod Client.</translation>
    </message>
    <message>
        <source>Save space on this computer: turn on On-demand Sync.</source>
        <translation>Сэкономьте место на этом компьютере: включите синхронизацию по запросу.</translation>
    </message>
    <message>
        <source>Repair the installation</source>
        <translation>Восстановить установку</translation>
    </message>
    <message>
        <source>Operating system information</source>
        <translation>Сведения об операционной системе</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>Папка не существует.</translation>
    </message>
    <message>
        <source>Create a new sync task</source>
        <translation>Создать новую задачу синхронизации</translation>
    </message>
    <message>
        <source>Status information</source>
        <translation>Сведения о состоянии</translation>
    </message>
    <message>
        <source>Stop sharing this item? Everyone with the link will lose access.</source>
        <translation>Прекратить общий доступ к этому элементу? Все, у кого есть ссылка, потеряют доступ.</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Пятница</translation>
    </message>
    <message>
        <source>Start automatically when I log in</source>
        <translation>Запускать автоматически при входе в систему</translation>
    </message>
    <message>
        <source>If the computer was off at the scheduled time, the backup runs when it starts again.</source>
        <translation>Если в запланированное время компьютер был выключен, резервное копирование выполнится при его следующем запуске.</translation>
    </message>
    <message>
        <source>Please read the following license agreement carefully</source>
        <translation>Внимательно прочитайте следующее лицензионное соглашение</translation>
    </message>
    <message>
        <source>%1 requested access to the template %2.</source>
        <translation>Пользователь %1 запросил доступ к шаблону «%2».</translation>
    </message>
    <message>
        <source>No folder selected.</source>
        <translation>Папка не выбрана.</translation>
    </message>
    <message>
        <source>Use Zelnix relay</source>
        <translation>Использовать ретранслятор Zelnix</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Июнь</translation>
    </message>
    <message>
        <source>Show the tutorial at start-up</source>
        <translation>Показывать краткое руководство при запуске</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>The time is not valid.</source>
        <translation>Недопустимое время.</translation>
    </message>
    <message>
        <source>Sharing is disabled. Contact your administrator.</source>
        <translation>Общий доступ отключен. Обратитесь к администратору.</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Удалено</translation>
    </message>
    <message>
        <source>Right-click a file to share it with a link.</source>
        <translation>Чтобы поделиться файлом по ссылке, щелкните его правой кнопкой мыши.</translation>
    </message>
    <message>
        <source>Home folder</source>
        <translation>Домашняя папка</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Organizer</source>
        <translation>Организатор</translation>
    </message>
    <message>
        <source>Sync the files that others share with you.</source>
        <translation>Синхронизация файлов, которыми с вами поделились другие пользователи.</translation>
    </message>
    <message>
        <source>Welcome, %1!</source>
        <translation>Добро пожаловать, %1!</translation>
    </message>
    <message>
        <source>A newer version of MistHaven is already installed.</source>
        <translation>Уже установлена более новая версия MistHaven.</translation>
    </message>
    <message>
        <source>The source folder on this computer no longer exists.</source>
        <translation>Исходная папка на этом компьютере больше не существует.</translation>
    </message>
    <message>
        <source>Folder not empty</source>
        <translation>Папка не пуста</translation>
    </message>
    <message>
        <source>A newer version of Vendane Ridod Client is already installed.</source>
        <translation>Уже установлена более новая версия Vendane Ridod Client.</translation>
    </message>
    <message>
        <source>Task Settings</source>
        <translation>Настройки задачи</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Синхронизация</translation>
    </message>
    <message>
        <source>Sign-in to the backup server failed.</source>
        <translation>Не удалось войти на сервер резервного копирования.</translation>
    </message>
    <message>
        <source>Connection mode</source>
        <translation>Режим подключения</translation>
    </message>
    <message>
        <source>The download was stopped.</source>
        <translation>Скачивание остановлено.</translation>
    </message>
    <message>
        <source>An introduction to the client</source>
        <translation>Знакомство с клиентом</translation>
    </message>
    <message>
        <source>Change the installation</source>
        <translation>Изменить установку</translation>
    </message>
    <message>
        <source>Renamed on this computer</source>
        <translation>Переименовано на этом компьютере</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Май</translation>
    </message>
    <message>
        <source>Backup mode</source>
        <translation>Режим резервного копирования</translation>
    </message>
    <message>
        <source>Privacy Statement</source>
        <translation>Заявление о конфиденциальности</translation>
    </message>
    <message>
        <source>The quota of the destination shared folder is full.</source>
        <translation>Квота общей папки назначения исчерпана.</translation>
    </message>
    <message>
        <source>File names:</source>
        <translation>Имена файлов:</translation>
    </message>
    <message>
        <source>The user name or password is incorrect.</source>
        <translation>Неверное имя пользователя или пароль.</translation>
    </message>
    <message>
        <source>Create a new folder for syncing.</source>
        <translation>Создать новую папку для синхронизации.</translation>
    </message>
    <message>
        <source>You are offline.</source>
        <translation>Вы не в сети.</translation>
    </message>
    <message>
        <source>Your Vendane Ridod Client is too old for this backup server. Please upgrade it.</source>
        <translation>Ваша версия Vendane Ridod Client слишком старая для этого сервера резервного копирования. Обновите ее.</translation>
    </message>
    <message>
        <source>Backup Tasks</source>
        <translation>Задачи резервного копирования</translation>
    </message>
    <message>
        <source>Stay up to date</source>
        <translation>Всегда актуальные файлы</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>Настроить</translation>
    </message>
    <message>
        <source>Sync Tasks</source>
        <translation>Задачи синхронизации</translation>
    </message>
    <message>
        <source>Please select at least one folder to back up.</source>
        <translation>Выберите хотя бы одну папку для резервного копирования.</translation>
    </message>
    <message>
        <source>%1 hours ago</source>
        <translation>%1 ч назад</translation>
    </message>
    <message>
        <source>Unable to connect to the server.</source>
        <translation>Не удалось подключиться к серверу.</translation>
    </message>
    <message>
        <source>This client version is not supported by the server. Please upgrade to the latest version.</source>
        <translation>Эта версия клиента не поддерживается сервером. Обновите клиент до последней версии.</translation>
    </message>
    <message>
        <source>Upgrading...</source>
        <translation>Обновление...</translation>
    </message>
    <message>
        <source>Don't have a server yet? &lt;a href="%1"&gt;Learn more&lt;/a&gt; on our website.</source>
        <translation>У вас еще нет сервера? &lt;a href="%1"&gt;Подробнее&lt;/a&gt; на нашем сайте.</translation>
    </message>
    <message>
        <source>Client logs</source>
        <translation>Журналы клиента</translation>
    </message>
    <message>
        <source>Unable to connect to the NAS.</source>
        <translation>Не удалось подключиться к NAS.</translation>
    </message>
    <message>
        <source>Remove Task</source>
        <translation>Удалить задачу</translation>
    </message>
    <message>
        <source>The user home service is disabled on the server, so the backup cannot run.</source>
        <translation>Служба домашних папок пользователей на сервере отключена, поэтому резервное копирование невозможно.</translation>
    </message>
    <message>
        <source>Keep your files in sync between this computer and the server.</source>
        <translation>Синхронизируйте файлы между этим компьютером и сервером.</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Частота:</translation>
    </message>
    <message>
        <source>Computer name</source>
        <translation>Имя компьютера</translation>
    </message>
    <message>
        <source>The disk on this computer is full.</source>
        <translation>Диск этого компьютера заполнен.</translation>
    </message>
    <message>
        <source>No sync records yet.</source>
        <translation>Записей о синхронизации пока нет.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Ready to Install [ProductName]</source>
        <translation>Всё готово к установке [ProductName]</translation>
    </message>
    <message>
        <source>Notifications tab</source>
        <translation>Вкладка «Уведомления»</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Объединить</translation>
    </message>
    <message>
        <source>File sharing is not available through the Zelnix relay.</source>
        <translation>Общий доступ к файлам через ретранслятор Zelnix недоступен.</translation>
    </message>
    <message>
        <source>Click Install to begin the installation. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>Нажмите кнопку «Установить», чтобы начать установку. Нажмите кнопку «Назад», чтобы просмотреть или изменить настройки установки. Нажмите кнопку «Отмена», чтобы выйти из мастера.</translation>
    </message>
    <message>
        <source>Last finished:</source>
        <translation>Последнее завершение:</translation>
    </message>
    <message>
        <source>Pause Connection</source>
        <translation>Приостановить подключение</translation>
    </message>
    <message>
        <source>Unlink Connection</source>
        <translation>Разорвать подключение</translation>
    </message>
    <message>
        <source>Copy the sharing link</source>
        <translation>Копировать ссылку общего доступа</translation>
    </message>
    <message>
        <source>Create Backup Task</source>
        <translation>Создать задачу резервного копирования</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Connection list</source>
        <translation>Список подключений</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>You do not have permission to access this folder.</source>
        <translation>У вас нет разрешения на доступ к этой папке.</translation>
    </message>
    <message>
        <source>Your changes have not been saved. Apply them now?</source>
        <translation>Изменения не сохранены. Применить их сейчас?</translation>
    </message>
    <message>
        <source>Set up proxy manually</source>
        <translation>Настроить прокси-сервер вручную</translation>
    </message>
    <message>
        <source>Source folder not mounted</source>
        <translation>Исходная папка не смонтирована</translation>
    </message>
    <message>
        <source>Folder link</source>
        <translation>Ссылка на папку</translation>
    </message>
    <message>
        <source>Unable to stop sharing this item.</source>
        <translation>Не удалось прекратить общий доступ к этому элементу.</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Август</translation>
    </message>
    <message>
        <source>Do Not Sync These Folders</source>
        <translation>Не синхронизировать эти папки</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Download only</source>
        <translation>Только скачивание</translation>
    </message>
    <message>
        <source>Run on:</source>
        <translation>Дни запуска:</translation>
    </message>
    <message>
        <source>Create a "Shared with me" folder</source>
        <translation>Создать папку «Доступные мне»</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Real-time backup</source>
        <translation>Резервное копирование в реальном времени</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Предпросмотр</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Действие</translation>
    </message>
    <message>
        <source>Sync, share and back up your files.</source>
        <translation>Синхронизация, общий доступ и резервное копирование ваших файлов.</translation>
    </message>
    <message>
        <source>Folder already in use</source>
        <translation>Папка уже используется</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Январь</translation>
    </message>
    <message>
        <source>Last upload: %1</source>
        <translation>Последняя загрузка на сервер: %1</translation>
    </message>
    <message>
        <source>Files are ready</source>
        <translation>Файлы готовы</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Дата и время</translation>
    </message>
    <message>
        <source>IP address details</source>
        <translation>Сведения об IP-адресе</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Редактор</translation>
    </message>
    <message>
        <source>%1 minutes ago</source>
        <translation>%1 мин назад</translation>
    </message>
    <message>
        <source>%1 shared a spreadsheet with you.</source>
        <translation>Пользователь %1 предоставил вам доступ к электронной таблице.</translation>
    </message>
    <message>
        <source>A network error occurred while checking this folder.</source>
        <translation>При проверке этой папки произошла сетевая ошибка.</translation>
    </message>
    <message>
        <source>The server's certificate has changed, so this folder cannot be checked.</source>
        <translation>Сертификат сервера изменился, поэтому проверка этой папки невозможна.</translation>
    </message>
    <message>
        <source>Tutorial, page 1</source>
        <translation>Краткое руководство, страница 1</translation>
    </message>
    <message>
        <source>Advanced logging is on. Turn it off when the problem is solved.</source>
        <translation>Расширенное ведение журнала включено. Отключите его, когда проблема будет решена.</translation>
    </message>
    <message>
        <source>Download changes from the Vendane Ridod Server only</source>
        <translation>Только скачивать изменения с Vendane Ridod Server</translation>
    </message>
    <message>
        <source>An unexpected error occurred. Please restart the client.</source>
        <translation>Произошла непредвиденная ошибка. Перезапустите клиент.</translation>
    </message>
    <message>
        <source>Made online-only</source>
        <translation>Теперь только в сети</translation>
    </message>
    <message>
        <source>Users and groups</source>
        <translation>Пользователи и группы</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Нет</translation>
    </message>
    <message>
        <source>Apply and Copy Link</source>
        <translation>Применить и копировать ссылку</translation>
    </message>
    <message>
        <source>Custom days</source>
        <translation>Выбранные дни</translation>
    </message>
    <message>
        <source>Remove the installation</source>
        <translation>Удалить программу</translation>
    </message>
    <message>
        <source>Keep a folder on this computer in sync with the server.</source>
        <translation>Синхронизация папки на этом компьютере с сервером.</translation>
    </message>
    <message>
        <source>This folder cannot be used for syncing.</source>
        <translation>Эту папку нельзя использовать для синхронизации.</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Октябрь</translation>
    </message>
    <message>
        <source>No permission</source>
        <translation>Нет разрешения</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Переподключиться</translation>
    </message>
    <message>
        <source>A network error occurred.</source>
        <translation>Произошла сетевая ошибка.</translation>
    </message>
    <message>
        <source>Unlink</source>
        <translation>Разорвать связь</translation>
    </message>
    <message>
        <source>Connected successfully.</source>
        <translation>Подключение выполнено.</translation>
    </message>
    <message>
        <source>Choose the source folders</source>
        <translation>Выберите исходные папки</translation>
    </message>
    <message>
        <source>Choose Files to Sync</source>
        <translation>Выбрать файлы для синхронизации</translation>
    </message>
    <message>
        <source>Unlinking...</source>
        <translation>Разрыв подключения...</translation>
    </message>
    <message>
        <source>Extensions:</source>
        <translation>Расширения:</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>Синхронизация</translation>
    </message>
    <message>
        <source>The connection to the server was lost.</source>
        <translation>Подключение к серверу потеряно.</translation>
    </message>
    <message>
        <source>Only the people you choose can open this link.</source>
        <translation>Открыть эту ссылку могут только выбранные вами пользователи.</translation>
    </message>
    <message>
        <source>Files that match these rules are not backed up.</source>
        <translation>Для файлов, соответствующих этим правилам, резервные копии не создаются.</translation>
    </message>
    <message>
        <source>%1 is initializing...</source>
        <translation>Инициализация %1...</translation>
    </message>
    <message>
        <source>You can only view the files in this Vendane Ridod folder.</source>
        <translation>Вы можете только просматривать файлы в этой папке Vendane Ridod.</translation>
    </message>
    <message>
        <source>Currently syncing</source>
        <translation>Синхронизируется сейчас</translation>
    </message>
    <message>
        <source>The restore filter is not valid.</source>
        <translation>Недопустимый фильтр восстановления.</translation>
    </message>
    <message>
        <source>Connect to NAS</source>
        <translation>Подключение к NAS</translation>
    </message>
    <message>
        <source>Merge the folder's contents with the files on the server?</source>
        <translation>Объединить содержимое папки с файлами на сервере?</translation>
    </message>
    <message>
        <source>&amp;Do not close applications. (A reboot will be required.)</source>
        <translation>&amp;Не закрывать приложения (потребуется перезагрузка).</translation>
    </message>
    <message>
        <source>You have reached your personal quota limit.</source>
        <translation>Достигнут предел вашей личной квоты.</translation>
    </message>
    <message>
        <source>Start Now</source>
        <translation>Запустить сейчас</translation>
    </message>
    <message>
        <source>This folder is already used by a backup task.</source>
        <translation>Эта папка уже используется задачей резервного копирования.</translation>
    </message>
    <message>
        <source>Loading folders...</source>
        <translation>Загрузка папок...</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>Фильтр:</translation>
    </message>
    <message>
        <source>Please wait while the Setup Wizard installs [ProductName].</source>
        <translation>Подождите, пока мастер установки установит [ProductName].</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Изменить папку</translation>
    </message>
    <message>
        <source>Installing [ProductName]</source>
        <translation>Установка [ProductName]</translation>
    </message>
    <message>
        <source>Two-step verification is required for your account. Turn it on in the web portal first.</source>
        <translation>Для вашей учетной записи требуется двухэтапная проверка. Сначала включите ее на веб-портале.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this link?</source>
        <translation>Вы действительно хотите удалить эту ссылку?</translation>
    </message>
    <message>
        <source>Back up only when you click Back Up Now.</source>
        <translation>Резервное копирование выполняется только при нажатии кнопки «Создать резервную копию».</translation>
    </message>
    <message>
        <source>The server folder is not mounted.</source>
        <translation>Папка на сервере не смонтирована.</translation>
    </message>
    <message>
        <source>Continue Anyway</source>
        <translation>Все равно продолжить</translation>
    </message>
    <message>
        <source>Export Logs</source>
        <translation>Экспорт журналов</translation>
    </message>
    <message>
        <source>Start syncing</source>
        <translation>Начать синхронизацию</translation>
    </message>
    <message>
        <source>Your user information is not available.</source>
        <translation>Сведения о пользователе недоступны.</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Суббота</translation>
    </message>
    <message>
        <source>has been shared.</source>
        <translation>теперь в общем доступе.</translation>
    </message>
    <message>
        <source>Enable On-demand Sync</source>
        <translation>Включить синхронизацию по запросу</translation>
    </message>
    <message>
        <source>Vendane Ridod Drive</source>
        <translation>Vendane Ridod Drive</translation>
    </message>
    <message>
        <source>Merge mode</source>
        <translation>Режим объединения</translation>
    </message>
    <message>
        <source>Excluded Files</source>
        <translation>Исключенные файлы</translation>
    </message>
    <message>
        <source>Open Vendane Ridod Client</source>
        <translation>Открыть Vendane Ridod Client</translation>
    </message>
    <message>
        <source>The Vendane Ridod backup server version is not supported.</source>
        <translation>Версия сервера резервного копирования Vendane Ridod не поддерживается.</translation>
    </message>
    <message>
        <source>The version information is missing.</source>
        <translation>Сведения о версии отсутствуют.</translation>
    </message>
    <message>
        <source>Protect the link</source>
        <translation>Защитить ссылку</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Апрель</translation>
    </message>
    <message>
        <source>Start Vendane Ridod Client automatically when I log in</source>
        <translation>Автоматически запускать Vendane Ridod Client при входе в систему</translation>
    </message>
    <message>
        <source>Locked file</source>
        <translation>Заблокированный файл</translation>
    </message>
    <message>
        <source>Almost done. Preparing the files on this computer.</source>
        <translation>Почти готово. Подготовка файлов на этом компьютере.</translation>
    </message>
    <message>
        <source>This folder is inside a folder that another sync task already uses.</source>
        <translation>Эта папка находится внутри папки, которая уже используется другой задачей синхронизации.</translation>
    </message>
    <message>
        <source>Back up at the times you choose.</source>
        <translation>Резервное копирование в выбранное вами время.</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Your Vendane Ridod Client is too old for this server. Please upgrade it.</source>
        <translation>Ваша версия Vendane Ridod Client слишком старая для этого сервера. Обновите ее.</translation>
    </message>
    <message>
        <source>Temporary file, not synced</source>
        <translation>Временный файл, не синхронизируется</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>Все события</translation>
    </message>
    <message>
        <source>This client version is no longer supported. Please install the latest version.</source>
        <translation>Эта версия клиента больше не поддерживается. Установите последнюю версию.</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Март</translation>
    </message>
    <message>
        <source>Please enter a port number from 1 to 65535.</source>
        <translation>Введите номер порта от 1 до 65535.</translation>
    </message>
    <message>
        <source>Resume Syncing</source>
        <translation>Возобновить синхронизацию</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Подключение</translation>
    </message>
    <message>
        <source>NAS</source>
        <translation>NAS</translation>
    </message>
    <message>
        <source>Find NAS devices on your local network</source>
        <translation>Найти устройства NAS в локальной сети</translation>
    </message>
    <message>
        <source>Always Keep on This Device</source>
        <translation>Всегда хранить на этом устройстве</translation>
    </message>
    <message>
        <source>Download files only when you open them</source>
        <translation>Скачивать файлы только при их открытии</translation>
    </message>
    <message>
        <source>There is not enough free space on this computer for this Vendane Ridod folder.</source>
        <translation>На этом компьютере недостаточно свободного места для этой папки Vendane Ridod.</translation>
    </message>
    <message>
        <source>has been shared with advanced settings.</source>
        <translation>теперь в общем доступе с расширенными настройками.</translation>
    </message>
    <message>
        <source>Please wait while the Setup Wizard installs [ProductName]. This may take several minutes.</source>
        <translation>Подождите, пока мастер установки установит [ProductName]. Это может занять несколько минут.</translation>
    </message>
    <message>
        <source>The connection is inactive.</source>
        <translation>Подключение неактивно.</translation>
    </message>
    <message>
        <source>All files in this folder will be downloaded. Continue?</source>
        <translation>Все файлы в этой папке будут скачаны. Продолжить?</translation>
    </message>
    <message>
        <source>This NAS is not the one the task was set up with.</source>
        <translation>Это не тот NAS, для которого была настроена задача.</translation>
    </message>
    <message>
        <source>Show desktop notifications</source>
        <translation>Показывать уведомления на рабочем столе</translation>
    </message>
    <message>
        <source>Create a folder in your home folder</source>
        <translation>Создать папку в домашней папке</translation>
    </message>
    <message>
        <source>Unable to register the sync task with the server.</source>
        <translation>Не удалось зарегистрировать задачу синхронизации на сервере.</translation>
    </message>
    <message>
        <source>This NAS is not the Vendane Ridod Server the task was set up with.</source>
        <translation>Этот NAS не является тем Vendane Ridod Server, для которого была настроена задача.</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Следующий месяц</translation>
    </message>
    <message>
        <source>Choose the folder on the server to sync.</source>
        <translation>Выберите папку на сервере для синхронизации.</translation>
    </message>
    <message>
        <source>All set</source>
        <translation>Всё готово</translation>
    </message>
    <message>
        <source>User home disabled</source>
        <translation>Домашние папки отключены</translation>
    </message>
    <message>
        <source>The backup direction of this folder is not allowed by the server.</source>
        <translation>Сервер не разрешает это направление резервного копирования для данной папки.</translation>
    </message>
    <message>
        <source>Sync direction</source>
        <translation>Направление синхронизации</translation>
    </message>
    <message>
        <source>Turn on On-demand Sync</source>
        <translation>Включить синхронизацию по запросу</translation>
    </message>
    <message>
        <source>The server's certificate has expired.</source>
        <translation>Срок действия сертификата сервера истек.</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Состояние:</translation>
    </message>
    <message>
        <source>The sharing link is not available because the file service is disabled.</source>
        <translation>Ссылка общего доступа недоступна, так как файловая служба отключена.</translation>
    </message>
    <message>
        <source>Choose folders to sync</source>
        <translation>Выберите папки для синхронизации</translation>
    </message>
    <message>
        <source>Excluded files:</source>
        <translation>Исключенные файлы:</translation>
    </message>
    <message>
        <source>The shared folder conflicts with an existing folder.</source>
        <translation>Общая папка конфликтует с существующей папкой.</translation>
    </message>
    <message>
        <source>NAS overview</source>
        <translation>Обзор NAS</translation>
    </message>
    <message>
        <source>Apply to all subfolders</source>
        <translation>Применить ко всем вложенным папкам</translation>
    </message>
    <message>
        <source>Click to update</source>
        <translation>Нажмите, чтобы обновить</translation>
    </message>
    <message>
        <source>The backup task could not be started.</source>
        <translation>Не удалось запустить задачу резервного копирования.</translation>
    </message>
    <message>
        <source>Choose a shared folder on the Vendane Ridod Server to sync.</source>
        <translation>Выберите общую папку на Vendane Ridod Server для синхронизации.</translation>
    </message>
    <message>
        <source>This folder is already used as a backup destination.</source>
        <translation>Эта папка уже используется как место назначения резервных копий.</translation>
    </message>
    <message>
        <source>Get Link</source>
        <translation>Получить ссылку</translation>
    </message>
    <message>
        <source>Choose a shared folder on the server to sync.</source>
        <translation>Выберите общую папку на сервере для синхронизации.</translation>
    </message>
    <message>
        <source>Sync error</source>
        <translation>Ошибка синхронизации</translation>
    </message>
    <message>
        <source>The backup server has changed.</source>
        <translation>Сервер резервного копирования изменился.</translation>
    </message>
    <message>
        <source>Enable sharing</source>
        <translation>Включить общий доступ</translation>
    </message>
    <message>
        <source>Remove Link</source>
        <translation>Удалить ссылку</translation>
    </message>
    <message>
        <source>Enter the verification code:</source>
        <translation>Введите код подтверждения:</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Диалоговое окно</translation>
    </message>
    <message>
        <source>Do Not Sync This Folder</source>
        <translation>Не синхронизировать эту папку</translation>
    </message>
    <message>
        <source>The shared folder no longer exists on the server.</source>
        <translation>Общая папка больше не существует на сервере.</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Далее &gt;</translation>
    </message>
    <message>
        <source>%1 (conflicted copy from %2)</source>
        <translation>%1 (конфликтующая копия от %2)</translation>
    </message>
    <message>
        <source>Settings at hand</source>
        <translation>Настройки под рукой</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Произошла непредвиденная ошибка.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>On-demand Sync</source>
        <translation>Синхронизация по запросу</translation>
    </message>
    <message>
        <source>Back up at the scheduled times.</source>
        <translation>Резервное копирование по расписанию.</translation>
    </message>
    <message>
        <source>Custom period</source>
        <translation>Произвольный период</translation>
    </message>
    <message>
        <source>Sync the files that others share with you</source>
        <translation>Синхронизация файлов, которыми с вами поделились другие пользователи</translation>
    </message>
    <message>
        <source>My Vendane Ridod</source>
        <translation>Мой Vendane Ridod</translation>
    </message>
    <message>
        <source>Your account cannot sync this folder.</source>
        <translation>Ваша учетная запись не может синхронизировать эту папку.</translation>
    </message>
    <message>
        <source>[ProductName] has been installed.</source>
        <translation>Установка [ProductName] завершена.</translation>
    </message>
    <message>
        <source>The client is ready to use.</source>
        <translation>Клиент готов к работе.</translation>
    </message>
    <message>
        <source>You have chosen to remove the program from your system.</source>
        <translation>Вы решили удалить программу из системы.</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Менеджер</translation>
    </message>
    <message>
        <source>End-User License Agreement</source>
        <translation>Лицензионное соглашение</translation>
    </message>
    <message>
        <source>Synced on all your devices</source>
        <translation>Синхронизировано на всех ваших устройствах</translation>
    </message>
    <message>
        <source>Server destination</source>
        <translation>Место назначения на сервере</translation>
    </message>
    <message>
        <source>People you share with always see the latest version.</source>
        <translation>Пользователи, с которыми вы поделились, всегда видят последнюю версию.</translation>
    </message>
    <message>
        <source>Team folder</source>
        <translation>Командная папка</translation>
    </message>
    <message>
        <source>%1 shared a presentation with you.</source>
        <translation>Пользователь %1 предоставил вам доступ к презентации.</translation>
    </message>
    <message>
        <source>%1 requested access to a document.</source>
        <translation>Пользователь %1 запросил доступ к документу.</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Интернет</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Язык:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>The local folder could not be created.</source>
        <translation>Не удалось создать локальную папку.</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Без прокси-сервера</translation>
    </message>
    <message>
        <source>The client could not be upgraded. Please try again later.</source>
        <translation>Не удалось обновить клиент. Повторите попытку позже.</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Каждые</translation>
    </message>
    <message>
        <source>Enter the address of your server and your account.</source>
        <translation>Введите адрес сервера и данные учетной записи.</translation>
    </message>
    <message>
        <source>Sync notifications</source>
        <translation>Уведомления о синхронизации</translation>
    </message>
    <message>
        <source>The user home service is disabled on the server.</source>
        <translation>Служба домашних папок пользователей на сервере отключена.</translation>
    </message>
    <message>
        <source>Tutorial, page 2</source>
        <translation>Краткое руководство, страница 2</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Processing %1</source>
        <translation>Обработка: %1</translation>
    </message>
    <message>
        <source>requested access to the template</source>
        <translation>запросил(а) доступ к шаблону</translation>
    </message>
    <message>
        <source>Put files in your sync folder and they are copied to the server and your other devices.</source>
        <translation>Поместите файлы в папку синхронизации, и они будут скопированы на сервер и на другие ваши устройства.</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Пропустить</translation>
    </message>
    <message>
        <source>Not synced</source>
        <translation>Не синхронизировано</translation>
    </message>
    <message>
        <source>Nothing has changed.</source>
        <translation>Изменений нет.</translation>
    </message>
    <message>
        <source>Previewer</source>
        <translation>Читатель (только предпросмотр)</translation>
    </message>
    <message>
        <source>Restrict access</source>
        <translation>Ограничить доступ</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Скачивание...</translation>
    </message>
    <message>
        <source>Zelnix relay</source>
        <translation>Ретранслятор Zelnix</translation>
    </message>
    <message>
        <source>Not synced: excluded by a filter</source>
        <translation>Не синхронизировано: исключено фильтром</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>Время начала:</translation>
    </message>
    <message>
        <source>Double-click to edit the rule.</source>
        <translation>Дважды щелкните, чтобы изменить правило.</translation>
    </message>
    <message>
        <source>There is not enough free space on this computer for Vendane Ridod.</source>
        <translation>На этом компьютере недостаточно свободного места для Vendane Ridod.</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Отображение</translation>
    </message>
    <message>
        <source>Vendane Ridod Client is already running.</source>
        <translation>Vendane Ridod Client уже запущен.</translation>
    </message>
    <message>
        <source>%1 commented on a file.</source>
        <translation>Пользователь %1 оставил комментарий к файлу.</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Подготовка</translation>
    </message>
    <message>
        <source>Download history</source>
        <translation>История скачиваний</translation>
    </message>
    <message>
        <source>Testing the connection...</source>
        <translation>Проверка подключения...</translation>
    </message>
    <message>
        <source>Almost done. The server is preparing your files.</source>
        <translation>Почти готово. Сервер подготавливает ваши файлы.</translation>
    </message>
    <message>
        <source>Folder path</source>
        <translation>Путь к папке</translation>
    </message>
    <message>
        <source>Vendane Ridod version not supported</source>
        <translation>Версия Vendane Ridod не поддерживается</translation>
    </message>
    <message>
        <source>Backup permission denied</source>
        <translation>Нет разрешения на резервное копирование</translation>
    </message>
    <message>
        <source>mentioned you in</source>
        <translation>упомянул(а) вас в</translation>
    </message>
    <message>
        <source>No, Thanks</source>
        <translation>Нет, спасибо</translation>
    </message>
    <message>
        <source>No access</source>
        <translation>Нет доступа</translation>
    </message>
    <message>
        <source>Scheduled backup</source>
        <translation>Резервное копирование по расписанию</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Первая страница</translation>
    </message>
    <message>
        <source>[ProductName] has no independently selectable features.</source>
        <translation>В [ProductName] нет компонентов, которые можно выбрать по отдельности.</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Открыть папку с файлом</translation>
    </message>
    <message>
        <source>shared</source>
        <translation>предоставил(а) общий доступ к</translation>
    </message>
    <message>
        <source>Back Up Now</source>
        <translation>Создать резервную копию</translation>
    </message>
    <message>
        <source>Show an icon on files that are not synced</source>
        <translation>Показывать значок на несинхронизированных файлах</translation>
    </message>
    <message>
        <source>Updated %1 files</source>
        <translation>Обновлено файлов: %1</translation>
    </message>
    <message>
        <source>Checking files...</source>
        <translation>Проверка файлов...</translation>
    </message>
    <message>
        <source>Sharing link</source>
        <translation>Ссылка общего доступа</translation>
    </message>
    <message>
        <source>Show sync status</source>
        <translation>Показать состояние синхронизации</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Ожидание</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Папки</translation>
    </message>
    <message>
        <source>Choose a folder on this computer</source>
        <translation>Выберите папку на этом компьютере</translation>
    </message>
    <message>
        <source>Backup could not start</source>
        <translation>Не удалось запустить резервное копирование</translation>
    </message>
    <message>
        <source>Welcome. This wizard helps you connect to your server and set up your first sync task.</source>
        <translation>Добро пожаловать! Этот мастер поможет вам подключиться к серверу и настроить первую задачу синхронизации.</translation>
    </message>
    <message>
        <source>The following applications should be closed before continuing the install:</source>
        <translation>Перед продолжением установки следует закрыть следующие приложения:</translation>
    </message>
    <message>
        <source>Web portal:</source>
        <translation>Веб-портал:</translation>
    </message>
    <message>
        <source>Show the sync folder in the file manager's side panel.</source>
        <translation>Показывать папку синхронизации на боковой панели файлового менеджера.</translation>
    </message>
    <message>
        <source>Anyone with the link</source>
        <translation>Все, у кого есть ссылка</translation>
    </message>
    <message>
        <source>The advanced sharing settings could not be saved.</source>
        <translation>Не удалось сохранить настройки расширенного общего доступа.</translation>
    </message>
    <message>
        <source>The value is not valid.</source>
        <translation>Недопустимое значение.</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Использовано</translation>
    </message>
    <message>
        <source>Click Install to begin the installation of [ProductName]. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>Нажмите кнопку «Установить», чтобы начать установку [ProductName]. Нажмите кнопку «Назад», чтобы просмотреть или изменить настройки установки. Нажмите кнопку «Отмена», чтобы выйти из мастера.</translation>
    </message>
    <message>
        <source>Change the sync folder</source>
        <translation>Изменить папку синхронизации</translation>
    </message>
    <message>
        <source>Synchronization mode</source>
        <translation>Режим синхронизации</translation>
    </message>
    <message>
        <source>[ProductName] Setup Wizard ended prematurely because of an error. Your system has not been modified. To install this program at a later time, please run the installation again.</source>
        <translation>Мастер установки [ProductName] преждевременно завершил работу из-за ошибки. Система не была изменена. Чтобы установить программу позже, запустите установку еще раз.</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Доступно</translation>
    </message>
    <message>
        <source>Checking for changes...</source>
        <translation>Проверка изменений...</translation>
    </message>
    <message>
        <source>Shared folder</source>
        <translation>Общая папка</translation>
    </message>
    <message>
        <source>Sharing permission</source>
        <translation>Разрешение общего доступа</translation>
    </message>
    <message>
        <source>Available from</source>
        <translation>Доступна с</translation>
    </message>
    <message>
        <source>Start backing up</source>
        <translation>Начать резервное копирование</translation>
    </message>
    <message>
        <source>requested access to</source>
        <translation>запросил(а) доступ к</translation>
    </message>
    <message>
        <source>You do not have permission to access this shared folder.</source>
        <translation>У вас нет разрешения на доступ к этой общей папке.</translation>
    </message>
    <message>
        <source>Can view and comment on files through the application.</source>
        <translation>Может просматривать и комментировать файлы через приложение.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>%1 used of %2</source>
        <translation>Использовано %1 из %2</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Июль</translation>
    </message>
    <message>
        <source>Add a folder</source>
        <translation>Добавить папку</translation>
    </message>
    <message>
        <source>Pause Syncing</source>
        <translation>Приостановить синхронизацию</translation>
    </message>
    <message>
        <source>This server runs a different product and cannot be used with Vendane Ridod Client.</source>
        <translation>На этом сервере работает другой продукт, и его нельзя использовать с Vendane Ridod Client.</translation>
    </message>
    <message>
        <source>Syncing is paused.</source>
        <translation>Синхронизация приостановлена.</translation>
    </message>
    <message>
        <source>The download failed.</source>
        <translation>Сбой скачивания.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Record detailed logs to help technical support.</source>
        <translation>Вести подробные журналы для службы технической поддержки.</translation>
    </message>
    <message>
        <source>Tutorial, page 4</source>
        <translation>Краткое руководство, страница 4</translation>
    </message>
    <message>
        <source>The environment is ready.</source>
        <translation>Среда готова.</translation>
    </message>
    <message>
        <source>There is not enough free space on the backup destination.</source>
        <translation>В месте назначения резервных копий недостаточно свободного места.</translation>
    </message>
    <message>
        <source>Your password has expired. Please change it in the web portal.</source>
        <translation>Срок действия пароля истек. Измените его на веб-портале.</translation>
    </message>
    <message>
        <source>A folder with this name already exists.</source>
        <translation>Папка с таким именем уже существует.</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Скачивание</translation>
    </message>
    <message>
        <source>Back up changes as soon as they happen.</source>
        <translation>Резервное копирование изменений сразу после их внесения.</translation>
    </message>
    <message>
        <source>Sync a folder</source>
        <translation>Синхронизация папки</translation>
    </message>
    <message>
        <source>On-demand Sync cannot be used in this folder.</source>
        <translation>В этой папке нельзя использовать синхронизацию по запросу.</translation>
    </message>
    <message>
        <source>%1 requested access to %2.</source>
        <translation>Пользователь %1 запросил доступ к «%2».</translation>
    </message>
    <message>
        <source>&amp;Install</source>
        <translation>&amp;Установить</translation>
    </message>
    <message>
        <source>The file is not available because there is no connection to the server.</source>
        <translation>Файл недоступен, так как нет подключения к серверу.</translation>
    </message>
    <message>
        <source>Back up the folders on this computer to your server.</source>
        <translation>Создавайте резервные копии папок с этого компьютера на сервере.</translation>
    </message>
    <message>
        <source>Source folder missing</source>
        <translation>Исходная папка отсутствует</translation>
    </message>
    <message>
        <source>Not backed up yet</source>
        <translation>Резервное копирование еще не выполнялось</translation>
    </message>
    <message>
        <source>Weekends</source>
        <translation>Выходные</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Условия использования</translation>
    </message>
    <message>
        <source>Choose Folders to Sync</source>
        <translation>Выбрать папки для синхронизации</translation>
    </message>
    <message>
        <source>You are not an administrator.\nThe client is installed for your account only. Continue?</source>
        <translation>Вы не администратор.\nКлиент будет установлен только для вашей учетной записи. Продолжить?</translation>
    </message>
    <message>
        <source>Show sync status icons on files and folders</source>
        <translation>Показывать значки состояния синхронизации на файлах и папках</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>нед.</translation>
    </message>
    <message>
        <source>Upload changes to the Vendane Ridod Server only</source>
        <translation>Только загружать изменения на Vendane Ridod Server</translation>
    </message>
    <message>
        <source>File service disabled</source>
        <translation>Файловая служба отключена</translation>
    </message>
</context>
</TS>
