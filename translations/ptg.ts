<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>global</name>
    <message>
        <source>Retry</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Previewer and commenter</source>
        <translation>Pré-visualizador e comentador</translation>
    </message>
    <message>
        <source>Search by file name</source>
        <translation>Procurar por nome de ficheiro</translation>
    </message>
    <message>
        <source>Maximum file size:</source>
        <translation>Tamanho máximo de ficheiro:</translation>
    </message>
    <message>
        <source>Choose the type of task to create</source>
        <translation>Escolha o tipo de tarefa a criar</translation>
    </message>
    <message>
        <source>Unable to get the link to this file.</source>
        <translation>Não é possível obter a ligação para este ficheiro.</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Sem dados</translation>
    </message>
    <message>
        <source>The file or folder does not exist.</source>
        <translation>O ficheiro ou a pasta não existe.</translation>
    </message>
    <message>
        <source>The backup was cancelled.</source>
        <translation>A cópia de segurança foi cancelada.</translation>
    </message>
    <message>
        <source>Taking a snapshot of the source folders...</source>
        <translation>A criar um instantâneo das pastas de origem...</translation>
    </message>
    <message>
        <source>This folder is being indexed. Its contents will appear when indexing is complete.</source>
        <translation>Esta pasta está a ser indexada. O conteúdo será apresentado quando a indexação estiver concluída.</translation>
    </message>
    <message>
        <source>The folders you deselect will be removed from this computer. They stay on the server.</source>
        <translation>As pastas que desmarcar serão removidas deste computador. Continuarão no servidor.</translation>
    </message>
    <message>
        <source>Files larger than %1 MB will not be synced.</source>
        <translation>Os ficheiros com mais de %1 MB não serão sincronizados.</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inativo</translation>
    </message>
    <message>
        <source>You are not allowed to use the backup service on this server. Contact your administrator.</source>
        <translation>Não tem autorização para utilizar o serviço de cópias de segurança neste servidor. Contacte o administrador.</translation>
    </message>
    <message>
        <source>Expire after number of accesses</source>
        <translation>Expirar após um número de acessos</translation>
    </message>
    <message>
        <source>equal to</source>
        <translation>igual a</translation>
    </message>
    <message>
        <source>Anyone with the link will no longer be able to open the file.</source>
        <translation>As pessoas com a ligação deixarão de poder abrir o ficheiro.</translation>
    </message>
    <message>
        <source>Free up space</source>
        <translation>Libertar espaço</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Repor</translation>
    </message>
    <message>
        <source>Files that match these rules are not synced.</source>
        <translation>Os ficheiros que correspondem a estas regras não são sincronizados.</translation>
    </message>
    <message>
        <source>Create a Vendane Ridod folder in your home folder</source>
        <translation>Criar uma pasta Vendane Ridod na sua pasta pessoal</translation>
    </message>
    <message>
        <source>Click Remove to remove [ProductName] from your computer.</source>
        <translation>Clique em Remover para remover o [ProductName] do computador.</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Qualquer</translation>
    </message>
    <message>
        <source>Preparing the environment...</source>
        <translation>A preparar o ambiente...</translation>
    </message>
    <message>
        <source>Sync your home folder on the server with a folder on this computer, using the recommended settings.</source>
        <translation>Sincronize a sua pasta pessoal no servidor com uma pasta neste computador, com as definições recomendadas.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nome de utilizador:</translation>
    </message>
    <message>
        <source>The Setup Wizard allows you to change the way [ProductName] features are installed on your computer or to remove it from your computer. Click Next to continue or Cancel to exit the Setup Wizard.</source>
        <translation>O Assistente de Configuração permite alterar a forma como as funcionalidades do [ProductName] são instaladas no computador ou removê-lo do computador. Clique em Seguinte para continuar ou em Cancelar para sair do Assistente de Configuração.</translation>
    </message>
    <message>
        <source>The Setup Wizard will install [ProductName] on your computer. Click Next to continue or Cancel to exit the Setup Wizard.</source>
        <translation>O Assistente de Configuração irá instalar o [ProductName] no computador. Clique em Seguinte para continuar ou em Cancelar para sair do Assistente de Configuração.</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Anterior</translation>
    </message>
    <message>
        <source>[ProductName] Setup Wizard ended prematurely</source>
        <translation>O Assistente de Configuração do [ProductName] terminou prematuramente</translation>
    </message>
    <message>
        <source>Run missed backups when the computer starts</source>
        <translation>Executar as cópias de segurança em atraso ao iniciar o computador</translation>
    </message>
    <message>
        <source>Please check the settings below before you finish.</source>
        <translation>Verifique as definições abaixo antes de concluir.</translation>
    </message>
    <message>
        <source>Syncing files...</source>
        <translation>A sincronizar ficheiros...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>List of earlier versions of this file</source>
        <translation>Lista das versões anteriores deste ficheiro</translation>
    </message>
    <message>
        <source>Delete this version</source>
        <translation>Eliminar esta versão</translation>
    </message>
    <message>
        <source>The setup key has already been used on this computer.</source>
        <translation>A chave de configuração já foi utilizada neste computador.</translation>
    </message>
    <message>
        <source>Your files are now kept in sync.</source>
        <translation>Os seus ficheiros são agora mantidos sincronizados.</translation>
    </message>
    <message>
        <source>[ProductName] Setup</source>
        <translation>Configuração do [ProductName]</translation>
    </message>
    <message>
        <source>&amp;Repair</source>
        <translation>&amp;Reparar</translation>
    </message>
    <message>
        <source>[ProductName] Setup Wizard was interrupted</source>
        <translation>O Assistente de Configuração do [ProductName] foi interrompido</translation>
    </message>
    <message>
        <source>Manage shared links</source>
        <translation>Gerir ligações de partilha</translation>
    </message>
    <message>
        <source>Are you sure you want to unlink this connection? Syncing will stop, and the files already on this computer will stay where they are.</source>
        <translation>Tem a certeza de que pretende desassociar esta ligação? A sincronização será interrompida e os ficheiros que já estão neste computador permanecerão onde estão.</translation>
    </message>
    <message>
        <source>This version of Vendane Ridod Client is not supported by the server. Please upgrade to the latest version.</source>
        <translation>Esta versão do Vendane Ridod Client não é suportada pelo servidor. Atualize para a versão mais recente.</translation>
    </message>
    <message>
        <source>%1 is ready.</source>
        <translation>%1 está pronto.</translation>
    </message>
    <message>
        <source>The file service is disabled on the server. Contact your administrator.</source>
        <translation>O serviço de ficheiros está desativado no servidor. Contacte o administrador.</translation>
    </message>
    <message>
        <source>Back up folders on this computer to the server. Changes on the server are not copied back.</source>
        <translation>Crie cópias de segurança das pastas deste computador no servidor. As alterações no servidor não são copiadas de volta.</translation>
    </message>
    <message>
        <source>Do not sync files larger than:</source>
        <translation>Não sincronizar ficheiros com mais de:</translation>
    </message>
    <message>
        <source>Your storage quota on the server is full.</source>
        <translation>A sua quota de armazenamento no servidor está cheia.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>A carregar para o servidor</translation>
    </message>
    <message>
        <source>Choose what to sync</source>
        <translation>Escolha o que sincronizar</translation>
    </message>
    <message>
        <source>Your computer is now paired with the server. Click Finish to start syncing.</source>
        <translation>O seu computador está agora emparelhado com o servidor. Clique em Concluir para começar a sincronizar.</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Localização:</translation>
    </message>
    <message>
        <source>Unable to create the sync task.</source>
        <translation>Não é possível criar a tarefa de sincronização.</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Endereço IP</translation>
    </message>
    <message>
        <source>Loading shared items...</source>
        <translation>A carregar os itens partilhados...</translation>
    </message>
    <message>
        <source>Two-way sync</source>
        <translation>Sincronização bidirecional</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Vendane Ridod Client could not be upgraded. Please try again later.</source>
        <translation>Não foi possível atualizar o Vendane Ridod Client. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>Sync direction not allowed</source>
        <translation>Direção de sincronização não permitida</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter a valid time.</source>
        <translation>Introduza uma hora válida.</translation>
    </message>
    <message>
        <source>Show the Vendane Ridod tutorial at start-up</source>
        <translation>Mostrar o tutorial do Vendane Ridod no arranque</translation>
    </message>
    <message>
        <source>I &amp;accept the terms in the License Agreement</source>
        <translation>A&amp;ceito os termos do Contrato de Licença</translation>
    </message>
    <message>
        <source>Expire on</source>
        <translation>Expirar em</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Carregado</translation>
    </message>
    <message>
        <source>This field can contain at most %1 characters.</source>
        <translation>Este campo pode conter no máximo %1 carateres.</translation>
    </message>
    <message>
        <source>Server information</source>
        <translation>Informações do servidor</translation>
    </message>
    <message>
        <source>smaller than</source>
        <translation>menor do que</translation>
    </message>
    <message>
        <source>Some files that need to be updated are currently in use.</source>
        <translation>Alguns ficheiros que têm de ser atualizados estão atualmente em utilização.</translation>
    </message>
    <message>
        <source>Lets you change the way features are installed.</source>
        <translation>Permite alterar a forma como as funcionalidades são instaladas.</translation>
    </message>
    <message>
        <source>There is not enough free space on this computer.</source>
        <translation>Não existe espaço livre suficiente neste computador.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir ficheiro</translation>
    </message>
    <message>
        <source>Resume syncing these folders</source>
        <translation>Retomar a sincronização destas pastas</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Fevereiro</translation>
    </message>
    <message>
        <source>Choose files to sync</source>
        <translation>Escolha os ficheiros a sincronizar</translation>
    </message>
    <message>
        <source>You do not have permission to write to this shared folder.</source>
        <translation>Não tem permissão para escrever nesta pasta partilhada.</translation>
    </message>
    <message>
        <source>Set backup schedule</source>
        <translation>Agendar cópias de segurança</translation>
    </message>
    <message>
        <source>This client version is not supported by the server.</source>
        <translation>Esta versão do cliente não é suportada pelo servidor.</translation>
    </message>
    <message>
        <source>Please enter the proxy server address and port.</source>
        <translation>Introduza o endereço e a porta do servidor proxy.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Mais tarde</translation>
    </message>
    <message>
        <source>This folder is already used by another sync task.</source>
        <translation>Esta pasta já é utilizada por outra tarefa de sincronização.</translation>
    </message>
    <message>
        <source>Download complete</source>
        <translation>Transferência concluída</translation>
    </message>
    <message>
        <source>Renamed on server</source>
        <translation>Nome alterado no servidor</translation>
    </message>
    <message>
        <source>Files you put in your sync folder appear on the server and on your other computers.</source>
        <translation>Os ficheiros que colocar na pasta de sincronização aparecem no servidor e nos seus outros computadores.</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Boas-vindas</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Só de leitura</translation>
    </message>
    <message>
        <source>Choose Another</source>
        <translation>Escolher outra</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Últimos 30 dias</translation>
    </message>
    <message>
        <source>Vendane Ridod Server</source>
        <translation>Vendane Ridod Server</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>Atividade recente</translation>
    </message>
    <message>
        <source>Refresh the sync log</source>
        <translation>Atualizar o registo de sincronização</translation>
    </message>
    <message>
        <source>Not synced: no permission</source>
        <translation>Não sincronizado: sem permissão</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>A ligar...</translation>
    </message>
    <message>
        <source>The server's certificate could not be verified, so this folder cannot be checked.</source>
        <translation>Não foi possível verificar o certificado do servidor, pelo que não é possível verificar esta pasta.</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Setembro</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>The client is already running.</source>
        <translation>O cliente já está em execução.</translation>
    </message>
    <message>
        <source>Share your files</source>
        <translation>Partilhe os seus ficheiros</translation>
    </message>
    <message>
        <source>Almost done. Vendane Ridod Server is preparing your files.</source>
        <translation>Quase concluído. O Vendane Ridod Server está a preparar os seus ficheiros.</translation>
    </message>
    <message>
        <source>Your client version is too old for this server. Please upgrade the client.</source>
        <translation>A versão do seu cliente é demasiado antiga para este servidor. Atualize o cliente.</translation>
    </message>
    <message>
        <source>The server package version is not supported. Please update the package on the server.</source>
        <translation>A versão do pacote do servidor não é suportada. Atualize o pacote no servidor.</translation>
    </message>
    <message>
        <source>Sync mode</source>
        <translation>Modo de sincronização</translation>
    </message>
    <message>
        <source>The Setup Wizard is ready to begin the installation</source>
        <translation>O Assistente de Configuração está pronto para iniciar a instalação</translation>
    </message>
    <message>
        <source>Filter the sync log</source>
        <translation>Filtrar o registo de sincronização</translation>
    </message>
    <message>
        <source>0 means no size limit.</source>
        <translation>0 significa sem limite de tamanho.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Connecting to the server...</source>
        <translation>A ligar ao servidor...</translation>
    </message>
    <message>
        <source>R&amp;emove</source>
        <translation>R&amp;emover</translation>
    </message>
    <message>
        <source>Application permission</source>
        <translation>Permissão da aplicação</translation>
    </message>
    <message>
        <source>The web portal could not be opened.</source>
        <translation>Não foi possível abrir o portal web.</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentário</translation>
    </message>
    <message>
        <source>Use system proxy settings</source>
        <translation>Utilizar as definições de proxy do sistema</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>Sync to this computer:</source>
        <translation>Sincronizar com este computador:</translation>
    </message>
    <message>
        <source>Backup destination</source>
        <translation>Destino da cópia de segurança</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Palavra-passe</translation>
    </message>
    <message>
        <source>Filter rules</source>
        <translation>Regras de filtragem</translation>
    </message>
    <message>
        <source>%1 shared "%2" with you.</source>
        <translation>%1 partilhou «%2» consigo.</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Segunda-feira</translation>
    </message>
    <message>
        <source>%1 (conflicted copy from %2 on Vendane Ridod)</source>
        <translation>%1 (cópia em conflito de %2 no Vendane Ridod)</translation>
    </message>
    <message>
        <source>The storage quota on the backup server is full.</source>
        <translation>A quota de armazenamento no servidor de cópias de segurança está cheia.</translation>
    </message>
    <message>
        <source>Open the web portal</source>
        <translation>Abrir o portal web</translation>
    </message>
    <message>
        <source>A system error occurred while checking this folder.</source>
        <translation>Ocorreu um erro de sistema ao verificar esta pasta.</translation>
    </message>
    <message>
        <source>Updated 1 file</source>
        <translation>1 ficheiro atualizado</translation>
    </message>
    <message>
        <source>Open the Vendane Ridod web portal</source>
        <translation>Abrir o portal web do Vendane Ridod</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Função</translation>
    </message>
    <message>
        <source>This field cannot be empty.</source>
        <translation>Este campo não pode estar vazio.</translation>
    </message>
    <message>
        <source>Anyone with the link can view and comment.</source>
        <translation>Qualquer pessoa com a ligação pode ver e comentar.</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>A&amp;lterar</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Itens partilhados</translation>
    </message>
    <message>
        <source>Remove link</source>
        <translation>Remover ligação</translation>
    </message>
    <message>
        <source>Start the tour</source>
        <translation>Iniciar a visita guiada</translation>
    </message>
    <message>
        <source>Welcome to the [ProductName] Setup Wizard</source>
        <translation>Boas-vindas ao Assistente de Configuração do [ProductName]</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Changes are backed up as soon as they happen.</source>
        <translation>É criada uma cópia de segurança das alterações assim que ocorrem.</translation>
    </message>
    <message>
        <source>This folder is already the source of a backup task.</source>
        <translation>Esta pasta já é a origem de uma tarefa de cópia de segurança.</translation>
    </message>
    <message>
        <source>The connection is unstable.</source>
        <translation>A ligação está instável.</translation>
    </message>
    <message>
        <source>Shutting down the computer after a backup needs administrator rights.</source>
        <translation>Encerrar o computador após uma cópia de segurança requer direitos de administrador.</translation>
    </message>
    <message>
        <source>Please select at least one day of the week.</source>
        <translation>Selecione pelo menos um dia da semana.</translation>
    </message>
    <message>
        <source>Choose the folder on this computer to sync.</source>
        <translation>Escolha a pasta deste computador a sincronizar.</translation>
    </message>
    <message>
        <source>An error occurred. Please try again.</source>
        <translation>Ocorreu um erro. Tente novamente.</translation>
    </message>
    <message>
        <source>Keep both and rename the local file</source>
        <translation>Manter ambos e mudar o nome do ficheiro local</translation>
    </message>
    <message>
        <source>Create Sync Task</source>
        <translation>Criar tarefa de sincronização</translation>
    </message>
    <message>
        <source>Connect through Zelnix relay</source>
        <translation>Ligar através da retransmissão Zelnix</translation>
    </message>
    <message>
        <source>When the backup is done:</source>
        <translation>Quando a cópia de segurança terminar:</translation>
    </message>
    <message>
        <source>Connect to another NAS</source>
        <translation>Ligar a outro NAS</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Gerir</translation>
    </message>
    <message>
        <source>Please update the package on the server to use selective sync.</source>
        <translation>Atualize o pacote no servidor para utilizar a sincronização seletiva.</translation>
    </message>
    <message>
        <source>The server does not support this version of Vendane Ridod Client.</source>
        <translation>O servidor não suporta esta versão do Vendane Ridod Client.</translation>
    </message>
    <message>
        <source>The backup server's package version is too old. Please update it.</source>
        <translation>A versão do pacote do servidor de cópias de segurança é demasiado antiga. Atualize-a.</translation>
    </message>
    <message>
        <source>Sync the files shared with you?</source>
        <translation>Sincronizar os ficheiros partilhados consigo?</translation>
    </message>
    <message>
        <source>The files in this folder will be merged with the files on the server.</source>
        <translation>Os ficheiros desta pasta serão fundidos com os ficheiros no servidor.</translation>
    </message>
    <message>
        <source>Selective Sync</source>
        <translation>Sincronização seletiva</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Transferir</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Stop downloading this version</source>
        <translation>Parar a transferência desta versão</translation>
    </message>
    <message>
        <source>You do not have permission to open this item, or it has been deleted.</source>
        <translation>Não tem permissão para abrir este item ou o item foi eliminado.</translation>
    </message>
    <message>
        <source>Expiry</source>
        <translation>Expiração</translation>
    </message>
    <message>
        <source>Link permission</source>
        <translation>Permissão da ligação</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel [ProductName] installation?</source>
        <translation>Tem a certeza de que pretende cancelar a instalação do [ProductName]?</translation>
    </message>
    <message>
        <source>This folder is already the source of a Vendane Ridod backup task.</source>
        <translation>Esta pasta já é a origem de uma tarefa de cópia de segurança do Vendane Ridod.</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>Este computador</translation>
    </message>
    <message>
        <source>The shared folder is not mounted.</source>
        <translation>A pasta partilhada não está montada.</translation>
    </message>
    <message>
        <source>Click Repair to repair the installation of [ProductName]. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>Clique em Reparar para reparar a instalação do [ProductName]. Clique em Anterior para rever ou alterar qualquer uma das definições de instalação. Clique em Cancelar para sair do assistente.</translation>
    </message>
    <message>
        <source>Click Repair to repair the installation of [ProductName].</source>
        <translation>Clique em Reparar para reparar a instalação do [ProductName].</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendário</translation>
    </message>
    <message>
        <source>Show removed items</source>
        <translation>Mostrar itens removidos</translation>
    </message>
    <message>
        <source>The backup server does not support this client version.</source>
        <translation>O servidor de cópias de segurança não suporta esta versão do cliente.</translation>
    </message>
    <message>
        <source>Shared folder quota full</source>
        <translation>Quota da pasta partilhada cheia</translation>
    </message>
    <message>
        <source>Browse Previous Versions</source>
        <translation>Ver versões anteriores</translation>
    </message>
    <message>
        <source>Folder not found</source>
        <translation>Pasta não encontrada</translation>
    </message>
    <message>
        <source>Back up only when you start it.</source>
        <translation>Criar cópias de segurança apenas quando iniciar a tarefa.</translation>
    </message>
    <message>
        <source>larger than</source>
        <translation>maior do que</translation>
    </message>
    <message>
        <source>Set expiry</source>
        <translation>Definir expiração</translation>
    </message>
    <message>
        <source>Finishing the setup...</source>
        <translation>A concluir a configuração...</translation>
    </message>
    <message>
        <source>Sync a folder on the server with a folder on this computer.</source>
        <translation>Sincronize uma pasta no servidor com uma pasta neste computador.</translation>
    </message>
    <message>
        <source>Sync folder</source>
        <translation>Pasta de sincronização</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>Your files, on every device.</source>
        <translation>Os seus ficheiros, em todos os dispositivos.</translation>
    </message>
    <message>
        <source>Change, repair or remove [ProductName]</source>
        <translation>Alterar, reparar ou remover o [ProductName]</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>This computer is already connected to this NAS.</source>
        <translation>Este computador já está ligado a este NAS.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificações</translation>
    </message>
    <message>
        <source>Restricted</source>
        <translation>Restrito</translation>
    </message>
    <message>
        <source>Settings changed</source>
        <translation>Definições alteradas</translation>
    </message>
    <message>
        <source>The shared folder used as the backup destination is not mounted on the server.</source>
        <translation>A pasta partilhada utilizada como destino da cópia de segurança não está montada no servidor.</translation>
    </message>
    <message>
        <source>Tutorial, page 3</source>
        <translation>Tutorial, página 3</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Tipo de ficheiro</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Novembro</translation>
    </message>
    <message>
        <source>Files that change on one computer are updated everywhere.</source>
        <translation>Os ficheiros alterados num computador são atualizados em todo o lado.</translation>
    </message>
    <message>
        <source>Select the folder to sync.</source>
        <translation>Selecione a pasta a sincronizar.</translation>
    </message>
    <message>
        <source>The file was changed in two places at once.</source>
        <translation>O ficheiro foi alterado em dois locais ao mesmo tempo.</translation>
    </message>
    <message>
        <source>%1 shared a file with you.</source>
        <translation>%1 partilhou um ficheiro consigo.</translation>
    </message>
    <message>
        <source>Automatic setup failed. Please set up the connection yourself.</source>
        <translation>A configuração automática falhou. Configure a ligação manualmente.</translation>
    </message>
    <message>
        <source>Manual backup</source>
        <translation>Cópia de segurança manual</translation>
    </message>
    <message>
        <source>Welcome to Vendane Ridod Client. This wizard helps you connect to your server and set up your first sync task.</source>
        <translation>Boas-vindas ao Vendane Ridod Client. Este assistente ajuda a estabelecer ligação ao servidor e a configurar a primeira tarefa de sincronização.</translation>
    </message>
    <message>
        <source>Select the operation you wish to perform.</source>
        <translation>Selecione a operação que pretende efetuar.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Em pausa</translation>
    </message>
    <message>
        <source>There is no valid folder to sync.</source>
        <translation>Não existe nenhuma pasta válida para sincronizar.</translation>
    </message>
    <message>
        <source>I &amp;do not accept the terms in the License Agreement</source>
        <translation>&amp;Não aceito os termos do Contrato de Licença</translation>
    </message>
    <message>
        <source>The backup will continue the next day.</source>
        <translation>A cópia de segurança continuará no dia seguinte.</translation>
    </message>
    <message>
        <source>Sync task for the files shared with you</source>
        <translation>Tarefa de sincronização dos ficheiros partilhados consigo</translation>
    </message>
    <message>
        <source>%1 shared a document with you.</source>
        <translation>%1 partilhou um documento consigo.</translation>
    </message>
    <message>
        <source>Please enter a user name.</source>
        <translation>Introduza um nome de utilizador.</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Caminho</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Saiba mais</translation>
    </message>
    <message>
        <source>Sync now</source>
        <translation>Sincronizar agora</translation>
    </message>
    <message>
        <source>Back up folders from this computer to the server.</source>
        <translation>Crie cópias de segurança das pastas deste computador no servidor.</translation>
    </message>
    <message>
        <source>Mentioned you</source>
        <translation>Menções</translation>
    </message>
    <message>
        <source>This version of MistHaven is already installed.\nDo you want to reinstall it?</source>
        <translation>Esta versão do MistHaven já está instalada.\nPretende reinstalá-la?</translation>
    </message>
    <message>
        <source>Close the tutorial</source>
        <translation>Fechar o tutorial</translation>
    </message>
    <message>
        <source>Show Vendane Ridod in the file manager's context menu</source>
        <translation>Mostrar o Vendane Ridod no menu de contexto do gestor de ficheiros</translation>
    </message>
    <message>
        <source>Keep the server's version and replace the local file</source>
        <translation>Manter a versão do servidor e substituir o ficheiro local</translation>
    </message>
    <message>
        <source>Always keep on this device</source>
        <translation>Manter sempre neste dispositivo</translation>
    </message>
    <message>
        <source>One-way upload</source>
        <translation>Carregamento unidirecional</translation>
    </message>
    <message>
        <source>With On-demand Sync, files appear on this computer but are downloaded only when you open them.</source>
        <translation>Com a sincronização a pedido, os ficheiros aparecem neste computador, mas só são transferidos quando os abrir.</translation>
    </message>
    <message>
        <source>Can view files through the application.</source>
        <translation>Pode ver ficheiros através da aplicação.</translation>
    </message>
    <message>
        <source>You can only view the files in this folder.</source>
        <translation>Só pode ver os ficheiros desta pasta.</translation>
    </message>
    <message>
        <source>Unable to get the sharing information.</source>
        <translation>Não é possível obter as informações de partilha.</translation>
    </message>
    <message>
        <source>Copy Sharing Link</source>
        <translation>Copiar ligação de partilha</translation>
    </message>
    <message>
        <source>%1 requested access to a folder.</source>
        <translation>%1 pediu acesso a uma pasta.</translation>
    </message>
    <message>
        <source>Some fields are not valid. Please check them.</source>
        <translation>Alguns campos não são válidos. Verifique-os.</translation>
    </message>
    <message>
        <source>%1 requested access to an office template.</source>
        <translation>%1 pediu acesso a um modelo.</translation>
    </message>
    <message>
        <source>An SSL error occurred.</source>
        <translation>Ocorreu um erro de SSL.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>The Setup Wizard is ready to begin the repair of [ProductName]</source>
        <translation>O Assistente de Configuração está pronto para iniciar a reparação do [ProductName]</translation>
    </message>
    <message>
        <source>Unable to load the sync tasks.</source>
        <translation>Não é possível carregar as tarefas de sincronização.</translation>
    </message>
    <message>
        <source>Custom range</source>
        <translation>Intervalo personalizado</translation>
    </message>
    <message>
        <source>Use * and ? as wildcards.</source>
        <translation>Utilize * e ? como carateres universais.</translation>
    </message>
    <message>
        <source>Unable to update the backup schedule.</source>
        <translation>Não é possível atualizar o agendamento das cópias de segurança.</translation>
    </message>
    <message>
        <source>The shared folder has reached its quota limit.</source>
        <translation>A pasta partilhada atingiu o limite da quota.</translation>
    </message>
    <message>
        <source>Use black-and-white icons in the system tray.</source>
        <translation>Utilizar ícones a preto e branco na área de notificação.</translation>
    </message>
    <message>
        <source>Not synced: excluded by the system</source>
        <translation>Não sincronizado: excluído pelo sistema</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Ficheiro</translation>
    </message>
    <message>
        <source>All files are up to date.</source>
        <translation>Todos os ficheiros estão atualizados.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this sync task? The files on this computer are kept.</source>
        <translation>Tem a certeza de que pretende remover esta tarefa de sincronização? Os ficheiros neste computador são mantidos.</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Carregar</translation>
    </message>
    <message>
        <source>Download changes from Vendane Ridod only</source>
        <translation>Apenas transferir as alterações do Vendane Ridod (sem carregar)</translation>
    </message>
    <message>
        <source>Shared with me</source>
        <translation>Partilhado comigo</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>Please enter a valid date.</source>
        <translation>Introduza uma data válida.</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>Começar</translation>
    </message>
    <message>
        <source>Previous %1 pages</source>
        <translation>%1 páginas anteriores</translation>
    </message>
    <message>
        <source>Do you want to back up now?</source>
        <translation>Pretende criar uma cópia de segurança agora?</translation>
    </message>
    <message>
        <source>Sync Log</source>
        <translation>Registo de sincronização</translation>
    </message>
    <message>
        <source>Protected link</source>
        <translation>Ligação protegida</translation>
    </message>
    <message>
        <source>Only you can open this link.</source>
        <translation>Esta ligação só pode ser aberta por si.</translation>
    </message>
    <message>
        <source>Online only</source>
        <translation>Apenas online</translation>
    </message>
    <message>
        <source>Processing %1 of %2 files...</source>
        <translation>A processar %1 de %2 ficheiros...</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Palavra-passe:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>Advanced mode</source>
        <translation>Modo avançado</translation>
    </message>
    <message>
        <source>You do not have permission to perform this operation.</source>
        <translation>Não tem permissão para efetuar esta operação.</translation>
    </message>
    <message>
        <source>Direct connection</source>
        <translation>Ligação direta</translation>
    </message>
    <message>
        <source>Connections from your IP address are not allowed.</source>
        <translation>As ligações a partir do seu endereço IP não são permitidas.</translation>
    </message>
    <message>
        <source>You can pause and resume syncing at any time.</source>
        <translation>Pode pausar e retomar a sincronização em qualquer momento.</translation>
    </message>
    <message>
        <source>Your quota on the server is full. Free up space before you sync this folder.</source>
        <translation>A sua quota no servidor está cheia. Liberte espaço antes de sincronizar esta pasta.</translation>
    </message>
    <message>
        <source>Choose backup mode</source>
        <translation>Escolher o modo de cópia de segurança</translation>
    </message>
    <message>
        <source>The folder is not empty. Its files will be merged with the files on the server.</source>
        <translation>A pasta não está vazia. Os respetivos ficheiros serão fundidos com os ficheiros no servidor.</translation>
    </message>
    <message>
        <source>Automatic connection failed because of a system error.</source>
        <translation>A ligação automática falhou devido a um erro de sistema.</translation>
    </message>
    <message>
        <source>Backup schedule</source>
        <translation>Agendamento das cópias de segurança</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informações</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Não mostrar esta mensagem novamente</translation>
    </message>
    <message>
        <source>Launch [ProductName]</source>
        <translation>Iniciar o [ProductName]</translation>
    </message>
    <message>
        <source>Choose the folders to back up.</source>
        <translation>Escolha as pastas das quais pretende criar cópias de segurança.</translation>
    </message>
    <message>
        <source>Choose when backups run.</source>
        <translation>Escolha quando são criadas as cópias de segurança.</translation>
    </message>
    <message>
        <source>Do you want to stop sharing this item?</source>
        <translation>Pretende parar de partilhar este item?</translation>
    </message>
    <message>
        <source>When a file has been changed both here and on the server:</source>
        <translation>Quando um ficheiro tiver sido alterado aqui e no servidor:</translation>
    </message>
    <message>
        <source>This version of Vendane Ridod Client is no longer supported. Please install the latest version.</source>
        <translation>Esta versão do Vendane Ridod Client já não é suportada. Instale a versão mais recente.</translation>
    </message>
    <message>
        <source>You can change these settings at any time in the Vendane Ridod Client settings.</source>
        <translation>Pode alterar estas definições em qualquer momento nas definições do Vendane Ridod Client.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Endereço:</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Atualizado</translation>
    </message>
    <message>
        <source>Unable to enable sharing.</source>
        <translation>Não é possível ativar a partilha.</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Partilha</translation>
    </message>
    <message>
        <source>The sync direction of this folder is not allowed by the server.</source>
        <translation>O servidor não permite a direção de sincronização desta pasta.</translation>
    </message>
    <message>
        <source>Anyone with the link can view and edit.</source>
        <translation>Qualquer pessoa com a ligação pode ver e editar.</translation>
    </message>
    <message>
        <source>Click the Finish button to exit the Setup Wizard.</source>
        <translation>Clique no botão Concluir para sair do Assistente de Configuração.</translation>
    </message>
    <message>
        <source>New sync folder</source>
        <translation>Nova pasta de sincronização</translation>
    </message>
    <message>
        <source>Export the logs to send them to technical support.</source>
        <translation>Exporte os registos para os enviar ao suporte técnico.</translation>
    </message>
    <message>
        <source>No options available</source>
        <translation>Nenhuma opção disponível</translation>
    </message>
    <message>
        <source>Task type</source>
        <translation>Tipo de tarefa</translation>
    </message>
    <message>
        <source>Vendane Ridod now keeps your files in sync.</source>
        <translation>O Vendane Ridod mantém agora os seus ficheiros sincronizados.</translation>
    </message>
    <message>
        <source>The MistHaven server is too old for Vendane Ridod Client. Please update the server.</source>
        <translation>O servidor MistHaven é demasiado antigo para o Vendane Ridod Client. Atualize o servidor.</translation>
    </message>
    <message>
        <source>Expire after</source>
        <translation>Expirar após</translation>
    </message>
    <message>
        <source>On-demand Sync could not be enabled.</source>
        <translation>Não foi possível ativar a sincronização a pedido.</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>Últimos 7 dias</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>&amp;Close all</source>
        <translation>&amp;Fechar tudo</translation>
    </message>
    <message>
        <source>Send to</source>
        <translation>Enviar para</translation>
    </message>
    <message>
        <source>Use black-and-white tray icon</source>
        <translation>Ícone a preto e branco na área de notificação</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Servidor:</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>A desligar...</translation>
    </message>
    <message>
        <source>Share files and folders with a link, right from the file manager.</source>
        <translation>Partilhe ficheiros e pastas com uma ligação, diretamente a partir do gestor de ficheiros.</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 itens</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Initialization failed.</source>
        <translation>A inicialização falhou.</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Remover</translation>
    </message>
    <message>
        <source>The sync direction is not supported.</source>
        <translation>A direção de sincronização não é suportada.</translation>
    </message>
    <message>
        <source>Remove this permission</source>
        <translation>Remover esta permissão</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>horas</translation>
    </message>
    <message>
        <source>Version not supported</source>
        <translation>Versão não suportada</translation>
    </message>
    <message>
        <source>Sync files</source>
        <translation>Sincronizar ficheiros</translation>
    </message>
    <message>
        <source>%1 shared a folder with you.</source>
        <translation>%1 partilhou uma pasta consigo.</translation>
    </message>
    <message>
        <source>Repairs errors in the most recent installation by fixing missing and corrupt files, shortcuts, and registry entries.</source>
        <translation>Repara erros na instalação mais recente, corrigindo ficheiros em falta ou danificados, atalhos e entradas de registo.</translation>
    </message>
    <message>
        <source>The local sync folder is missing.</source>
        <translation>A pasta de sincronização local está em falta.</translation>
    </message>
    <message>
        <source>The server's certificate could not be verified.</source>
        <translation>Não foi possível verificar o certificado do servidor.</translation>
    </message>
    <message>
        <source>Sync log category</source>
        <translation>Categoria do registo de sincronização</translation>
    </message>
    <message>
        <source>times</source>
        <translation>vezes</translation>
    </message>
    <message>
        <source>Destination folder missing</source>
        <translation>Pasta de destino em falta</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Palavra-chave</translation>
    </message>
    <message>
        <source>Choose Sync Folder…</source>
        <translation>Escolher pasta de sincronização…</translation>
    </message>
    <message>
        <source>The server is too old for Vendane Ridod Client. Please update the server.</source>
        <translation>O servidor é demasiado antigo para o Vendane Ridod Client. Atualize o servidor.</translation>
    </message>
    <message>
        <source>Keep a folder on this computer and a folder on the server the same.</source>
        <translation>Mantenha uma pasta neste computador idêntica a uma pasta no servidor.</translation>
    </message>
    <message>
        <source>Local destination</source>
        <translation>Destino local</translation>
    </message>
    <message>
        <source>The server version is not supported. Please update the server.</source>
        <translation>A versão do servidor não é suportada. Atualize o servidor.</translation>
    </message>
    <message>
        <source>The link will stop working for everyone who has it.</source>
        <translation>A ligação deixará de funcionar para todas as pessoas que a têm.</translation>
    </message>
    <message>
        <source>Share with others</source>
        <translation>Partilhar com outras pessoas</translation>
    </message>
    <message>
        <source>Syncing stopped because of an error.</source>
        <translation>A sincronização parou devido a um erro.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumo</translation>
    </message>
    <message>
        <source>The destination folder on the server no longer exists.</source>
        <translation>A pasta de destino no servidor já não existe.</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Todos os dias</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Public sharing is disabled on the server.</source>
        <translation>A partilha pública está desativada no servidor.</translation>
    </message>
    <message>
        <source>Set sync folder</source>
        <translation>Definir pasta de sincronização</translation>
    </message>
    <message>
        <source>Choose how to set up syncing.</source>
        <translation>Escolha como pretende configurar a sincronização.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Save space</source>
        <translation>Poupar espaço</translation>
    </message>
    <message>
        <source>Choose where to keep the synced files on this computer.</source>
        <translation>Escolha onde guardar os ficheiros sincronizados neste computador.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Back up %1 times</source>
        <translation>Criar cópias de segurança %1 vezes</translation>
    </message>
    <message>
        <source>Sync files shared with me</source>
        <translation>Sincronizar ficheiros partilhados comigo</translation>
    </message>
    <message>
        <source>Automatic connection is disabled by your administrator.</source>
        <translation>A ligação automática foi desativada pelo administrador.</translation>
    </message>
    <message>
        <source>Completed the [ProductName] Setup Wizard</source>
        <translation>Assistente de Configuração do [ProductName] concluído</translation>
    </message>
    <message>
        <source>Once a day</source>
        <translation>Uma vez por dia</translation>
    </message>
    <message>
        <source>Anyone with the link can view.</source>
        <translation>Qualquer pessoa com a ligação pode ver.</translation>
    </message>
    <message>
        <source>Security warning</source>
        <translation>Aviso de segurança</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Transferido</translation>
    </message>
    <message>
        <source>Files with these names or extensions are not synced.</source>
        <translation>Os ficheiros com estes nomes ou extensões não são sincronizados.</translation>
    </message>
    <message>
        <source>Freed up space</source>
        <translation>Espaço libertado</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rede</translation>
    </message>
    <message>
        <source>The server's certificate has changed.</source>
        <translation>O certificado do servidor foi alterado.</translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation>Nome da pasta</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome de utilizador</translation>
    </message>
    <message>
        <source>The folder being backed up is on a drive that is not mounted.</source>
        <translation>A pasta de origem da cópia de segurança está numa unidade que não está montada.</translation>
    </message>
    <message>
        <source>Please enter the verification code from your authenticator app.</source>
        <translation>Introduza o código de verificação da sua aplicação de autenticação.</translation>
    </message>
    <message>
        <source>Protect the link with a password</source>
        <translation>Proteger a ligação com uma palavra-passe</translation>
    </message>
    <message>
        <source>Remove [ProductName]</source>
        <translation>Remover o [ProductName]</translation>
    </message>
    <message>
        <source>Shared with you</source>
        <translation>Partilhado consigo</translation>
    </message>
    <message>
        <source>The backup server's certificate could not be verified.</source>
        <translation>Não foi possível verificar o certificado do servidor de cópias de segurança.</translation>
    </message>
    <message>
        <source>Advanced logging</source>
        <translation>Registo avançado</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>Permissão negada.</translation>
    </message>
    <message>
        <source>Recently changed files</source>
        <translation>Ficheiros alterados recentemente</translation>
    </message>
    <message>
        <source>Add a file name</source>
        <translation>Adicionar um nome de ficheiro</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Definições avançadas</translation>
    </message>
    <message>
        <source>Browse versions</source>
        <translation>Ver versões</translation>
    </message>
    <message>
        <source>The backup is complete.</source>
        <translation>A cópia de segurança está concluída.</translation>
    </message>
    <message>
        <source>The logs are packed into one file that you can send to technical support.</source>
        <translation>Os registos são compactados num único ficheiro que pode enviar ao suporte técnico.</translation>
    </message>
    <message>
        <source>Too many failed attempts. Please try again later.</source>
        <translation>Demasiadas tentativas falhadas. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Free up space by keeping files online only; they download again when you open them.</source>
        <translation>Liberte espaço mantendo os ficheiros apenas online; são novamente transferidos quando os abrir.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Read/Write</source>
        <translation>Leitura/escrita</translation>
    </message>
    <message>
        <source>Open the NAS</source>
        <translation>Abrir o NAS</translation>
    </message>
    <message>
        <source>Sharing is on</source>
        <translation>A partilha está ativada</translation>
    </message>
    <message>
        <source>No permission on shared folder</source>
        <translation>Sem permissão na pasta partilhada</translation>
    </message>
    <message>
        <source>This folder is read-only.</source>
        <translation>Esta pasta é só de leitura.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ativado</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Concluir</translation>
    </message>
    <message>
        <source>The folder is not empty. Its files will be merged with the files on Vendane Ridod.</source>
        <translation>A pasta não está vazia. Os respetivos ficheiros serão fundidos com os ficheiros no Vendane Ridod.</translation>
    </message>
    <message>
        <source>The backup server's certificate has changed.</source>
        <translation>O certificado do servidor de cópias de segurança foi alterado.</translation>
    </message>
    <message>
        <source>Do not sync files whose names begin with a dot</source>
        <translation>Não sincronizar ficheiros cujo nome comece por um ponto</translation>
    </message>
    <message>
        <source>Sync task</source>
        <translation>Tarefa de sincronização</translation>
    </message>
    <message>
        <source>Next %1 pages</source>
        <translation>%1 páginas seguintes</translation>
    </message>
    <message>
        <source>Choose for each file whether it stays on this computer or online only.</source>
        <translation>Escolha, para cada ficheiro, se fica neste computador ou apenas online.</translation>
    </message>
    <message>
        <source>Advanced logging records more detail to help technical support find problems.</source>
        <translation>O registo avançado guarda mais detalhes para ajudar o suporte técnico a encontrar problemas.</translation>
    </message>
    <message>
        <source>The following applications are using files that need to be updated by this setup. Close these applications and then click Retry to continue the installation or Cancel to exit it.</source>
        <translation>As seguintes aplicações estão a utilizar ficheiros que têm de ser atualizados por esta configuração. Feche estas aplicações e clique em Repetir para continuar a instalação ou em Cancelar para sair.</translation>
    </message>
    <message>
        <source>Updated files</source>
        <translation>Ficheiros atualizados</translation>
    </message>
    <message>
        <source>Setup mode</source>
        <translation>Modo de configuração</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Stop Sharing</source>
        <translation>Parar de partilhar</translation>
    </message>
    <message>
        <source>Files larger than this size are not synced.</source>
        <translation>Os ficheiros maiores do que este tamanho não são sincronizados.</translation>
    </message>
    <message>
        <source>Edit Connection</source>
        <translation>Editar ligação</translation>
    </message>
    <message>
        <source>Troubleshooting</source>
        <translation>Resolução de problemas</translation>
    </message>
    <message>
        <source>days</source>
        <translation>dias</translation>
    </message>
    <message>
        <source>Start Vendane Ridod Client when I log in</source>
        <translation>Iniciar o Vendane Ridod Client ao iniciar sessão</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Está disponível uma nova versão</translation>
    </message>
    <message>
        <source>Quota full</source>
        <translation>Quota cheia</translation>
    </message>
    <message>
        <source>%1 requested access to a spreadsheet.</source>
        <translation>%1 pediu acesso a uma folha de cálculo.</translation>
    </message>
    <message>
        <source>Applying settings...</source>
        <translation>A aplicar as definições...</translation>
    </message>
    <message>
        <source>Click Install to begin the installation of Vendane Ridod Client. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>Clique em Instalar para iniciar a instalação do Vendane Ridod Client. Clique em Anterior para rever ou alterar qualquer uma das definições de instalação. Clique em Cancelar para sair do assistente.</translation>
    </message>
    <message>
        <source>Folders on this computer</source>
        <translation>Pastas neste computador</translation>
    </message>
    <message>
        <source>Files in Use</source>
        <translation>Ficheiros em utilização</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Parabéns!</translation>
    </message>
    <message>
        <source>More information</source>
        <translation>Mais informações</translation>
    </message>
    <message>
        <source>Use a secure connection (SSL)</source>
        <translation>Utilizar uma ligação segura (SSL)</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Acesso negado</translation>
    </message>
    <message>
        <source>Sharing is disabled for your account.</source>
        <translation>A partilha está desativada para a sua conta.</translation>
    </message>
    <message>
        <source>Checking the password...</source>
        <translation>A verificar a palavra-passe...</translation>
    </message>
    <message>
        <source>Vendane Ridod</source>
        <translation>Vendane Ridod</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Relay connections are disabled on the server.</source>
        <translation>As ligações por retransmissão estão desativadas no servidor.</translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation>Adicionar tarefa</translation>
    </message>
    <message>
        <source>This folder is a mount point and cannot be synced.</source>
        <translation>Esta pasta é um ponto de montagem e não pode ser sincronizada.</translation>
    </message>
    <message>
        <source>More tutorials</source>
        <translation>Mais tutoriais</translation>
    </message>
    <message>
        <source>Quick mode</source>
        <translation>Modo rápido</translation>
    </message>
    <message>
        <source>Change, repair, or remove installation</source>
        <translation>Alterar, reparar ou remover a instalação</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>Nome alterado</translation>
    </message>
    <message>
        <source>The file could not be downloaded.</source>
        <translation>Não foi possível transferir o ficheiro.</translation>
    </message>
    <message>
        <source>Install [ProductName] on your computer</source>
        <translation>Instalar o [ProductName] no computador</translation>
    </message>
    <message>
        <source>%1 days ago</source>
        <translation>Há %1 dias</translation>
    </message>
    <message>
        <source>New share</source>
        <translation>Nova partilha</translation>
    </message>
    <message>
        <source>Maybe Later</source>
        <translation>Talvez mais tarde</translation>
    </message>
    <message>
        <source>Resume Connection</source>
        <translation>Retomar ligação</translation>
    </message>
    <message>
        <source>Do not delete files on the server when they are deleted on this computer</source>
        <translation>Não eliminar ficheiros no servidor quando são eliminados neste computador</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operação</translation>
    </message>
    <message>
        <source>The sync folder could not be found. It may have been moved or deleted.</source>
        <translation>Não foi possível encontrar a pasta de sincronização. Pode ter sido movida ou eliminada.</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Agora mesmo</translation>
    </message>
    <message>
        <source>Free Up Space</source>
        <translation>Libertar espaço</translation>
    </message>
    <message>
        <source>Vendane Ridod Client and the server do not use the same protocol version. Please upgrade them both.</source>
        <translation>O Vendane Ridod Client e o servidor não utilizam a mesma versão do protocolo. Atualize ambos.</translation>
    </message>
    <message>
        <source>The new language is used after you restart the client.</source>
        <translation>O novo idioma é utilizado depois de reiniciar o cliente.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Search for NAS on the local network</source>
        <translation>Procurar NAS na rede local</translation>
    </message>
    <message>
        <source>You have reached the maximum number of shared items.</source>
        <translation>Atingiu o número máximo de itens partilhados.</translation>
    </message>
    <message>
        <source>Upgrading the client...</source>
        <translation>A atualizar o cliente...</translation>
    </message>
    <message>
        <source>An introduction to Vendane Ridod Client</source>
        <translation>Uma introdução ao Vendane Ridod Client</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Visualizador</translation>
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
        <translation>Esta pasta já é utilizada por outra tarefa de sincronização neste computador.</translation>
    </message>
    <message>
        <source>Commenter</source>
        <translation>Comentador</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Terça-feira</translation>
    </message>
    <message>
        <source>Background tasks</source>
        <translation>Tarefas em segundo plano</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezembro</translation>
    </message>
    <message>
        <source>Removes [ProductName] from your computer.</source>
        <translation>Remove o [ProductName] do computador.</translation>
    </message>
    <message>
        <source>Next backup:</source>
        <translation>Próxima cópia de segurança:</translation>
    </message>
    <message>
        <source>You have not shared anything yet.</source>
        <translation>Ainda não partilhou nada.</translation>
    </message>
    <message>
        <source>Choose how the backup task runs.</source>
        <translation>Escolha como é executada a tarefa de cópia de segurança.</translation>
    </message>
    <message>
        <source>The backup failed.</source>
        <translation>A cópia de segurança falhou.</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Atualização</translation>
    </message>
    <message>
        <source>Are you sure you want to unlink this connection?</source>
        <translation>Tem a certeza de que pretende desassociar esta ligação?</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>Abrir no gestor de ficheiros</translation>
    </message>
    <message>
        <source>On-demand Sync is not available for this folder.</source>
        <translation>A sincronização a pedido não está disponível para esta pasta.</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>%1 of %2 used</source>
        <translation>%1 de %2 utilizados</translation>
    </message>
    <message>
        <source>Connecting to Vendane Ridod...</source>
        <translation>A ligar ao Vendane Ridod...</translation>
    </message>
    <message>
        <source>Last backup:</source>
        <translation>Última cópia de segurança:</translation>
    </message>
    <message>
        <source>Connect to your NAS</source>
        <translation>Ligar ao seu NAS</translation>
    </message>
    <message>
        <source>Vendane Ridod Client</source>
        <translation>Vendane Ridod Client</translation>
    </message>
    <message>
        <source>Keep files online and download them only when you need them.</source>
        <translation>Mantenha os ficheiros online e transfira-os apenas quando precisar deles.</translation>
    </message>
    <message>
        <source>Unable to connect to the server. Check the address and your network connection.</source>
        <translation>Não é possível ligar ao servidor. Verifique o endereço e a ligação de rede.</translation>
    </message>
    <message>
        <source>Temporary file, not backed up</source>
        <translation>Ficheiro temporário, sem cópia de segurança</translation>
    </message>
    <message>
        <source>Your sync task is ready.</source>
        <translation>A sua tarefa de sincronização está pronta.</translation>
    </message>
    <message>
        <source>A link to this item cannot be shared.</source>
        <translation>Não é possível partilhar uma ligação para este item.</translation>
    </message>
    <message>
        <source>The verification code is not valid.</source>
        <translation>O código de verificação não é válido.</translation>
    </message>
    <message>
        <source>How do you want to finish?</source>
        <translation>Como pretende concluir?</translation>
    </message>
    <message>
        <source>Keep files on the server when they are removed from this computer</source>
        <translation>Manter os ficheiros no servidor quando forem removidos deste computador</translation>
    </message>
    <message>
        <source>The proxy server requires a password</source>
        <translation>O servidor proxy requer uma palavra-passe</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>Dias úteis</translation>
    </message>
    <message>
        <source>This folder is already the destination of a Vendane Ridod backup task.</source>
        <translation>Esta pasta já é o destino de uma tarefa de cópia de segurança do Vendane Ridod.</translation>
    </message>
    <message>
        <source>Double-click the icon to open the sync folder.</source>
        <translation>Faça duplo clique no ícone para abrir a pasta de sincronização.</translation>
    </message>
    <message>
        <source>%1 requested access to a presentation.</source>
        <translation>%1 pediu acesso a uma apresentação.</translation>
    </message>
    <message>
        <source>You only have read permission on this folder. Choose another one.</source>
        <translation>Só tem permissão de leitura nesta pasta. Escolha outra.</translation>
    </message>
    <message>
        <source>The download failed. Please check your network connection and try again.</source>
        <translation>A transferência falhou. Verifique a ligação de rede e tente novamente.</translation>
    </message>
    <message>
        <source>Detecting the connection mode...</source>
        <translation>A detetar o modo de ligação...</translation>
    </message>
    <message>
        <source>Vendane Ridod Client is ready to use.</source>
        <translation>O Vendane Ridod Client está pronto a utilizar.</translation>
    </message>
    <message>
        <source>Can view and edit files through the application.</source>
        <translation>Pode ver e editar ficheiros através da aplicação.</translation>
    </message>
    <message>
        <source>Available on this device</source>
        <translation>Disponível neste dispositivo</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Quarta-feira</translation>
    </message>
    <message>
        <source>Connected server</source>
        <translation>Servidor ligado</translation>
    </message>
    <message>
        <source>Backup not allowed</source>
        <translation>Cópia de segurança não permitida</translation>
    </message>
    <message>
        <source>The server's certificate is not valid.</source>
        <translation>O certificado do servidor não é válido.</translation>
    </message>
    <message>
        <source>The computer will shut down when the backup is done. Continue?</source>
        <translation>O computador será encerrado quando a cópia de segurança terminar. Continuar?</translation>
    </message>
    <message>
        <source>You do not have permission to back up to this destination.</source>
        <translation>Não tem permissão para criar cópias de segurança neste destino.</translation>
    </message>
    <message>
        <source>The NAS has changed</source>
        <translation>O NAS foi alterado</translation>
    </message>
    <message>
        <source>Vendane Ridod Client has encountered an error.</source>
        <translation>O Vendane Ridod Client encontrou um erro.</translation>
    </message>
    <message>
        <source>Open Sync Folder</source>
        <translation>Abrir pasta de sincronização</translation>
    </message>
    <message>
        <source>You are not allowed to use this service. Contact your administrator.</source>
        <translation>Não tem autorização para utilizar este serviço. Contacte o administrador.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>The connected NAS has changed.</source>
        <translation>O NAS ligado foi alterado.</translation>
    </message>
    <message>
        <source>Choose another folder, or remove the other task first.</source>
        <translation>Escolha outra pasta ou remova primeiro a outra tarefa.</translation>
    </message>
    <message>
        <source>Advanced Setup</source>
        <translation>Configuração avançada</translation>
    </message>
    <message>
        <source>The setup key is not valid.</source>
        <translation>A chave de configuração não é válida.</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Até</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilizador</translation>
    </message>
    <message>
        <source>The shared folder's quota is full.</source>
        <translation>A quota da pasta partilhada está cheia.</translation>
    </message>
    <message>
        <source>Secure connection</source>
        <translation>Ligação segura</translation>
    </message>
    <message>
        <source>Your client version is too old for this backup server. Please upgrade the client.</source>
        <translation>A versão do seu cliente é demasiado antiga para este servidor de cópias de segurança. Atualize o cliente.</translation>
    </message>
    <message>
        <source>Back up the folders on this computer to keep them safe on the server.</source>
        <translation>Crie cópias de segurança das pastas deste computador para as manter protegidas no servidor.</translation>
    </message>
    <message>
        <source>Create a MistHaven folder in your home folder</source>
        <translation>Criar uma pasta MistHaven na sua pasta pessoal</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Agora</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ontem</translation>
    </message>
    <message>
        <source>Repair [ProductName]</source>
        <translation>Reparar o [ProductName]</translation>
    </message>
    <message>
        <source>Files that others share with you can be synced to this computer too.</source>
        <translation>Os ficheiros que outras pessoas partilham consigo também podem ser sincronizados com este computador.</translation>
    </message>
    <message>
        <source>Files larger than %1 MB cannot be uploaded to this server.</source>
        <translation>Não é possível carregar ficheiros com mais de %1 MB para este servidor.</translation>
    </message>
    <message>
        <source>The server's certificate has changed. Do you trust the new certificate?</source>
        <translation>O certificado do servidor foi alterado. Confia no novo certificado?</translation>
    </message>
    <message>
        <source>File names and extensions</source>
        <translation>Nomes de ficheiros e extensões</translation>
    </message>
    <message>
        <source>The Vendane Ridod setup key is not valid.</source>
        <translation>A chave de configuração do Vendane Ridod não é válida.</translation>
    </message>
    <message>
        <source>Folders on the server</source>
        <translation>Pastas no servidor</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>The client could not be upgraded.</source>
        <translation>Não foi possível atualizar o cliente.</translation>
    </message>
    <message>
        <source>Recently changed</source>
        <translation>Alterados recentemente</translation>
    </message>
    <message>
        <source>Shared folder not mounted</source>
        <translation>Pasta partilhada não montada</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mês anterior</translation>
    </message>
    <message>
        <source>A database error occurred.</source>
        <translation>Ocorreu um erro na base de dados.</translation>
    </message>
    <message>
        <source>This version of Vendane Ridod Client is already installed.\nDo you want to reinstall it?</source>
        <translation>Esta versão do Vendane Ridod Client já está instalada.\nPretende reinstalá-la?</translation>
    </message>
    <message>
        <source>Please read the following license agreement carefully.</source>
        <translation>Leia atentamente o seguinte contrato de licença.</translation>
    </message>
    <message>
        <source>Your changes have not been saved. Leave anyway?</source>
        <translation>As alterações não foram guardadas. Pretende sair mesmo assim?</translation>
    </message>
    <message>
        <source>Local network</source>
        <translation>Rede local</translation>
    </message>
    <message>
        <source>Date range</source>
        <translation>Intervalo de datas</translation>
    </message>
    <message>
        <source>replied to your comment on</source>
        <translation>respondeu ao seu comentário em</translation>
    </message>
    <message>
        <source>The server does not support this client version.</source>
        <translation>O servidor não suporta esta versão do cliente.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>A carregar...</translation>
    </message>
    <message>
        <source>Click Remove to remove [ProductName] from your computer. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>Clique em Remover para remover o [ProductName] do computador. Clique em Anterior para rever ou alterar qualquer uma das definições de instalação. Clique em Cancelar para sair do assistente.</translation>
    </message>
    <message>
        <source>Your computer is now paired with Vendane Ridod. Click Finish to start syncing.</source>
        <translation>O seu computador está agora emparelhado com o Vendane Ridod. Clique em Concluir para começar a sincronizar.</translation>
    </message>
    <message>
        <source>Allow downloads</source>
        <translation>Permitir transferências</translation>
    </message>
    <message>
        <source>%1 replied to your comment.</source>
        <translation>%1 respondeu ao seu comentário.</translation>
    </message>
    <message>
        <source>There is not enough free space on this computer for this folder.</source>
        <translation>Não existe espaço livre suficiente neste computador para esta pasta.</translation>
    </message>
    <message>
        <source>commented on</source>
        <translation>comentou</translation>
    </message>
    <message>
        <source>Enter the address of the backup server and your account.</source>
        <translation>Introduza o endereço do servidor de cópias de segurança e os dados da sua conta.</translation>
    </message>
    <message>
        <source>The server does not report a storage quota.</source>
        <translation>O servidor não indica uma quota de armazenamento.</translation>
    </message>
    <message>
        <source>Server folder</source>
        <translation>Pasta do servidor</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Criado</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Ligação</translation>
    </message>
    <message>
        <source>Processing %1 files...</source>
        <translation>A processar %1 ficheiros...</translation>
    </message>
    <message>
        <source>You can change these settings at any time in the client settings.</source>
        <translation>Pode alterar estas definições em qualquer momento nas definições do cliente.</translation>
    </message>
    <message>
        <source>%1 requested access to a file.</source>
        <translation>%1 pediu acesso a um ficheiro.</translation>
    </message>
    <message>
        <source>months</source>
        <translation>meses</translation>
    </message>
    <message>
        <source>Local sync folder</source>
        <translation>Pasta de sincronização local</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Última página</translation>
    </message>
    <message>
        <source>Vendane Ridod is waiting for the network to come back...</source>
        <translation>O Vendane Ridod está a aguardar que a rede volte a estar disponível...</translation>
    </message>
    <message>
        <source>Save space with On-demand Sync</source>
        <translation>Poupe espaço com a sincronização a pedido</translation>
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
        <translation>Disco cheio</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Keep a folder on this computer in sync with a folder on the server, in both directions.</source>
        <translation>Mantenha uma pasta neste computador sincronizada com uma pasta no servidor, em ambas as direções.</translation>
    </message>
    <message>
        <source>Choose the server folder, the local folder and the sync options yourself.</source>
        <translation>Escolha manualmente a pasta do servidor, a pasta local e as opções de sincronização.</translation>
    </message>
    <message>
        <source>Read-only folder</source>
        <translation>Pasta só de leitura</translation>
    </message>
    <message>
        <source>New sync task</source>
        <translation>Nova tarefa de sincronização</translation>
    </message>
    <message>
        <source>Syncing %1 files</source>
        <translation>A sincronizar %1 ficheiros</translation>
    </message>
    <message>
        <source>Don't have a Vendane Ridod Server yet? &lt;a href="%1"&gt;Learn more&lt;/a&gt; on our website.</source>
        <translation>Ainda não tem um Vendane Ridod Server? &lt;a href="%1"&gt;Saiba mais&lt;/a&gt; no nosso site.</translation>
    </message>
    <message>
        <source>Open the settings at any time from the icon in the system tray.</source>
        <translation>Abra as definições em qualquer momento a partir do ícone na área de notificação.</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacidade</translation>
    </message>
    <message>
        <source>Try syncing now</source>
        <translation>Experimente sincronizar agora</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Files that others share with you are synced into the "Shared with me" folder.</source>
        <translation>Os ficheiros que outras pessoas partilham consigo são sincronizados na pasta «Partilhado comigo».</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>New NAS</source>
        <translation>Novo NAS</translation>
    </message>
    <message>
        <source>Invite people</source>
        <translation>Convidar pessoas</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Predefinição do sistema</translation>
    </message>
    <message>
        <source>The sync folder is on a drive that is not mounted.</source>
        <translation>A pasta de sincronização está numa unidade que não está montada.</translation>
    </message>
    <message>
        <source>Some selected folders no longer exist and will be skipped.</source>
        <translation>Algumas pastas selecionadas já não existem e serão ignoradas.</translation>
    </message>
    <message>
        <source>Processing 1 file...</source>
        <translation>A processar 1 ficheiro...</translation>
    </message>
    <message>
        <source>Filter settings</source>
        <translation>Definições de filtragem</translation>
    </message>
    <message>
        <source>Settings window</source>
        <translation>Janela de definições</translation>
    </message>
    <message>
        <source>One-way download</source>
        <translation>Transferência unidirecional</translation>
    </message>
    <message>
        <source>Open in the web portal</source>
        <translation>Abrir no portal web</translation>
    </message>
    <message>
        <source>Resume syncing this folder</source>
        <translation>Retomar a sincronização desta pasta</translation>
    </message>
    <message>
        <source>Vendane Ridod tutorial, page 1</source>
        <translation>Tutorial do Vendane Ridod, página 1</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>A preparar...</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Keep the most recently modified version</source>
        <translation>Manter a versão modificada mais recentemente</translation>
    </message>
    <message>
        <source>Sign-in failed</source>
        <translation>Falha no início de sessão</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Armazenamento</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Some items have reached their limit.</source>
        <translation>Alguns itens atingiram o respetivo limite.</translation>
    </message>
    <message>
        <source>Click Install to install the sync and backup features. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>Clique em Instalar para instalar as funcionalidades de sincronização e de cópia de segurança. Clique em Anterior para rever ou alterar qualquer uma das definições de instalação. Clique em Cancelar para sair do assistente.</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Selecionar pasta</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Cópia de segurança</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>[ProductName] setup was interrupted. Your system has not been modified. To install this program at a later time, please run the installation again.</source>
        <translation>A configuração do [ProductName] foi interrompida. O sistema não foi modificado. Para instalar este programa mais tarde, execute novamente a instalação.</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>A atualizar...</translation>
    </message>
    <message>
        <source>This folder belongs to another user on the server.</source>
        <translation>Esta pasta pertence a outro utilizador no servidor.</translation>
    </message>
    <message>
        <source>Require a password</source>
        <translation>Exigir uma palavra-passe</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Quinta-feira</translation>
    </message>
    <message>
        <source>Shut down the computer when the backup is done</source>
        <translation>Encerrar o computador quando a cópia de segurança terminar</translation>
    </message>
    <message>
        <source>Last run:</source>
        <translation>Última execução:</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Partilhar</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>The versions of this file could not be listed.</source>
        <translation>Não foi possível listar as versões deste ficheiro.</translation>
    </message>
    <message>
        <source>Advanced sharing</source>
        <translation>Partilha avançada</translation>
    </message>
    <message>
        <source>A newer version of MistHaven is installed.\nPlease remove it before you install Vendane Ridod Client.</source>
        <translation>Está instalada uma versão mais recente do MistHaven.\nRemova-a antes de instalar o Vendane Ridod Client.</translation>
    </message>
    <message>
        <source>Save space on this computer: turn on On-demand Sync.</source>
        <translation>Poupe espaço neste computador: ative a sincronização a pedido.</translation>
    </message>
    <message>
        <source>Repair the installation</source>
        <translation>Reparar a instalação</translation>
    </message>
    <message>
        <source>Operating system information</source>
        <translation>Informações do sistema operativo</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>A pasta não existe.</translation>
    </message>
    <message>
        <source>Create a new sync task</source>
        <translation>Criar uma nova tarefa de sincronização</translation>
    </message>
    <message>
        <source>Status information</source>
        <translation>Informações de estado</translation>
    </message>
    <message>
        <source>Stop sharing this item? Everyone with the link will lose access.</source>
        <translation>Parar de partilhar este item? Todas as pessoas com a ligação perderão o acesso.</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Sexta-feira</translation>
    </message>
    <message>
        <source>Start automatically when I log in</source>
        <translation>Iniciar automaticamente ao iniciar sessão</translation>
    </message>
    <message>
        <source>If the computer was off at the scheduled time, the backup runs when it starts again.</source>
        <translation>Se o computador tiver estado desligado à hora agendada, a cópia de segurança é executada quando este voltar a ser iniciado.</translation>
    </message>
    <message>
        <source>Please read the following license agreement carefully</source>
        <translation>Leia atentamente o seguinte contrato de licença</translation>
    </message>
    <message>
        <source>%1 requested access to the template %2.</source>
        <translation>%1 pediu acesso ao modelo %2.</translation>
    </message>
    <message>
        <source>No folder selected.</source>
        <translation>Nenhuma pasta selecionada.</translation>
    </message>
    <message>
        <source>Use Zelnix relay</source>
        <translation>Utilizar a retransmissão Zelnix</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Junho</translation>
    </message>
    <message>
        <source>Show the tutorial at start-up</source>
        <translation>Mostrar o tutorial no arranque</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>The time is not valid.</source>
        <translation>A hora não é válida.</translation>
    </message>
    <message>
        <source>Sharing is disabled. Contact your administrator.</source>
        <translation>A partilha está desativada. Contacte o administrador.</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Eliminado</translation>
    </message>
    <message>
        <source>Right-click a file to share it with a link.</source>
        <translation>Clique com o botão direito do rato num ficheiro para o partilhar com uma ligação.</translation>
    </message>
    <message>
        <source>Home folder</source>
        <translation>Pasta pessoal</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Organizer</source>
        <translation>Organizador</translation>
    </message>
    <message>
        <source>Sync the files that others share with you.</source>
        <translation>Sincronize os ficheiros que outras pessoas partilham consigo.</translation>
    </message>
    <message>
        <source>Welcome, %1!</source>
        <translation>Boas-vindas, %1!</translation>
    </message>
    <message>
        <source>A newer version of MistHaven is already installed.</source>
        <translation>Já está instalada uma versão mais recente do MistHaven.</translation>
    </message>
    <message>
        <source>The source folder on this computer no longer exists.</source>
        <translation>A pasta de origem neste computador já não existe.</translation>
    </message>
    <message>
        <source>Folder not empty</source>
        <translation>Pasta não vazia</translation>
    </message>
    <message>
        <source>A newer version of Vendane Ridod Client is already installed.</source>
        <translation>Já está instalada uma versão mais recente do Vendane Ridod Client.</translation>
    </message>
    <message>
        <source>Task Settings</source>
        <translation>Definições da tarefa</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincronização</translation>
    </message>
    <message>
        <source>Sign-in to the backup server failed.</source>
        <translation>Falha no início de sessão no servidor de cópias de segurança.</translation>
    </message>
    <message>
        <source>Connection mode</source>
        <translation>Modo de ligação</translation>
    </message>
    <message>
        <source>The download was stopped.</source>
        <translation>A transferência foi interrompida.</translation>
    </message>
    <message>
        <source>An introduction to the client</source>
        <translation>Uma introdução ao cliente</translation>
    </message>
    <message>
        <source>Change the installation</source>
        <translation>Alterar a instalação</translation>
    </message>
    <message>
        <source>Renamed on this computer</source>
        <translation>Nome alterado neste computador</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Maio</translation>
    </message>
    <message>
        <source>Backup mode</source>
        <translation>Modo de cópia de segurança</translation>
    </message>
    <message>
        <source>Privacy Statement</source>
        <translation>Declaração de Privacidade</translation>
    </message>
    <message>
        <source>The quota of the destination shared folder is full.</source>
        <translation>A quota da pasta partilhada de destino está cheia.</translation>
    </message>
    <message>
        <source>File names:</source>
        <translation>Nomes de ficheiros:</translation>
    </message>
    <message>
        <source>The user name or password is incorrect.</source>
        <translation>O nome de utilizador ou a palavra-passe estão incorretos.</translation>
    </message>
    <message>
        <source>Create a new folder for syncing.</source>
        <translation>Crie uma nova pasta para a sincronização.</translation>
    </message>
    <message>
        <source>You are offline.</source>
        <translation>Está offline.</translation>
    </message>
    <message>
        <source>Your Vendane Ridod Client is too old for this backup server. Please upgrade it.</source>
        <translation>O seu Vendane Ridod Client é demasiado antigo para este servidor de cópias de segurança. Atualize-o.</translation>
    </message>
    <message>
        <source>Backup Tasks</source>
        <translation>Tarefas de cópia de segurança</translation>
    </message>
    <message>
        <source>Stay up to date</source>
        <translation>Mantenha-se atualizado</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Sync Tasks</source>
        <translation>Tarefas de sincronização</translation>
    </message>
    <message>
        <source>Please select at least one folder to back up.</source>
        <translation>Selecione pelo menos uma pasta da qual pretende criar uma cópia de segurança.</translation>
    </message>
    <message>
        <source>%1 hours ago</source>
        <translation>Há %1 horas</translation>
    </message>
    <message>
        <source>Unable to connect to the server.</source>
        <translation>Não é possível ligar ao servidor.</translation>
    </message>
    <message>
        <source>This client version is not supported by the server. Please upgrade to the latest version.</source>
        <translation>Esta versão do cliente não é suportada pelo servidor. Atualize para a versão mais recente.</translation>
    </message>
    <message>
        <source>Upgrading...</source>
        <translation>A atualizar...</translation>
    </message>
    <message>
        <source>Don't have a server yet? &lt;a href="%1"&gt;Learn more&lt;/a&gt; on our website.</source>
        <translation>Ainda não tem um servidor? &lt;a href="%1"&gt;Saiba mais&lt;/a&gt; no nosso site.</translation>
    </message>
    <message>
        <source>Client logs</source>
        <translation>Registos do cliente</translation>
    </message>
    <message>
        <source>Unable to connect to the NAS.</source>
        <translation>Não é possível ligar ao NAS.</translation>
    </message>
    <message>
        <source>Remove Task</source>
        <translation>Remover tarefa</translation>
    </message>
    <message>
        <source>The user home service is disabled on the server, so the backup cannot run.</source>
        <translation>O serviço de pastas pessoais dos utilizadores está desativado no servidor, pelo que a cópia de segurança não pode ser executada.</translation>
    </message>
    <message>
        <source>Keep your files in sync between this computer and the server.</source>
        <translation>Mantenha os seus ficheiros sincronizados entre este computador e o servidor.</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Frequência:</translation>
    </message>
    <message>
        <source>Computer name</source>
        <translation>Nome do computador</translation>
    </message>
    <message>
        <source>The disk on this computer is full.</source>
        <translation>O disco deste computador está cheio.</translation>
    </message>
    <message>
        <source>No sync records yet.</source>
        <translation>Ainda não existem registos de sincronização.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Ready to Install [ProductName]</source>
        <translation>Pronto para instalar o [ProductName]</translation>
    </message>
    <message>
        <source>Notifications tab</source>
        <translation>Separador Notificações</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Fundir</translation>
    </message>
    <message>
        <source>File sharing is not available through the Zelnix relay.</source>
        <translation>A partilha de ficheiros não está disponível através da retransmissão Zelnix.</translation>
    </message>
    <message>
        <source>Click Install to begin the installation. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>Clique em Instalar para iniciar a instalação. Clique em Anterior para rever ou alterar qualquer uma das definições de instalação. Clique em Cancelar para sair do assistente.</translation>
    </message>
    <message>
        <source>Last finished:</source>
        <translation>Última conclusão:</translation>
    </message>
    <message>
        <source>Pause Connection</source>
        <translation>Pausar ligação</translation>
    </message>
    <message>
        <source>Unlink Connection</source>
        <translation>Desassociar ligação</translation>
    </message>
    <message>
        <source>Copy the sharing link</source>
        <translation>Copiar a ligação de partilha</translation>
    </message>
    <message>
        <source>Create Backup Task</source>
        <translation>Criar tarefa de cópia de segurança</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Connection list</source>
        <translation>Lista de ligações</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Alterar</translation>
    </message>
    <message>
        <source>You do not have permission to access this folder.</source>
        <translation>Não tem permissão para aceder a esta pasta.</translation>
    </message>
    <message>
        <source>Your changes have not been saved. Apply them now?</source>
        <translation>As alterações não foram guardadas. Pretende aplicá-las agora?</translation>
    </message>
    <message>
        <source>Set up proxy manually</source>
        <translation>Configurar o proxy manualmente</translation>
    </message>
    <message>
        <source>Source folder not mounted</source>
        <translation>Pasta de origem não montada</translation>
    </message>
    <message>
        <source>Folder link</source>
        <translation>Ligação da pasta</translation>
    </message>
    <message>
        <source>Unable to stop sharing this item.</source>
        <translation>Não é possível parar de partilhar este item.</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Agosto</translation>
    </message>
    <message>
        <source>Do Not Sync These Folders</source>
        <translation>Não sincronizar estas pastas</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Download only</source>
        <translation>Apenas transferir</translation>
    </message>
    <message>
        <source>Run on:</source>
        <translation>Executar em:</translation>
    </message>
    <message>
        <source>Create a "Shared with me" folder</source>
        <translation>Criar uma pasta «Partilhado comigo»</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Real-time backup</source>
        <translation>Cópia de segurança em tempo real</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Pré-visualizar</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Ação</translation>
    </message>
    <message>
        <source>Sync, share and back up your files.</source>
        <translation>Sincronize, partilhe e crie cópias de segurança dos seus ficheiros.</translation>
    </message>
    <message>
        <source>Folder already in use</source>
        <translation>Pasta já em utilização</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Janeiro</translation>
    </message>
    <message>
        <source>Last upload: %1</source>
        <translation>Último carregamento: %1</translation>
    </message>
    <message>
        <source>Files are ready</source>
        <translation>Os ficheiros estão prontos</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Data e hora</translation>
    </message>
    <message>
        <source>IP address details</source>
        <translation>Detalhes do endereço IP</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>%1 minutes ago</source>
        <translation>Há %1 minutos</translation>
    </message>
    <message>
        <source>%1 shared a spreadsheet with you.</source>
        <translation>%1 partilhou uma folha de cálculo consigo.</translation>
    </message>
    <message>
        <source>A network error occurred while checking this folder.</source>
        <translation>Ocorreu um erro de rede ao verificar esta pasta.</translation>
    </message>
    <message>
        <source>The server's certificate has changed, so this folder cannot be checked.</source>
        <translation>O certificado do servidor foi alterado, pelo que não é possível verificar esta pasta.</translation>
    </message>
    <message>
        <source>Tutorial, page 1</source>
        <translation>Tutorial, página 1</translation>
    </message>
    <message>
        <source>Advanced logging is on. Turn it off when the problem is solved.</source>
        <translation>O registo avançado está ativado. Desative-o quando o problema estiver resolvido.</translation>
    </message>
    <message>
        <source>Download changes from the Vendane Ridod Server only</source>
        <translation>Apenas transferir as alterações do Vendane Ridod Server (sem carregar)</translation>
    </message>
    <message>
        <source>An unexpected error occurred. Please restart the client.</source>
        <translation>Ocorreu um erro inesperado. Reinicie o cliente.</translation>
    </message>
    <message>
        <source>Made online-only</source>
        <translation>Tornado apenas online</translation>
    </message>
    <message>
        <source>Users and groups</source>
        <translation>Utilizadores e grupos</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>Apply and Copy Link</source>
        <translation>Aplicar e copiar ligação</translation>
    </message>
    <message>
        <source>Custom days</source>
        <translation>Dias personalizados</translation>
    </message>
    <message>
        <source>Remove the installation</source>
        <translation>Remover a instalação</translation>
    </message>
    <message>
        <source>Keep a folder on this computer in sync with the server.</source>
        <translation>Mantenha uma pasta neste computador sincronizada com o servidor.</translation>
    </message>
    <message>
        <source>This folder cannot be used for syncing.</source>
        <translation>Esta pasta não pode ser utilizada para sincronização.</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Outubro</translation>
    </message>
    <message>
        <source>No permission</source>
        <translation>Sem permissão</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Voltar a ligar</translation>
    </message>
    <message>
        <source>A network error occurred.</source>
        <translation>Ocorreu um erro de rede.</translation>
    </message>
    <message>
        <source>Unlink</source>
        <translation>Desassociar</translation>
    </message>
    <message>
        <source>Connected successfully.</source>
        <translation>Ligado com êxito.</translation>
    </message>
    <message>
        <source>Choose the source folders</source>
        <translation>Escolher as pastas de origem</translation>
    </message>
    <message>
        <source>Choose Files to Sync</source>
        <translation>Escolher ficheiros a sincronizar</translation>
    </message>
    <message>
        <source>Unlinking...</source>
        <translation>A desassociar...</translation>
    </message>
    <message>
        <source>Extensions:</source>
        <translation>Extensões:</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>A sincronizar</translation>
    </message>
    <message>
        <source>The connection to the server was lost.</source>
        <translation>A ligação ao servidor foi perdida.</translation>
    </message>
    <message>
        <source>Only the people you choose can open this link.</source>
        <translation>Apenas as pessoas que escolher podem abrir esta ligação.</translation>
    </message>
    <message>
        <source>Files that match these rules are not backed up.</source>
        <translation>Não são criadas cópias de segurança dos ficheiros que correspondem a estas regras.</translation>
    </message>
    <message>
        <source>%1 is initializing...</source>
        <translation>%1 está a ser inicializado...</translation>
    </message>
    <message>
        <source>You can only view the files in this Vendane Ridod folder.</source>
        <translation>Só pode ver os ficheiros desta pasta do Vendane Ridod.</translation>
    </message>
    <message>
        <source>Currently syncing</source>
        <translation>A sincronizar</translation>
    </message>
    <message>
        <source>The restore filter is not valid.</source>
        <translation>O filtro de restauro não é válido.</translation>
    </message>
    <message>
        <source>Connect to NAS</source>
        <translation>Ligar ao NAS</translation>
    </message>
    <message>
        <source>Merge the folder's contents with the files on the server?</source>
        <translation>Fundir o conteúdo da pasta com os ficheiros no servidor?</translation>
    </message>
    <message>
        <source>&amp;Do not close applications. (A reboot will be required.)</source>
        <translation>&amp;Não fechar as aplicações. (Será necessário reiniciar.)</translation>
    </message>
    <message>
        <source>You have reached your personal quota limit.</source>
        <translation>Atingiu o limite da sua quota pessoal.</translation>
    </message>
    <message>
        <source>Start Now</source>
        <translation>Iniciar agora</translation>
    </message>
    <message>
        <source>This folder is already used by a backup task.</source>
        <translation>Esta pasta já é utilizada por uma tarefa de cópia de segurança.</translation>
    </message>
    <message>
        <source>Loading folders...</source>
        <translation>A carregar pastas...</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>Filtrar:</translation>
    </message>
    <message>
        <source>Please wait while the Setup Wizard installs [ProductName].</source>
        <translation>Aguarde enquanto o Assistente de Configuração instala o [ProductName].</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Alterar pasta</translation>
    </message>
    <message>
        <source>Installing [ProductName]</source>
        <translation>A instalar o [ProductName]</translation>
    </message>
    <message>
        <source>Two-step verification is required for your account. Turn it on in the web portal first.</source>
        <translation>A verificação em dois passos é obrigatória para a sua conta. Ative-a primeiro no portal web.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this link?</source>
        <translation>Tem a certeza de que pretende remover esta ligação?</translation>
    </message>
    <message>
        <source>Back up only when you click Back Up Now.</source>
        <translation>Criar uma cópia de segurança apenas quando clicar em Criar cópia de segurança agora.</translation>
    </message>
    <message>
        <source>The server folder is not mounted.</source>
        <translation>A pasta do servidor não está montada.</translation>
    </message>
    <message>
        <source>Continue Anyway</source>
        <translation>Continuar mesmo assim</translation>
    </message>
    <message>
        <source>Export Logs</source>
        <translation>Exportar registos</translation>
    </message>
    <message>
        <source>Start syncing</source>
        <translation>Começar a sincronizar</translation>
    </message>
    <message>
        <source>Your user information is not available.</source>
        <translation>As suas informações de utilizador não estão disponíveis.</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>has been shared.</source>
        <translation>foi partilhado.</translation>
    </message>
    <message>
        <source>Enable On-demand Sync</source>
        <translation>Ativar a sincronização a pedido</translation>
    </message>
    <message>
        <source>Vendane Ridod Drive</source>
        <translation>Vendane Ridod Drive</translation>
    </message>
    <message>
        <source>Merge mode</source>
        <translation>Modo de fusão</translation>
    </message>
    <message>
        <source>Excluded Files</source>
        <translation>Ficheiros excluídos</translation>
    </message>
    <message>
        <source>Open Vendane Ridod Client</source>
        <translation>Abrir o Vendane Ridod Client</translation>
    </message>
    <message>
        <source>The Vendane Ridod backup server version is not supported.</source>
        <translation>A versão do servidor de cópias de segurança do Vendane Ridod não é suportada.</translation>
    </message>
    <message>
        <source>The version information is missing.</source>
        <translation>As informações da versão estão em falta.</translation>
    </message>
    <message>
        <source>Protect the link</source>
        <translation>Proteger a ligação</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Abril</translation>
    </message>
    <message>
        <source>Start Vendane Ridod Client automatically when I log in</source>
        <translation>Iniciar o Vendane Ridod Client automaticamente ao iniciar sessão</translation>
    </message>
    <message>
        <source>Locked file</source>
        <translation>Ficheiro bloqueado</translation>
    </message>
    <message>
        <source>Almost done. Preparing the files on this computer.</source>
        <translation>Quase concluído. A preparar os ficheiros neste computador.</translation>
    </message>
    <message>
        <source>This folder is inside a folder that another sync task already uses.</source>
        <translation>Esta pasta está dentro de uma pasta que já é utilizada por outra tarefa de sincronização.</translation>
    </message>
    <message>
        <source>Back up at the times you choose.</source>
        <translation>Criar cópias de segurança às horas que escolher.</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Concluir</translation>
    </message>
    <message>
        <source>Your Vendane Ridod Client is too old for this server. Please upgrade it.</source>
        <translation>O seu Vendane Ridod Client é demasiado antigo para este servidor. Atualize-o.</translation>
    </message>
    <message>
        <source>Temporary file, not synced</source>
        <translation>Ficheiro temporário, não sincronizado</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>Todos os eventos</translation>
    </message>
    <message>
        <source>This client version is no longer supported. Please install the latest version.</source>
        <translation>Esta versão do cliente já não é suportada. Instale a versão mais recente.</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Março</translation>
    </message>
    <message>
        <source>Please enter a port number from 1 to 65535.</source>
        <translation>Introduza um número de porta entre 1 e 65535.</translation>
    </message>
    <message>
        <source>Resume Syncing</source>
        <translation>Retomar sincronização</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>A ligar</translation>
    </message>
    <message>
        <source>NAS</source>
        <translation>NAS</translation>
    </message>
    <message>
        <source>Find NAS devices on your local network</source>
        <translation>Encontrar dispositivos NAS na rede local</translation>
    </message>
    <message>
        <source>Always Keep on This Device</source>
        <translation>Manter sempre neste dispositivo</translation>
    </message>
    <message>
        <source>Download files only when you open them</source>
        <translation>Transferir os ficheiros apenas quando os abrir</translation>
    </message>
    <message>
        <source>There is not enough free space on this computer for this Vendane Ridod folder.</source>
        <translation>Não existe espaço livre suficiente neste computador para esta pasta do Vendane Ridod.</translation>
    </message>
    <message>
        <source>has been shared with advanced settings.</source>
        <translation>foi partilhado com definições avançadas.</translation>
    </message>
    <message>
        <source>Please wait while the Setup Wizard installs [ProductName]. This may take several minutes.</source>
        <translation>Aguarde enquanto o Assistente de Configuração instala o [ProductName]. Esta operação pode demorar vários minutos.</translation>
    </message>
    <message>
        <source>The connection is inactive.</source>
        <translation>A ligação está inativa.</translation>
    </message>
    <message>
        <source>All files in this folder will be downloaded. Continue?</source>
        <translation>Todos os ficheiros desta pasta serão transferidos. Continuar?</translation>
    </message>
    <message>
        <source>This NAS is not the one the task was set up with.</source>
        <translation>Este NAS não é aquele com que a tarefa foi configurada.</translation>
    </message>
    <message>
        <source>Show desktop notifications</source>
        <translation>Mostrar notificações no ambiente de trabalho</translation>
    </message>
    <message>
        <source>Create a folder in your home folder</source>
        <translation>Criar uma pasta na sua pasta pessoal</translation>
    </message>
    <message>
        <source>Unable to register the sync task with the server.</source>
        <translation>Não é possível registar a tarefa de sincronização no servidor.</translation>
    </message>
    <message>
        <source>This NAS is not the Vendane Ridod Server the task was set up with.</source>
        <translation>Este NAS não é o Vendane Ridod Server com que a tarefa foi configurada.</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mês seguinte</translation>
    </message>
    <message>
        <source>Choose the folder on the server to sync.</source>
        <translation>Escolha a pasta do servidor a sincronizar.</translation>
    </message>
    <message>
        <source>All set</source>
        <translation>Tudo pronto</translation>
    </message>
    <message>
        <source>User home disabled</source>
        <translation>Pasta pessoal do utilizador desativada</translation>
    </message>
    <message>
        <source>The backup direction of this folder is not allowed by the server.</source>
        <translation>O servidor não permite a direção da cópia de segurança desta pasta.</translation>
    </message>
    <message>
        <source>Sync direction</source>
        <translation>Direção da sincronização</translation>
    </message>
    <message>
        <source>Turn on On-demand Sync</source>
        <translation>Ativar a sincronização a pedido</translation>
    </message>
    <message>
        <source>The server's certificate has expired.</source>
        <translation>O certificado do servidor expirou.</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>The sharing link is not available because the file service is disabled.</source>
        <translation>A ligação de partilha não está disponível porque o serviço de ficheiros está desativado.</translation>
    </message>
    <message>
        <source>Choose folders to sync</source>
        <translation>Escolha as pastas a sincronizar</translation>
    </message>
    <message>
        <source>Excluded files:</source>
        <translation>Ficheiros excluídos:</translation>
    </message>
    <message>
        <source>The shared folder conflicts with an existing folder.</source>
        <translation>A pasta partilhada entra em conflito com uma pasta existente.</translation>
    </message>
    <message>
        <source>NAS overview</source>
        <translation>Descrição geral do NAS</translation>
    </message>
    <message>
        <source>Apply to all subfolders</source>
        <translation>Aplicar a todas as subpastas</translation>
    </message>
    <message>
        <source>Click to update</source>
        <translation>Clique para atualizar</translation>
    </message>
    <message>
        <source>The backup task could not be started.</source>
        <translation>Não foi possível iniciar a tarefa de cópia de segurança.</translation>
    </message>
    <message>
        <source>Choose a shared folder on the Vendane Ridod Server to sync.</source>
        <translation>Escolha uma pasta partilhada no Vendane Ridod Server a sincronizar.</translation>
    </message>
    <message>
        <source>This folder is already used as a backup destination.</source>
        <translation>Esta pasta já é utilizada como destino de cópias de segurança.</translation>
    </message>
    <message>
        <source>Get Link</source>
        <translation>Obter ligação</translation>
    </message>
    <message>
        <source>Choose a shared folder on the server to sync.</source>
        <translation>Escolha uma pasta partilhada no servidor a sincronizar.</translation>
    </message>
    <message>
        <source>Sync error</source>
        <translation>Erro de sincronização</translation>
    </message>
    <message>
        <source>The backup server has changed.</source>
        <translation>O servidor de cópias de segurança foi alterado.</translation>
    </message>
    <message>
        <source>Enable sharing</source>
        <translation>Ativar a partilha</translation>
    </message>
    <message>
        <source>Remove Link</source>
        <translation>Remover ligação</translation>
    </message>
    <message>
        <source>Enter the verification code:</source>
        <translation>Introduza o código de verificação:</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Caixa de diálogo</translation>
    </message>
    <message>
        <source>Do Not Sync This Folder</source>
        <translation>Não sincronizar esta pasta</translation>
    </message>
    <message>
        <source>The shared folder no longer exists on the server.</source>
        <translation>A pasta partilhada já não existe no servidor.</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Seguinte &gt;</translation>
    </message>
    <message>
        <source>%1 (conflicted copy from %2)</source>
        <translation>%1 (cópia em conflito de %2)</translation>
    </message>
    <message>
        <source>Settings at hand</source>
        <translation>Definições sempre à mão</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Ocorreu um erro inesperado.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seguinte</translation>
    </message>
    <message>
        <source>On-demand Sync</source>
        <translation>Sincronização a pedido</translation>
    </message>
    <message>
        <source>Back up at the scheduled times.</source>
        <translation>Criar cópias de segurança às horas agendadas.</translation>
    </message>
    <message>
        <source>Custom period</source>
        <translation>Período personalizado</translation>
    </message>
    <message>
        <source>Sync the files that others share with you</source>
        <translation>Sincronizar os ficheiros que outras pessoas partilham consigo</translation>
    </message>
    <message>
        <source>My Vendane Ridod</source>
        <translation>O meu Vendane Ridod</translation>
    </message>
    <message>
        <source>Your account cannot sync this folder.</source>
        <translation>A sua conta não pode sincronizar esta pasta.</translation>
    </message>
    <message>
        <source>[ProductName] has been installed.</source>
        <translation>O [ProductName] foi instalado.</translation>
    </message>
    <message>
        <source>The client is ready to use.</source>
        <translation>O cliente está pronto a utilizar.</translation>
    </message>
    <message>
        <source>You have chosen to remove the program from your system.</source>
        <translation>Optou por remover o programa do sistema.</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Gestor</translation>
    </message>
    <message>
        <source>End-User License Agreement</source>
        <translation>Contrato de Licença de Utilizador Final</translation>
    </message>
    <message>
        <source>Synced on all your devices</source>
        <translation>Sincronizado em todos os seus dispositivos</translation>
    </message>
    <message>
        <source>Server destination</source>
        <translation>Destino no servidor</translation>
    </message>
    <message>
        <source>People you share with always see the latest version.</source>
        <translation>As pessoas com quem partilha veem sempre a versão mais recente.</translation>
    </message>
    <message>
        <source>Team folder</source>
        <translation>Pasta de equipa</translation>
    </message>
    <message>
        <source>%1 shared a presentation with you.</source>
        <translation>%1 partilhou uma apresentação consigo.</translation>
    </message>
    <message>
        <source>%1 requested access to a document.</source>
        <translation>%1 pediu acesso a um documento.</translation>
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
        <translation>Fechar</translation>
    </message>
    <message>
        <source>The local folder could not be created.</source>
        <translation>Não foi possível criar a pasta local.</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Sem proxy</translation>
    </message>
    <message>
        <source>The client could not be upgraded. Please try again later.</source>
        <translation>Não foi possível atualizar o cliente. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>A cada</translation>
    </message>
    <message>
        <source>Enter the address of your server and your account.</source>
        <translation>Introduza o endereço do servidor e os dados da sua conta.</translation>
    </message>
    <message>
        <source>Sync notifications</source>
        <translation>Notificações de sincronização</translation>
    </message>
    <message>
        <source>The user home service is disabled on the server.</source>
        <translation>O serviço de pastas pessoais dos utilizadores está desativado no servidor.</translation>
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
        <translation>A processar %1</translation>
    </message>
    <message>
        <source>requested access to the template</source>
        <translation>pediu acesso ao modelo</translation>
    </message>
    <message>
        <source>Put files in your sync folder and they are copied to the server and your other devices.</source>
        <translation>Coloque ficheiros na pasta de sincronização e estes são copiados para o servidor e para os seus outros dispositivos.</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorar</translation>
    </message>
    <message>
        <source>Not synced</source>
        <translation>Não sincronizado</translation>
    </message>
    <message>
        <source>Nothing has changed.</source>
        <translation>Nada foi alterado.</translation>
    </message>
    <message>
        <source>Previewer</source>
        <translation>Pré-visualizador</translation>
    </message>
    <message>
        <source>Restrict access</source>
        <translation>Restringir o acesso</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>A transferir...</translation>
    </message>
    <message>
        <source>Zelnix relay</source>
        <translation>Retransmissão Zelnix</translation>
    </message>
    <message>
        <source>Not synced: excluded by a filter</source>
        <translation>Não sincronizado: excluído por um filtro</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>Hora de início:</translation>
    </message>
    <message>
        <source>Double-click to edit the rule.</source>
        <translation>Faça duplo clique para editar a regra.</translation>
    </message>
    <message>
        <source>There is not enough free space on this computer for Vendane Ridod.</source>
        <translation>Não existe espaço livre suficiente neste computador para o Vendane Ridod.</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visualização</translation>
    </message>
    <message>
        <source>Vendane Ridod Client is already running.</source>
        <translation>O Vendane Ridod Client já está em execução.</translation>
    </message>
    <message>
        <source>%1 commented on a file.</source>
        <translation>%1 comentou um ficheiro.</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>A preparar</translation>
    </message>
    <message>
        <source>Download history</source>
        <translation>Histórico de transferências</translation>
    </message>
    <message>
        <source>Testing the connection...</source>
        <translation>A testar a ligação...</translation>
    </message>
    <message>
        <source>Almost done. The server is preparing your files.</source>
        <translation>Quase concluído. O servidor está a preparar os seus ficheiros.</translation>
    </message>
    <message>
        <source>Folder path</source>
        <translation>Caminho da pasta</translation>
    </message>
    <message>
        <source>Vendane Ridod version not supported</source>
        <translation>Versão do Vendane Ridod não suportada</translation>
    </message>
    <message>
        <source>Backup permission denied</source>
        <translation>Permissão de cópia de segurança negada</translation>
    </message>
    <message>
        <source>mentioned you in</source>
        <translation>mencionou-o em</translation>
    </message>
    <message>
        <source>No, Thanks</source>
        <translation>Não, obrigado</translation>
    </message>
    <message>
        <source>No access</source>
        <translation>Sem acesso</translation>
    </message>
    <message>
        <source>Scheduled backup</source>
        <translation>Cópia de segurança agendada</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Primeira página</translation>
    </message>
    <message>
        <source>[ProductName] has no independently selectable features.</source>
        <translation>O [ProductName] não tem funcionalidades selecionáveis de forma independente.</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Abrir a pasta que o contém</translation>
    </message>
    <message>
        <source>shared</source>
        <translation>partilhou</translation>
    </message>
    <message>
        <source>Back Up Now</source>
        <translation>Criar cópia de segurança agora</translation>
    </message>
    <message>
        <source>Show an icon on files that are not synced</source>
        <translation>Mostrar um ícone nos ficheiros que não estão sincronizados</translation>
    </message>
    <message>
        <source>Updated %1 files</source>
        <translation>%1 ficheiros atualizados</translation>
    </message>
    <message>
        <source>Checking files...</source>
        <translation>A verificar ficheiros...</translation>
    </message>
    <message>
        <source>Sharing link</source>
        <translation>Ligação de partilha</translation>
    </message>
    <message>
        <source>Show sync status</source>
        <translation>Mostrar o estado da sincronização</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Em espera</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Pastas</translation>
    </message>
    <message>
        <source>Choose a folder on this computer</source>
        <translation>Escolher uma pasta neste computador</translation>
    </message>
    <message>
        <source>Backup could not start</source>
        <translation>Falha ao iniciar a cópia de segurança</translation>
    </message>
    <message>
        <source>Welcome. This wizard helps you connect to your server and set up your first sync task.</source>
        <translation>Boas-vindas. Este assistente ajuda a estabelecer ligação ao servidor e a configurar a primeira tarefa de sincronização.</translation>
    </message>
    <message>
        <source>The following applications should be closed before continuing the install:</source>
        <translation>As seguintes aplicações devem ser fechadas antes de continuar a instalação:</translation>
    </message>
    <message>
        <source>Web portal:</source>
        <translation>Portal web:</translation>
    </message>
    <message>
        <source>Show the sync folder in the file manager's side panel.</source>
        <translation>Mostrar a pasta de sincronização no painel lateral do gestor de ficheiros.</translation>
    </message>
    <message>
        <source>Anyone with the link</source>
        <translation>Qualquer pessoa com a ligação</translation>
    </message>
    <message>
        <source>The advanced sharing settings could not be saved.</source>
        <translation>Não foi possível guardar as definições de partilha avançadas.</translation>
    </message>
    <message>
        <source>The value is not valid.</source>
        <translation>O valor não é válido.</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Permissão</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Utilizado</translation>
    </message>
    <message>
        <source>Click Install to begin the installation of [ProductName]. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>Clique em Instalar para iniciar a instalação do [ProductName]. Clique em Anterior para rever ou alterar qualquer uma das definições de instalação. Clique em Cancelar para sair do assistente.</translation>
    </message>
    <message>
        <source>Change the sync folder</source>
        <translation>Alterar a pasta de sincronização</translation>
    </message>
    <message>
        <source>Synchronization mode</source>
        <translation>Modo de sincronização</translation>
    </message>
    <message>
        <source>[ProductName] Setup Wizard ended prematurely because of an error. Your system has not been modified. To install this program at a later time, please run the installation again.</source>
        <translation>O Assistente de Configuração do [ProductName] terminou prematuramente devido a um erro. O sistema não foi modificado. Para instalar este programa mais tarde, execute novamente a instalação.</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponível</translation>
    </message>
    <message>
        <source>Checking for changes...</source>
        <translation>A procurar alterações...</translation>
    </message>
    <message>
        <source>Shared folder</source>
        <translation>Pasta partilhada</translation>
    </message>
    <message>
        <source>Sharing permission</source>
        <translation>Permissão de partilha</translation>
    </message>
    <message>
        <source>Available from</source>
        <translation>Disponível a partir de</translation>
    </message>
    <message>
        <source>Start backing up</source>
        <translation>Começar a criar cópias de segurança</translation>
    </message>
    <message>
        <source>requested access to</source>
        <translation>pediu acesso a</translation>
    </message>
    <message>
        <source>You do not have permission to access this shared folder.</source>
        <translation>Não tem permissão para aceder a esta pasta partilhada.</translation>
    </message>
    <message>
        <source>Can view and comment on files through the application.</source>
        <translation>Pode ver e comentar ficheiros através da aplicação.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nome do ficheiro</translation>
    </message>
    <message>
        <source>%1 used of %2</source>
        <translation>%1 utilizados de %2</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Julho</translation>
    </message>
    <message>
        <source>Add a folder</source>
        <translation>Adicionar uma pasta</translation>
    </message>
    <message>
        <source>Pause Syncing</source>
        <translation>Pausar sincronização</translation>
    </message>
    <message>
        <source>This server runs a different product and cannot be used with Vendane Ridod Client.</source>
        <translation>Este servidor executa um produto diferente e não pode ser utilizado com o Vendane Ridod Client.</translation>
    </message>
    <message>
        <source>Syncing is paused.</source>
        <translation>A sincronização está em pausa.</translation>
    </message>
    <message>
        <source>The download failed.</source>
        <translation>A transferência falhou.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Record detailed logs to help technical support.</source>
        <translation>Guardar registos detalhados para ajudar o suporte técnico.</translation>
    </message>
    <message>
        <source>Tutorial, page 4</source>
        <translation>Tutorial, página 4</translation>
    </message>
    <message>
        <source>The environment is ready.</source>
        <translation>O ambiente está pronto.</translation>
    </message>
    <message>
        <source>There is not enough free space on the backup destination.</source>
        <translation>Não existe espaço livre suficiente no destino da cópia de segurança.</translation>
    </message>
    <message>
        <source>Your password has expired. Please change it in the web portal.</source>
        <translation>A sua palavra-passe expirou. Altere-a no portal web.</translation>
    </message>
    <message>
        <source>A folder with this name already exists.</source>
        <translation>Já existe uma pasta com este nome.</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>A transferir</translation>
    </message>
    <message>
        <source>Back up changes as soon as they happen.</source>
        <translation>Criar cópias de segurança das alterações assim que ocorrerem.</translation>
    </message>
    <message>
        <source>Sync a folder</source>
        <translation>Sincronizar uma pasta</translation>
    </message>
    <message>
        <source>On-demand Sync cannot be used in this folder.</source>
        <translation>Não é possível utilizar a sincronização a pedido nesta pasta.</translation>
    </message>
    <message>
        <source>%1 requested access to %2.</source>
        <translation>%1 pediu acesso a %2.</translation>
    </message>
    <message>
        <source>&amp;Install</source>
        <translation>&amp;Instalar</translation>
    </message>
    <message>
        <source>The file is not available because there is no connection to the server.</source>
        <translation>O ficheiro não está disponível porque não existe ligação ao servidor.</translation>
    </message>
    <message>
        <source>Back up the folders on this computer to your server.</source>
        <translation>Crie cópias de segurança das pastas deste computador no seu servidor.</translation>
    </message>
    <message>
        <source>Source folder missing</source>
        <translation>Pasta de origem em falta</translation>
    </message>
    <message>
        <source>Not backed up yet</source>
        <translation>Ainda sem cópia de segurança</translation>
    </message>
    <message>
        <source>Weekends</source>
        <translation>Fins de semana</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Termos de Serviço</translation>
    </message>
    <message>
        <source>Choose Folders to Sync</source>
        <translation>Escolher pastas a sincronizar</translation>
    </message>
    <message>
        <source>You are not an administrator.\nThe client is installed for your account only. Continue?</source>
        <translation>Não é administrador.\nO cliente será instalado apenas para a sua conta. Continuar?</translation>
    </message>
    <message>
        <source>Show sync status icons on files and folders</source>
        <translation>Mostrar ícones do estado da sincronização em ficheiros e pastas</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>semanas</translation>
    </message>
    <message>
        <source>Upload changes to the Vendane Ridod Server only</source>
        <translation>Apenas carregar as alterações para o Vendane Ridod Server (sem transferir)</translation>
    </message>
    <message>
        <source>File service disabled</source>
        <translation>Serviço de ficheiros desativado</translation>
    </message>
</context>
</TS>
