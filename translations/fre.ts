<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>global</name>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Previewer and commenter</source>
        <translation>Commentateur (aperçu seul)</translation>
    </message>
    <message>
        <source>Search by file name</source>
        <translation>Rechercher par nom de fichier</translation>
    </message>
    <message>
        <source>Maximum file size:</source>
        <translation>Taille maximale des fichiers :</translation>
    </message>
    <message>
        <source>Choose the type of task to create</source>
        <translation>Choisissez le type de tâche à créer</translation>
    </message>
    <message>
        <source>Unable to get the link to this file.</source>
        <translation>Impossible d'obtenir le lien vers ce fichier.</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Aucune donnée</translation>
    </message>
    <message>
        <source>The file or folder does not exist.</source>
        <translation>Le fichier ou le dossier n'existe pas.</translation>
    </message>
    <message>
        <source>The backup was cancelled.</source>
        <translation>La sauvegarde a été annulée.</translation>
    </message>
    <message>
        <source>Taking a snapshot of the source folders...</source>
        <translation>Création d'un instantané des dossiers sources...</translation>
    </message>
    <message>
        <source>This folder is being indexed. Its contents will appear when indexing is complete.</source>
        <translation>Ce dossier est en cours d'indexation. Son contenu s'affichera une fois l'indexation terminée.</translation>
    </message>
    <message>
        <source>The folders you deselect will be removed from this computer. They stay on the server.</source>
        <translation>Les dossiers que vous désélectionnez seront supprimés de cet ordinateur. Ils restent sur le serveur.</translation>
    </message>
    <message>
        <source>Files larger than %1 MB will not be synced.</source>
        <translation>Les fichiers de plus de %1 Mo ne seront pas synchronisés.</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <source>You are not allowed to use the backup service on this server. Contact your administrator.</source>
        <translation>Vous n'êtes pas autorisé à utiliser le service de sauvegarde sur ce serveur. Contactez votre administrateur.</translation>
    </message>
    <message>
        <source>Expire after number of accesses</source>
        <translation>Expire après un nombre d'accès</translation>
    </message>
    <message>
        <source>equal to</source>
        <translation>égale à</translation>
    </message>
    <message>
        <source>Anyone with the link will no longer be able to open the file.</source>
        <translation>Les personnes disposant du lien ne pourront plus ouvrir le fichier.</translation>
    </message>
    <message>
        <source>Free up space</source>
        <translation>Libérer de l'espace</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Files that match these rules are not synced.</source>
        <translation>Les fichiers correspondant à ces règles ne sont pas synchronisés.</translation>
    </message>
    <message>
        <source>Create a Vendane Ridod folder in your home folder</source>
        <translation>Créer un dossier Vendane Ridod dans votre dossier personnel</translation>
    </message>
    <message>
        <source>Click Remove to remove [ProductName] from your computer.</source>
        <translation>Cliquez sur Supprimer pour supprimer [ProductName] de votre ordinateur.</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Preparing the environment...</source>
        <translation>Préparation de l'environnement...</translation>
    </message>
    <message>
        <source>Sync your home folder on the server with a folder on this computer, using the recommended settings.</source>
        <translation>Synchronisez votre dossier personnel sur le serveur avec un dossier de cet ordinateur, à l'aide des paramètres recommandés.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nom d'utilisateur :</translation>
    </message>
    <message>
        <source>The Setup Wizard allows you to change the way [ProductName] features are installed on your computer or to remove it from your computer. Click Next to continue or Cancel to exit the Setup Wizard.</source>
        <translation>L'Assistant d'installation vous permet de modifier la façon dont les fonctionnalités de [ProductName] sont installées sur votre ordinateur, ou de le supprimer de votre ordinateur. Cliquez sur Suivant pour continuer ou sur Annuler pour quitter l'Assistant d'installation.</translation>
    </message>
    <message>
        <source>The Setup Wizard will install [ProductName] on your computer. Click Next to continue or Cancel to exit the Setup Wizard.</source>
        <translation>L'Assistant d'installation va installer [ProductName] sur votre ordinateur. Cliquez sur Suivant pour continuer ou sur Annuler pour quitter l'Assistant d'installation.</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Précédent</translation>
    </message>
    <message>
        <source>[ProductName] Setup Wizard ended prematurely</source>
        <translation>L'Assistant d'installation de [ProductName] s'est terminé prématurément</translation>
    </message>
    <message>
        <source>Run missed backups when the computer starts</source>
        <translation>Exécuter les sauvegardes manquées au démarrage de l'ordinateur</translation>
    </message>
    <message>
        <source>Please check the settings below before you finish.</source>
        <translation>Veuillez vérifier les paramètres ci-dessous avant de terminer.</translation>
    </message>
    <message>
        <source>Syncing files...</source>
        <translation>Synchronisation des fichiers...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>List of earlier versions of this file</source>
        <translation>Liste des versions précédentes de ce fichier</translation>
    </message>
    <message>
        <source>Delete this version</source>
        <translation>Supprimer cette version</translation>
    </message>
    <message>
        <source>The setup key has already been used on this computer.</source>
        <translation>La clé de configuration a déjà été utilisée sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Your files are now kept in sync.</source>
        <translation>Vos fichiers sont désormais synchronisés.</translation>
    </message>
    <message>
        <source>[ProductName] Setup</source>
        <translation>Installation de [ProductName]</translation>
    </message>
    <message>
        <source>&amp;Repair</source>
        <translation>&amp;Réparer</translation>
    </message>
    <message>
        <source>[ProductName] Setup Wizard was interrupted</source>
        <translation>L'Assistant d'installation de [ProductName] a été interrompu</translation>
    </message>
    <message>
        <source>Manage shared links</source>
        <translation>Gérer les liens de partage</translation>
    </message>
    <message>
        <source>Are you sure you want to unlink this connection? Syncing will stop, and the files already on this computer will stay where they are.</source>
        <translation>Voulez-vous vraiment dissocier cette connexion ? La synchronisation s'arrêtera et les fichiers déjà présents sur cet ordinateur resteront à leur emplacement.</translation>
    </message>
    <message>
        <source>This version of Vendane Ridod Client is not supported by the server. Please upgrade to the latest version.</source>
        <translation>Cette version de Vendane Ridod Client n'est pas prise en charge par le serveur. Veuillez effectuer la mise à niveau vers la dernière version.</translation>
    </message>
    <message>
        <source>%1 is ready.</source>
        <translation>%1 est prêt.</translation>
    </message>
    <message>
        <source>The file service is disabled on the server. Contact your administrator.</source>
        <translation>Le service de fichiers est désactivé sur le serveur. Contactez votre administrateur.</translation>
    </message>
    <message>
        <source>Back up folders on this computer to the server. Changes on the server are not copied back.</source>
        <translation>Sauvegardez des dossiers de cet ordinateur sur le serveur. Les modifications effectuées sur le serveur ne sont pas recopiées sur l'ordinateur.</translation>
    </message>
    <message>
        <source>Do not sync files larger than:</source>
        <translation>Ne pas synchroniser les fichiers de plus de :</translation>
    </message>
    <message>
        <source>Your storage quota on the server is full.</source>
        <translation>Votre quota de stockage sur le serveur est atteint.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>Envoi en cours</translation>
    </message>
    <message>
        <source>Choose what to sync</source>
        <translation>Choisir les éléments à synchroniser</translation>
    </message>
    <message>
        <source>Your computer is now paired with the server. Click Finish to start syncing.</source>
        <translation>Votre ordinateur est maintenant associé au serveur. Cliquez sur Terminer pour lancer la synchronisation.</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Emplacement :</translation>
    </message>
    <message>
        <source>Unable to create the sync task.</source>
        <translation>Impossible de créer la tâche de synchronisation.</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>Loading shared items...</source>
        <translation>Chargement des éléments partagés...</translation>
    </message>
    <message>
        <source>Two-way sync</source>
        <translation>Synchronisation bidirectionnelle</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Vendane Ridod Client could not be upgraded. Please try again later.</source>
        <translation>Impossible de mettre à niveau Vendane Ridod Client. Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>Sync direction not allowed</source>
        <translation>Sens de synchronisation non autorisé</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter a valid time.</source>
        <translation>Veuillez saisir une heure valide.</translation>
    </message>
    <message>
        <source>Show the Vendane Ridod tutorial at start-up</source>
        <translation>Afficher le tutoriel Vendane Ridod au démarrage</translation>
    </message>
    <message>
        <source>I &amp;accept the terms in the License Agreement</source>
        <translation>J'&amp;accepte les termes du contrat de licence</translation>
    </message>
    <message>
        <source>Expire on</source>
        <translation>Expire le</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Envoyé</translation>
    </message>
    <message>
        <source>This field can contain at most %1 characters.</source>
        <translation>Ce champ peut contenir au maximum %1 caractères.</translation>
    </message>
    <message>
        <source>Server information</source>
        <translation>Informations sur le serveur</translation>
    </message>
    <message>
        <source>smaller than</source>
        <translation>inférieure à</translation>
    </message>
    <message>
        <source>Some files that need to be updated are currently in use.</source>
        <translation>Certains fichiers devant être mis à jour sont en cours d'utilisation.</translation>
    </message>
    <message>
        <source>Lets you change the way features are installed.</source>
        <translation>Permet de modifier la façon dont les fonctionnalités sont installées.</translation>
    </message>
    <message>
        <source>There is not enough free space on this computer.</source>
        <translation>L'espace libre est insuffisant sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir le fichier</translation>
    </message>
    <message>
        <source>Resume syncing these folders</source>
        <translation>Reprendre la synchronisation de ces dossiers</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Février</translation>
    </message>
    <message>
        <source>Choose files to sync</source>
        <translation>Choisir les fichiers à synchroniser</translation>
    </message>
    <message>
        <source>You do not have permission to write to this shared folder.</source>
        <translation>Vous n'avez pas l'autorisation d'écrire dans ce dossier partagé.</translation>
    </message>
    <message>
        <source>Set backup schedule</source>
        <translation>Planifier les sauvegardes</translation>
    </message>
    <message>
        <source>This client version is not supported by the server.</source>
        <translation>Cette version du client n'est pas prise en charge par le serveur.</translation>
    </message>
    <message>
        <source>Please enter the proxy server address and port.</source>
        <translation>Veuillez saisir l'adresse et le port du serveur proxy.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>This folder is already used by another sync task.</source>
        <translation>Ce dossier est déjà utilisé par une autre tâche de synchronisation.</translation>
    </message>
    <message>
        <source>Download complete</source>
        <translation>Téléchargement terminé</translation>
    </message>
    <message>
        <source>Renamed on server</source>
        <translation>Renommé sur le serveur</translation>
    </message>
    <message>
        <source>Files you put in your sync folder appear on the server and on your other computers.</source>
        <translation>Les fichiers que vous placez dans votre dossier de synchronisation apparaissent sur le serveur et sur vos autres ordinateurs.</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Bienvenue</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Lecture seule</translation>
    </message>
    <message>
        <source>Choose Another</source>
        <translation>Choisir un autre</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>30 derniers jours</translation>
    </message>
    <message>
        <source>Vendane Ridod Server</source>
        <translation>Vendane Ridod Server</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>Activité récente</translation>
    </message>
    <message>
        <source>Refresh the sync log</source>
        <translation>Actualiser le journal de synchronisation</translation>
    </message>
    <message>
        <source>Not synced: no permission</source>
        <translation>Non synchronisé : aucune autorisation</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connexion en cours...</translation>
    </message>
    <message>
        <source>The server's certificate could not be verified, so this folder cannot be checked.</source>
        <translation>Le certificat du serveur n'a pas pu être vérifié ; ce dossier ne peut donc pas être contrôlé.</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Septembre</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>The client is already running.</source>
        <translation>Le client est déjà en cours d'exécution.</translation>
    </message>
    <message>
        <source>Share your files</source>
        <translation>Partagez vos fichiers</translation>
    </message>
    <message>
        <source>Almost done. Vendane Ridod Server is preparing your files.</source>
        <translation>Presque terminé. Vendane Ridod Server prépare vos fichiers.</translation>
    </message>
    <message>
        <source>Your client version is too old for this server. Please upgrade the client.</source>
        <translation>La version de votre client est trop ancienne pour ce serveur. Veuillez mettre à niveau le client.</translation>
    </message>
    <message>
        <source>The server package version is not supported. Please update the package on the server.</source>
        <translation>La version du paquet serveur n'est pas prise en charge. Veuillez mettre à jour le paquet sur le serveur.</translation>
    </message>
    <message>
        <source>Sync mode</source>
        <translation>Mode de synchronisation</translation>
    </message>
    <message>
        <source>The Setup Wizard is ready to begin the installation</source>
        <translation>L'Assistant d'installation est prêt à commencer l'installation</translation>
    </message>
    <message>
        <source>Filter the sync log</source>
        <translation>Filtrer le journal de synchronisation</translation>
    </message>
    <message>
        <source>0 means no size limit.</source>
        <translation>La valeur 0 indique l'absence de limite de taille.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Connecting to the server...</source>
        <translation>Connexion au serveur...</translation>
    </message>
    <message>
        <source>R&amp;emove</source>
        <translation>S&amp;upprimer</translation>
    </message>
    <message>
        <source>Application permission</source>
        <translation>Autorisation de l'application</translation>
    </message>
    <message>
        <source>The web portal could not be opened.</source>
        <translation>Le portail web n'a pas pu être ouvert.</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Use system proxy settings</source>
        <translation>Utiliser les paramètres proxy du système</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Du</translation>
    </message>
    <message>
        <source>Sync to this computer:</source>
        <translation>Synchroniser vers cet ordinateur :</translation>
    </message>
    <message>
        <source>Backup destination</source>
        <translation>Destination de la sauvegarde</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Filter rules</source>
        <translation>Règles de filtrage</translation>
    </message>
    <message>
        <source>%1 shared "%2" with you.</source>
        <translation>%1 a partagé « %2 » avec vous.</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <source>%1 (conflicted copy from %2 on Vendane Ridod)</source>
        <translation>%1 (copie en conflit de %2 sur Vendane Ridod)</translation>
    </message>
    <message>
        <source>The storage quota on the backup server is full.</source>
        <translation>Le quota de stockage du serveur de sauvegarde est atteint.</translation>
    </message>
    <message>
        <source>Open the web portal</source>
        <translation>Ouvrir le portail web</translation>
    </message>
    <message>
        <source>A system error occurred while checking this folder.</source>
        <translation>Une erreur système s'est produite lors de la vérification de ce dossier.</translation>
    </message>
    <message>
        <source>Updated 1 file</source>
        <translation>1 fichier mis à jour</translation>
    </message>
    <message>
        <source>Open the Vendane Ridod web portal</source>
        <translation>Ouvrir le portail web Vendane Ridod</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rôle</translation>
    </message>
    <message>
        <source>This field cannot be empty.</source>
        <translation>Ce champ ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Anyone with the link can view and comment.</source>
        <translation>Toute personne disposant du lien peut afficher et commenter l'élément.</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Éléments partagés</translation>
    </message>
    <message>
        <source>Remove link</source>
        <translation>Supprimer le lien</translation>
    </message>
    <message>
        <source>Start the tour</source>
        <translation>Commencer la visite</translation>
    </message>
    <message>
        <source>Welcome to the [ProductName] Setup Wizard</source>
        <translation>Bienvenue dans l'Assistant d'installation de [ProductName]</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Changes are backed up as soon as they happen.</source>
        <translation>Les modifications sont sauvegardées dès qu'elles se produisent.</translation>
    </message>
    <message>
        <source>This folder is already the source of a backup task.</source>
        <translation>Ce dossier est déjà la source d'une tâche de sauvegarde.</translation>
    </message>
    <message>
        <source>The connection is unstable.</source>
        <translation>La connexion est instable.</translation>
    </message>
    <message>
        <source>Shutting down the computer after a backup needs administrator rights.</source>
        <translation>L'arrêt de l'ordinateur après une sauvegarde nécessite des droits d'administrateur.</translation>
    </message>
    <message>
        <source>Please select at least one day of the week.</source>
        <translation>Veuillez sélectionner au moins un jour de la semaine.</translation>
    </message>
    <message>
        <source>Choose the folder on this computer to sync.</source>
        <translation>Choisissez le dossier de cet ordinateur à synchroniser.</translation>
    </message>
    <message>
        <source>An error occurred. Please try again.</source>
        <translation>Une erreur s'est produite. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Keep both and rename the local file</source>
        <translation>Conserver les deux et renommer le fichier local</translation>
    </message>
    <message>
        <source>Create Sync Task</source>
        <translation>Créer une tâche de synchronisation</translation>
    </message>
    <message>
        <source>Connect through Zelnix relay</source>
        <translation>Se connecter via le relais Zelnix</translation>
    </message>
    <message>
        <source>When the backup is done:</source>
        <translation>Une fois la sauvegarde terminée :</translation>
    </message>
    <message>
        <source>Connect to another NAS</source>
        <translation>Se connecter à un autre NAS</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Gérer</translation>
    </message>
    <message>
        <source>Please update the package on the server to use selective sync.</source>
        <translation>Veuillez mettre à jour le paquet sur le serveur pour utiliser la synchronisation sélective.</translation>
    </message>
    <message>
        <source>The server does not support this version of Vendane Ridod Client.</source>
        <translation>Le serveur ne prend pas en charge cette version de Vendane Ridod Client.</translation>
    </message>
    <message>
        <source>The backup server's package version is too old. Please update it.</source>
        <translation>La version du paquet du serveur de sauvegarde est trop ancienne. Veuillez le mettre à jour.</translation>
    </message>
    <message>
        <source>Sync the files shared with you?</source>
        <translation>Synchroniser les fichiers partagés avec vous ?</translation>
    </message>
    <message>
        <source>The files in this folder will be merged with the files on the server.</source>
        <translation>Les fichiers de ce dossier seront fusionnés avec les fichiers du serveur.</translation>
    </message>
    <message>
        <source>Selective Sync</source>
        <translation>Synchronisation sélective</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Stop downloading this version</source>
        <translation>Arrêter le téléchargement de cette version</translation>
    </message>
    <message>
        <source>You do not have permission to open this item, or it has been deleted.</source>
        <translation>Vous n'avez pas l'autorisation d'ouvrir cet élément, ou celui-ci a été supprimé.</translation>
    </message>
    <message>
        <source>Expiry</source>
        <translation>Expiration</translation>
    </message>
    <message>
        <source>Link permission</source>
        <translation>Autorisation du lien</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel [ProductName] installation?</source>
        <translation>Voulez-vous vraiment annuler l'installation de [ProductName] ?</translation>
    </message>
    <message>
        <source>This folder is already the source of a Vendane Ridod backup task.</source>
        <translation>Ce dossier est déjà la source d'une tâche de sauvegarde Vendane Ridod.</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>Cet ordinateur</translation>
    </message>
    <message>
        <source>The shared folder is not mounted.</source>
        <translation>Le dossier partagé n'est pas monté.</translation>
    </message>
    <message>
        <source>Click Repair to repair the installation of [ProductName]. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>Cliquez sur Réparer pour réparer l'installation de [ProductName]. Cliquez sur Précédent pour vérifier ou modifier vos paramètres d'installation. Cliquez sur Annuler pour quitter l'assistant.</translation>
    </message>
    <message>
        <source>Click Repair to repair the installation of [ProductName].</source>
        <translation>Cliquez sur Réparer pour réparer l'installation de [ProductName].</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Show removed items</source>
        <translation>Afficher les éléments supprimés</translation>
    </message>
    <message>
        <source>The backup server does not support this client version.</source>
        <translation>Le serveur de sauvegarde ne prend pas en charge cette version du client.</translation>
    </message>
    <message>
        <source>Shared folder quota full</source>
        <translation>Quota du dossier partagé atteint</translation>
    </message>
    <message>
        <source>Browse Previous Versions</source>
        <translation>Parcourir les versions précédentes</translation>
    </message>
    <message>
        <source>Folder not found</source>
        <translation>Dossier introuvable</translation>
    </message>
    <message>
        <source>Back up only when you start it.</source>
        <translation>Sauvegarder uniquement lorsque vous lancez la sauvegarde.</translation>
    </message>
    <message>
        <source>larger than</source>
        <translation>supérieure à</translation>
    </message>
    <message>
        <source>Set expiry</source>
        <translation>Définir une expiration</translation>
    </message>
    <message>
        <source>Finishing the setup...</source>
        <translation>Finalisation de la configuration...</translation>
    </message>
    <message>
        <source>Sync a folder on the server with a folder on this computer.</source>
        <translation>Synchronisez un dossier du serveur avec un dossier de cet ordinateur.</translation>
    </message>
    <message>
        <source>Sync folder</source>
        <translation>Dossier de synchronisation</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Your files, on every device.</source>
        <translation>Vos fichiers, sur tous vos appareils.</translation>
    </message>
    <message>
        <source>Change, repair or remove [ProductName]</source>
        <translation>Modifier, réparer ou supprimer [ProductName]</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>This computer is already connected to this NAS.</source>
        <translation>Cet ordinateur est déjà connecté à ce NAS.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Restricted</source>
        <translation>Accès restreint</translation>
    </message>
    <message>
        <source>Settings changed</source>
        <translation>Paramètres modifiés</translation>
    </message>
    <message>
        <source>The shared folder used as the backup destination is not mounted on the server.</source>
        <translation>Le dossier partagé utilisé comme destination de la sauvegarde n'est pas monté sur le serveur.</translation>
    </message>
    <message>
        <source>Tutorial, page 3</source>
        <translation>Tutoriel, page 3</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Type de fichier</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Novembre</translation>
    </message>
    <message>
        <source>Files that change on one computer are updated everywhere.</source>
        <translation>Les fichiers modifiés sur un ordinateur sont mis à jour partout.</translation>
    </message>
    <message>
        <source>Select the folder to sync.</source>
        <translation>Sélectionnez le dossier à synchroniser.</translation>
    </message>
    <message>
        <source>The file was changed in two places at once.</source>
        <translation>Le fichier a été modifié à deux endroits en même temps.</translation>
    </message>
    <message>
        <source>%1 shared a file with you.</source>
        <translation>%1 a partagé un fichier avec vous.</translation>
    </message>
    <message>
        <source>Automatic setup failed. Please set up the connection yourself.</source>
        <translation>La configuration automatique a échoué. Veuillez configurer la connexion vous-même.</translation>
    </message>
    <message>
        <source>Manual backup</source>
        <translation>Sauvegarde manuelle</translation>
    </message>
    <message>
        <source>Welcome to Vendane Ridod Client. This wizard helps you connect to your server and set up your first sync task.</source>
        <translation>Bienvenue dans Vendane Ridod Client. Cet assistant vous aide à vous connecter à votre serveur et à configurer votre première tâche de synchronisation.</translation>
    </message>
    <message>
        <source>Select the operation you wish to perform.</source>
        <translation>Sélectionnez l'opération que vous souhaitez effectuer.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>There is no valid folder to sync.</source>
        <translation>Aucun dossier valide à synchroniser.</translation>
    </message>
    <message>
        <source>I &amp;do not accept the terms in the License Agreement</source>
        <translation>Je &amp;n'accepte pas les termes du contrat de licence</translation>
    </message>
    <message>
        <source>The backup will continue the next day.</source>
        <translation>La sauvegarde reprendra le jour suivant.</translation>
    </message>
    <message>
        <source>Sync task for the files shared with you</source>
        <translation>Tâche de synchronisation des fichiers partagés avec vous</translation>
    </message>
    <message>
        <source>%1 shared a document with you.</source>
        <translation>%1 a partagé un document avec vous.</translation>
    </message>
    <message>
        <source>Please enter a user name.</source>
        <translation>Veuillez saisir un nom d'utilisateur.</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>En savoir plus</translation>
    </message>
    <message>
        <source>Sync now</source>
        <translation>Synchroniser maintenant</translation>
    </message>
    <message>
        <source>Back up folders from this computer to the server.</source>
        <translation>Sauvegardez des dossiers de cet ordinateur sur le serveur.</translation>
    </message>
    <message>
        <source>Mentioned you</source>
        <translation>Vous a mentionné</translation>
    </message>
    <message>
        <source>This version of MistHaven is already installed.\nDo you want to reinstall it?</source>
        <translation>Cette version de MistHaven est déjà installée.\nVoulez-vous la réinstaller ?</translation>
    </message>
    <message>
        <source>Close the tutorial</source>
        <translation>Fermer le tutoriel</translation>
    </message>
    <message>
        <source>Show Vendane Ridod in the file manager's context menu</source>
        <translation>Afficher Vendane Ridod dans le menu contextuel du gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Keep the server's version and replace the local file</source>
        <translation>Conserver la version du serveur et remplacer le fichier local</translation>
    </message>
    <message>
        <source>Always keep on this device</source>
        <translation>Toujours conserver sur cet appareil</translation>
    </message>
    <message>
        <source>One-way upload</source>
        <translation>Envoi unidirectionnel</translation>
    </message>
    <message>
        <source>With On-demand Sync, files appear on this computer but are downloaded only when you open them.</source>
        <translation>Avec la synchronisation à la demande, les fichiers apparaissent sur cet ordinateur mais ne sont téléchargés que lorsque vous les ouvrez.</translation>
    </message>
    <message>
        <source>Can view files through the application.</source>
        <translation>Peut afficher les fichiers via l'application.</translation>
    </message>
    <message>
        <source>You can only view the files in this folder.</source>
        <translation>Vous pouvez uniquement afficher les fichiers de ce dossier.</translation>
    </message>
    <message>
        <source>Unable to get the sharing information.</source>
        <translation>Impossible d'obtenir les informations de partage.</translation>
    </message>
    <message>
        <source>Copy Sharing Link</source>
        <translation>Copier le lien de partage</translation>
    </message>
    <message>
        <source>%1 requested access to a folder.</source>
        <translation>%1 a demandé l'accès à un dossier.</translation>
    </message>
    <message>
        <source>Some fields are not valid. Please check them.</source>
        <translation>Certains champs ne sont pas valides. Veuillez les vérifier.</translation>
    </message>
    <message>
        <source>%1 requested access to an office template.</source>
        <translation>%1 a demandé l'accès à un modèle bureautique.</translation>
    </message>
    <message>
        <source>An SSL error occurred.</source>
        <translation>Une erreur SSL s'est produite.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>The Setup Wizard is ready to begin the repair of [ProductName]</source>
        <translation>L'Assistant d'installation est prêt à commencer la réparation de [ProductName]</translation>
    </message>
    <message>
        <source>Unable to load the sync tasks.</source>
        <translation>Impossible de charger les tâches de synchronisation.</translation>
    </message>
    <message>
        <source>Custom range</source>
        <translation>Période personnalisée</translation>
    </message>
    <message>
        <source>Use * and ? as wildcards.</source>
        <translation>Utilisez * et ? comme caractères génériques.</translation>
    </message>
    <message>
        <source>Unable to update the backup schedule.</source>
        <translation>Impossible de mettre à jour la planification des sauvegardes.</translation>
    </message>
    <message>
        <source>The shared folder has reached its quota limit.</source>
        <translation>Le dossier partagé a atteint sa limite de quota.</translation>
    </message>
    <message>
        <source>Use black-and-white icons in the system tray.</source>
        <translation>Utiliser des icônes en noir et blanc dans la zone de notification.</translation>
    </message>
    <message>
        <source>Not synced: excluded by the system</source>
        <translation>Non synchronisé : exclu par le système</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>All files are up to date.</source>
        <translation>Tous les fichiers sont à jour.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this sync task? The files on this computer are kept.</source>
        <translation>Voulez-vous vraiment supprimer cette tâche de synchronisation ? Les fichiers de cet ordinateur sont conservés.</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Download changes from Vendane Ridod only</source>
        <translation>Téléchargement uniquement : modifications depuis Vendane Ridod</translation>
    </message>
    <message>
        <source>Shared with me</source>
        <translation>Partagés avec moi</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Please enter a valid date.</source>
        <translation>Veuillez saisir une date valide.</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <source>Previous %1 pages</source>
        <translation>%1 pages précédentes</translation>
    </message>
    <message>
        <source>Do you want to back up now?</source>
        <translation>Voulez-vous lancer la sauvegarde maintenant ?</translation>
    </message>
    <message>
        <source>Sync Log</source>
        <translation>Journal de synchronisation</translation>
    </message>
    <message>
        <source>Protected link</source>
        <translation>Lien protégé</translation>
    </message>
    <message>
        <source>Only you can open this link.</source>
        <translation>Vous seul pouvez ouvrir ce lien.</translation>
    </message>
    <message>
        <source>Online only</source>
        <translation>En ligne uniquement</translation>
    </message>
    <message>
        <source>Processing %1 of %2 files...</source>
        <translation>Traitement de %1 fichiers sur %2...</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Advanced mode</source>
        <translation>Mode avancé</translation>
    </message>
    <message>
        <source>You do not have permission to perform this operation.</source>
        <translation>Vous n'avez pas l'autorisation d'effectuer cette opération.</translation>
    </message>
    <message>
        <source>Direct connection</source>
        <translation>Connexion directe</translation>
    </message>
    <message>
        <source>Connections from your IP address are not allowed.</source>
        <translation>Les connexions depuis votre adresse IP ne sont pas autorisées.</translation>
    </message>
    <message>
        <source>You can pause and resume syncing at any time.</source>
        <translation>Vous pouvez suspendre et reprendre la synchronisation à tout moment.</translation>
    </message>
    <message>
        <source>Your quota on the server is full. Free up space before you sync this folder.</source>
        <translation>Votre quota sur le serveur est atteint. Libérez de l'espace avant de synchroniser ce dossier.</translation>
    </message>
    <message>
        <source>Choose backup mode</source>
        <translation>Choisir le mode de sauvegarde</translation>
    </message>
    <message>
        <source>The folder is not empty. Its files will be merged with the files on the server.</source>
        <translation>Le dossier n'est pas vide. Ses fichiers seront fusionnés avec les fichiers du serveur.</translation>
    </message>
    <message>
        <source>Automatic connection failed because of a system error.</source>
        <translation>La connexion automatique a échoué en raison d'une erreur système.</translation>
    </message>
    <message>
        <source>Backup schedule</source>
        <translation>Planification des sauvegardes</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port :</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Ne plus afficher ce message</translation>
    </message>
    <message>
        <source>Launch [ProductName]</source>
        <translation>Lancer [ProductName]</translation>
    </message>
    <message>
        <source>Choose the folders to back up.</source>
        <translation>Choisissez les dossiers à sauvegarder.</translation>
    </message>
    <message>
        <source>Choose when backups run.</source>
        <translation>Choisissez quand les sauvegardes s'exécutent.</translation>
    </message>
    <message>
        <source>Do you want to stop sharing this item?</source>
        <translation>Voulez-vous arrêter le partage de cet élément ?</translation>
    </message>
    <message>
        <source>When a file has been changed both here and on the server:</source>
        <translation>Lorsqu'un fichier a été modifié à la fois ici et sur le serveur :</translation>
    </message>
    <message>
        <source>This version of Vendane Ridod Client is no longer supported. Please install the latest version.</source>
        <translation>Cette version de Vendane Ridod Client n'est plus prise en charge. Veuillez installer la dernière version.</translation>
    </message>
    <message>
        <source>You can change these settings at any time in the Vendane Ridod Client settings.</source>
        <translation>Vous pouvez modifier ces paramètres à tout moment dans les paramètres de Vendane Ridod Client.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse :</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>À jour</translation>
    </message>
    <message>
        <source>Unable to enable sharing.</source>
        <translation>Impossible d'activer le partage.</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Partage</translation>
    </message>
    <message>
        <source>The sync direction of this folder is not allowed by the server.</source>
        <translation>Le serveur n'autorise pas le sens de synchronisation de ce dossier.</translation>
    </message>
    <message>
        <source>Anyone with the link can view and edit.</source>
        <translation>Toute personne disposant du lien peut afficher et modifier l'élément.</translation>
    </message>
    <message>
        <source>Click the Finish button to exit the Setup Wizard.</source>
        <translation>Cliquez sur le bouton Terminer pour quitter l'Assistant d'installation.</translation>
    </message>
    <message>
        <source>New sync folder</source>
        <translation>Nouveau dossier de synchronisation</translation>
    </message>
    <message>
        <source>Export the logs to send them to technical support.</source>
        <translation>Exportez les journaux pour les envoyer au support technique.</translation>
    </message>
    <message>
        <source>No options available</source>
        <translation>Aucune option disponible</translation>
    </message>
    <message>
        <source>Task type</source>
        <translation>Type de tâche</translation>
    </message>
    <message>
        <source>Vendane Ridod now keeps your files in sync.</source>
        <translation>Vendane Ridod synchronise désormais vos fichiers.</translation>
    </message>
    <message>
        <source>The MistHaven server is too old for Vendane Ridod Client. Please update the server.</source>
        <translation>Le serveur MistHaven est trop ancien pour Vendane Ridod Client. Veuillez mettre à jour le serveur.</translation>
    </message>
    <message>
        <source>Expire after</source>
        <translation>Expire après</translation>
    </message>
    <message>
        <source>On-demand Sync could not be enabled.</source>
        <translation>La synchronisation à la demande n'a pas pu être activée.</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>7 derniers jours</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>&amp;Close all</source>
        <translation>Tout &amp;fermer</translation>
    </message>
    <message>
        <source>Send to</source>
        <translation>Envoyer vers</translation>
    </message>
    <message>
        <source>Use black-and-white tray icon</source>
        <translation>Utiliser une icône en noir et blanc dans la zone de notification</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Serveur :</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Déconnexion en cours...</translation>
    </message>
    <message>
        <source>Share files and folders with a link, right from the file manager.</source>
        <translation>Partagez des fichiers et des dossiers avec un lien, directement depuis le gestionnaire de fichiers.</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 éléments</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Initialization failed.</source>
        <translation>Échec de l'initialisation.</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>The sync direction is not supported.</source>
        <translation>Ce sens de synchronisation n'est pas pris en charge.</translation>
    </message>
    <message>
        <source>Remove this permission</source>
        <translation>Supprimer cette autorisation</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>heures</translation>
    </message>
    <message>
        <source>Version not supported</source>
        <translation>Version non prise en charge</translation>
    </message>
    <message>
        <source>Sync files</source>
        <translation>Synchronisez vos fichiers</translation>
    </message>
    <message>
        <source>%1 shared a folder with you.</source>
        <translation>%1 a partagé un dossier avec vous.</translation>
    </message>
    <message>
        <source>Repairs errors in the most recent installation by fixing missing and corrupt files, shortcuts, and registry entries.</source>
        <translation>Répare les erreurs de la dernière installation en corrigeant les fichiers manquants ou endommagés, les raccourcis et les entrées du Registre.</translation>
    </message>
    <message>
        <source>The local sync folder is missing.</source>
        <translation>Le dossier de synchronisation local est introuvable.</translation>
    </message>
    <message>
        <source>The server's certificate could not be verified.</source>
        <translation>Le certificat du serveur n'a pas pu être vérifié.</translation>
    </message>
    <message>
        <source>Sync log category</source>
        <translation>Catégorie du journal de synchronisation</translation>
    </message>
    <message>
        <source>times</source>
        <translation>fois</translation>
    </message>
    <message>
        <source>Destination folder missing</source>
        <translation>Dossier de destination introuvable</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Mot-clé</translation>
    </message>
    <message>
        <source>Choose Sync Folder…</source>
        <translation>Choisir le dossier de synchronisation…</translation>
    </message>
    <message>
        <source>The server is too old for Vendane Ridod Client. Please update the server.</source>
        <translation>Le serveur est trop ancien pour Vendane Ridod Client. Veuillez mettre à jour le serveur.</translation>
    </message>
    <message>
        <source>Keep a folder on this computer and a folder on the server the same.</source>
        <translation>Garder identiques un dossier de cet ordinateur et un dossier du serveur.</translation>
    </message>
    <message>
        <source>Local destination</source>
        <translation>Destination locale</translation>
    </message>
    <message>
        <source>The server version is not supported. Please update the server.</source>
        <translation>La version du serveur n'est pas prise en charge. Veuillez mettre à jour le serveur.</translation>
    </message>
    <message>
        <source>The link will stop working for everyone who has it.</source>
        <translation>Le lien ne fonctionnera plus pour toutes les personnes qui le possèdent.</translation>
    </message>
    <message>
        <source>Share with others</source>
        <translation>Partagez avec d'autres</translation>
    </message>
    <message>
        <source>Syncing stopped because of an error.</source>
        <translation>La synchronisation s'est arrêtée en raison d'une erreur.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Récapitulatif</translation>
    </message>
    <message>
        <source>The destination folder on the server no longer exists.</source>
        <translation>Le dossier de destination sur le serveur n'existe plus.</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Tous les jours</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Public sharing is disabled on the server.</source>
        <translation>Le partage public est désactivé sur le serveur.</translation>
    </message>
    <message>
        <source>Set sync folder</source>
        <translation>Définir le dossier de synchronisation</translation>
    </message>
    <message>
        <source>Choose how to set up syncing.</source>
        <translation>Choisissez comment configurer la synchronisation.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Save space</source>
        <translation>Économisez de l'espace</translation>
    </message>
    <message>
        <source>Choose where to keep the synced files on this computer.</source>
        <translation>Choisissez l'emplacement des fichiers synchronisés sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Back up %1 times</source>
        <translation>Sauvegarder %1 fois</translation>
    </message>
    <message>
        <source>Sync files shared with me</source>
        <translation>Synchroniser les fichiers partagés avec moi</translation>
    </message>
    <message>
        <source>Automatic connection is disabled by your administrator.</source>
        <translation>La connexion automatique a été désactivée par votre administrateur.</translation>
    </message>
    <message>
        <source>Completed the [ProductName] Setup Wizard</source>
        <translation>Fin de l'Assistant d'installation de [ProductName]</translation>
    </message>
    <message>
        <source>Once a day</source>
        <translation>Une fois par jour</translation>
    </message>
    <message>
        <source>Anyone with the link can view.</source>
        <translation>Toute personne disposant du lien peut afficher l'élément.</translation>
    </message>
    <message>
        <source>Security warning</source>
        <translation>Avertissement de sécurité</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Téléchargé</translation>
    </message>
    <message>
        <source>Files with these names or extensions are not synced.</source>
        <translation>Les fichiers portant ces noms ou extensions ne sont pas synchronisés.</translation>
    </message>
    <message>
        <source>Freed up space</source>
        <translation>Espace libéré</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>The server's certificate has changed.</source>
        <translation>Le certificat du serveur a changé.</translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation>Nom du dossier</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nom d'utilisateur</translation>
    </message>
    <message>
        <source>The folder being backed up is on a drive that is not mounted.</source>
        <translation>Le dossier sauvegardé se trouve sur un lecteur qui n'est pas monté.</translation>
    </message>
    <message>
        <source>Please enter the verification code from your authenticator app.</source>
        <translation>Veuillez saisir le code de vérification fourni par votre application d'authentification.</translation>
    </message>
    <message>
        <source>Protect the link with a password</source>
        <translation>Protéger le lien par un mot de passe</translation>
    </message>
    <message>
        <source>Remove [ProductName]</source>
        <translation>Supprimer [ProductName]</translation>
    </message>
    <message>
        <source>Shared with you</source>
        <translation>Partagé avec vous</translation>
    </message>
    <message>
        <source>The backup server's certificate could not be verified.</source>
        <translation>Le certificat du serveur de sauvegarde n'a pas pu être vérifié.</translation>
    </message>
    <message>
        <source>Advanced logging</source>
        <translation>Journalisation avancée</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>Autorisation refusée.</translation>
    </message>
    <message>
        <source>Recently changed files</source>
        <translation>Fichiers modifiés récemment</translation>
    </message>
    <message>
        <source>Add a file name</source>
        <translation>Ajouter un nom de fichier</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Paramètres avancés</translation>
    </message>
    <message>
        <source>Browse versions</source>
        <translation>Parcourir les versions</translation>
    </message>
    <message>
        <source>The backup is complete.</source>
        <translation>La sauvegarde est terminée.</translation>
    </message>
    <message>
        <source>The logs are packed into one file that you can send to technical support.</source>
        <translation>Les journaux sont regroupés dans un seul fichier que vous pouvez envoyer au support technique.</translation>
    </message>
    <message>
        <source>Too many failed attempts. Please try again later.</source>
        <translation>Trop de tentatives infructueuses. Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Free up space by keeping files online only; they download again when you open them.</source>
        <translation>Libérez de l'espace en conservant les fichiers en ligne uniquement ; ils sont de nouveau téléchargés lorsque vous les ouvrez.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Read/Write</source>
        <translation>Lecture/écriture</translation>
    </message>
    <message>
        <source>Open the NAS</source>
        <translation>Ouvrir le NAS</translation>
    </message>
    <message>
        <source>Sharing is on</source>
        <translation>Le partage est activé</translation>
    </message>
    <message>
        <source>No permission on shared folder</source>
        <translation>Aucune autorisation sur le dossier partagé</translation>
    </message>
    <message>
        <source>This folder is read-only.</source>
        <translation>Ce dossier est en lecture seule.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Terminer</translation>
    </message>
    <message>
        <source>The folder is not empty. Its files will be merged with the files on Vendane Ridod.</source>
        <translation>Le dossier n'est pas vide. Ses fichiers seront fusionnés avec les fichiers de Vendane Ridod.</translation>
    </message>
    <message>
        <source>The backup server's certificate has changed.</source>
        <translation>Le certificat du serveur de sauvegarde a changé.</translation>
    </message>
    <message>
        <source>Do not sync files whose names begin with a dot</source>
        <translation>Ne pas synchroniser les fichiers dont le nom commence par un point</translation>
    </message>
    <message>
        <source>Sync task</source>
        <translation>Tâche de synchronisation</translation>
    </message>
    <message>
        <source>Next %1 pages</source>
        <translation>%1 pages suivantes</translation>
    </message>
    <message>
        <source>Choose for each file whether it stays on this computer or online only.</source>
        <translation>Choisissez pour chaque fichier s'il reste sur cet ordinateur ou uniquement en ligne.</translation>
    </message>
    <message>
        <source>Advanced logging records more detail to help technical support find problems.</source>
        <translation>La journalisation avancée enregistre davantage de détails pour aider le support technique à identifier les problèmes.</translation>
    </message>
    <message>
        <source>The following applications are using files that need to be updated by this setup. Close these applications and then click Retry to continue the installation or Cancel to exit it.</source>
        <translation>Les applications suivantes utilisent des fichiers qui doivent être mis à jour par cette installation. Fermez ces applications, puis cliquez sur Réessayer pour poursuivre l'installation ou sur Annuler pour la quitter.</translation>
    </message>
    <message>
        <source>Updated files</source>
        <translation>Fichiers mis à jour</translation>
    </message>
    <message>
        <source>Setup mode</source>
        <translation>Mode de configuration</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Stop Sharing</source>
        <translation>Arrêter le partage</translation>
    </message>
    <message>
        <source>Files larger than this size are not synced.</source>
        <translation>Les fichiers dépassant cette taille ne sont pas synchronisés.</translation>
    </message>
    <message>
        <source>Edit Connection</source>
        <translation>Modifier la connexion</translation>
    </message>
    <message>
        <source>Troubleshooting</source>
        <translation>Dépannage</translation>
    </message>
    <message>
        <source>days</source>
        <translation>jours</translation>
    </message>
    <message>
        <source>Start Vendane Ridod Client when I log in</source>
        <translation>Démarrer Vendane Ridod Client à l'ouverture de session</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Une nouvelle version est disponible</translation>
    </message>
    <message>
        <source>Quota full</source>
        <translation>Quota atteint</translation>
    </message>
    <message>
        <source>%1 requested access to a spreadsheet.</source>
        <translation>%1 a demandé l'accès à une feuille de calcul.</translation>
    </message>
    <message>
        <source>Applying settings...</source>
        <translation>Application des paramètres...</translation>
    </message>
    <message>
        <source>Click Install to begin the installation of Vendane Ridod Client. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>Cliquez sur Installer pour commencer l'installation de Vendane Ridod Client. Cliquez sur Précédent pour vérifier ou modifier vos paramètres d'installation. Cliquez sur Annuler pour quitter l'assistant.</translation>
    </message>
    <message>
        <source>Folders on this computer</source>
        <translation>Dossiers de cet ordinateur</translation>
    </message>
    <message>
        <source>Files in Use</source>
        <translation>Fichiers utilisés</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Félicitations !</translation>
    </message>
    <message>
        <source>More information</source>
        <translation>Plus d'informations</translation>
    </message>
    <message>
        <source>Use a secure connection (SSL)</source>
        <translation>Utiliser une connexion sécurisée (SSL)</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Accès refusé</translation>
    </message>
    <message>
        <source>Sharing is disabled for your account.</source>
        <translation>Le partage est désactivé pour votre compte.</translation>
    </message>
    <message>
        <source>Checking the password...</source>
        <translation>Vérification du mot de passe...</translation>
    </message>
    <message>
        <source>Vendane Ridod</source>
        <translation>Vendane Ridod</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Relay connections are disabled on the server.</source>
        <translation>Les connexions par relais sont désactivées sur le serveur.</translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation>Ajouter une tâche</translation>
    </message>
    <message>
        <source>This folder is a mount point and cannot be synced.</source>
        <translation>Ce dossier est un point de montage et ne peut pas être synchronisé.</translation>
    </message>
    <message>
        <source>More tutorials</source>
        <translation>Autres tutoriels</translation>
    </message>
    <message>
        <source>Quick mode</source>
        <translation>Mode rapide</translation>
    </message>
    <message>
        <source>Change, repair, or remove installation</source>
        <translation>Modifier, réparer ou supprimer l'installation</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>Renommé</translation>
    </message>
    <message>
        <source>The file could not be downloaded.</source>
        <translation>Le fichier n'a pas pu être téléchargé.</translation>
    </message>
    <message>
        <source>Install [ProductName] on your computer</source>
        <translation>Installer [ProductName] sur votre ordinateur</translation>
    </message>
    <message>
        <source>%1 days ago</source>
        <translation>Il y a %1 jours</translation>
    </message>
    <message>
        <source>New share</source>
        <translation>Nouveau partage</translation>
    </message>
    <message>
        <source>Maybe Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Resume Connection</source>
        <translation>Reprendre la connexion</translation>
    </message>
    <message>
        <source>Do not delete files on the server when they are deleted on this computer</source>
        <translation>Ne pas supprimer les fichiers du serveur lorsqu'ils sont supprimés de cet ordinateur</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Opération</translation>
    </message>
    <message>
        <source>The sync folder could not be found. It may have been moved or deleted.</source>
        <translation>Le dossier de synchronisation est introuvable. Il a peut-être été déplacé ou supprimé.</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>À l'instant</translation>
    </message>
    <message>
        <source>Free Up Space</source>
        <translation>Libérer de l'espace</translation>
    </message>
    <message>
        <source>Vendane Ridod Client and the server do not use the same protocol version. Please upgrade them both.</source>
        <translation>Vendane Ridod Client et le serveur n'utilisent pas la même version du protocole. Veuillez mettre à niveau les deux.</translation>
    </message>
    <message>
        <source>The new language is used after you restart the client.</source>
        <translation>La nouvelle langue sera appliquée après le redémarrage du client.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Search for NAS on the local network</source>
        <translation>Rechercher des NAS sur le réseau local</translation>
    </message>
    <message>
        <source>You have reached the maximum number of shared items.</source>
        <translation>Vous avez atteint le nombre maximal d'éléments partagés.</translation>
    </message>
    <message>
        <source>Upgrading the client...</source>
        <translation>Mise à niveau du client...</translation>
    </message>
    <message>
        <source>An introduction to Vendane Ridod Client</source>
        <translation>Présentation de Vendane Ridod Client</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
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
        <translation>Ce dossier est déjà utilisé par une autre tâche de synchronisation sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Commenter</source>
        <translation>Commentateur</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Mardi</translation>
    </message>
    <message>
        <source>Background tasks</source>
        <translation>Tâches en arrière-plan</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Décembre</translation>
    </message>
    <message>
        <source>Removes [ProductName] from your computer.</source>
        <translation>Supprime [ProductName] de votre ordinateur.</translation>
    </message>
    <message>
        <source>Next backup:</source>
        <translation>Prochaine sauvegarde :</translation>
    </message>
    <message>
        <source>You have not shared anything yet.</source>
        <translation>Vous n'avez encore rien partagé.</translation>
    </message>
    <message>
        <source>Choose how the backup task runs.</source>
        <translation>Choisissez le mode d'exécution de la tâche de sauvegarde.</translation>
    </message>
    <message>
        <source>The backup failed.</source>
        <translation>La sauvegarde a échoué.</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Mise à niveau</translation>
    </message>
    <message>
        <source>Are you sure you want to unlink this connection?</source>
        <translation>Voulez-vous vraiment dissocier cette connexion ?</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>Ouvrir dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>On-demand Sync is not available for this folder.</source>
        <translation>La synchronisation à la demande n'est pas disponible pour ce dossier.</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>%1 of %2 used</source>
        <translation>%1 utilisés sur %2</translation>
    </message>
    <message>
        <source>Connecting to Vendane Ridod...</source>
        <translation>Connexion à Vendane Ridod...</translation>
    </message>
    <message>
        <source>Last backup:</source>
        <translation>Dernière sauvegarde :</translation>
    </message>
    <message>
        <source>Connect to your NAS</source>
        <translation>Connectez-vous à votre NAS</translation>
    </message>
    <message>
        <source>Vendane Ridod Client</source>
        <translation>Vendane Ridod Client</translation>
    </message>
    <message>
        <source>Keep files online and download them only when you need them.</source>
        <translation>Conservez les fichiers en ligne et téléchargez-les uniquement lorsque vous en avez besoin.</translation>
    </message>
    <message>
        <source>Unable to connect to the server. Check the address and your network connection.</source>
        <translation>Impossible de se connecter au serveur. Vérifiez l'adresse et votre connexion réseau.</translation>
    </message>
    <message>
        <source>Temporary file, not backed up</source>
        <translation>Fichier temporaire, non sauvegardé</translation>
    </message>
    <message>
        <source>Your sync task is ready.</source>
        <translation>Votre tâche de synchronisation est prête.</translation>
    </message>
    <message>
        <source>A link to this item cannot be shared.</source>
        <translation>Impossible de partager un lien vers cet élément.</translation>
    </message>
    <message>
        <source>The verification code is not valid.</source>
        <translation>Le code de vérification n'est pas valide.</translation>
    </message>
    <message>
        <source>How do you want to finish?</source>
        <translation>Comment voulez-vous terminer ?</translation>
    </message>
    <message>
        <source>Keep files on the server when they are removed from this computer</source>
        <translation>Conserver les fichiers sur le serveur lorsqu'ils sont supprimés de cet ordinateur</translation>
    </message>
    <message>
        <source>The proxy server requires a password</source>
        <translation>Le serveur proxy exige un mot de passe</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>Jours de semaine</translation>
    </message>
    <message>
        <source>This folder is already the destination of a Vendane Ridod backup task.</source>
        <translation>Ce dossier est déjà la destination d'une tâche de sauvegarde Vendane Ridod.</translation>
    </message>
    <message>
        <source>Double-click the icon to open the sync folder.</source>
        <translation>Double-cliquez sur l'icône pour ouvrir le dossier de synchronisation.</translation>
    </message>
    <message>
        <source>%1 requested access to a presentation.</source>
        <translation>%1 a demandé l'accès à une présentation.</translation>
    </message>
    <message>
        <source>You only have read permission on this folder. Choose another one.</source>
        <translation>Vous disposez uniquement de l'autorisation de lecture sur ce dossier. Choisissez-en un autre.</translation>
    </message>
    <message>
        <source>The download failed. Please check your network connection and try again.</source>
        <translation>Le téléchargement a échoué. Veuillez vérifier votre connexion réseau et réessayer.</translation>
    </message>
    <message>
        <source>Detecting the connection mode...</source>
        <translation>Détection du mode de connexion...</translation>
    </message>
    <message>
        <source>Vendane Ridod Client is ready to use.</source>
        <translation>Vendane Ridod Client est prêt à l'emploi.</translation>
    </message>
    <message>
        <source>Can view and edit files through the application.</source>
        <translation>Peut afficher et modifier les fichiers via l'application.</translation>
    </message>
    <message>
        <source>Available on this device</source>
        <translation>Disponible sur cet appareil</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercredi</translation>
    </message>
    <message>
        <source>Connected server</source>
        <translation>Serveur connecté</translation>
    </message>
    <message>
        <source>Backup not allowed</source>
        <translation>Sauvegarde non autorisée</translation>
    </message>
    <message>
        <source>The server's certificate is not valid.</source>
        <translation>Le certificat du serveur n'est pas valide.</translation>
    </message>
    <message>
        <source>The computer will shut down when the backup is done. Continue?</source>
        <translation>L'ordinateur s'éteindra une fois la sauvegarde terminée. Continuer ?</translation>
    </message>
    <message>
        <source>You do not have permission to back up to this destination.</source>
        <translation>Vous n'avez pas l'autorisation de sauvegarder vers cette destination.</translation>
    </message>
    <message>
        <source>The NAS has changed</source>
        <translation>Le NAS a changé</translation>
    </message>
    <message>
        <source>Vendane Ridod Client has encountered an error.</source>
        <translation>Vendane Ridod Client a rencontré une erreur.</translation>
    </message>
    <message>
        <source>Open Sync Folder</source>
        <translation>Ouvrir le dossier de synchronisation</translation>
    </message>
    <message>
        <source>You are not allowed to use this service. Contact your administrator.</source>
        <translation>Vous n'êtes pas autorisé à utiliser ce service. Contactez votre administrateur.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>The connected NAS has changed.</source>
        <translation>Le NAS connecté a changé.</translation>
    </message>
    <message>
        <source>Choose another folder, or remove the other task first.</source>
        <translation>Choisissez un autre dossier ou supprimez d'abord l'autre tâche.</translation>
    </message>
    <message>
        <source>Advanced Setup</source>
        <translation>Configuration avancée</translation>
    </message>
    <message>
        <source>The setup key is not valid.</source>
        <translation>La clé de configuration n'est pas valide.</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Au</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>The shared folder's quota is full.</source>
        <translation>Le quota du dossier partagé est atteint.</translation>
    </message>
    <message>
        <source>Secure connection</source>
        <translation>Connexion sécurisée</translation>
    </message>
    <message>
        <source>Your client version is too old for this backup server. Please upgrade the client.</source>
        <translation>La version de votre client est trop ancienne pour ce serveur de sauvegarde. Veuillez mettre à niveau le client.</translation>
    </message>
    <message>
        <source>Back up the folders on this computer to keep them safe on the server.</source>
        <translation>Sauvegardez les dossiers de cet ordinateur pour les conserver en sécurité sur le serveur.</translation>
    </message>
    <message>
        <source>Create a MistHaven folder in your home folder</source>
        <translation>Créer un dossier MistHaven dans votre dossier personnel</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Maintenant</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Hier</translation>
    </message>
    <message>
        <source>Repair [ProductName]</source>
        <translation>Réparer [ProductName]</translation>
    </message>
    <message>
        <source>Files that others share with you can be synced to this computer too.</source>
        <translation>Les fichiers que d'autres personnes partagent avec vous peuvent aussi être synchronisés sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Files larger than %1 MB cannot be uploaded to this server.</source>
        <translation>Les fichiers de plus de %1 Mo ne peuvent pas être envoyés vers ce serveur.</translation>
    </message>
    <message>
        <source>The server's certificate has changed. Do you trust the new certificate?</source>
        <translation>Le certificat du serveur a changé. Faites-vous confiance au nouveau certificat ?</translation>
    </message>
    <message>
        <source>File names and extensions</source>
        <translation>Noms et extensions de fichiers</translation>
    </message>
    <message>
        <source>The Vendane Ridod setup key is not valid.</source>
        <translation>La clé de configuration Vendane Ridod n'est pas valide.</translation>
    </message>
    <message>
        <source>Folders on the server</source>
        <translation>Dossiers du serveur</translation>
    </message>
    <message>
        <source>:</source>
        <translation> :</translation>
    </message>
    <message>
        <source>The client could not be upgraded.</source>
        <translation>Le client n'a pas pu être mis à niveau.</translation>
    </message>
    <message>
        <source>Recently changed</source>
        <translation>Modifiés récemment</translation>
    </message>
    <message>
        <source>Shared folder not mounted</source>
        <translation>Dossier partagé non monté</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mois précédent</translation>
    </message>
    <message>
        <source>A database error occurred.</source>
        <translation>Une erreur de base de données s'est produite.</translation>
    </message>
    <message>
        <source>This version of Vendane Ridod Client is already installed.\nDo you want to reinstall it?</source>
        <translation>Cette version de Vendane Ridod Client est déjà installée.\nVoulez-vous la réinstaller ?</translation>
    </message>
    <message>
        <source>Please read the following license agreement carefully.</source>
        <translation>Veuillez lire attentivement le contrat de licence suivant.</translation>
    </message>
    <message>
        <source>Your changes have not been saved. Leave anyway?</source>
        <translation>Vos modifications n'ont pas été enregistrées. Quitter quand même ?</translation>
    </message>
    <message>
        <source>Local network</source>
        <translation>Réseau local</translation>
    </message>
    <message>
        <source>Date range</source>
        <translation>Plage de dates</translation>
    </message>
    <message>
        <source>replied to your comment on</source>
        <translation>a répondu à votre commentaire sur</translation>
    </message>
    <message>
        <source>The server does not support this client version.</source>
        <translation>Le serveur ne prend pas en charge cette version du client.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>Click Remove to remove [ProductName] from your computer. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>Cliquez sur Supprimer pour supprimer [ProductName] de votre ordinateur. Cliquez sur Précédent pour vérifier ou modifier vos paramètres d'installation. Cliquez sur Annuler pour quitter l'assistant.</translation>
    </message>
    <message>
        <source>Your computer is now paired with Vendane Ridod. Click Finish to start syncing.</source>
        <translation>Votre ordinateur est maintenant associé à Vendane Ridod. Cliquez sur Terminer pour lancer la synchronisation.</translation>
    </message>
    <message>
        <source>Allow downloads</source>
        <translation>Autoriser le téléchargement</translation>
    </message>
    <message>
        <source>%1 replied to your comment.</source>
        <translation>%1 a répondu à votre commentaire.</translation>
    </message>
    <message>
        <source>There is not enough free space on this computer for this folder.</source>
        <translation>L'espace libre sur cet ordinateur est insuffisant pour ce dossier.</translation>
    </message>
    <message>
        <source>commented on</source>
        <translation>a commenté</translation>
    </message>
    <message>
        <source>Enter the address of the backup server and your account.</source>
        <translation>Saisissez l'adresse du serveur de sauvegarde et les informations de votre compte.</translation>
    </message>
    <message>
        <source>The server does not report a storage quota.</source>
        <translation>Le serveur n'indique aucun quota de stockage.</translation>
    </message>
    <message>
        <source>Server folder</source>
        <translation>Dossier du serveur</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Date de création</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Processing %1 files...</source>
        <translation>Traitement de %1 fichiers...</translation>
    </message>
    <message>
        <source>You can change these settings at any time in the client settings.</source>
        <translation>Vous pouvez modifier ces paramètres à tout moment dans les paramètres du client.</translation>
    </message>
    <message>
        <source>%1 requested access to a file.</source>
        <translation>%1 a demandé l'accès à un fichier.</translation>
    </message>
    <message>
        <source>months</source>
        <translation>mois</translation>
    </message>
    <message>
        <source>Local sync folder</source>
        <translation>Dossier de synchronisation local</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Dernière page</translation>
    </message>
    <message>
        <source>Vendane Ridod is waiting for the network to come back...</source>
        <translation>Vendane Ridod attend le rétablissement du réseau...</translation>
    </message>
    <message>
        <source>Save space with On-demand Sync</source>
        <translation>Économisez de l'espace avec la synchronisation à la demande</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>J'ai compris</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Dimanche</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disque plein</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Keep a folder on this computer in sync with a folder on the server, in both directions.</source>
        <translation>Synchronisez un dossier de cet ordinateur avec un dossier du serveur, dans les deux sens.</translation>
    </message>
    <message>
        <source>Choose the server folder, the local folder and the sync options yourself.</source>
        <translation>Choisissez vous-même le dossier du serveur, le dossier local et les options de synchronisation.</translation>
    </message>
    <message>
        <source>Read-only folder</source>
        <translation>Dossier en lecture seule</translation>
    </message>
    <message>
        <source>New sync task</source>
        <translation>Nouvelle tâche de synchronisation</translation>
    </message>
    <message>
        <source>Syncing %1 files</source>
        <translation>Synchronisation de %1 fichiers</translation>
    </message>
    <message>
        <source>Don't have a Vendane Ridod Server yet? &lt;a href="%1"&gt;Learn more&lt;/a&gt; on our website.</source>
        <translation>Vous n'avez pas encore de Vendane Ridod Server ? &lt;a href="%1"&gt;En savoir plus&lt;/a&gt; sur notre site web.</translation>
    </message>
    <message>
        <source>Open the settings at any time from the icon in the system tray.</source>
        <translation>Ouvrez les paramètres à tout moment depuis l'icône de la zone de notification.</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Confidentialité</translation>
    </message>
    <message>
        <source>Try syncing now</source>
        <translation>Essayer de synchroniser maintenant</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Files that others share with you are synced into the "Shared with me" folder.</source>
        <translation>Les fichiers que d'autres personnes partagent avec vous sont synchronisés dans le dossier « Partagés avec moi ».</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>New NAS</source>
        <translation>Nouveau NAS</translation>
    </message>
    <message>
        <source>Invite people</source>
        <translation>Inviter des personnes</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>The sync folder is on a drive that is not mounted.</source>
        <translation>Le dossier de synchronisation se trouve sur un lecteur qui n'est pas monté.</translation>
    </message>
    <message>
        <source>Some selected folders no longer exist and will be skipped.</source>
        <translation>Certains dossiers sélectionnés n'existent plus et seront ignorés.</translation>
    </message>
    <message>
        <source>Processing 1 file...</source>
        <translation>Traitement d'un fichier...</translation>
    </message>
    <message>
        <source>Filter settings</source>
        <translation>Paramètres de filtrage</translation>
    </message>
    <message>
        <source>Settings window</source>
        <translation>Fenêtre des paramètres</translation>
    </message>
    <message>
        <source>One-way download</source>
        <translation>Téléchargement unidirectionnel</translation>
    </message>
    <message>
        <source>Open in the web portal</source>
        <translation>Ouvrir dans le portail web</translation>
    </message>
    <message>
        <source>Resume syncing this folder</source>
        <translation>Reprendre la synchronisation de ce dossier</translation>
    </message>
    <message>
        <source>Vendane Ridod tutorial, page 1</source>
        <translation>Tutoriel Vendane Ridod, page 1</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Préparation...</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Keep the most recently modified version</source>
        <translation>Conserver la version modifiée le plus récemment</translation>
    </message>
    <message>
        <source>Sign-in failed</source>
        <translation>Échec de la connexion</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Stockage</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Some items have reached their limit.</source>
        <translation>Certains éléments ont atteint leur limite.</translation>
    </message>
    <message>
        <source>Click Install to install the sync and backup features. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>Cliquez sur Installer pour installer les fonctionnalités de synchronisation et de sauvegarde. Cliquez sur Précédent pour vérifier ou modifier vos paramètres d'installation. Cliquez sur Annuler pour quitter l'assistant.</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Sélectionner un dossier</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sauvegarde</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Suspendre</translation>
    </message>
    <message>
        <source>[ProductName] setup was interrupted. Your system has not been modified. To install this program at a later time, please run the installation again.</source>
        <translation>L'installation de [ProductName] a été interrompue. Votre système n'a pas été modifié. Pour installer ce programme ultérieurement, veuillez relancer l'installation.</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Mise à jour...</translation>
    </message>
    <message>
        <source>This folder belongs to another user on the server.</source>
        <translation>Ce dossier appartient à un autre utilisateur du serveur.</translation>
    </message>
    <message>
        <source>Require a password</source>
        <translation>Exiger un mot de passe</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jeudi</translation>
    </message>
    <message>
        <source>Shut down the computer when the backup is done</source>
        <translation>Éteindre l'ordinateur une fois la sauvegarde terminée</translation>
    </message>
    <message>
        <source>Last run:</source>
        <translation>Dernière exécution :</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Partager</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>The versions of this file could not be listed.</source>
        <translation>Impossible d'afficher la liste des versions de ce fichier.</translation>
    </message>
    <message>
        <source>Advanced sharing</source>
        <translation>Partage avancé</translation>
    </message>
    <message>
        <source>A newer version of MistHaven is installed.\nPlease remove it before you install Vendane Ridod Client.</source>
        <translation>Une version plus récente de MistHaven est installée.\nVeuillez la désinstaller avant d'installer Vendane Ridod Client.</translation>
    </message>
    <message>
        <source>Save space on this computer: turn on On-demand Sync.</source>
        <translation>Économisez de l'espace sur cet ordinateur : activez la synchronisation à la demande.</translation>
    </message>
    <message>
        <source>Repair the installation</source>
        <translation>Réparer l'installation</translation>
    </message>
    <message>
        <source>Operating system information</source>
        <translation>Informations sur le système d'exploitation</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>Le dossier n'existe pas.</translation>
    </message>
    <message>
        <source>Create a new sync task</source>
        <translation>Créer une nouvelle tâche de synchronisation</translation>
    </message>
    <message>
        <source>Status information</source>
        <translation>Informations d'état</translation>
    </message>
    <message>
        <source>Stop sharing this item? Everyone with the link will lose access.</source>
        <translation>Arrêter le partage de cet élément ? Toutes les personnes disposant du lien perdront l'accès.</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Vendredi</translation>
    </message>
    <message>
        <source>Start automatically when I log in</source>
        <translation>Démarrer automatiquement à l'ouverture de session</translation>
    </message>
    <message>
        <source>If the computer was off at the scheduled time, the backup runs when it starts again.</source>
        <translation>Si l'ordinateur était éteint à l'heure planifiée, la sauvegarde s'exécute à son prochain démarrage.</translation>
    </message>
    <message>
        <source>Please read the following license agreement carefully</source>
        <translation>Veuillez lire attentivement le contrat de licence suivant</translation>
    </message>
    <message>
        <source>%1 requested access to the template %2.</source>
        <translation>%1 a demandé l'accès au modèle %2.</translation>
    </message>
    <message>
        <source>No folder selected.</source>
        <translation>Aucun dossier sélectionné.</translation>
    </message>
    <message>
        <source>Use Zelnix relay</source>
        <translation>Utiliser le relais Zelnix</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juin</translation>
    </message>
    <message>
        <source>Show the tutorial at start-up</source>
        <translation>Afficher le tutoriel au démarrage</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>The time is not valid.</source>
        <translation>L'heure n'est pas valide.</translation>
    </message>
    <message>
        <source>Sharing is disabled. Contact your administrator.</source>
        <translation>Le partage est désactivé. Contactez votre administrateur.</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Supprimé</translation>
    </message>
    <message>
        <source>Right-click a file to share it with a link.</source>
        <translation>Cliquez avec le bouton droit sur un fichier pour le partager avec un lien.</translation>
    </message>
    <message>
        <source>Home folder</source>
        <translation>Dossier personnel</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Organizer</source>
        <translation>Organisateur</translation>
    </message>
    <message>
        <source>Sync the files that others share with you.</source>
        <translation>Synchronisez les fichiers que d'autres personnes partagent avec vous.</translation>
    </message>
    <message>
        <source>Welcome, %1!</source>
        <translation>Bienvenue, %1 !</translation>
    </message>
    <message>
        <source>A newer version of MistHaven is already installed.</source>
        <translation>Une version plus récente de MistHaven est déjà installée.</translation>
    </message>
    <message>
        <source>The source folder on this computer no longer exists.</source>
        <translation>Le dossier source de cet ordinateur n'existe plus.</translation>
    </message>
    <message>
        <source>Folder not empty</source>
        <translation>Dossier non vide</translation>
    </message>
    <message>
        <source>A newer version of Vendane Ridod Client is already installed.</source>
        <translation>Une version plus récente de Vendane Ridod Client est déjà installée.</translation>
    </message>
    <message>
        <source>Task Settings</source>
        <translation>Paramètres de la tâche</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>Sign-in to the backup server failed.</source>
        <translation>La connexion au serveur de sauvegarde a échoué.</translation>
    </message>
    <message>
        <source>Connection mode</source>
        <translation>Mode de connexion</translation>
    </message>
    <message>
        <source>The download was stopped.</source>
        <translation>Le téléchargement a été arrêté.</translation>
    </message>
    <message>
        <source>An introduction to the client</source>
        <translation>Présentation du client</translation>
    </message>
    <message>
        <source>Change the installation</source>
        <translation>Modifier l'installation</translation>
    </message>
    <message>
        <source>Renamed on this computer</source>
        <translation>Renommé sur cet ordinateur</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Backup mode</source>
        <translation>Mode de sauvegarde</translation>
    </message>
    <message>
        <source>Privacy Statement</source>
        <translation>Déclaration de confidentialité</translation>
    </message>
    <message>
        <source>The quota of the destination shared folder is full.</source>
        <translation>Le quota du dossier partagé de destination est atteint.</translation>
    </message>
    <message>
        <source>File names:</source>
        <translation>Noms de fichiers :</translation>
    </message>
    <message>
        <source>The user name or password is incorrect.</source>
        <translation>Le nom d'utilisateur ou le mot de passe est incorrect.</translation>
    </message>
    <message>
        <source>Create a new folder for syncing.</source>
        <translation>Créez un nouveau dossier pour la synchronisation.</translation>
    </message>
    <message>
        <source>You are offline.</source>
        <translation>Vous êtes hors connexion.</translation>
    </message>
    <message>
        <source>Your Vendane Ridod Client is too old for this backup server. Please upgrade it.</source>
        <translation>Votre Vendane Ridod Client est trop ancien pour ce serveur de sauvegarde. Veuillez le mettre à niveau.</translation>
    </message>
    <message>
        <source>Backup Tasks</source>
        <translation>Tâches de sauvegarde</translation>
    </message>
    <message>
        <source>Stay up to date</source>
        <translation>Restez à jour</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>Configurer</translation>
    </message>
    <message>
        <source>Sync Tasks</source>
        <translation>Tâches de synchronisation</translation>
    </message>
    <message>
        <source>Please select at least one folder to back up.</source>
        <translation>Veuillez sélectionner au moins un dossier à sauvegarder.</translation>
    </message>
    <message>
        <source>%1 hours ago</source>
        <translation>Il y a %1 heures</translation>
    </message>
    <message>
        <source>Unable to connect to the server.</source>
        <translation>Impossible de se connecter au serveur.</translation>
    </message>
    <message>
        <source>This client version is not supported by the server. Please upgrade to the latest version.</source>
        <translation>Cette version du client n'est pas prise en charge par le serveur. Veuillez effectuer la mise à niveau vers la dernière version.</translation>
    </message>
    <message>
        <source>Upgrading...</source>
        <translation>Mise à niveau...</translation>
    </message>
    <message>
        <source>Don't have a server yet? &lt;a href="%1"&gt;Learn more&lt;/a&gt; on our website.</source>
        <translation>Vous n'avez pas encore de serveur ? &lt;a href="%1"&gt;En savoir plus&lt;/a&gt; sur notre site web.</translation>
    </message>
    <message>
        <source>Client logs</source>
        <translation>Journaux du client</translation>
    </message>
    <message>
        <source>Unable to connect to the NAS.</source>
        <translation>Impossible de se connecter au NAS.</translation>
    </message>
    <message>
        <source>Remove Task</source>
        <translation>Supprimer la tâche</translation>
    </message>
    <message>
        <source>The user home service is disabled on the server, so the backup cannot run.</source>
        <translation>Le service de dossiers personnels des utilisateurs est désactivé sur le serveur ; la sauvegarde ne peut donc pas s'exécuter.</translation>
    </message>
    <message>
        <source>Keep your files in sync between this computer and the server.</source>
        <translation>Maintenez vos fichiers synchronisés entre cet ordinateur et le serveur.</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Fréquence :</translation>
    </message>
    <message>
        <source>Computer name</source>
        <translation>Nom de l'ordinateur</translation>
    </message>
    <message>
        <source>The disk on this computer is full.</source>
        <translation>Le disque de cet ordinateur est plein.</translation>
    </message>
    <message>
        <source>No sync records yet.</source>
        <translation>Aucun enregistrement de synchronisation pour le moment.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Ready to Install [ProductName]</source>
        <translation>Prêt à installer [ProductName]</translation>
    </message>
    <message>
        <source>Notifications tab</source>
        <translation>Onglet Notifications</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Fusionner</translation>
    </message>
    <message>
        <source>File sharing is not available through the Zelnix relay.</source>
        <translation>Le partage de fichiers n'est pas disponible via le relais Zelnix.</translation>
    </message>
    <message>
        <source>Click Install to begin the installation. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>Cliquez sur Installer pour commencer l'installation. Cliquez sur Précédent pour vérifier ou modifier vos paramètres d'installation. Cliquez sur Annuler pour quitter l'assistant.</translation>
    </message>
    <message>
        <source>Last finished:</source>
        <translation>Dernière exécution terminée :</translation>
    </message>
    <message>
        <source>Pause Connection</source>
        <translation>Suspendre la connexion</translation>
    </message>
    <message>
        <source>Unlink Connection</source>
        <translation>Dissocier la connexion</translation>
    </message>
    <message>
        <source>Copy the sharing link</source>
        <translation>Copier le lien de partage</translation>
    </message>
    <message>
        <source>Create Backup Task</source>
        <translation>Créer une tâche de sauvegarde</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Connection list</source>
        <translation>Liste des connexions</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>You do not have permission to access this folder.</source>
        <translation>Vous n'avez pas l'autorisation d'accéder à ce dossier.</translation>
    </message>
    <message>
        <source>Your changes have not been saved. Apply them now?</source>
        <translation>Vos modifications n'ont pas été enregistrées. Voulez-vous les appliquer maintenant ?</translation>
    </message>
    <message>
        <source>Set up proxy manually</source>
        <translation>Configurer le proxy manuellement</translation>
    </message>
    <message>
        <source>Source folder not mounted</source>
        <translation>Dossier source non monté</translation>
    </message>
    <message>
        <source>Folder link</source>
        <translation>Lien de dossier</translation>
    </message>
    <message>
        <source>Unable to stop sharing this item.</source>
        <translation>Impossible d'arrêter le partage de cet élément.</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Août</translation>
    </message>
    <message>
        <source>Do Not Sync These Folders</source>
        <translation>Ne pas synchroniser ces dossiers</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Download only</source>
        <translation>Téléchargement uniquement</translation>
    </message>
    <message>
        <source>Run on:</source>
        <translation>Jours d'exécution :</translation>
    </message>
    <message>
        <source>Create a "Shared with me" folder</source>
        <translation>Créer un dossier « Partagés avec moi »</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Real-time backup</source>
        <translation>Sauvegarde en temps réel</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Sync, share and back up your files.</source>
        <translation>Synchronisez, partagez et sauvegardez vos fichiers.</translation>
    </message>
    <message>
        <source>Folder already in use</source>
        <translation>Dossier déjà utilisé</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Janvier</translation>
    </message>
    <message>
        <source>Last upload: %1</source>
        <translation>Dernier envoi : %1</translation>
    </message>
    <message>
        <source>Files are ready</source>
        <translation>Les fichiers sont prêts</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>IP address details</source>
        <translation>Détails de l'adresse IP</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Éditeur</translation>
    </message>
    <message>
        <source>%1 minutes ago</source>
        <translation>Il y a %1 minutes</translation>
    </message>
    <message>
        <source>%1 shared a spreadsheet with you.</source>
        <translation>%1 a partagé une feuille de calcul avec vous.</translation>
    </message>
    <message>
        <source>A network error occurred while checking this folder.</source>
        <translation>Une erreur réseau s'est produite lors de la vérification de ce dossier.</translation>
    </message>
    <message>
        <source>The server's certificate has changed, so this folder cannot be checked.</source>
        <translation>Le certificat du serveur a changé ; ce dossier ne peut donc pas être contrôlé.</translation>
    </message>
    <message>
        <source>Tutorial, page 1</source>
        <translation>Tutoriel, page 1</translation>
    </message>
    <message>
        <source>Advanced logging is on. Turn it off when the problem is solved.</source>
        <translation>La journalisation avancée est activée. Désactivez-la une fois le problème résolu.</translation>
    </message>
    <message>
        <source>Download changes from the Vendane Ridod Server only</source>
        <translation>Téléchargement uniquement : modifications depuis Vendane Ridod Server</translation>
    </message>
    <message>
        <source>An unexpected error occurred. Please restart the client.</source>
        <translation>Une erreur inattendue s'est produite. Veuillez redémarrer le client.</translation>
    </message>
    <message>
        <source>Made online-only</source>
        <translation>Passé en ligne uniquement</translation>
    </message>
    <message>
        <source>Users and groups</source>
        <translation>Utilisateurs et groupes</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>Apply and Copy Link</source>
        <translation>Appliquer et copier le lien</translation>
    </message>
    <message>
        <source>Custom days</source>
        <translation>Jours personnalisés</translation>
    </message>
    <message>
        <source>Remove the installation</source>
        <translation>Supprimer l'installation</translation>
    </message>
    <message>
        <source>Keep a folder on this computer in sync with the server.</source>
        <translation>Synchronisez un dossier de cet ordinateur avec le serveur.</translation>
    </message>
    <message>
        <source>This folder cannot be used for syncing.</source>
        <translation>Ce dossier ne peut pas être utilisé pour la synchronisation.</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Octobre</translation>
    </message>
    <message>
        <source>No permission</source>
        <translation>Aucune autorisation</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Se reconnecter</translation>
    </message>
    <message>
        <source>A network error occurred.</source>
        <translation>Une erreur réseau s'est produite.</translation>
    </message>
    <message>
        <source>Unlink</source>
        <translation>Dissocier</translation>
    </message>
    <message>
        <source>Connected successfully.</source>
        <translation>Connexion réussie.</translation>
    </message>
    <message>
        <source>Choose the source folders</source>
        <translation>Choisissez les dossiers sources</translation>
    </message>
    <message>
        <source>Choose Files to Sync</source>
        <translation>Choisir les fichiers à synchroniser</translation>
    </message>
    <message>
        <source>Unlinking...</source>
        <translation>Dissociation...</translation>
    </message>
    <message>
        <source>Extensions:</source>
        <translation>Extensions :</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>Synchronisation en cours</translation>
    </message>
    <message>
        <source>The connection to the server was lost.</source>
        <translation>La connexion au serveur a été perdue.</translation>
    </message>
    <message>
        <source>Only the people you choose can open this link.</source>
        <translation>Seules les personnes que vous choisissez peuvent ouvrir ce lien.</translation>
    </message>
    <message>
        <source>Files that match these rules are not backed up.</source>
        <translation>Les fichiers correspondant à ces règles ne sont pas sauvegardés.</translation>
    </message>
    <message>
        <source>%1 is initializing...</source>
        <translation>%1 est en cours d'initialisation...</translation>
    </message>
    <message>
        <source>You can only view the files in this Vendane Ridod folder.</source>
        <translation>Vous pouvez uniquement afficher les fichiers de ce dossier Vendane Ridod.</translation>
    </message>
    <message>
        <source>Currently syncing</source>
        <translation>Synchronisation en cours</translation>
    </message>
    <message>
        <source>The restore filter is not valid.</source>
        <translation>Le filtre de restauration n'est pas valide.</translation>
    </message>
    <message>
        <source>Connect to NAS</source>
        <translation>Se connecter au NAS</translation>
    </message>
    <message>
        <source>Merge the folder's contents with the files on the server?</source>
        <translation>Fusionner le contenu du dossier avec les fichiers du serveur ?</translation>
    </message>
    <message>
        <source>&amp;Do not close applications. (A reboot will be required.)</source>
        <translation>&amp;Ne pas fermer les applications. (Un redémarrage sera nécessaire.)</translation>
    </message>
    <message>
        <source>You have reached your personal quota limit.</source>
        <translation>Vous avez atteint la limite de votre quota personnel.</translation>
    </message>
    <message>
        <source>Start Now</source>
        <translation>Démarrer maintenant</translation>
    </message>
    <message>
        <source>This folder is already used by a backup task.</source>
        <translation>Ce dossier est déjà utilisé par une tâche de sauvegarde.</translation>
    </message>
    <message>
        <source>Loading folders...</source>
        <translation>Chargement des dossiers...</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>Filtre :</translation>
    </message>
    <message>
        <source>Please wait while the Setup Wizard installs [ProductName].</source>
        <translation>Veuillez patienter pendant que l'Assistant d'installation installe [ProductName].</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Changer de dossier</translation>
    </message>
    <message>
        <source>Installing [ProductName]</source>
        <translation>Installation de [ProductName] en cours</translation>
    </message>
    <message>
        <source>Two-step verification is required for your account. Turn it on in the web portal first.</source>
        <translation>La vérification en deux étapes est obligatoire pour votre compte. Activez-la d'abord dans le portail web.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this link?</source>
        <translation>Voulez-vous vraiment supprimer ce lien ?</translation>
    </message>
    <message>
        <source>Back up only when you click Back Up Now.</source>
        <translation>Sauvegarder uniquement lorsque vous cliquez sur Sauvegarder maintenant.</translation>
    </message>
    <message>
        <source>The server folder is not mounted.</source>
        <translation>Le dossier du serveur n'est pas monté.</translation>
    </message>
    <message>
        <source>Continue Anyway</source>
        <translation>Continuer quand même</translation>
    </message>
    <message>
        <source>Export Logs</source>
        <translation>Exporter les journaux</translation>
    </message>
    <message>
        <source>Start syncing</source>
        <translation>Lancer la synchronisation</translation>
    </message>
    <message>
        <source>Your user information is not available.</source>
        <translation>Vos informations utilisateur ne sont pas disponibles.</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samedi</translation>
    </message>
    <message>
        <source>has been shared.</source>
        <translation>a été partagé.</translation>
    </message>
    <message>
        <source>Enable On-demand Sync</source>
        <translation>Activer la synchronisation à la demande</translation>
    </message>
    <message>
        <source>Vendane Ridod Drive</source>
        <translation>Vendane Ridod Drive</translation>
    </message>
    <message>
        <source>Merge mode</source>
        <translation>Mode de fusion</translation>
    </message>
    <message>
        <source>Excluded Files</source>
        <translation>Fichiers exclus</translation>
    </message>
    <message>
        <source>Open Vendane Ridod Client</source>
        <translation>Ouvrir Vendane Ridod Client</translation>
    </message>
    <message>
        <source>The Vendane Ridod backup server version is not supported.</source>
        <translation>La version du serveur de sauvegarde Vendane Ridod n'est pas prise en charge.</translation>
    </message>
    <message>
        <source>The version information is missing.</source>
        <translation>Les informations de version sont manquantes.</translation>
    </message>
    <message>
        <source>Protect the link</source>
        <translation>Protéger le lien</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Avril</translation>
    </message>
    <message>
        <source>Start Vendane Ridod Client automatically when I log in</source>
        <translation>Démarrer Vendane Ridod Client automatiquement à l'ouverture de session</translation>
    </message>
    <message>
        <source>Locked file</source>
        <translation>Fichier verrouillé</translation>
    </message>
    <message>
        <source>Almost done. Preparing the files on this computer.</source>
        <translation>Presque terminé. Préparation des fichiers sur cet ordinateur.</translation>
    </message>
    <message>
        <source>This folder is inside a folder that another sync task already uses.</source>
        <translation>Ce dossier se trouve dans un dossier déjà utilisé par une autre tâche de synchronisation.</translation>
    </message>
    <message>
        <source>Back up at the times you choose.</source>
        <translation>Sauvegarder aux heures de votre choix.</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Your Vendane Ridod Client is too old for this server. Please upgrade it.</source>
        <translation>Votre Vendane Ridod Client est trop ancien pour ce serveur. Veuillez le mettre à niveau.</translation>
    </message>
    <message>
        <source>Temporary file, not synced</source>
        <translation>Fichier temporaire, non synchronisé</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>Tous les événements</translation>
    </message>
    <message>
        <source>This client version is no longer supported. Please install the latest version.</source>
        <translation>Cette version du client n'est plus prise en charge. Veuillez installer la dernière version.</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>Please enter a port number from 1 to 65535.</source>
        <translation>Veuillez saisir un numéro de port compris entre 1 et 65535.</translation>
    </message>
    <message>
        <source>Resume Syncing</source>
        <translation>Reprendre la synchronisation</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Connexion en cours</translation>
    </message>
    <message>
        <source>NAS</source>
        <translation>NAS</translation>
    </message>
    <message>
        <source>Find NAS devices on your local network</source>
        <translation>Rechercher des appareils NAS sur votre réseau local</translation>
    </message>
    <message>
        <source>Always Keep on This Device</source>
        <translation>Toujours conserver sur cet appareil</translation>
    </message>
    <message>
        <source>Download files only when you open them</source>
        <translation>Télécharger les fichiers uniquement lorsque vous les ouvrez</translation>
    </message>
    <message>
        <source>There is not enough free space on this computer for this Vendane Ridod folder.</source>
        <translation>L'espace libre sur cet ordinateur est insuffisant pour ce dossier Vendane Ridod.</translation>
    </message>
    <message>
        <source>has been shared with advanced settings.</source>
        <translation>a été partagé avec des paramètres avancés.</translation>
    </message>
    <message>
        <source>Please wait while the Setup Wizard installs [ProductName]. This may take several minutes.</source>
        <translation>Veuillez patienter pendant que l'Assistant d'installation installe [ProductName]. Cette opération peut prendre plusieurs minutes.</translation>
    </message>
    <message>
        <source>The connection is inactive.</source>
        <translation>La connexion est inactive.</translation>
    </message>
    <message>
        <source>All files in this folder will be downloaded. Continue?</source>
        <translation>Tous les fichiers de ce dossier seront téléchargés. Continuer ?</translation>
    </message>
    <message>
        <source>This NAS is not the one the task was set up with.</source>
        <translation>Ce NAS n'est pas celui avec lequel la tâche a été configurée.</translation>
    </message>
    <message>
        <source>Show desktop notifications</source>
        <translation>Afficher les notifications sur le bureau</translation>
    </message>
    <message>
        <source>Create a folder in your home folder</source>
        <translation>Créer un dossier dans votre dossier personnel</translation>
    </message>
    <message>
        <source>Unable to register the sync task with the server.</source>
        <translation>Impossible d'enregistrer la tâche de synchronisation auprès du serveur.</translation>
    </message>
    <message>
        <source>This NAS is not the Vendane Ridod Server the task was set up with.</source>
        <translation>Ce NAS n'est pas le Vendane Ridod Server avec lequel la tâche a été configurée.</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mois suivant</translation>
    </message>
    <message>
        <source>Choose the folder on the server to sync.</source>
        <translation>Choisissez le dossier du serveur à synchroniser.</translation>
    </message>
    <message>
        <source>All set</source>
        <translation>Tout est prêt</translation>
    </message>
    <message>
        <source>User home disabled</source>
        <translation>Dossiers personnels désactivés</translation>
    </message>
    <message>
        <source>The backup direction of this folder is not allowed by the server.</source>
        <translation>Le serveur n'autorise pas le sens de sauvegarde de ce dossier.</translation>
    </message>
    <message>
        <source>Sync direction</source>
        <translation>Sens de synchronisation</translation>
    </message>
    <message>
        <source>Turn on On-demand Sync</source>
        <translation>Activer la synchronisation à la demande</translation>
    </message>
    <message>
        <source>The server's certificate has expired.</source>
        <translation>Le certificat du serveur a expiré.</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>État :</translation>
    </message>
    <message>
        <source>The sharing link is not available because the file service is disabled.</source>
        <translation>Le lien de partage n'est pas disponible, car le service de fichiers est désactivé.</translation>
    </message>
    <message>
        <source>Choose folders to sync</source>
        <translation>Choisir les dossiers à synchroniser</translation>
    </message>
    <message>
        <source>Excluded files:</source>
        <translation>Fichiers exclus :</translation>
    </message>
    <message>
        <source>The shared folder conflicts with an existing folder.</source>
        <translation>Le dossier partagé est en conflit avec un dossier existant.</translation>
    </message>
    <message>
        <source>NAS overview</source>
        <translation>Vue d'ensemble du NAS</translation>
    </message>
    <message>
        <source>Apply to all subfolders</source>
        <translation>Appliquer à tous les sous-dossiers</translation>
    </message>
    <message>
        <source>Click to update</source>
        <translation>Cliquez pour mettre à jour</translation>
    </message>
    <message>
        <source>The backup task could not be started.</source>
        <translation>La tâche de sauvegarde n'a pas pu démarrer.</translation>
    </message>
    <message>
        <source>Choose a shared folder on the Vendane Ridod Server to sync.</source>
        <translation>Choisissez un dossier partagé de Vendane Ridod Server à synchroniser.</translation>
    </message>
    <message>
        <source>This folder is already used as a backup destination.</source>
        <translation>Ce dossier est déjà utilisé comme destination de sauvegarde.</translation>
    </message>
    <message>
        <source>Get Link</source>
        <translation>Obtenir le lien</translation>
    </message>
    <message>
        <source>Choose a shared folder on the server to sync.</source>
        <translation>Choisissez un dossier partagé du serveur à synchroniser.</translation>
    </message>
    <message>
        <source>Sync error</source>
        <translation>Erreur de synchronisation</translation>
    </message>
    <message>
        <source>The backup server has changed.</source>
        <translation>Le serveur de sauvegarde a changé.</translation>
    </message>
    <message>
        <source>Enable sharing</source>
        <translation>Activer le partage</translation>
    </message>
    <message>
        <source>Remove Link</source>
        <translation>Supprimer le lien</translation>
    </message>
    <message>
        <source>Enter the verification code:</source>
        <translation>Saisissez le code de vérification :</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source>Do Not Sync This Folder</source>
        <translation>Ne pas synchroniser ce dossier</translation>
    </message>
    <message>
        <source>The shared folder no longer exists on the server.</source>
        <translation>Le dossier partagé n'existe plus sur le serveur.</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Suivant &gt;</translation>
    </message>
    <message>
        <source>%1 (conflicted copy from %2)</source>
        <translation>%1 (copie en conflit de %2)</translation>
    </message>
    <message>
        <source>Settings at hand</source>
        <translation>Paramètres à portée de main</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Une erreur inattendue s'est produite.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>On-demand Sync</source>
        <translation>Synchronisation à la demande</translation>
    </message>
    <message>
        <source>Back up at the scheduled times.</source>
        <translation>Sauvegarder aux heures planifiées.</translation>
    </message>
    <message>
        <source>Custom period</source>
        <translation>Durée personnalisée</translation>
    </message>
    <message>
        <source>Sync the files that others share with you</source>
        <translation>Synchroniser les fichiers que d'autres personnes partagent avec vous</translation>
    </message>
    <message>
        <source>My Vendane Ridod</source>
        <translation>Mon Vendane Ridod</translation>
    </message>
    <message>
        <source>Your account cannot sync this folder.</source>
        <translation>Votre compte ne peut pas synchroniser ce dossier.</translation>
    </message>
    <message>
        <source>[ProductName] has been installed.</source>
        <translation>[ProductName] a été installé.</translation>
    </message>
    <message>
        <source>The client is ready to use.</source>
        <translation>Le client est prêt à l'emploi.</translation>
    </message>
    <message>
        <source>You have chosen to remove the program from your system.</source>
        <translation>Vous avez choisi de supprimer le programme de votre système.</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Gestionnaire</translation>
    </message>
    <message>
        <source>End-User License Agreement</source>
        <translation>Contrat de licence utilisateur final</translation>
    </message>
    <message>
        <source>Synced on all your devices</source>
        <translation>Synchronisé sur tous vos appareils</translation>
    </message>
    <message>
        <source>Server destination</source>
        <translation>Destination sur le serveur</translation>
    </message>
    <message>
        <source>People you share with always see the latest version.</source>
        <translation>Les personnes avec qui vous partagez voient toujours la dernière version.</translation>
    </message>
    <message>
        <source>Team folder</source>
        <translation>Dossier d'équipe</translation>
    </message>
    <message>
        <source>%1 shared a presentation with you.</source>
        <translation>%1 a partagé une présentation avec vous.</translation>
    </message>
    <message>
        <source>%1 requested access to a document.</source>
        <translation>%1 a demandé l'accès à un document.</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Langue :</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The local folder could not be created.</source>
        <translation>Le dossier local n'a pas pu être créé.</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Aucun proxy</translation>
    </message>
    <message>
        <source>The client could not be upgraded. Please try again later.</source>
        <translation>Le client n'a pas pu être mis à niveau. Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Intervalle :</translation>
    </message>
    <message>
        <source>Enter the address of your server and your account.</source>
        <translation>Saisissez l'adresse de votre serveur et les informations de votre compte.</translation>
    </message>
    <message>
        <source>Sync notifications</source>
        <translation>Notifications de synchronisation</translation>
    </message>
    <message>
        <source>The user home service is disabled on the server.</source>
        <translation>Le service de dossiers personnels des utilisateurs est désactivé sur le serveur.</translation>
    </message>
    <message>
        <source>Tutorial, page 2</source>
        <translation>Tutoriel, page 2</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Processing %1</source>
        <translation>Traitement de %1</translation>
    </message>
    <message>
        <source>requested access to the template</source>
        <translation>a demandé l'accès au modèle</translation>
    </message>
    <message>
        <source>Put files in your sync folder and they are copied to the server and your other devices.</source>
        <translation>Placez des fichiers dans votre dossier de synchronisation : ils sont copiés sur le serveur et sur vos autres appareils.</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorer</translation>
    </message>
    <message>
        <source>Not synced</source>
        <translation>Non synchronisé</translation>
    </message>
    <message>
        <source>Nothing has changed.</source>
        <translation>Aucune modification.</translation>
    </message>
    <message>
        <source>Previewer</source>
        <translation>Lecteur (aperçu seul)</translation>
    </message>
    <message>
        <source>Restrict access</source>
        <translation>Restreindre l'accès</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Téléchargement...</translation>
    </message>
    <message>
        <source>Zelnix relay</source>
        <translation>Relais Zelnix</translation>
    </message>
    <message>
        <source>Not synced: excluded by a filter</source>
        <translation>Non synchronisé : exclu par un filtre</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>Heure de début :</translation>
    </message>
    <message>
        <source>Double-click to edit the rule.</source>
        <translation>Double-cliquez pour modifier la règle.</translation>
    </message>
    <message>
        <source>There is not enough free space on this computer for Vendane Ridod.</source>
        <translation>L'espace libre sur cet ordinateur est insuffisant pour Vendane Ridod.</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Vendane Ridod Client is already running.</source>
        <translation>Vendane Ridod Client est déjà en cours d'exécution.</translation>
    </message>
    <message>
        <source>%1 commented on a file.</source>
        <translation>%1 a commenté un fichier.</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Préparation</translation>
    </message>
    <message>
        <source>Download history</source>
        <translation>Historique des téléchargements</translation>
    </message>
    <message>
        <source>Testing the connection...</source>
        <translation>Test de la connexion...</translation>
    </message>
    <message>
        <source>Almost done. The server is preparing your files.</source>
        <translation>Presque terminé. Le serveur prépare vos fichiers.</translation>
    </message>
    <message>
        <source>Folder path</source>
        <translation>Chemin du dossier</translation>
    </message>
    <message>
        <source>Vendane Ridod version not supported</source>
        <translation>Version de Vendane Ridod non prise en charge</translation>
    </message>
    <message>
        <source>Backup permission denied</source>
        <translation>Autorisation de sauvegarde refusée</translation>
    </message>
    <message>
        <source>mentioned you in</source>
        <translation>vous a mentionné dans</translation>
    </message>
    <message>
        <source>No, Thanks</source>
        <translation>Non merci</translation>
    </message>
    <message>
        <source>No access</source>
        <translation>Aucun accès</translation>
    </message>
    <message>
        <source>Scheduled backup</source>
        <translation>Sauvegarde planifiée</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Première page</translation>
    </message>
    <message>
        <source>[ProductName] has no independently selectable features.</source>
        <translation>[ProductName] ne comporte aucune fonctionnalité sélectionnable séparément.</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Ouvrir le dossier parent</translation>
    </message>
    <message>
        <source>shared</source>
        <translation>a partagé</translation>
    </message>
    <message>
        <source>Back Up Now</source>
        <translation>Sauvegarder maintenant</translation>
    </message>
    <message>
        <source>Show an icon on files that are not synced</source>
        <translation>Afficher une icône sur les fichiers non synchronisés</translation>
    </message>
    <message>
        <source>Updated %1 files</source>
        <translation>%1 fichiers mis à jour</translation>
    </message>
    <message>
        <source>Checking files...</source>
        <translation>Vérification des fichiers...</translation>
    </message>
    <message>
        <source>Sharing link</source>
        <translation>Lien de partage</translation>
    </message>
    <message>
        <source>Show sync status</source>
        <translation>Afficher l'état de la synchronisation</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>Choose a folder on this computer</source>
        <translation>Choisir un dossier sur cet ordinateur</translation>
    </message>
    <message>
        <source>Backup could not start</source>
        <translation>Impossible de démarrer la sauvegarde</translation>
    </message>
    <message>
        <source>Welcome. This wizard helps you connect to your server and set up your first sync task.</source>
        <translation>Bienvenue. Cet assistant vous aide à vous connecter à votre serveur et à configurer votre première tâche de synchronisation.</translation>
    </message>
    <message>
        <source>The following applications should be closed before continuing the install:</source>
        <translation>Les applications suivantes doivent être fermées avant de poursuivre l'installation :</translation>
    </message>
    <message>
        <source>Web portal:</source>
        <translation>Portail web :</translation>
    </message>
    <message>
        <source>Show the sync folder in the file manager's side panel.</source>
        <translation>Afficher le dossier de synchronisation dans le volet latéral du gestionnaire de fichiers.</translation>
    </message>
    <message>
        <source>Anyone with the link</source>
        <translation>Toute personne disposant du lien</translation>
    </message>
    <message>
        <source>The advanced sharing settings could not be saved.</source>
        <translation>Les paramètres de partage avancé n'ont pas pu être enregistrés.</translation>
    </message>
    <message>
        <source>The value is not valid.</source>
        <translation>La valeur n'est pas valide.</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Autorisation</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Utilisé</translation>
    </message>
    <message>
        <source>Click Install to begin the installation of [ProductName]. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>Cliquez sur Installer pour commencer l'installation de [ProductName]. Cliquez sur Précédent pour vérifier ou modifier vos paramètres d'installation. Cliquez sur Annuler pour quitter l'assistant.</translation>
    </message>
    <message>
        <source>Change the sync folder</source>
        <translation>Changer le dossier de synchronisation</translation>
    </message>
    <message>
        <source>Synchronization mode</source>
        <translation>Mode de synchronisation</translation>
    </message>
    <message>
        <source>[ProductName] Setup Wizard ended prematurely because of an error. Your system has not been modified. To install this program at a later time, please run the installation again.</source>
        <translation>L'Assistant d'installation de [ProductName] s'est terminé prématurément en raison d'une erreur. Votre système n'a pas été modifié. Pour installer ce programme ultérieurement, veuillez relancer l'installation.</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>Checking for changes...</source>
        <translation>Recherche de modifications...</translation>
    </message>
    <message>
        <source>Shared folder</source>
        <translation>Dossier partagé</translation>
    </message>
    <message>
        <source>Sharing permission</source>
        <translation>Autorisation de partage</translation>
    </message>
    <message>
        <source>Available from</source>
        <translation>Disponible à partir du</translation>
    </message>
    <message>
        <source>Start backing up</source>
        <translation>Lancer la sauvegarde</translation>
    </message>
    <message>
        <source>requested access to</source>
        <translation>a demandé l'accès à</translation>
    </message>
    <message>
        <source>You do not have permission to access this shared folder.</source>
        <translation>Vous n'avez pas l'autorisation d'accéder à ce dossier partagé.</translation>
    </message>
    <message>
        <source>Can view and comment on files through the application.</source>
        <translation>Peut afficher et commenter les fichiers via l'application.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd'hui</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nom de fichier</translation>
    </message>
    <message>
        <source>%1 used of %2</source>
        <translation>%1 utilisés sur %2</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juillet</translation>
    </message>
    <message>
        <source>Add a folder</source>
        <translation>Ajouter un dossier</translation>
    </message>
    <message>
        <source>Pause Syncing</source>
        <translation>Suspendre la synchronisation</translation>
    </message>
    <message>
        <source>This server runs a different product and cannot be used with Vendane Ridod Client.</source>
        <translation>Ce serveur exécute un autre produit et ne peut pas être utilisé avec Vendane Ridod Client.</translation>
    </message>
    <message>
        <source>Syncing is paused.</source>
        <translation>La synchronisation est suspendue.</translation>
    </message>
    <message>
        <source>The download failed.</source>
        <translation>Le téléchargement a échoué.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Record detailed logs to help technical support.</source>
        <translation>Enregistrer des journaux détaillés pour aider le support technique.</translation>
    </message>
    <message>
        <source>Tutorial, page 4</source>
        <translation>Tutoriel, page 4</translation>
    </message>
    <message>
        <source>The environment is ready.</source>
        <translation>L'environnement est prêt.</translation>
    </message>
    <message>
        <source>There is not enough free space on the backup destination.</source>
        <translation>L'espace libre sur la destination de sauvegarde est insuffisant.</translation>
    </message>
    <message>
        <source>Your password has expired. Please change it in the web portal.</source>
        <translation>Votre mot de passe a expiré. Veuillez le modifier dans le portail web.</translation>
    </message>
    <message>
        <source>A folder with this name already exists.</source>
        <translation>Un dossier portant ce nom existe déjà.</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Téléchargement en cours</translation>
    </message>
    <message>
        <source>Back up changes as soon as they happen.</source>
        <translation>Sauvegarder les modifications dès qu'elles se produisent.</translation>
    </message>
    <message>
        <source>Sync a folder</source>
        <translation>Synchroniser un dossier</translation>
    </message>
    <message>
        <source>On-demand Sync cannot be used in this folder.</source>
        <translation>La synchronisation à la demande ne peut pas être utilisée dans ce dossier.</translation>
    </message>
    <message>
        <source>%1 requested access to %2.</source>
        <translation>%1 a demandé l'accès à %2.</translation>
    </message>
    <message>
        <source>&amp;Install</source>
        <translation>&amp;Installer</translation>
    </message>
    <message>
        <source>The file is not available because there is no connection to the server.</source>
        <translation>Le fichier n'est pas disponible, car il n'y a aucune connexion au serveur.</translation>
    </message>
    <message>
        <source>Back up the folders on this computer to your server.</source>
        <translation>Sauvegardez les dossiers de cet ordinateur sur votre serveur.</translation>
    </message>
    <message>
        <source>Source folder missing</source>
        <translation>Dossier source introuvable</translation>
    </message>
    <message>
        <source>Not backed up yet</source>
        <translation>Pas encore sauvegardé</translation>
    </message>
    <message>
        <source>Weekends</source>
        <translation>Week-ends</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Conditions d'utilisation</translation>
    </message>
    <message>
        <source>Choose Folders to Sync</source>
        <translation>Choisir les dossiers à synchroniser</translation>
    </message>
    <message>
        <source>You are not an administrator.\nThe client is installed for your account only. Continue?</source>
        <translation>Vous n'êtes pas administrateur.\nLe client sera installé uniquement pour votre compte. Continuer ?</translation>
    </message>
    <message>
        <source>Show sync status icons on files and folders</source>
        <translation>Afficher les icônes d'état de synchronisation sur les fichiers et les dossiers</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>semaines</translation>
    </message>
    <message>
        <source>Upload changes to the Vendane Ridod Server only</source>
        <translation>Envoi uniquement : modifications vers Vendane Ridod Server</translation>
    </message>
    <message>
        <source>File service disabled</source>
        <translation>Service de fichiers désactivé</translation>
    </message>
</context>
</TS>
