<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>global</name>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Previewer and commenter</source>
        <translation>Previsualizador y comentarista</translation>
    </message>
    <message>
        <source>Search by file name</source>
        <translation>Buscar por nombre de archivo</translation>
    </message>
    <message>
        <source>Maximum file size:</source>
        <translation>Tamaño máximo de archivo:</translation>
    </message>
    <message>
        <source>Choose the type of task to create</source>
        <translation>Elija el tipo de tarea que desea crear</translation>
    </message>
    <message>
        <source>Unable to get the link to this file.</source>
        <translation>No se puede obtener el enlace a este archivo.</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Sin datos</translation>
    </message>
    <message>
        <source>The file or folder does not exist.</source>
        <translation>El archivo o la carpeta no existe.</translation>
    </message>
    <message>
        <source>The backup was cancelled.</source>
        <translation>Se ha cancelado la copia de seguridad.</translation>
    </message>
    <message>
        <source>Taking a snapshot of the source folders...</source>
        <translation>Creando una instantánea de las carpetas de origen...</translation>
    </message>
    <message>
        <source>This folder is being indexed. Its contents will appear when indexing is complete.</source>
        <translation>Se está indexando esta carpeta. Su contenido aparecerá cuando finalice la indexación.</translation>
    </message>
    <message>
        <source>The folders you deselect will be removed from this computer. They stay on the server.</source>
        <translation>Las carpetas que desmarque se quitarán de este ordenador, pero se conservarán en el servidor.</translation>
    </message>
    <message>
        <source>Files larger than %1 MB will not be synced.</source>
        <translation>Los archivos de más de %1 MB no se sincronizarán.</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactivo</translation>
    </message>
    <message>
        <source>You are not allowed to use the backup service on this server. Contact your administrator.</source>
        <translation>No tiene permiso para usar el servicio de copias de seguridad de este servidor. Póngase en contacto con el administrador.</translation>
    </message>
    <message>
        <source>Expire after number of accesses</source>
        <translation>Caduca tras un número de accesos</translation>
    </message>
    <message>
        <source>equal to</source>
        <translation>igual a</translation>
    </message>
    <message>
        <source>Anyone with the link will no longer be able to open the file.</source>
        <translation>Las personas que tengan el enlace ya no podrán abrir el archivo.</translation>
    </message>
    <message>
        <source>Free up space</source>
        <translation>Liberar espacio</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Files that match these rules are not synced.</source>
        <translation>Los archivos que cumplan estas reglas no se sincronizan.</translation>
    </message>
    <message>
        <source>Create a Vendane Ridod folder in your home folder</source>
        <translation>Crear una carpeta Vendane Ridod en su carpeta personal</translation>
    </message>
    <message>
        <source>Click Remove to remove [ProductName] from your computer.</source>
        <translation>Haga clic en Quitar para quitar [ProductName] del ordenador.</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Cualquiera</translation>
    </message>
    <message>
        <source>Preparing the environment...</source>
        <translation>Preparando el entorno...</translation>
    </message>
    <message>
        <source>Sync your home folder on the server with a folder on this computer, using the recommended settings.</source>
        <translation>Sincroniza su carpeta personal del servidor con una carpeta de este ordenador mediante la configuración recomendada.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nombre de usuario:</translation>
    </message>
    <message>
        <source>The Setup Wizard allows you to change the way [ProductName] features are installed on your computer or to remove it from your computer. Click Next to continue or Cancel to exit the Setup Wizard.</source>
        <translation>El Asistente para la instalación le permite cambiar la forma en que se instalan las características de [ProductName] en el ordenador o quitarlo del ordenador. Haga clic en Siguiente para continuar o en Cancelar para salir del Asistente para la instalación.</translation>
    </message>
    <message>
        <source>The Setup Wizard will install [ProductName] on your computer. Click Next to continue or Cancel to exit the Setup Wizard.</source>
        <translation>El Asistente para la instalación instalará [ProductName] en el ordenador. Haga clic en Siguiente para continuar o en Cancelar para salir del Asistente para la instalación.</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Atrás</translation>
    </message>
    <message>
        <source>[ProductName] Setup Wizard ended prematurely</source>
        <translation>El Asistente para la instalación de [ProductName] ha finalizado antes de tiempo</translation>
    </message>
    <message>
        <source>Run missed backups when the computer starts</source>
        <translation>Ejecutar las copias de seguridad pendientes al iniciar el ordenador</translation>
    </message>
    <message>
        <source>Please check the settings below before you finish.</source>
        <translation>Revise la configuración siguiente antes de finalizar.</translation>
    </message>
    <message>
        <source>Syncing files...</source>
        <translation>Sincronizando archivos...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>List of earlier versions of this file</source>
        <translation>Lista de versiones anteriores de este archivo</translation>
    </message>
    <message>
        <source>Delete this version</source>
        <translation>Eliminar esta versión</translation>
    </message>
    <message>
        <source>The setup key has already been used on this computer.</source>
        <translation>La clave de configuración ya se ha usado en este ordenador.</translation>
    </message>
    <message>
        <source>Your files are now kept in sync.</source>
        <translation>Sus archivos ya se mantienen sincronizados.</translation>
    </message>
    <message>
        <source>[ProductName] Setup</source>
        <translation>Instalación de [ProductName]</translation>
    </message>
    <message>
        <source>&amp;Repair</source>
        <translation>&amp;Reparar</translation>
    </message>
    <message>
        <source>[ProductName] Setup Wizard was interrupted</source>
        <translation>Se ha interrumpido el Asistente para la instalación de [ProductName]</translation>
    </message>
    <message>
        <source>Manage shared links</source>
        <translation>Administrar enlaces compartidos</translation>
    </message>
    <message>
        <source>Are you sure you want to unlink this connection? Syncing will stop, and the files already on this computer will stay where they are.</source>
        <translation>¿Seguro que desea desvincular esta conexión? La sincronización se detendrá y los archivos que ya están en este ordenador permanecerán donde están.</translation>
    </message>
    <message>
        <source>This version of Vendane Ridod Client is not supported by the server. Please upgrade to the latest version.</source>
        <translation>El servidor no admite esta versión de Vendane Ridod Client. Actualice a la versión más reciente.</translation>
    </message>
    <message>
        <source>%1 is ready.</source>
        <translation>%1 está listo.</translation>
    </message>
    <message>
        <source>The file service is disabled on the server. Contact your administrator.</source>
        <translation>El servicio de archivos está desactivado en el servidor. Póngase en contacto con el administrador.</translation>
    </message>
    <message>
        <source>Back up folders on this computer to the server. Changes on the server are not copied back.</source>
        <translation>Crea copias de seguridad de las carpetas de este ordenador en el servidor. Los cambios realizados en el servidor no se copian al ordenador.</translation>
    </message>
    <message>
        <source>Do not sync files larger than:</source>
        <translation>No sincronizar archivos de más de:</translation>
    </message>
    <message>
        <source>Your storage quota on the server is full.</source>
        <translation>Se ha agotado su cuota de almacenamiento en el servidor.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>Subiendo</translation>
    </message>
    <message>
        <source>Choose what to sync</source>
        <translation>Elegir qué sincronizar</translation>
    </message>
    <message>
        <source>Your computer is now paired with the server. Click Finish to start syncing.</source>
        <translation>Su ordenador ya está vinculado al servidor. Haga clic en Finalizar para empezar a sincronizar.</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Ubicación:</translation>
    </message>
    <message>
        <source>Unable to create the sync task.</source>
        <translation>No se puede crear la tarea de sincronización.</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>Loading shared items...</source>
        <translation>Cargando elementos compartidos...</translation>
    </message>
    <message>
        <source>Two-way sync</source>
        <translation>Sincronización bidireccional</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Vendane Ridod Client could not be upgraded. Please try again later.</source>
        <translation>No se ha podido actualizar Vendane Ridod Client. Inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>Sync direction not allowed</source>
        <translation>Dirección de sincronización no permitida</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Please enter a valid time.</source>
        <translation>Introduzca una hora válida.</translation>
    </message>
    <message>
        <source>Show the Vendane Ridod tutorial at start-up</source>
        <translation>Mostrar el tutorial de Vendane Ridod al iniciar</translation>
    </message>
    <message>
        <source>I &amp;accept the terms in the License Agreement</source>
        <translation>Acepto los &amp;términos del Contrato de licencia</translation>
    </message>
    <message>
        <source>Expire on</source>
        <translation>Caduca el</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Subido</translation>
    </message>
    <message>
        <source>This field can contain at most %1 characters.</source>
        <translation>Este campo puede contener como máximo %1 caracteres.</translation>
    </message>
    <message>
        <source>Server information</source>
        <translation>Información del servidor</translation>
    </message>
    <message>
        <source>smaller than</source>
        <translation>menor que</translation>
    </message>
    <message>
        <source>Some files that need to be updated are currently in use.</source>
        <translation>Algunos archivos que deben actualizarse están en uso.</translation>
    </message>
    <message>
        <source>Lets you change the way features are installed.</source>
        <translation>Permite cambiar la forma en que se instalan las características.</translation>
    </message>
    <message>
        <source>There is not enough free space on this computer.</source>
        <translation>No hay suficiente espacio libre en este ordenador.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Resume syncing these folders</source>
        <translation>Reanudar la sincronización de estas carpetas</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Febrero</translation>
    </message>
    <message>
        <source>Choose files to sync</source>
        <translation>Elegir archivos para sincronizar</translation>
    </message>
    <message>
        <source>You do not have permission to write to this shared folder.</source>
        <translation>No tiene permiso de escritura en esta carpeta compartida.</translation>
    </message>
    <message>
        <source>Set backup schedule</source>
        <translation>Programar copias de seguridad</translation>
    </message>
    <message>
        <source>This client version is not supported by the server.</source>
        <translation>El servidor no admite esta versión del cliente.</translation>
    </message>
    <message>
        <source>Please enter the proxy server address and port.</source>
        <translation>Introduzca la dirección y el puerto del servidor proxy.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>This folder is already used by another sync task.</source>
        <translation>Esta carpeta ya la usa otra tarea de sincronización.</translation>
    </message>
    <message>
        <source>Download complete</source>
        <translation>Descarga completada</translation>
    </message>
    <message>
        <source>Renamed on server</source>
        <translation>Cambiado de nombre en el servidor</translation>
    </message>
    <message>
        <source>Files you put in your sync folder appear on the server and on your other computers.</source>
        <translation>Los archivos que coloque en su carpeta de sincronización aparecen en el servidor y en sus otros ordenadores.</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Le damos la bienvenida</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Solo lectura</translation>
    </message>
    <message>
        <source>Choose Another</source>
        <translation>Elegir otra</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Últimos 30 días</translation>
    </message>
    <message>
        <source>Vendane Ridod Server</source>
        <translation>Vendane Ridod Server</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>Actividad reciente</translation>
    </message>
    <message>
        <source>Refresh the sync log</source>
        <translation>Actualizar el registro de sincronización</translation>
    </message>
    <message>
        <source>Not synced: no permission</source>
        <translation>No sincronizado: sin permiso</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>The server's certificate could not be verified, so this folder cannot be checked.</source>
        <translation>No se ha podido verificar el certificado del servidor, por lo que no se puede comprobar esta carpeta.</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Septiembre</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>The client is already running.</source>
        <translation>El cliente ya se está ejecutando.</translation>
    </message>
    <message>
        <source>Share your files</source>
        <translation>Comparta sus archivos</translation>
    </message>
    <message>
        <source>Almost done. Vendane Ridod Server is preparing your files.</source>
        <translation>Casi listo. Vendane Ridod Server está preparando sus archivos.</translation>
    </message>
    <message>
        <source>Your client version is too old for this server. Please upgrade the client.</source>
        <translation>La versión del cliente es demasiado antigua para este servidor. Actualice el cliente.</translation>
    </message>
    <message>
        <source>The server package version is not supported. Please update the package on the server.</source>
        <translation>No se admite la versión del paquete del servidor. Actualice el paquete en el servidor.</translation>
    </message>
    <message>
        <source>Sync mode</source>
        <translation>Modo de sincronización</translation>
    </message>
    <message>
        <source>The Setup Wizard is ready to begin the installation</source>
        <translation>El Asistente para la instalación está listo para comenzar la instalación</translation>
    </message>
    <message>
        <source>Filter the sync log</source>
        <translation>Filtrar el registro de sincronización</translation>
    </message>
    <message>
        <source>0 means no size limit.</source>
        <translation>0 indica que no hay límite de tamaño.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Connecting to the server...</source>
        <translation>Conectando con el servidor...</translation>
    </message>
    <message>
        <source>R&amp;emove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>Application permission</source>
        <translation>Permiso de la aplicación</translation>
    </message>
    <message>
        <source>The web portal could not be opened.</source>
        <translation>No se ha podido abrir el portal web.</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Use system proxy settings</source>
        <translation>Usar la configuración de proxy del sistema</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>Sync to this computer:</source>
        <translation>Sincronizar con este ordenador:</translation>
    </message>
    <message>
        <source>Backup destination</source>
        <translation>Destino de la copia de seguridad</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Filter rules</source>
        <translation>Reglas de filtro</translation>
    </message>
    <message>
        <source>%1 shared "%2" with you.</source>
        <translation>%1 ha compartido «%2» con usted.</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>%1 (conflicted copy from %2 on Vendane Ridod)</source>
        <translation>%1 (copia en conflicto de %2 en Vendane Ridod)</translation>
    </message>
    <message>
        <source>The storage quota on the backup server is full.</source>
        <translation>Se ha agotado la cuota de almacenamiento en el servidor de copias de seguridad.</translation>
    </message>
    <message>
        <source>Open the web portal</source>
        <translation>Abrir el portal web</translation>
    </message>
    <message>
        <source>A system error occurred while checking this folder.</source>
        <translation>Se ha producido un error del sistema al comprobar esta carpeta.</translation>
    </message>
    <message>
        <source>Updated 1 file</source>
        <translation>1 archivo actualizado</translation>
    </message>
    <message>
        <source>Open the Vendane Ridod web portal</source>
        <translation>Abrir el portal web de Vendane Ridod</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rol</translation>
    </message>
    <message>
        <source>This field cannot be empty.</source>
        <translation>Este campo no puede estar vacío.</translation>
    </message>
    <message>
        <source>Anyone with the link can view and comment.</source>
        <translation>Cualquier persona que tenga el enlace puede ver y comentar.</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>&amp;Cambiar</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Elementos compartidos</translation>
    </message>
    <message>
        <source>Remove link</source>
        <translation>Quitar enlace</translation>
    </message>
    <message>
        <source>Start the tour</source>
        <translation>Iniciar el recorrido</translation>
    </message>
    <message>
        <source>Welcome to the [ProductName] Setup Wizard</source>
        <translation>Este es el Asistente para la instalación de [ProductName]</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Changes are backed up as soon as they happen.</source>
        <translation>Se hace una copia de seguridad de los cambios en cuanto se producen.</translation>
    </message>
    <message>
        <source>This folder is already the source of a backup task.</source>
        <translation>Esta carpeta ya es el origen de una tarea de copia de seguridad.</translation>
    </message>
    <message>
        <source>The connection is unstable.</source>
        <translation>La conexión es inestable.</translation>
    </message>
    <message>
        <source>Shutting down the computer after a backup needs administrator rights.</source>
        <translation>Para apagar el ordenador después de una copia de seguridad se necesitan derechos de administrador.</translation>
    </message>
    <message>
        <source>Please select at least one day of the week.</source>
        <translation>Seleccione al menos un día de la semana.</translation>
    </message>
    <message>
        <source>Choose the folder on this computer to sync.</source>
        <translation>Elija la carpeta de este ordenador que desea sincronizar.</translation>
    </message>
    <message>
        <source>An error occurred. Please try again.</source>
        <translation>Se ha producido un error. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Keep both and rename the local file</source>
        <translation>Conservar ambos y cambiar el nombre del archivo local</translation>
    </message>
    <message>
        <source>Create Sync Task</source>
        <translation>Crear tarea de sincronización</translation>
    </message>
    <message>
        <source>Connect through Zelnix relay</source>
        <translation>Conectar a través de la retransmisión de Zelnix</translation>
    </message>
    <message>
        <source>When the backup is done:</source>
        <translation>Al terminar la copia de seguridad:</translation>
    </message>
    <message>
        <source>Connect to another NAS</source>
        <translation>Conectar a otro NAS</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Administrar</translation>
    </message>
    <message>
        <source>Please update the package on the server to use selective sync.</source>
        <translation>Actualice el paquete del servidor para usar la sincronización selectiva.</translation>
    </message>
    <message>
        <source>The server does not support this version of Vendane Ridod Client.</source>
        <translation>El servidor no admite esta versión de Vendane Ridod Client.</translation>
    </message>
    <message>
        <source>The backup server's package version is too old. Please update it.</source>
        <translation>La versión del paquete del servidor de copias de seguridad es demasiado antigua. Actualícela.</translation>
    </message>
    <message>
        <source>Sync the files shared with you?</source>
        <translation>¿Desea sincronizar los archivos compartidos con usted?</translation>
    </message>
    <message>
        <source>The files in this folder will be merged with the files on the server.</source>
        <translation>Los archivos de esta carpeta se combinarán con los archivos del servidor.</translation>
    </message>
    <message>
        <source>Selective Sync</source>
        <translation>Sincronización selectiva</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Stop downloading this version</source>
        <translation>Detener la descarga de esta versión</translation>
    </message>
    <message>
        <source>You do not have permission to open this item, or it has been deleted.</source>
        <translation>No tiene permiso para abrir este elemento o se ha eliminado.</translation>
    </message>
    <message>
        <source>Expiry</source>
        <translation>Caducidad</translation>
    </message>
    <message>
        <source>Link permission</source>
        <translation>Permiso del enlace</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel [ProductName] installation?</source>
        <translation>¿Seguro que desea cancelar la instalación de [ProductName]?</translation>
    </message>
    <message>
        <source>This folder is already the source of a Vendane Ridod backup task.</source>
        <translation>Esta carpeta ya es el origen de una tarea de copia de seguridad de Vendane Ridod.</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>Este ordenador</translation>
    </message>
    <message>
        <source>The shared folder is not mounted.</source>
        <translation>La carpeta compartida no está montada.</translation>
    </message>
    <message>
        <source>Click Repair to repair the installation of [ProductName]. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>Haga clic en Reparar para reparar la instalación de [ProductName]. Haga clic en Atrás para revisar o cambiar la configuración de la instalación. Haga clic en Cancelar para salir del asistente.</translation>
    </message>
    <message>
        <source>Click Repair to repair the installation of [ProductName].</source>
        <translation>Haga clic en Reparar para reparar la instalación de [ProductName].</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Show removed items</source>
        <translation>Mostrar elementos eliminados</translation>
    </message>
    <message>
        <source>The backup server does not support this client version.</source>
        <translation>El servidor de copias de seguridad no admite esta versión del cliente.</translation>
    </message>
    <message>
        <source>Shared folder quota full</source>
        <translation>Cuota de la carpeta compartida agotada</translation>
    </message>
    <message>
        <source>Browse Previous Versions</source>
        <translation>Examinar versiones anteriores</translation>
    </message>
    <message>
        <source>Folder not found</source>
        <translation>Carpeta no encontrada</translation>
    </message>
    <message>
        <source>Back up only when you start it.</source>
        <translation>La copia de seguridad solo se hace cuando usted la inicia.</translation>
    </message>
    <message>
        <source>larger than</source>
        <translation>mayor que</translation>
    </message>
    <message>
        <source>Set expiry</source>
        <translation>Establecer caducidad</translation>
    </message>
    <message>
        <source>Finishing the setup...</source>
        <translation>Finalizando la configuración...</translation>
    </message>
    <message>
        <source>Sync a folder on the server with a folder on this computer.</source>
        <translation>Sincroniza una carpeta del servidor con una carpeta de este ordenador.</translation>
    </message>
    <message>
        <source>Sync folder</source>
        <translation>Carpeta de sincronización</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Your files, on every device.</source>
        <translation>Sus archivos, en todos sus dispositivos.</translation>
    </message>
    <message>
        <source>Change, repair or remove [ProductName]</source>
        <translation>Cambiar, reparar o quitar [ProductName]</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>This computer is already connected to this NAS.</source>
        <translation>Este ordenador ya está conectado a este NAS.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>Restricted</source>
        <translation>Restringido</translation>
    </message>
    <message>
        <source>Settings changed</source>
        <translation>Configuración cambiada</translation>
    </message>
    <message>
        <source>The shared folder used as the backup destination is not mounted on the server.</source>
        <translation>La carpeta compartida usada como destino de la copia de seguridad no está montada en el servidor.</translation>
    </message>
    <message>
        <source>Tutorial, page 3</source>
        <translation>Tutorial, página 3</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Tipo de archivo</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Noviembre</translation>
    </message>
    <message>
        <source>Files that change on one computer are updated everywhere.</source>
        <translation>Los archivos que cambian en un ordenador se actualizan en todas partes.</translation>
    </message>
    <message>
        <source>Select the folder to sync.</source>
        <translation>Seleccione la carpeta que desea sincronizar.</translation>
    </message>
    <message>
        <source>The file was changed in two places at once.</source>
        <translation>El archivo se ha modificado en dos lugares a la vez.</translation>
    </message>
    <message>
        <source>%1 shared a file with you.</source>
        <translation>%1 ha compartido un archivo con usted.</translation>
    </message>
    <message>
        <source>Automatic setup failed. Please set up the connection yourself.</source>
        <translation>Error en la configuración automática. Configure la conexión manualmente.</translation>
    </message>
    <message>
        <source>Manual backup</source>
        <translation>Copia de seguridad manual</translation>
    </message>
    <message>
        <source>Welcome to Vendane Ridod Client. This wizard helps you connect to your server and set up your first sync task.</source>
        <translation>Le damos la bienvenida a Vendane Ridod Client. Este asistente le ayuda a conectarse a su servidor y a configurar su primera tarea de sincronización.</translation>
    </message>
    <message>
        <source>Select the operation you wish to perform.</source>
        <translation>Seleccione la operación que desea realizar.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>There is no valid folder to sync.</source>
        <translation>No hay ninguna carpeta válida para sincronizar.</translation>
    </message>
    <message>
        <source>I &amp;do not accept the terms in the License Agreement</source>
        <translation>&amp;No acepto los términos del Contrato de licencia</translation>
    </message>
    <message>
        <source>The backup will continue the next day.</source>
        <translation>La copia de seguridad continuará al día siguiente.</translation>
    </message>
    <message>
        <source>Sync task for the files shared with you</source>
        <translation>Tarea de sincronización de los archivos compartidos con usted</translation>
    </message>
    <message>
        <source>%1 shared a document with you.</source>
        <translation>%1 ha compartido un documento con usted.</translation>
    </message>
    <message>
        <source>Please enter a user name.</source>
        <translation>Introduzca un nombre de usuario.</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Más información</translation>
    </message>
    <message>
        <source>Sync now</source>
        <translation>Sincronizar ahora</translation>
    </message>
    <message>
        <source>Back up folders from this computer to the server.</source>
        <translation>Crea copias de seguridad de carpetas de este ordenador en el servidor.</translation>
    </message>
    <message>
        <source>Mentioned you</source>
        <translation>Le han mencionado</translation>
    </message>
    <message>
        <source>This version of MistHaven is already installed.\nDo you want to reinstall it?</source>
        <translation>Esta versión de MistHaven ya está instalada.\n¿Desea volver a instalarla?</translation>
    </message>
    <message>
        <source>Close the tutorial</source>
        <translation>Cerrar el tutorial</translation>
    </message>
    <message>
        <source>Show Vendane Ridod in the file manager's context menu</source>
        <translation>Mostrar Vendane Ridod en el menú contextual del gestor de archivos</translation>
    </message>
    <message>
        <source>Keep the server's version and replace the local file</source>
        <translation>Conservar la versión del servidor y reemplazar el archivo local</translation>
    </message>
    <message>
        <source>Always keep on this device</source>
        <translation>Mantener siempre en este dispositivo</translation>
    </message>
    <message>
        <source>One-way upload</source>
        <translation>Subida unidireccional</translation>
    </message>
    <message>
        <source>With On-demand Sync, files appear on this computer but are downloaded only when you open them.</source>
        <translation>Con la Sincronización a petición, los archivos aparecen en este ordenador, pero solo se descargan cuando los abre.</translation>
    </message>
    <message>
        <source>Can view files through the application.</source>
        <translation>Puede ver los archivos a través de la aplicación.</translation>
    </message>
    <message>
        <source>You can only view the files in this folder.</source>
        <translation>Solo puede ver los archivos de esta carpeta.</translation>
    </message>
    <message>
        <source>Unable to get the sharing information.</source>
        <translation>No se puede obtener la información de uso compartido.</translation>
    </message>
    <message>
        <source>Copy Sharing Link</source>
        <translation>Copiar enlace para compartir</translation>
    </message>
    <message>
        <source>%1 requested access to a folder.</source>
        <translation>%1 ha solicitado acceso a una carpeta.</translation>
    </message>
    <message>
        <source>Some fields are not valid. Please check them.</source>
        <translation>Algunos campos no son válidos. Revíselos.</translation>
    </message>
    <message>
        <source>%1 requested access to an office template.</source>
        <translation>%1 ha solicitado acceso a una plantilla ofimática.</translation>
    </message>
    <message>
        <source>An SSL error occurred.</source>
        <translation>Se ha producido un error de SSL.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>The Setup Wizard is ready to begin the repair of [ProductName]</source>
        <translation>El Asistente para la instalación está listo para comenzar la reparación de [ProductName]</translation>
    </message>
    <message>
        <source>Unable to load the sync tasks.</source>
        <translation>No se pueden cargar las tareas de sincronización.</translation>
    </message>
    <message>
        <source>Custom range</source>
        <translation>Intervalo personalizado</translation>
    </message>
    <message>
        <source>Use * and ? as wildcards.</source>
        <translation>Use * y ? como caracteres comodín.</translation>
    </message>
    <message>
        <source>Unable to update the backup schedule.</source>
        <translation>No se puede actualizar la programación de copias de seguridad.</translation>
    </message>
    <message>
        <source>The shared folder has reached its quota limit.</source>
        <translation>La carpeta compartida ha alcanzado su límite de cuota.</translation>
    </message>
    <message>
        <source>Use black-and-white icons in the system tray.</source>
        <translation>Usar iconos en blanco y negro en la bandeja del sistema.</translation>
    </message>
    <message>
        <source>Not synced: excluded by the system</source>
        <translation>No sincronizado: excluido por el sistema</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>All files are up to date.</source>
        <translation>Todos los archivos están actualizados.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this sync task? The files on this computer are kept.</source>
        <translation>¿Seguro que desea quitar esta tarea de sincronización? Los archivos de este ordenador se conservan.</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Download changes from Vendane Ridod only</source>
        <translation>Solo descarga: cambios desde Vendane Ridod</translation>
    </message>
    <message>
        <source>Shared with me</source>
        <translation>Compartido conmigo</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Please enter a valid date.</source>
        <translation>Introduzca una fecha válida.</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>Comenzar</translation>
    </message>
    <message>
        <source>Previous %1 pages</source>
        <translation>%1 páginas anteriores</translation>
    </message>
    <message>
        <source>Do you want to back up now?</source>
        <translation>¿Desea hacer la copia de seguridad ahora?</translation>
    </message>
    <message>
        <source>Sync Log</source>
        <translation>Registro de sincronización</translation>
    </message>
    <message>
        <source>Protected link</source>
        <translation>Enlace protegido</translation>
    </message>
    <message>
        <source>Only you can open this link.</source>
        <translation>Solo usted puede abrir este enlace.</translation>
    </message>
    <message>
        <source>Online only</source>
        <translation>Solo en línea</translation>
    </message>
    <message>
        <source>Processing %1 of %2 files...</source>
        <translation>Procesando %1 de %2 archivos...</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>Advanced mode</source>
        <translation>Modo avanzado</translation>
    </message>
    <message>
        <source>You do not have permission to perform this operation.</source>
        <translation>No tiene permiso para realizar esta operación.</translation>
    </message>
    <message>
        <source>Direct connection</source>
        <translation>Conexión directa</translation>
    </message>
    <message>
        <source>Connections from your IP address are not allowed.</source>
        <translation>No se permiten conexiones desde su dirección IP.</translation>
    </message>
    <message>
        <source>You can pause and resume syncing at any time.</source>
        <translation>Puede pausar y reanudar la sincronización en cualquier momento.</translation>
    </message>
    <message>
        <source>Your quota on the server is full. Free up space before you sync this folder.</source>
        <translation>Se ha agotado su cuota en el servidor. Libere espacio antes de sincronizar esta carpeta.</translation>
    </message>
    <message>
        <source>Choose backup mode</source>
        <translation>Modo de copia de seguridad</translation>
    </message>
    <message>
        <source>The folder is not empty. Its files will be merged with the files on the server.</source>
        <translation>La carpeta no está vacía. Sus archivos se combinarán con los archivos del servidor.</translation>
    </message>
    <message>
        <source>Automatic connection failed because of a system error.</source>
        <translation>No se ha podido establecer la conexión automática debido a un error del sistema.</translation>
    </message>
    <message>
        <source>Backup schedule</source>
        <translation>Programación de copias de seguridad</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>No volver a mostrar este mensaje</translation>
    </message>
    <message>
        <source>Launch [ProductName]</source>
        <translation>Iniciar [ProductName]</translation>
    </message>
    <message>
        <source>Choose the folders to back up.</source>
        <translation>Elija las carpetas de las que desea hacer copia de seguridad.</translation>
    </message>
    <message>
        <source>Choose when backups run.</source>
        <translation>Elija cuándo se ejecutan las copias de seguridad.</translation>
    </message>
    <message>
        <source>Do you want to stop sharing this item?</source>
        <translation>¿Desea dejar de compartir este elemento?</translation>
    </message>
    <message>
        <source>When a file has been changed both here and on the server:</source>
        <translation>Cuando un archivo se haya modificado tanto aquí como en el servidor:</translation>
    </message>
    <message>
        <source>This version of Vendane Ridod Client is no longer supported. Please install the latest version.</source>
        <translation>Esta versión de Vendane Ridod Client ya no es compatible. Instale la versión más reciente.</translation>
    </message>
    <message>
        <source>You can change these settings at any time in the Vendane Ridod Client settings.</source>
        <translation>Puede cambiar esta configuración en cualquier momento en la configuración de Vendane Ridod Client.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Actualizado</translation>
    </message>
    <message>
        <source>Unable to enable sharing.</source>
        <translation>No se puede activar el uso compartido.</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Uso compartido</translation>
    </message>
    <message>
        <source>The sync direction of this folder is not allowed by the server.</source>
        <translation>El servidor no permite la dirección de sincronización de esta carpeta.</translation>
    </message>
    <message>
        <source>Anyone with the link can view and edit.</source>
        <translation>Cualquier persona que tenga el enlace puede ver y editar.</translation>
    </message>
    <message>
        <source>Click the Finish button to exit the Setup Wizard.</source>
        <translation>Haga clic en el botón Finalizar para salir del Asistente para la instalación.</translation>
    </message>
    <message>
        <source>New sync folder</source>
        <translation>Nueva carpeta de sincronización</translation>
    </message>
    <message>
        <source>Export the logs to send them to technical support.</source>
        <translation>Exporte los registros para enviarlos al servicio técnico.</translation>
    </message>
    <message>
        <source>No options available</source>
        <translation>No hay opciones disponibles</translation>
    </message>
    <message>
        <source>Task type</source>
        <translation>Tipo de tarea</translation>
    </message>
    <message>
        <source>Vendane Ridod now keeps your files in sync.</source>
        <translation>Vendane Ridod ya mantiene sus archivos sincronizados.</translation>
    </message>
    <message>
        <source>The MistHaven server is too old for Vendane Ridod Client. Please update the server.</source>
        <translation>El servidor MistHaven es demasiado antiguo para Vendane Ridod Client. Actualice el servidor.</translation>
    </message>
    <message>
        <source>Expire after</source>
        <translation>Caduca tras</translation>
    </message>
    <message>
        <source>On-demand Sync could not be enabled.</source>
        <translation>No se ha podido activar la Sincronización a petición.</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>Últimos 7 días</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>&amp;Close all</source>
        <translation>&amp;Cerrar todas</translation>
    </message>
    <message>
        <source>Send to</source>
        <translation>Enviar a</translation>
    </message>
    <message>
        <source>Use black-and-white tray icon</source>
        <translation>Usar icono de bandeja en blanco y negro</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Servidor:</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Desconectando...</translation>
    </message>
    <message>
        <source>Share files and folders with a link, right from the file manager.</source>
        <translation>Comparta archivos y carpetas con un enlace directamente desde el gestor de archivos.</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 elementos</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Initialization failed.</source>
        <translation>Error de inicialización.</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>The sync direction is not supported.</source>
        <translation>No se admite la dirección de sincronización.</translation>
    </message>
    <message>
        <source>Remove this permission</source>
        <translation>Quitar este permiso</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>horas</translation>
    </message>
    <message>
        <source>Version not supported</source>
        <translation>Versión no compatible</translation>
    </message>
    <message>
        <source>Sync files</source>
        <translation>Sincronizar archivos</translation>
    </message>
    <message>
        <source>%1 shared a folder with you.</source>
        <translation>%1 ha compartido una carpeta con usted.</translation>
    </message>
    <message>
        <source>Repairs errors in the most recent installation by fixing missing and corrupt files, shortcuts, and registry entries.</source>
        <translation>Repara los errores de la última instalación corrigiendo archivos, accesos directos y entradas del Registro que faltan o están dañados.</translation>
    </message>
    <message>
        <source>The local sync folder is missing.</source>
        <translation>No se encuentra la carpeta de sincronización local.</translation>
    </message>
    <message>
        <source>The server's certificate could not be verified.</source>
        <translation>No se ha podido verificar el certificado del servidor.</translation>
    </message>
    <message>
        <source>Sync log category</source>
        <translation>Categoría del registro de sincronización</translation>
    </message>
    <message>
        <source>times</source>
        <translation>veces</translation>
    </message>
    <message>
        <source>Destination folder missing</source>
        <translation>Falta la carpeta de destino</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Palabra clave</translation>
    </message>
    <message>
        <source>Choose Sync Folder…</source>
        <translation>Elegir carpeta de sincronización…</translation>
    </message>
    <message>
        <source>The server is too old for Vendane Ridod Client. Please update the server.</source>
        <translation>El servidor es demasiado antiguo para Vendane Ridod Client. Actualice el servidor.</translation>
    </message>
    <message>
        <source>Keep a folder on this computer and a folder on the server the same.</source>
        <translation>Mantiene idénticas una carpeta de este ordenador y una carpeta del servidor.</translation>
    </message>
    <message>
        <source>Local destination</source>
        <translation>Destino local</translation>
    </message>
    <message>
        <source>The server version is not supported. Please update the server.</source>
        <translation>No se admite la versión del servidor. Actualice el servidor.</translation>
    </message>
    <message>
        <source>The link will stop working for everyone who has it.</source>
        <translation>El enlace dejará de funcionar para todas las personas que lo tengan.</translation>
    </message>
    <message>
        <source>Share with others</source>
        <translation>Compartir con otras personas</translation>
    </message>
    <message>
        <source>Syncing stopped because of an error.</source>
        <translation>La sincronización se ha detenido debido a un error.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>The destination folder on the server no longer exists.</source>
        <translation>La carpeta de destino del servidor ya no existe.</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Todos los días</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Public sharing is disabled on the server.</source>
        <translation>El uso compartido público está desactivado en el servidor.</translation>
    </message>
    <message>
        <source>Set sync folder</source>
        <translation>Establecer carpeta de sincronización</translation>
    </message>
    <message>
        <source>Choose how to set up syncing.</source>
        <translation>Elija cómo configurar la sincronización.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Save space</source>
        <translation>Ahorrar espacio</translation>
    </message>
    <message>
        <source>Choose where to keep the synced files on this computer.</source>
        <translation>Elija dónde guardar los archivos sincronizados en este ordenador.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Back up %1 times</source>
        <translation>Hacer copia de seguridad %1 veces</translation>
    </message>
    <message>
        <source>Sync files shared with me</source>
        <translation>Sincronizar archivos compartidos conmigo</translation>
    </message>
    <message>
        <source>Automatic connection is disabled by your administrator.</source>
        <translation>El administrador ha desactivado la conexión automática.</translation>
    </message>
    <message>
        <source>Completed the [ProductName] Setup Wizard</source>
        <translation>Asistente para la instalación de [ProductName] completado</translation>
    </message>
    <message>
        <source>Once a day</source>
        <translation>Una vez al día</translation>
    </message>
    <message>
        <source>Anyone with the link can view.</source>
        <translation>Cualquier persona que tenga el enlace puede verlo.</translation>
    </message>
    <message>
        <source>Security warning</source>
        <translation>Advertencia de seguridad</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Descargado</translation>
    </message>
    <message>
        <source>Files with these names or extensions are not synced.</source>
        <translation>Los archivos con estos nombres o extensiones no se sincronizan.</translation>
    </message>
    <message>
        <source>Freed up space</source>
        <translation>Espacio liberado</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>The server's certificate has changed.</source>
        <translation>El certificado del servidor ha cambiado.</translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation>Nombre de la carpeta</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>The folder being backed up is on a drive that is not mounted.</source>
        <translation>La carpeta de la que se hace copia de seguridad está en una unidad que no está montada.</translation>
    </message>
    <message>
        <source>Please enter the verification code from your authenticator app.</source>
        <translation>Introduzca el código de verificación de su aplicación de autenticación.</translation>
    </message>
    <message>
        <source>Protect the link with a password</source>
        <translation>Proteger el enlace con una contraseña</translation>
    </message>
    <message>
        <source>Remove [ProductName]</source>
        <translation>Quitar [ProductName]</translation>
    </message>
    <message>
        <source>Shared with you</source>
        <translation>Compartido con usted</translation>
    </message>
    <message>
        <source>The backup server's certificate could not be verified.</source>
        <translation>No se ha podido verificar el certificado del servidor de copias de seguridad.</translation>
    </message>
    <message>
        <source>Advanced logging</source>
        <translation>Registro avanzado</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>Permiso denegado.</translation>
    </message>
    <message>
        <source>Recently changed files</source>
        <translation>Archivos modificados recientemente</translation>
    </message>
    <message>
        <source>Add a file name</source>
        <translation>Añadir un nombre de archivo</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Configuración avanzada</translation>
    </message>
    <message>
        <source>Browse versions</source>
        <translation>Examinar versiones</translation>
    </message>
    <message>
        <source>The backup is complete.</source>
        <translation>La copia de seguridad ha finalizado.</translation>
    </message>
    <message>
        <source>The logs are packed into one file that you can send to technical support.</source>
        <translation>Los registros se empaquetan en un solo archivo que puede enviar al servicio técnico.</translation>
    </message>
    <message>
        <source>Too many failed attempts. Please try again later.</source>
        <translation>Demasiados intentos fallidos. Inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Free up space by keeping files online only; they download again when you open them.</source>
        <translation>Libere espacio manteniendo los archivos solo en línea; se vuelven a descargar cuando los abre.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Read/Write</source>
        <translation>Lectura/escritura</translation>
    </message>
    <message>
        <source>Open the NAS</source>
        <translation>Abrir el NAS</translation>
    </message>
    <message>
        <source>Sharing is on</source>
        <translation>El uso compartido está activado</translation>
    </message>
    <message>
        <source>No permission on shared folder</source>
        <translation>Sin permiso en la carpeta compartida</translation>
    </message>
    <message>
        <source>This folder is read-only.</source>
        <translation>Esta carpeta es de solo lectura.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Finalizar</translation>
    </message>
    <message>
        <source>The folder is not empty. Its files will be merged with the files on Vendane Ridod.</source>
        <translation>La carpeta no está vacía. Sus archivos se combinarán con los archivos de Vendane Ridod.</translation>
    </message>
    <message>
        <source>The backup server's certificate has changed.</source>
        <translation>El certificado del servidor de copias de seguridad ha cambiado.</translation>
    </message>
    <message>
        <source>Do not sync files whose names begin with a dot</source>
        <translation>No sincronizar archivos cuyo nombre empiece por un punto</translation>
    </message>
    <message>
        <source>Sync task</source>
        <translation>Tarea de sincronización</translation>
    </message>
    <message>
        <source>Next %1 pages</source>
        <translation>%1 páginas siguientes</translation>
    </message>
    <message>
        <source>Choose for each file whether it stays on this computer or online only.</source>
        <translation>Elija para cada archivo si se mantiene en este ordenador o solo en línea.</translation>
    </message>
    <message>
        <source>Advanced logging records more detail to help technical support find problems.</source>
        <translation>El registro avanzado guarda más detalles para ayudar al servicio técnico a encontrar problemas.</translation>
    </message>
    <message>
        <source>The following applications are using files that need to be updated by this setup. Close these applications and then click Retry to continue the installation or Cancel to exit it.</source>
        <translation>Las siguientes aplicaciones están usando archivos que este programa de instalación debe actualizar. Cierre estas aplicaciones y haga clic en Reintentar para continuar con la instalación o en Cancelar para salir.</translation>
    </message>
    <message>
        <source>Updated files</source>
        <translation>Archivos actualizados</translation>
    </message>
    <message>
        <source>Setup mode</source>
        <translation>Modo de configuración</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Stop Sharing</source>
        <translation>Dejar de compartir</translation>
    </message>
    <message>
        <source>Files larger than this size are not synced.</source>
        <translation>Los archivos de más de este tamaño no se sincronizan.</translation>
    </message>
    <message>
        <source>Edit Connection</source>
        <translation>Editar conexión</translation>
    </message>
    <message>
        <source>Troubleshooting</source>
        <translation>Solución de problemas</translation>
    </message>
    <message>
        <source>days</source>
        <translation>días</translation>
    </message>
    <message>
        <source>Start Vendane Ridod Client when I log in</source>
        <translation>Ejecutar Vendane Ridod Client al iniciar sesión</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Hay una nueva versión disponible</translation>
    </message>
    <message>
        <source>Quota full</source>
        <translation>Cuota agotada</translation>
    </message>
    <message>
        <source>%1 requested access to a spreadsheet.</source>
        <translation>%1 ha solicitado acceso a una hoja de cálculo.</translation>
    </message>
    <message>
        <source>Applying settings...</source>
        <translation>Aplicando la configuración...</translation>
    </message>
    <message>
        <source>Click Install to begin the installation of Vendane Ridod Client. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>Haga clic en Instalar para comenzar la instalación de Vendane Ridod Client. Haga clic en Atrás para revisar o cambiar la configuración de la instalación. Haga clic en Cancelar para salir del asistente.</translation>
    </message>
    <message>
        <source>Folders on this computer</source>
        <translation>Carpetas de este ordenador</translation>
    </message>
    <message>
        <source>Files in Use</source>
        <translation>Archivos en uso</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>¡Enhorabuena!</translation>
    </message>
    <message>
        <source>More information</source>
        <translation>Más información</translation>
    </message>
    <message>
        <source>Use a secure connection (SSL)</source>
        <translation>Usar una conexión segura (SSL)</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Acceso denegado</translation>
    </message>
    <message>
        <source>Sharing is disabled for your account.</source>
        <translation>El uso compartido está desactivado para su cuenta.</translation>
    </message>
    <message>
        <source>Checking the password...</source>
        <translation>Comprobando la contraseña...</translation>
    </message>
    <message>
        <source>Vendane Ridod</source>
        <translation>Vendane Ridod</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Relay connections are disabled on the server.</source>
        <translation>Las conexiones por retransmisión están desactivadas en el servidor.</translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation>Añadir tarea</translation>
    </message>
    <message>
        <source>This folder is a mount point and cannot be synced.</source>
        <translation>Esta carpeta es un punto de montaje y no se puede sincronizar.</translation>
    </message>
    <message>
        <source>More tutorials</source>
        <translation>Más tutoriales</translation>
    </message>
    <message>
        <source>Quick mode</source>
        <translation>Modo rápido</translation>
    </message>
    <message>
        <source>Change, repair, or remove installation</source>
        <translation>Cambiar, reparar o quitar la instalación</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>Cambiado de nombre</translation>
    </message>
    <message>
        <source>The file could not be downloaded.</source>
        <translation>No se ha podido descargar el archivo.</translation>
    </message>
    <message>
        <source>Install [ProductName] on your computer</source>
        <translation>Instalar [ProductName] en el ordenador</translation>
    </message>
    <message>
        <source>%1 days ago</source>
        <translation>Hace %1 días</translation>
    </message>
    <message>
        <source>New share</source>
        <translation>Nuevo elemento compartido</translation>
    </message>
    <message>
        <source>Maybe Later</source>
        <translation>Quizá más tarde</translation>
    </message>
    <message>
        <source>Resume Connection</source>
        <translation>Reanudar conexión</translation>
    </message>
    <message>
        <source>Do not delete files on the server when they are deleted on this computer</source>
        <translation>No eliminar los archivos del servidor cuando se eliminen en este ordenador</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operación</translation>
    </message>
    <message>
        <source>The sync folder could not be found. It may have been moved or deleted.</source>
        <translation>No se encuentra la carpeta de sincronización. Es posible que se haya movido o eliminado.</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Ahora mismo</translation>
    </message>
    <message>
        <source>Free Up Space</source>
        <translation>Liberar espacio</translation>
    </message>
    <message>
        <source>Vendane Ridod Client and the server do not use the same protocol version. Please upgrade them both.</source>
        <translation>Vendane Ridod Client y el servidor no usan la misma versión del protocolo. Actualice ambos.</translation>
    </message>
    <message>
        <source>The new language is used after you restart the client.</source>
        <translation>El nuevo idioma se aplicará cuando reinicie el cliente.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Finalizado</translation>
    </message>
    <message>
        <source>Search for NAS on the local network</source>
        <translation>Buscar NAS en la red local</translation>
    </message>
    <message>
        <source>You have reached the maximum number of shared items.</source>
        <translation>Ha alcanzado el número máximo de elementos compartidos.</translation>
    </message>
    <message>
        <source>Upgrading the client...</source>
        <translation>Actualizando el cliente...</translation>
    </message>
    <message>
        <source>An introduction to Vendane Ridod Client</source>
        <translation>Introducción a Vendane Ridod Client</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Lector</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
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
        <translation>Esta carpeta ya la usa otra tarea de sincronización en este ordenador.</translation>
    </message>
    <message>
        <source>Commenter</source>
        <translation>Comentarista</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martes</translation>
    </message>
    <message>
        <source>Background tasks</source>
        <translation>Tareas en segundo plano</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Diciembre</translation>
    </message>
    <message>
        <source>Removes [ProductName] from your computer.</source>
        <translation>Quita [ProductName] del ordenador.</translation>
    </message>
    <message>
        <source>Next backup:</source>
        <translation>Próxima copia de seguridad:</translation>
    </message>
    <message>
        <source>You have not shared anything yet.</source>
        <translation>Todavía no ha compartido nada.</translation>
    </message>
    <message>
        <source>Choose how the backup task runs.</source>
        <translation>Elija cómo se ejecuta la tarea de copia de seguridad.</translation>
    </message>
    <message>
        <source>The backup failed.</source>
        <translation>No se ha podido completar la copia de seguridad.</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Actualización</translation>
    </message>
    <message>
        <source>Are you sure you want to unlink this connection?</source>
        <translation>¿Seguro que desea desvincular esta conexión?</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>Abrir en el gestor de archivos</translation>
    </message>
    <message>
        <source>On-demand Sync is not available for this folder.</source>
        <translation>La Sincronización a petición no está disponible para esta carpeta.</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>%1 of %2 used</source>
        <translation>%1 de %2 usados</translation>
    </message>
    <message>
        <source>Connecting to Vendane Ridod...</source>
        <translation>Conectando con Vendane Ridod...</translation>
    </message>
    <message>
        <source>Last backup:</source>
        <translation>Última copia de seguridad:</translation>
    </message>
    <message>
        <source>Connect to your NAS</source>
        <translation>Conéctese a su NAS</translation>
    </message>
    <message>
        <source>Vendane Ridod Client</source>
        <translation>Vendane Ridod Client</translation>
    </message>
    <message>
        <source>Keep files online and download them only when you need them.</source>
        <translation>Mantenga los archivos en línea y descárguelos solo cuando los necesite.</translation>
    </message>
    <message>
        <source>Unable to connect to the server. Check the address and your network connection.</source>
        <translation>No se puede conectar con el servidor. Compruebe la dirección y su conexión de red.</translation>
    </message>
    <message>
        <source>Temporary file, not backed up</source>
        <translation>Archivo temporal, sin copia de seguridad</translation>
    </message>
    <message>
        <source>Your sync task is ready.</source>
        <translation>Su tarea de sincronización está lista.</translation>
    </message>
    <message>
        <source>A link to this item cannot be shared.</source>
        <translation>No se puede compartir un enlace a este elemento.</translation>
    </message>
    <message>
        <source>The verification code is not valid.</source>
        <translation>El código de verificación no es válido.</translation>
    </message>
    <message>
        <source>How do you want to finish?</source>
        <translation>¿Cómo desea finalizar?</translation>
    </message>
    <message>
        <source>Keep files on the server when they are removed from this computer</source>
        <translation>Conservar los archivos en el servidor cuando se quiten de este ordenador</translation>
    </message>
    <message>
        <source>The proxy server requires a password</source>
        <translation>El servidor proxy requiere una contraseña</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>Días laborables</translation>
    </message>
    <message>
        <source>This folder is already the destination of a Vendane Ridod backup task.</source>
        <translation>Esta carpeta ya es el destino de una tarea de copia de seguridad de Vendane Ridod.</translation>
    </message>
    <message>
        <source>Double-click the icon to open the sync folder.</source>
        <translation>Haga doble clic en el icono para abrir la carpeta de sincronización.</translation>
    </message>
    <message>
        <source>%1 requested access to a presentation.</source>
        <translation>%1 ha solicitado acceso a una presentación.</translation>
    </message>
    <message>
        <source>You only have read permission on this folder. Choose another one.</source>
        <translation>Solo tiene permiso de lectura en esta carpeta. Elija otra.</translation>
    </message>
    <message>
        <source>The download failed. Please check your network connection and try again.</source>
        <translation>No se ha podido completar la descarga. Compruebe su conexión de red e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Detecting the connection mode...</source>
        <translation>Detectando el modo de conexión...</translation>
    </message>
    <message>
        <source>Vendane Ridod Client is ready to use.</source>
        <translation>Vendane Ridod Client está listo para usarse.</translation>
    </message>
    <message>
        <source>Can view and edit files through the application.</source>
        <translation>Puede ver y editar archivos a través de la aplicación.</translation>
    </message>
    <message>
        <source>Available on this device</source>
        <translation>Disponible en este dispositivo</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Miércoles</translation>
    </message>
    <message>
        <source>Connected server</source>
        <translation>Servidor conectado</translation>
    </message>
    <message>
        <source>Backup not allowed</source>
        <translation>Copia de seguridad no permitida</translation>
    </message>
    <message>
        <source>The server's certificate is not valid.</source>
        <translation>El certificado del servidor no es válido.</translation>
    </message>
    <message>
        <source>The computer will shut down when the backup is done. Continue?</source>
        <translation>El ordenador se apagará al terminar la copia de seguridad. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>You do not have permission to back up to this destination.</source>
        <translation>No tiene permiso para hacer copias de seguridad en este destino.</translation>
    </message>
    <message>
        <source>The NAS has changed</source>
        <translation>El NAS ha cambiado</translation>
    </message>
    <message>
        <source>Vendane Ridod Client has encountered an error.</source>
        <translation>Vendane Ridod Client ha encontrado un error.</translation>
    </message>
    <message>
        <source>Open Sync Folder</source>
        <translation>Abrir carpeta de sincronización</translation>
    </message>
    <message>
        <source>You are not allowed to use this service. Contact your administrator.</source>
        <translation>No tiene permiso para usar este servicio. Póngase en contacto con el administrador.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>The connected NAS has changed.</source>
        <translation>El NAS conectado ha cambiado.</translation>
    </message>
    <message>
        <source>Choose another folder, or remove the other task first.</source>
        <translation>Elija otra carpeta o quite antes la otra tarea.</translation>
    </message>
    <message>
        <source>Advanced Setup</source>
        <translation>Configuración avanzada</translation>
    </message>
    <message>
        <source>The setup key is not valid.</source>
        <translation>La clave de configuración no es válida.</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>The shared folder's quota is full.</source>
        <translation>Se ha agotado la cuota de la carpeta compartida.</translation>
    </message>
    <message>
        <source>Secure connection</source>
        <translation>Conexión segura</translation>
    </message>
    <message>
        <source>Your client version is too old for this backup server. Please upgrade the client.</source>
        <translation>La versión del cliente es demasiado antigua para este servidor de copias de seguridad. Actualice el cliente.</translation>
    </message>
    <message>
        <source>Back up the folders on this computer to keep them safe on the server.</source>
        <translation>Haga copias de seguridad de las carpetas de este ordenador para mantenerlas a salvo en el servidor.</translation>
    </message>
    <message>
        <source>Create a MistHaven folder in your home folder</source>
        <translation>Crear una carpeta MistHaven en su carpeta personal</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ahora</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ayer</translation>
    </message>
    <message>
        <source>Repair [ProductName]</source>
        <translation>Reparar [ProductName]</translation>
    </message>
    <message>
        <source>Files that others share with you can be synced to this computer too.</source>
        <translation>Los archivos que otras personas compartan con usted también se pueden sincronizar con este ordenador.</translation>
    </message>
    <message>
        <source>Files larger than %1 MB cannot be uploaded to this server.</source>
        <translation>Los archivos de más de %1 MB no se pueden subir a este servidor.</translation>
    </message>
    <message>
        <source>The server's certificate has changed. Do you trust the new certificate?</source>
        <translation>El certificado del servidor ha cambiado. ¿Confía en el nuevo certificado?</translation>
    </message>
    <message>
        <source>File names and extensions</source>
        <translation>Nombres de archivo y extensiones</translation>
    </message>
    <message>
        <source>The Vendane Ridod setup key is not valid.</source>
        <translation>La clave de configuración de Vendane Ridod no es válida.</translation>
    </message>
    <message>
        <source>Folders on the server</source>
        <translation>Carpetas del servidor</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>The client could not be upgraded.</source>
        <translation>No se ha podido actualizar el cliente.</translation>
    </message>
    <message>
        <source>Recently changed</source>
        <translation>Modificados recientemente</translation>
    </message>
    <message>
        <source>Shared folder not mounted</source>
        <translation>Carpeta compartida no montada</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mes anterior</translation>
    </message>
    <message>
        <source>A database error occurred.</source>
        <translation>Se ha producido un error en la base de datos.</translation>
    </message>
    <message>
        <source>This version of Vendane Ridod Client is already installed.\nDo you want to reinstall it?</source>
        <translation>Esta versión de Vendane Ridod Client ya está instalada.\n¿Desea volver a instalarla?</translation>
    </message>
    <message>
        <source>Please read the following license agreement carefully.</source>
        <translation>Lea atentamente el siguiente contrato de licencia.</translation>
    </message>
    <message>
        <source>Your changes have not been saved. Leave anyway?</source>
        <translation>No se han guardado los cambios. ¿Desea salir de todos modos?</translation>
    </message>
    <message>
        <source>Local network</source>
        <translation>Red local</translation>
    </message>
    <message>
        <source>Date range</source>
        <translation>Intervalo de fechas</translation>
    </message>
    <message>
        <source>replied to your comment on</source>
        <translation>ha respondido a su comentario en</translation>
    </message>
    <message>
        <source>The server does not support this client version.</source>
        <translation>El servidor no admite esta versión del cliente.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>Click Remove to remove [ProductName] from your computer. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>Haga clic en Quitar para quitar [ProductName] del ordenador. Haga clic en Atrás para revisar o cambiar la configuración de la instalación. Haga clic en Cancelar para salir del asistente.</translation>
    </message>
    <message>
        <source>Your computer is now paired with Vendane Ridod. Click Finish to start syncing.</source>
        <translation>Su ordenador ya está vinculado a Vendane Ridod. Haga clic en Finalizar para empezar a sincronizar.</translation>
    </message>
    <message>
        <source>Allow downloads</source>
        <translation>Permitir descargas</translation>
    </message>
    <message>
        <source>%1 replied to your comment.</source>
        <translation>%1 ha respondido a su comentario.</translation>
    </message>
    <message>
        <source>There is not enough free space on this computer for this folder.</source>
        <translation>No hay suficiente espacio libre en este ordenador para esta carpeta.</translation>
    </message>
    <message>
        <source>commented on</source>
        <translation>ha comentado en</translation>
    </message>
    <message>
        <source>Enter the address of the backup server and your account.</source>
        <translation>Introduzca la dirección del servidor de copias de seguridad y los datos de su cuenta.</translation>
    </message>
    <message>
        <source>The server does not report a storage quota.</source>
        <translation>El servidor no indica ninguna cuota de almacenamiento.</translation>
    </message>
    <message>
        <source>Server folder</source>
        <translation>Carpeta del servidor</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Creado</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Conexión</translation>
    </message>
    <message>
        <source>Processing %1 files...</source>
        <translation>Procesando %1 archivos...</translation>
    </message>
    <message>
        <source>You can change these settings at any time in the client settings.</source>
        <translation>Puede cambiar esta configuración en cualquier momento en la configuración del cliente.</translation>
    </message>
    <message>
        <source>%1 requested access to a file.</source>
        <translation>%1 ha solicitado acceso a un archivo.</translation>
    </message>
    <message>
        <source>months</source>
        <translation>meses</translation>
    </message>
    <message>
        <source>Local sync folder</source>
        <translation>Carpeta de sincronización local</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Última página</translation>
    </message>
    <message>
        <source>Vendane Ridod is waiting for the network to come back...</source>
        <translation>Vendane Ridod está esperando a que se restablezca la red...</translation>
    </message>
    <message>
        <source>Save space with On-demand Sync</source>
        <translation>Ahorre espacio con la Sincronización a petición</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Entendido</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco lleno</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Keep a folder on this computer in sync with a folder on the server, in both directions.</source>
        <translation>Mantiene una carpeta de este ordenador sincronizada con una carpeta del servidor, en ambas direcciones.</translation>
    </message>
    <message>
        <source>Choose the server folder, the local folder and the sync options yourself.</source>
        <translation>Elija usted mismo la carpeta del servidor, la carpeta local y las opciones de sincronización.</translation>
    </message>
    <message>
        <source>Read-only folder</source>
        <translation>Carpeta de solo lectura</translation>
    </message>
    <message>
        <source>New sync task</source>
        <translation>Nueva tarea de sincronización</translation>
    </message>
    <message>
        <source>Syncing %1 files</source>
        <translation>Sincronizando %1 archivos</translation>
    </message>
    <message>
        <source>Don't have a Vendane Ridod Server yet? &lt;a href="%1"&gt;Learn more&lt;/a&gt; on our website.</source>
        <translation>¿Todavía no tiene un Vendane Ridod Server? &lt;a href="%1"&gt;Obtenga más información&lt;/a&gt; en nuestro sitio web.</translation>
    </message>
    <message>
        <source>Open the settings at any time from the icon in the system tray.</source>
        <translation>Abra la configuración en cualquier momento desde el icono de la bandeja del sistema.</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacidad</translation>
    </message>
    <message>
        <source>Try syncing now</source>
        <translation>Intentar sincronizar ahora</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Files that others share with you are synced into the "Shared with me" folder.</source>
        <translation>Los archivos que otras personas compartan con usted se sincronizan en la carpeta «Compartido conmigo».</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>New NAS</source>
        <translation>Nuevo NAS</translation>
    </message>
    <message>
        <source>Invite people</source>
        <translation>Invitar a personas</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Predeterminado del sistema</translation>
    </message>
    <message>
        <source>The sync folder is on a drive that is not mounted.</source>
        <translation>La carpeta de sincronización está en una unidad que no está montada.</translation>
    </message>
    <message>
        <source>Some selected folders no longer exist and will be skipped.</source>
        <translation>Algunas de las carpetas seleccionadas ya no existen y se omitirán.</translation>
    </message>
    <message>
        <source>Processing 1 file...</source>
        <translation>Procesando 1 archivo...</translation>
    </message>
    <message>
        <source>Filter settings</source>
        <translation>Configuración del filtro</translation>
    </message>
    <message>
        <source>Settings window</source>
        <translation>Ventana de configuración</translation>
    </message>
    <message>
        <source>One-way download</source>
        <translation>Descarga unidireccional</translation>
    </message>
    <message>
        <source>Open in the web portal</source>
        <translation>Abrir en el portal web</translation>
    </message>
    <message>
        <source>Resume syncing this folder</source>
        <translation>Reanudar la sincronización de esta carpeta</translation>
    </message>
    <message>
        <source>Vendane Ridod tutorial, page 1</source>
        <translation>Tutorial de Vendane Ridod, página 1</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Preparando...</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Keep the most recently modified version</source>
        <translation>Conservar la versión modificada más recientemente</translation>
    </message>
    <message>
        <source>Sign-in failed</source>
        <translation>Error de inicio de sesión</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Almacenamiento</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Some items have reached their limit.</source>
        <translation>Algunos elementos han alcanzado su límite.</translation>
    </message>
    <message>
        <source>Click Install to install the sync and backup features. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>Haga clic en Instalar para instalar las características de sincronización y copia de seguridad. Haga clic en Atrás para revisar o cambiar la configuración de la instalación. Haga clic en Cancelar para salir del asistente.</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Seleccionar carpeta</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Copia de seguridad</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>[ProductName] setup was interrupted. Your system has not been modified. To install this program at a later time, please run the installation again.</source>
        <translation>Se ha interrumpido la instalación de [ProductName]. No se ha modificado el sistema. Para instalar este programa más adelante, vuelva a ejecutar la instalación.</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Actualizando...</translation>
    </message>
    <message>
        <source>This folder belongs to another user on the server.</source>
        <translation>Esta carpeta pertenece a otro usuario del servidor.</translation>
    </message>
    <message>
        <source>Require a password</source>
        <translation>Solicitar una contraseña</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jueves</translation>
    </message>
    <message>
        <source>Shut down the computer when the backup is done</source>
        <translation>Apagar el ordenador al terminar la copia de seguridad</translation>
    </message>
    <message>
        <source>Last run:</source>
        <translation>Última ejecución:</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Compartir</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>The versions of this file could not be listed.</source>
        <translation>No se han podido mostrar las versiones de este archivo.</translation>
    </message>
    <message>
        <source>Advanced sharing</source>
        <translation>Uso compartido avanzado</translation>
    </message>
    <message>
        <source>A newer version of MistHaven is installed.\nPlease remove it before you install Vendane Ridod Client.</source>
        <translation>Hay una versión más reciente de MistHaven instalada.\nDesinstálela antes de instalar Vendane Ridod Client.</translation>
    </message>
    <message>
        <source>Save space on this computer: turn on On-demand Sync.</source>
        <translation>Ahorre espacio en este ordenador: active la Sincronización a petición.</translation>
    </message>
    <message>
        <source>Repair the installation</source>
        <translation>Reparar la instalación</translation>
    </message>
    <message>
        <source>Operating system information</source>
        <translation>Información del sistema operativo</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>La carpeta no existe.</translation>
    </message>
    <message>
        <source>Create a new sync task</source>
        <translation>Crear una nueva tarea de sincronización</translation>
    </message>
    <message>
        <source>Status information</source>
        <translation>Información de estado</translation>
    </message>
    <message>
        <source>Stop sharing this item? Everyone with the link will lose access.</source>
        <translation>¿Desea dejar de compartir este elemento? Todas las personas que tengan el enlace perderán el acceso.</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Viernes</translation>
    </message>
    <message>
        <source>Start automatically when I log in</source>
        <translation>Ejecutar automáticamente al iniciar sesión</translation>
    </message>
    <message>
        <source>If the computer was off at the scheduled time, the backup runs when it starts again.</source>
        <translation>Si el ordenador estaba apagado a la hora programada, la copia de seguridad se ejecutará cuando se vuelva a encender.</translation>
    </message>
    <message>
        <source>Please read the following license agreement carefully</source>
        <translation>Lea atentamente el siguiente contrato de licencia</translation>
    </message>
    <message>
        <source>%1 requested access to the template %2.</source>
        <translation>%1 ha solicitado acceso a la plantilla %2.</translation>
    </message>
    <message>
        <source>No folder selected.</source>
        <translation>No se ha seleccionado ninguna carpeta.</translation>
    </message>
    <message>
        <source>Use Zelnix relay</source>
        <translation>Usar la retransmisión de Zelnix</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Junio</translation>
    </message>
    <message>
        <source>Show the tutorial at start-up</source>
        <translation>Mostrar el tutorial al iniciar</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>The time is not valid.</source>
        <translation>La hora no es válida.</translation>
    </message>
    <message>
        <source>Sharing is disabled. Contact your administrator.</source>
        <translation>El uso compartido está desactivado. Póngase en contacto con el administrador.</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Eliminado</translation>
    </message>
    <message>
        <source>Right-click a file to share it with a link.</source>
        <translation>Haga clic con el botón derecho en un archivo para compartirlo con un enlace.</translation>
    </message>
    <message>
        <source>Home folder</source>
        <translation>Carpeta personal</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Organizer</source>
        <translation>Organizador</translation>
    </message>
    <message>
        <source>Sync the files that others share with you.</source>
        <translation>Sincroniza los archivos que otras personas comparten con usted.</translation>
    </message>
    <message>
        <source>Welcome, %1!</source>
        <translation>¡Le damos la bienvenida, %1!</translation>
    </message>
    <message>
        <source>A newer version of MistHaven is already installed.</source>
        <translation>Ya hay instalada una versión más reciente de MistHaven.</translation>
    </message>
    <message>
        <source>The source folder on this computer no longer exists.</source>
        <translation>La carpeta de origen de este ordenador ya no existe.</translation>
    </message>
    <message>
        <source>Folder not empty</source>
        <translation>Carpeta no vacía</translation>
    </message>
    <message>
        <source>A newer version of Vendane Ridod Client is already installed.</source>
        <translation>Ya hay instalada una versión más reciente de Vendane Ridod Client.</translation>
    </message>
    <message>
        <source>Task Settings</source>
        <translation>Configuración de la tarea</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincronización</translation>
    </message>
    <message>
        <source>Sign-in to the backup server failed.</source>
        <translation>No se ha podido iniciar sesión en el servidor de copias de seguridad.</translation>
    </message>
    <message>
        <source>Connection mode</source>
        <translation>Modo de conexión</translation>
    </message>
    <message>
        <source>The download was stopped.</source>
        <translation>Se ha detenido la descarga.</translation>
    </message>
    <message>
        <source>An introduction to the client</source>
        <translation>Introducción al cliente</translation>
    </message>
    <message>
        <source>Change the installation</source>
        <translation>Cambiar la instalación</translation>
    </message>
    <message>
        <source>Renamed on this computer</source>
        <translation>Cambiado de nombre en este ordenador</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mayo</translation>
    </message>
    <message>
        <source>Backup mode</source>
        <translation>Modo de copia de seguridad</translation>
    </message>
    <message>
        <source>Privacy Statement</source>
        <translation>Declaración de privacidad</translation>
    </message>
    <message>
        <source>The quota of the destination shared folder is full.</source>
        <translation>Se ha agotado la cuota de la carpeta compartida de destino.</translation>
    </message>
    <message>
        <source>File names:</source>
        <translation>Nombres de archivo:</translation>
    </message>
    <message>
        <source>The user name or password is incorrect.</source>
        <translation>El nombre de usuario o la contraseña no son correctos.</translation>
    </message>
    <message>
        <source>Create a new folder for syncing.</source>
        <translation>Crear una carpeta nueva para la sincronización.</translation>
    </message>
    <message>
        <source>You are offline.</source>
        <translation>No tiene conexión.</translation>
    </message>
    <message>
        <source>Your Vendane Ridod Client is too old for this backup server. Please upgrade it.</source>
        <translation>Su Vendane Ridod Client es demasiado antiguo para este servidor de copias de seguridad. Actualícelo.</translation>
    </message>
    <message>
        <source>Backup Tasks</source>
        <translation>Tareas de copia de seguridad</translation>
    </message>
    <message>
        <source>Stay up to date</source>
        <translation>Manténgase al día</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Sync Tasks</source>
        <translation>Tareas de sincronización</translation>
    </message>
    <message>
        <source>Please select at least one folder to back up.</source>
        <translation>Seleccione al menos una carpeta para hacer copia de seguridad.</translation>
    </message>
    <message>
        <source>%1 hours ago</source>
        <translation>Hace %1 horas</translation>
    </message>
    <message>
        <source>Unable to connect to the server.</source>
        <translation>No se puede conectar con el servidor.</translation>
    </message>
    <message>
        <source>This client version is not supported by the server. Please upgrade to the latest version.</source>
        <translation>El servidor no admite esta versión del cliente. Actualice a la versión más reciente.</translation>
    </message>
    <message>
        <source>Upgrading...</source>
        <translation>Actualizando...</translation>
    </message>
    <message>
        <source>Don't have a server yet? &lt;a href="%1"&gt;Learn more&lt;/a&gt; on our website.</source>
        <translation>¿Todavía no tiene un servidor? &lt;a href="%1"&gt;Obtenga más información&lt;/a&gt; en nuestro sitio web.</translation>
    </message>
    <message>
        <source>Client logs</source>
        <translation>Registros del cliente</translation>
    </message>
    <message>
        <source>Unable to connect to the NAS.</source>
        <translation>No se puede conectar con el NAS.</translation>
    </message>
    <message>
        <source>Remove Task</source>
        <translation>Quitar tarea</translation>
    </message>
    <message>
        <source>The user home service is disabled on the server, so the backup cannot run.</source>
        <translation>El servicio de carpetas personales de usuario está desactivado en el servidor, por lo que no se puede ejecutar la copia de seguridad.</translation>
    </message>
    <message>
        <source>Keep your files in sync between this computer and the server.</source>
        <translation>Mantenga sus archivos sincronizados entre este ordenador y el servidor.</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Frecuencia:</translation>
    </message>
    <message>
        <source>Computer name</source>
        <translation>Nombre del ordenador</translation>
    </message>
    <message>
        <source>The disk on this computer is full.</source>
        <translation>El disco de este ordenador está lleno.</translation>
    </message>
    <message>
        <source>No sync records yet.</source>
        <translation>Todavía no hay registros de sincronización.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Ready to Install [ProductName]</source>
        <translation>Listo para instalar [ProductName]</translation>
    </message>
    <message>
        <source>Notifications tab</source>
        <translation>Pestaña Notificaciones</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Combinar</translation>
    </message>
    <message>
        <source>File sharing is not available through the Zelnix relay.</source>
        <translation>El uso compartido de archivos no está disponible a través de la retransmisión de Zelnix.</translation>
    </message>
    <message>
        <source>Click Install to begin the installation. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>Haga clic en Instalar para comenzar la instalación. Haga clic en Atrás para revisar o cambiar la configuración de la instalación. Haga clic en Cancelar para salir del asistente.</translation>
    </message>
    <message>
        <source>Last finished:</source>
        <translation>Última finalización:</translation>
    </message>
    <message>
        <source>Pause Connection</source>
        <translation>Pausar conexión</translation>
    </message>
    <message>
        <source>Unlink Connection</source>
        <translation>Desvincular conexión</translation>
    </message>
    <message>
        <source>Copy the sharing link</source>
        <translation>Copiar el enlace para compartir</translation>
    </message>
    <message>
        <source>Create Backup Task</source>
        <translation>Crear tarea de copia de seguridad</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Connection list</source>
        <translation>Lista de conexiones</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>You do not have permission to access this folder.</source>
        <translation>No tiene permiso para acceder a esta carpeta.</translation>
    </message>
    <message>
        <source>Your changes have not been saved. Apply them now?</source>
        <translation>No se han guardado los cambios. ¿Desea aplicarlos ahora?</translation>
    </message>
    <message>
        <source>Set up proxy manually</source>
        <translation>Configurar el proxy manualmente</translation>
    </message>
    <message>
        <source>Source folder not mounted</source>
        <translation>Carpeta de origen no montada</translation>
    </message>
    <message>
        <source>Folder link</source>
        <translation>Enlace a la carpeta</translation>
    </message>
    <message>
        <source>Unable to stop sharing this item.</source>
        <translation>No se puede dejar de compartir este elemento.</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Agosto</translation>
    </message>
    <message>
        <source>Do Not Sync These Folders</source>
        <translation>No sincronizar estas carpetas</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Download only</source>
        <translation>Solo descarga</translation>
    </message>
    <message>
        <source>Run on:</source>
        <translation>Ejecutar los días:</translation>
    </message>
    <message>
        <source>Create a "Shared with me" folder</source>
        <translation>Crear una carpeta «Compartido conmigo»</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Real-time backup</source>
        <translation>Copia de seguridad en tiempo real</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Sync, share and back up your files.</source>
        <translation>Sincronice, comparta y haga copias de seguridad de sus archivos.</translation>
    </message>
    <message>
        <source>Folder already in use</source>
        <translation>La carpeta ya está en uso</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Enero</translation>
    </message>
    <message>
        <source>Last upload: %1</source>
        <translation>Última subida: %1</translation>
    </message>
    <message>
        <source>Files are ready</source>
        <translation>Los archivos están listos</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>IP address details</source>
        <translation>Detalles de la dirección IP</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>%1 minutes ago</source>
        <translation>Hace %1 minutos</translation>
    </message>
    <message>
        <source>%1 shared a spreadsheet with you.</source>
        <translation>%1 ha compartido una hoja de cálculo con usted.</translation>
    </message>
    <message>
        <source>A network error occurred while checking this folder.</source>
        <translation>Se ha producido un error de red al comprobar esta carpeta.</translation>
    </message>
    <message>
        <source>The server's certificate has changed, so this folder cannot be checked.</source>
        <translation>El certificado del servidor ha cambiado, por lo que no se puede comprobar esta carpeta.</translation>
    </message>
    <message>
        <source>Tutorial, page 1</source>
        <translation>Tutorial, página 1</translation>
    </message>
    <message>
        <source>Advanced logging is on. Turn it off when the problem is solved.</source>
        <translation>El registro avanzado está activado. Desactívelo cuando se haya resuelto el problema.</translation>
    </message>
    <message>
        <source>Download changes from the Vendane Ridod Server only</source>
        <translation>Solo descarga: cambios desde Vendane Ridod Server</translation>
    </message>
    <message>
        <source>An unexpected error occurred. Please restart the client.</source>
        <translation>Se ha producido un error inesperado. Reinicie el cliente.</translation>
    </message>
    <message>
        <source>Made online-only</source>
        <translation>Convertido a solo en línea</translation>
    </message>
    <message>
        <source>Users and groups</source>
        <translation>Usuarios y grupos</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Apply and Copy Link</source>
        <translation>Aplicar y copiar enlace</translation>
    </message>
    <message>
        <source>Custom days</source>
        <translation>Días personalizados</translation>
    </message>
    <message>
        <source>Remove the installation</source>
        <translation>Quitar la instalación</translation>
    </message>
    <message>
        <source>Keep a folder on this computer in sync with the server.</source>
        <translation>Mantiene una carpeta de este ordenador sincronizada con el servidor.</translation>
    </message>
    <message>
        <source>This folder cannot be used for syncing.</source>
        <translation>Esta carpeta no se puede usar para sincronizar.</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Octubre</translation>
    </message>
    <message>
        <source>No permission</source>
        <translation>Sin permiso</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Volver a conectar</translation>
    </message>
    <message>
        <source>A network error occurred.</source>
        <translation>Se ha producido un error de red.</translation>
    </message>
    <message>
        <source>Unlink</source>
        <translation>Desvincular</translation>
    </message>
    <message>
        <source>Connected successfully.</source>
        <translation>Conexión establecida correctamente.</translation>
    </message>
    <message>
        <source>Choose the source folders</source>
        <translation>Elija las carpetas de origen</translation>
    </message>
    <message>
        <source>Choose Files to Sync</source>
        <translation>Elegir archivos para sincronizar</translation>
    </message>
    <message>
        <source>Unlinking...</source>
        <translation>Desvinculando...</translation>
    </message>
    <message>
        <source>Extensions:</source>
        <translation>Extensiones:</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>Sincronizando</translation>
    </message>
    <message>
        <source>The connection to the server was lost.</source>
        <translation>Se ha perdido la conexión con el servidor.</translation>
    </message>
    <message>
        <source>Only the people you choose can open this link.</source>
        <translation>Solo las personas que usted elija pueden abrir este enlace.</translation>
    </message>
    <message>
        <source>Files that match these rules are not backed up.</source>
        <translation>No se hace copia de seguridad de los archivos que cumplan estas reglas.</translation>
    </message>
    <message>
        <source>%1 is initializing...</source>
        <translation>Inicializando %1...</translation>
    </message>
    <message>
        <source>You can only view the files in this Vendane Ridod folder.</source>
        <translation>Solo puede ver los archivos de esta carpeta de Vendane Ridod.</translation>
    </message>
    <message>
        <source>Currently syncing</source>
        <translation>Sincronizando ahora</translation>
    </message>
    <message>
        <source>The restore filter is not valid.</source>
        <translation>El filtro de restauración no es válido.</translation>
    </message>
    <message>
        <source>Connect to NAS</source>
        <translation>Conectar al NAS</translation>
    </message>
    <message>
        <source>Merge the folder's contents with the files on the server?</source>
        <translation>¿Desea combinar el contenido de la carpeta con los archivos del servidor?</translation>
    </message>
    <message>
        <source>&amp;Do not close applications. (A reboot will be required.)</source>
        <translation>&amp;No cerrar las aplicaciones. (Será necesario reiniciar.)</translation>
    </message>
    <message>
        <source>You have reached your personal quota limit.</source>
        <translation>Ha alcanzado el límite de su cuota personal.</translation>
    </message>
    <message>
        <source>Start Now</source>
        <translation>Iniciar ahora</translation>
    </message>
    <message>
        <source>This folder is already used by a backup task.</source>
        <translation>Esta carpeta ya la usa una tarea de copia de seguridad.</translation>
    </message>
    <message>
        <source>Loading folders...</source>
        <translation>Cargando carpetas...</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>Filtro:</translation>
    </message>
    <message>
        <source>Please wait while the Setup Wizard installs [ProductName].</source>
        <translation>Espere mientras el Asistente para la instalación instala [ProductName].</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Cambiar carpeta</translation>
    </message>
    <message>
        <source>Installing [ProductName]</source>
        <translation>Instalando [ProductName]</translation>
    </message>
    <message>
        <source>Two-step verification is required for your account. Turn it on in the web portal first.</source>
        <translation>Su cuenta requiere la verificación en dos pasos. Actívela primero en el portal web.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this link?</source>
        <translation>¿Seguro que desea quitar este enlace?</translation>
    </message>
    <message>
        <source>Back up only when you click Back Up Now.</source>
        <translation>La copia de seguridad solo se hace cuando hace clic en Hacer copia ahora.</translation>
    </message>
    <message>
        <source>The server folder is not mounted.</source>
        <translation>La carpeta del servidor no está montada.</translation>
    </message>
    <message>
        <source>Continue Anyway</source>
        <translation>Continuar de todos modos</translation>
    </message>
    <message>
        <source>Export Logs</source>
        <translation>Exportar registros</translation>
    </message>
    <message>
        <source>Start syncing</source>
        <translation>Empezar a sincronizar</translation>
    </message>
    <message>
        <source>Your user information is not available.</source>
        <translation>Su información de usuario no está disponible.</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>has been shared.</source>
        <translation>se ha compartido.</translation>
    </message>
    <message>
        <source>Enable On-demand Sync</source>
        <translation>Activar la Sincronización a petición</translation>
    </message>
    <message>
        <source>Vendane Ridod Drive</source>
        <translation>Vendane Ridod Drive</translation>
    </message>
    <message>
        <source>Merge mode</source>
        <translation>Modo de combinación</translation>
    </message>
    <message>
        <source>Excluded Files</source>
        <translation>Archivos excluidos</translation>
    </message>
    <message>
        <source>Open Vendane Ridod Client</source>
        <translation>Abrir Vendane Ridod Client</translation>
    </message>
    <message>
        <source>The Vendane Ridod backup server version is not supported.</source>
        <translation>No se admite la versión del servidor de copias de seguridad de Vendane Ridod.</translation>
    </message>
    <message>
        <source>The version information is missing.</source>
        <translation>Falta la información de la versión.</translation>
    </message>
    <message>
        <source>Protect the link</source>
        <translation>Proteger el enlace</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Abril</translation>
    </message>
    <message>
        <source>Start Vendane Ridod Client automatically when I log in</source>
        <translation>Ejecutar Vendane Ridod Client automáticamente al iniciar sesión</translation>
    </message>
    <message>
        <source>Locked file</source>
        <translation>Archivo bloqueado</translation>
    </message>
    <message>
        <source>Almost done. Preparing the files on this computer.</source>
        <translation>Casi listo. Preparando los archivos de este ordenador.</translation>
    </message>
    <message>
        <source>This folder is inside a folder that another sync task already uses.</source>
        <translation>Esta carpeta está dentro de una carpeta que ya usa otra tarea de sincronización.</translation>
    </message>
    <message>
        <source>Back up at the times you choose.</source>
        <translation>La copia de seguridad se hace a las horas que usted elija.</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>Your Vendane Ridod Client is too old for this server. Please upgrade it.</source>
        <translation>Su Vendane Ridod Client es demasiado antiguo para este servidor. Actualícelo.</translation>
    </message>
    <message>
        <source>Temporary file, not synced</source>
        <translation>Archivo temporal, no sincronizado</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>Todos los eventos</translation>
    </message>
    <message>
        <source>This client version is no longer supported. Please install the latest version.</source>
        <translation>Esta versión del cliente ya no es compatible. Instale la versión más reciente.</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Marzo</translation>
    </message>
    <message>
        <source>Please enter a port number from 1 to 65535.</source>
        <translation>Introduzca un número de puerto entre 1 y 65535.</translation>
    </message>
    <message>
        <source>Resume Syncing</source>
        <translation>Reanudar sincronización</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Conectando</translation>
    </message>
    <message>
        <source>NAS</source>
        <translation>NAS</translation>
    </message>
    <message>
        <source>Find NAS devices on your local network</source>
        <translation>Buscar dispositivos NAS en su red local</translation>
    </message>
    <message>
        <source>Always Keep on This Device</source>
        <translation>Mantener siempre en este dispositivo</translation>
    </message>
    <message>
        <source>Download files only when you open them</source>
        <translation>Descargar los archivos solo cuando se abran</translation>
    </message>
    <message>
        <source>There is not enough free space on this computer for this Vendane Ridod folder.</source>
        <translation>No hay suficiente espacio libre en este ordenador para esta carpeta de Vendane Ridod.</translation>
    </message>
    <message>
        <source>has been shared with advanced settings.</source>
        <translation>se ha compartido con configuración avanzada.</translation>
    </message>
    <message>
        <source>Please wait while the Setup Wizard installs [ProductName]. This may take several minutes.</source>
        <translation>Espere mientras el Asistente para la instalación instala [ProductName]. Este proceso puede tardar varios minutos.</translation>
    </message>
    <message>
        <source>The connection is inactive.</source>
        <translation>La conexión está inactiva.</translation>
    </message>
    <message>
        <source>All files in this folder will be downloaded. Continue?</source>
        <translation>Se descargarán todos los archivos de esta carpeta. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>This NAS is not the one the task was set up with.</source>
        <translation>Este NAS no es el que se usó al configurar la tarea.</translation>
    </message>
    <message>
        <source>Show desktop notifications</source>
        <translation>Mostrar notificaciones en el escritorio</translation>
    </message>
    <message>
        <source>Create a folder in your home folder</source>
        <translation>Crear una carpeta en su carpeta personal</translation>
    </message>
    <message>
        <source>Unable to register the sync task with the server.</source>
        <translation>No se puede registrar la tarea de sincronización en el servidor.</translation>
    </message>
    <message>
        <source>This NAS is not the Vendane Ridod Server the task was set up with.</source>
        <translation>Este NAS no es el Vendane Ridod Server que se usó al configurar la tarea.</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mes siguiente</translation>
    </message>
    <message>
        <source>Choose the folder on the server to sync.</source>
        <translation>Elija la carpeta del servidor que desea sincronizar.</translation>
    </message>
    <message>
        <source>All set</source>
        <translation>Todo listo</translation>
    </message>
    <message>
        <source>User home disabled</source>
        <translation>Carpetas de usuario desactivadas</translation>
    </message>
    <message>
        <source>The backup direction of this folder is not allowed by the server.</source>
        <translation>El servidor no permite la dirección de copia de seguridad de esta carpeta.</translation>
    </message>
    <message>
        <source>Sync direction</source>
        <translation>Dirección de sincronización</translation>
    </message>
    <message>
        <source>Turn on On-demand Sync</source>
        <translation>Activar la Sincronización a petición</translation>
    </message>
    <message>
        <source>The server's certificate has expired.</source>
        <translation>El certificado del servidor ha caducado.</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>The sharing link is not available because the file service is disabled.</source>
        <translation>El enlace para compartir no está disponible porque el servicio de archivos está desactivado.</translation>
    </message>
    <message>
        <source>Choose folders to sync</source>
        <translation>Elegir carpetas para sincronizar</translation>
    </message>
    <message>
        <source>Excluded files:</source>
        <translation>Archivos excluidos:</translation>
    </message>
    <message>
        <source>The shared folder conflicts with an existing folder.</source>
        <translation>La carpeta compartida entra en conflicto con una carpeta existente.</translation>
    </message>
    <message>
        <source>NAS overview</source>
        <translation>Información general del NAS</translation>
    </message>
    <message>
        <source>Apply to all subfolders</source>
        <translation>Aplicar a todas las subcarpetas</translation>
    </message>
    <message>
        <source>Click to update</source>
        <translation>Haga clic para actualizar</translation>
    </message>
    <message>
        <source>The backup task could not be started.</source>
        <translation>No se ha podido iniciar la tarea de copia de seguridad.</translation>
    </message>
    <message>
        <source>Choose a shared folder on the Vendane Ridod Server to sync.</source>
        <translation>Elija una carpeta compartida de Vendane Ridod Server para sincronizar.</translation>
    </message>
    <message>
        <source>This folder is already used as a backup destination.</source>
        <translation>Esta carpeta ya se usa como destino de copia de seguridad.</translation>
    </message>
    <message>
        <source>Get Link</source>
        <translation>Obtener enlace</translation>
    </message>
    <message>
        <source>Choose a shared folder on the server to sync.</source>
        <translation>Elija una carpeta compartida del servidor para sincronizar.</translation>
    </message>
    <message>
        <source>Sync error</source>
        <translation>Error de sincronización</translation>
    </message>
    <message>
        <source>The backup server has changed.</source>
        <translation>El servidor de copias de seguridad ha cambiado.</translation>
    </message>
    <message>
        <source>Enable sharing</source>
        <translation>Activar el uso compartido</translation>
    </message>
    <message>
        <source>Remove Link</source>
        <translation>Quitar enlace</translation>
    </message>
    <message>
        <source>Enter the verification code:</source>
        <translation>Introduzca el código de verificación:</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Cuadro de diálogo</translation>
    </message>
    <message>
        <source>Do Not Sync This Folder</source>
        <translation>No sincronizar esta carpeta</translation>
    </message>
    <message>
        <source>The shared folder no longer exists on the server.</source>
        <translation>La carpeta compartida ya no existe en el servidor.</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Siguiente &gt;</translation>
    </message>
    <message>
        <source>%1 (conflicted copy from %2)</source>
        <translation>%1 (copia en conflicto de %2)</translation>
    </message>
    <message>
        <source>Settings at hand</source>
        <translation>Configuración siempre a mano</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Se ha producido un error inesperado.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>On-demand Sync</source>
        <translation>Sincronización a petición</translation>
    </message>
    <message>
        <source>Back up at the scheduled times.</source>
        <translation>La copia de seguridad se hace a las horas programadas.</translation>
    </message>
    <message>
        <source>Custom period</source>
        <translation>Período personalizado</translation>
    </message>
    <message>
        <source>Sync the files that others share with you</source>
        <translation>Sincronizar los archivos que otras personas comparten con usted</translation>
    </message>
    <message>
        <source>My Vendane Ridod</source>
        <translation>Mi Vendane Ridod</translation>
    </message>
    <message>
        <source>Your account cannot sync this folder.</source>
        <translation>Su cuenta no puede sincronizar esta carpeta.</translation>
    </message>
    <message>
        <source>[ProductName] has been installed.</source>
        <translation>Se ha instalado [ProductName].</translation>
    </message>
    <message>
        <source>The client is ready to use.</source>
        <translation>El cliente está listo para usarse.</translation>
    </message>
    <message>
        <source>You have chosen to remove the program from your system.</source>
        <translation>Ha elegido quitar el programa del sistema.</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Gestor</translation>
    </message>
    <message>
        <source>End-User License Agreement</source>
        <translation>Contrato de licencia para el usuario final</translation>
    </message>
    <message>
        <source>Synced on all your devices</source>
        <translation>Sincronizado en todos sus dispositivos</translation>
    </message>
    <message>
        <source>Server destination</source>
        <translation>Destino en el servidor</translation>
    </message>
    <message>
        <source>People you share with always see the latest version.</source>
        <translation>Las personas con las que comparte siempre ven la versión más reciente.</translation>
    </message>
    <message>
        <source>Team folder</source>
        <translation>Carpeta de equipo</translation>
    </message>
    <message>
        <source>%1 shared a presentation with you.</source>
        <translation>%1 ha compartido una presentación con usted.</translation>
    </message>
    <message>
        <source>%1 requested access to a document.</source>
        <translation>%1 ha solicitado acceso a un documento.</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The local folder could not be created.</source>
        <translation>No se ha podido crear la carpeta local.</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Sin proxy</translation>
    </message>
    <message>
        <source>The client could not be upgraded. Please try again later.</source>
        <translation>No se ha podido actualizar el cliente. Inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Cada</translation>
    </message>
    <message>
        <source>Enter the address of your server and your account.</source>
        <translation>Introduzca la dirección de su servidor y los datos de su cuenta.</translation>
    </message>
    <message>
        <source>Sync notifications</source>
        <translation>Notificaciones de sincronización</translation>
    </message>
    <message>
        <source>The user home service is disabled on the server.</source>
        <translation>El servicio de carpetas personales de usuario está desactivado en el servidor.</translation>
    </message>
    <message>
        <source>Tutorial, page 2</source>
        <translation>Tutorial, página 2</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Processing %1</source>
        <translation>Procesando %1</translation>
    </message>
    <message>
        <source>requested access to the template</source>
        <translation>ha solicitado acceso a la plantilla</translation>
    </message>
    <message>
        <source>Put files in your sync folder and they are copied to the server and your other devices.</source>
        <translation>Coloque archivos en su carpeta de sincronización y se copiarán en el servidor y en sus otros dispositivos.</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Omitir</translation>
    </message>
    <message>
        <source>Not synced</source>
        <translation>No sincronizado</translation>
    </message>
    <message>
        <source>Nothing has changed.</source>
        <translation>No ha cambiado nada.</translation>
    </message>
    <message>
        <source>Previewer</source>
        <translation>Previsualizador</translation>
    </message>
    <message>
        <source>Restrict access</source>
        <translation>Restringir el acceso</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Descargando...</translation>
    </message>
    <message>
        <source>Zelnix relay</source>
        <translation>Retransmisión de Zelnix</translation>
    </message>
    <message>
        <source>Not synced: excluded by a filter</source>
        <translation>No sincronizado: excluido por un filtro</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>Hora de inicio:</translation>
    </message>
    <message>
        <source>Double-click to edit the rule.</source>
        <translation>Haga doble clic para editar la regla.</translation>
    </message>
    <message>
        <source>There is not enough free space on this computer for Vendane Ridod.</source>
        <translation>No hay suficiente espacio libre en este ordenador para Vendane Ridod.</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visualización</translation>
    </message>
    <message>
        <source>Vendane Ridod Client is already running.</source>
        <translation>Vendane Ridod Client ya se está ejecutando.</translation>
    </message>
    <message>
        <source>%1 commented on a file.</source>
        <translation>%1 ha comentado un archivo.</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Preparando</translation>
    </message>
    <message>
        <source>Download history</source>
        <translation>Historial de descargas</translation>
    </message>
    <message>
        <source>Testing the connection...</source>
        <translation>Probando la conexión...</translation>
    </message>
    <message>
        <source>Almost done. The server is preparing your files.</source>
        <translation>Casi listo. El servidor está preparando sus archivos.</translation>
    </message>
    <message>
        <source>Folder path</source>
        <translation>Ruta de la carpeta</translation>
    </message>
    <message>
        <source>Vendane Ridod version not supported</source>
        <translation>Versión de Vendane Ridod no compatible</translation>
    </message>
    <message>
        <source>Backup permission denied</source>
        <translation>Permiso de copia de seguridad denegado</translation>
    </message>
    <message>
        <source>mentioned you in</source>
        <translation>le ha mencionado en</translation>
    </message>
    <message>
        <source>No, Thanks</source>
        <translation>No, gracias</translation>
    </message>
    <message>
        <source>No access</source>
        <translation>Sin acceso</translation>
    </message>
    <message>
        <source>Scheduled backup</source>
        <translation>Copia de seguridad programada</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Primera página</translation>
    </message>
    <message>
        <source>[ProductName] has no independently selectable features.</source>
        <translation>[ProductName] no tiene características que se puedan seleccionar por separado.</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Abrir carpeta contenedora</translation>
    </message>
    <message>
        <source>shared</source>
        <translation>ha compartido</translation>
    </message>
    <message>
        <source>Back Up Now</source>
        <translation>Hacer copia ahora</translation>
    </message>
    <message>
        <source>Show an icon on files that are not synced</source>
        <translation>Mostrar un icono en los archivos que no se sincronizan</translation>
    </message>
    <message>
        <source>Updated %1 files</source>
        <translation>%1 archivos actualizados</translation>
    </message>
    <message>
        <source>Checking files...</source>
        <translation>Comprobando archivos...</translation>
    </message>
    <message>
        <source>Sharing link</source>
        <translation>Enlace para compartir</translation>
    </message>
    <message>
        <source>Show sync status</source>
        <translation>Mostrar el estado de sincronización</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>En espera</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>Choose a folder on this computer</source>
        <translation>Elija una carpeta de este ordenador</translation>
    </message>
    <message>
        <source>Backup could not start</source>
        <translation>Error al iniciar la copia de seguridad</translation>
    </message>
    <message>
        <source>Welcome. This wizard helps you connect to your server and set up your first sync task.</source>
        <translation>Le damos la bienvenida. Este asistente le ayuda a conectarse a su servidor y a configurar su primera tarea de sincronización.</translation>
    </message>
    <message>
        <source>The following applications should be closed before continuing the install:</source>
        <translation>Debe cerrar las siguientes aplicaciones antes de continuar con la instalación:</translation>
    </message>
    <message>
        <source>Web portal:</source>
        <translation>Portal web:</translation>
    </message>
    <message>
        <source>Show the sync folder in the file manager's side panel.</source>
        <translation>Mostrar la carpeta de sincronización en el panel lateral del gestor de archivos.</translation>
    </message>
    <message>
        <source>Anyone with the link</source>
        <translation>Cualquier persona que tenga el enlace</translation>
    </message>
    <message>
        <source>The advanced sharing settings could not be saved.</source>
        <translation>No se ha podido guardar la configuración de uso compartido avanzado.</translation>
    </message>
    <message>
        <source>The value is not valid.</source>
        <translation>El valor no es válido.</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Permiso</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Usado</translation>
    </message>
    <message>
        <source>Click Install to begin the installation of [ProductName]. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>Haga clic en Instalar para comenzar la instalación de [ProductName]. Haga clic en Atrás para revisar o cambiar la configuración de la instalación. Haga clic en Cancelar para salir del asistente.</translation>
    </message>
    <message>
        <source>Change the sync folder</source>
        <translation>Cambiar la carpeta de sincronización</translation>
    </message>
    <message>
        <source>Synchronization mode</source>
        <translation>Modo de sincronización</translation>
    </message>
    <message>
        <source>[ProductName] Setup Wizard ended prematurely because of an error. Your system has not been modified. To install this program at a later time, please run the installation again.</source>
        <translation>El Asistente para la instalación de [ProductName] ha finalizado antes de tiempo debido a un error. No se ha modificado el sistema. Para instalar este programa más adelante, vuelva a ejecutar la instalación.</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>Checking for changes...</source>
        <translation>Buscando cambios...</translation>
    </message>
    <message>
        <source>Shared folder</source>
        <translation>Carpeta compartida</translation>
    </message>
    <message>
        <source>Sharing permission</source>
        <translation>Permiso de uso compartido</translation>
    </message>
    <message>
        <source>Available from</source>
        <translation>Disponible desde</translation>
    </message>
    <message>
        <source>Start backing up</source>
        <translation>Empezar a hacer copias de seguridad</translation>
    </message>
    <message>
        <source>requested access to</source>
        <translation>ha solicitado acceso a</translation>
    </message>
    <message>
        <source>You do not have permission to access this shared folder.</source>
        <translation>No tiene permiso para acceder a esta carpeta compartida.</translation>
    </message>
    <message>
        <source>Can view and comment on files through the application.</source>
        <translation>Puede ver y comentar archivos a través de la aplicación.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>%1 used of %2</source>
        <translation>%1 usados de %2</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Julio</translation>
    </message>
    <message>
        <source>Add a folder</source>
        <translation>Añadir una carpeta</translation>
    </message>
    <message>
        <source>Pause Syncing</source>
        <translation>Pausar sincronización</translation>
    </message>
    <message>
        <source>This server runs a different product and cannot be used with Vendane Ridod Client.</source>
        <translation>Este servidor ejecuta otro producto y no se puede usar con Vendane Ridod Client.</translation>
    </message>
    <message>
        <source>Syncing is paused.</source>
        <translation>La sincronización está en pausa.</translation>
    </message>
    <message>
        <source>The download failed.</source>
        <translation>No se ha podido completar la descarga.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Record detailed logs to help technical support.</source>
        <translation>Guardar registros detallados para ayudar al servicio técnico.</translation>
    </message>
    <message>
        <source>Tutorial, page 4</source>
        <translation>Tutorial, página 4</translation>
    </message>
    <message>
        <source>The environment is ready.</source>
        <translation>El entorno está listo.</translation>
    </message>
    <message>
        <source>There is not enough free space on the backup destination.</source>
        <translation>No hay suficiente espacio libre en el destino de la copia de seguridad.</translation>
    </message>
    <message>
        <source>Your password has expired. Please change it in the web portal.</source>
        <translation>Su contraseña ha caducado. Cámbiela en el portal web.</translation>
    </message>
    <message>
        <source>A folder with this name already exists.</source>
        <translation>Ya existe una carpeta con este nombre.</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Descargando</translation>
    </message>
    <message>
        <source>Back up changes as soon as they happen.</source>
        <translation>Se hace una copia de seguridad de los cambios en cuanto se producen.</translation>
    </message>
    <message>
        <source>Sync a folder</source>
        <translation>Sincronizar una carpeta</translation>
    </message>
    <message>
        <source>On-demand Sync cannot be used in this folder.</source>
        <translation>No se puede usar la Sincronización a petición en esta carpeta.</translation>
    </message>
    <message>
        <source>%1 requested access to %2.</source>
        <translation>%1 ha solicitado acceso a %2.</translation>
    </message>
    <message>
        <source>&amp;Install</source>
        <translation>&amp;Instalar</translation>
    </message>
    <message>
        <source>The file is not available because there is no connection to the server.</source>
        <translation>El archivo no está disponible porque no hay conexión con el servidor.</translation>
    </message>
    <message>
        <source>Back up the folders on this computer to your server.</source>
        <translation>Haga copias de seguridad de las carpetas de este ordenador en su servidor.</translation>
    </message>
    <message>
        <source>Source folder missing</source>
        <translation>Falta la carpeta de origen</translation>
    </message>
    <message>
        <source>Not backed up yet</source>
        <translation>Todavía sin copia de seguridad</translation>
    </message>
    <message>
        <source>Weekends</source>
        <translation>Fines de semana</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Condiciones del servicio</translation>
    </message>
    <message>
        <source>Choose Folders to Sync</source>
        <translation>Elegir carpetas para sincronizar</translation>
    </message>
    <message>
        <source>You are not an administrator.\nThe client is installed for your account only. Continue?</source>
        <translation>No es administrador.\nEl cliente se instalará solo para su cuenta. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Show sync status icons on files and folders</source>
        <translation>Mostrar iconos de estado de sincronización en archivos y carpetas</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>semanas</translation>
    </message>
    <message>
        <source>Upload changes to the Vendane Ridod Server only</source>
        <translation>Solo subida: cambios hacia Vendane Ridod Server</translation>
    </message>
    <message>
        <source>File service disabled</source>
        <translation>Servicio de archivos desactivado</translation>
    </message>
</context>
</TS>
