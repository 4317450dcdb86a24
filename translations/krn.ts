<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>global</name>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Previewer and commenter</source>
        <translation>미리 보기 사용자 및 댓글 작성자</translation>
    </message>
    <message>
        <source>Search by file name</source>
        <translation>파일 이름으로 검색</translation>
    </message>
    <message>
        <source>Maximum file size:</source>
        <translation>최대 파일 크기:</translation>
    </message>
    <message>
        <source>Choose the type of task to create</source>
        <translation>만들 작업 유형을 선택하십시오</translation>
    </message>
    <message>
        <source>Unable to get the link to this file.</source>
        <translation>이 파일의 링크를 가져올 수 없습니다.</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>데이터 없음</translation>
    </message>
    <message>
        <source>The file or folder does not exist.</source>
        <translation>파일 또는 폴더가 없습니다.</translation>
    </message>
    <message>
        <source>The backup was cancelled.</source>
        <translation>백업이 취소되었습니다.</translation>
    </message>
    <message>
        <source>Taking a snapshot of the source folders...</source>
        <translation>원본 폴더의 스냅샷을 만드는 중...</translation>
    </message>
    <message>
        <source>This folder is being indexed. Its contents will appear when indexing is complete.</source>
        <translation>이 폴더의 색인을 생성하는 중입니다. 색인 생성이 완료되면 내용이 표시됩니다.</translation>
    </message>
    <message>
        <source>The folders you deselect will be removed from this computer. They stay on the server.</source>
        <translation>선택 해제한 폴더는 이 컴퓨터에서 제거됩니다. 서버에는 그대로 남아 있습니다.</translation>
    </message>
    <message>
        <source>Files larger than %1 MB will not be synced.</source>
        <translation>%1MB보다 큰 파일은 동기화되지 않습니다.</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>비활성</translation>
    </message>
    <message>
        <source>You are not allowed to use the backup service on this server. Contact your administrator.</source>
        <translation>이 서버의 백업 서비스를 사용할 권한이 없습니다. 관리자에게 문의하십시오.</translation>
    </message>
    <message>
        <source>Expire after number of accesses</source>
        <translation>지정한 횟수만큼 액세스하면 만료</translation>
    </message>
    <message>
        <source>equal to</source>
        <translation>다음과 같음</translation>
    </message>
    <message>
        <source>Anyone with the link will no longer be able to open the file.</source>
        <translation>링크가 있는 모든 사용자가 더 이상 파일을 열 수 없게 됩니다.</translation>
    </message>
    <message>
        <source>Free up space</source>
        <translation>공간 확보</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Files that match these rules are not synced.</source>
        <translation>이 규칙과 일치하는 파일은 동기화되지 않습니다.</translation>
    </message>
    <message>
        <source>Create a Vendane Ridod folder in your home folder</source>
        <translation>홈 폴더에 Vendane Ridod 폴더 만들기</translation>
    </message>
    <message>
        <source>Click Remove to remove [ProductName] from your computer.</source>
        <translation>컴퓨터에서 [ProductName]을(를) 제거하려면 제거를 클릭하십시오.</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>모두</translation>
    </message>
    <message>
        <source>Preparing the environment...</source>
        <translation>환경을 준비하는 중...</translation>
    </message>
    <message>
        <source>Sync your home folder on the server with a folder on this computer, using the recommended settings.</source>
        <translation>권장 설정을 사용하여 서버의 홈 폴더를 이 컴퓨터의 폴더와 동기화합니다.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>사용자 이름:</translation>
    </message>
    <message>
        <source>The Setup Wizard allows you to change the way [ProductName] features are installed on your computer or to remove it from your computer. Click Next to continue or Cancel to exit the Setup Wizard.</source>
        <translation>설치 마법사를 사용하여 컴퓨터에 [ProductName] 기능이 설치되는 방식을 변경하거나 컴퓨터에서 제거할 수 있습니다. 계속하려면 다음을 클릭하고, 설치 마법사를 종료하려면 취소를 클릭하십시오.</translation>
    </message>
    <message>
        <source>The Setup Wizard will install [ProductName] on your computer. Click Next to continue or Cancel to exit the Setup Wizard.</source>
        <translation>설치 마법사가 컴퓨터에 [ProductName]을(를) 설치합니다. 계속하려면 다음을 클릭하고, 설치 마법사를 종료하려면 취소를 클릭하십시오.</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; 뒤로(&amp;B)</translation>
    </message>
    <message>
        <source>[ProductName] Setup Wizard ended prematurely</source>
        <translation>[ProductName] 설치 마법사가 중간에 종료되었습니다</translation>
    </message>
    <message>
        <source>Run missed backups when the computer starts</source>
        <translation>컴퓨터가 시작될 때 누락된 백업 실행</translation>
    </message>
    <message>
        <source>Please check the settings below before you finish.</source>
        <translation>마치기 전에 아래 설정을 확인하십시오.</translation>
    </message>
    <message>
        <source>Syncing files...</source>
        <translation>파일을 동기화하는 중...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>List of earlier versions of this file</source>
        <translation>이 파일의 이전 버전 목록</translation>
    </message>
    <message>
        <source>Delete this version</source>
        <translation>이 버전 삭제</translation>
    </message>
    <message>
        <source>The setup key has already been used on this computer.</source>
        <translation>설정 키가 이 컴퓨터에서 이미 사용되었습니다.</translation>
    </message>
    <message>
        <source>Your files are now kept in sync.</source>
        <translation>이제 파일이 동기화된 상태로 유지됩니다.</translation>
    </message>
    <message>
        <source>[ProductName] Setup</source>
        <translation>[ProductName] 설치</translation>
    </message>
    <message>
        <source>&amp;Repair</source>
        <translation>복구(&amp;R)</translation>
    </message>
    <message>
        <source>[ProductName] Setup Wizard was interrupted</source>
        <translation>[ProductName] 설치 마법사가 중단되었습니다</translation>
    </message>
    <message>
        <source>Manage shared links</source>
        <translation>공유 링크 관리</translation>
    </message>
    <message>
        <source>Are you sure you want to unlink this connection? Syncing will stop, and the files already on this computer will stay where they are.</source>
        <translation>이 연결을 해제하시겠습니까? 동기화가 중지되며, 이 컴퓨터에 이미 있는 파일은 그대로 유지됩니다.</translation>
    </message>
    <message>
        <source>This version of Vendane Ridod Client is not supported by the server. Please upgrade to the latest version.</source>
        <translation>서버에서 이 버전의 Vendane Ridod Client를 지원하지 않습니다. 최신 버전으로 업그레이드하십시오.</translation>
    </message>
    <message>
        <source>%1 is ready.</source>
        <translation>%1이(가) 준비되었습니다.</translation>
    </message>
    <message>
        <source>The file service is disabled on the server. Contact your administrator.</source>
        <translation>서버에서 파일 서비스가 비활성화되어 있습니다. 관리자에게 문의하십시오.</translation>
    </message>
    <message>
        <source>Back up folders on this computer to the server. Changes on the server are not copied back.</source>
        <translation>이 컴퓨터의 폴더를 서버에 백업합니다. 서버의 변경 내용은 다시 복사되지 않습니다.</translation>
    </message>
    <message>
        <source>Do not sync files larger than:</source>
        <translation>다음보다 큰 파일은 동기화 안 함:</translation>
    </message>
    <message>
        <source>Your storage quota on the server is full.</source>
        <translation>서버의 저장 공간 할당량이 가득 찼습니다.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>업로드 중</translation>
    </message>
    <message>
        <source>Choose what to sync</source>
        <translation>동기화할 항목 선택</translation>
    </message>
    <message>
        <source>Your computer is now paired with the server. Click Finish to start syncing.</source>
        <translation>이제 컴퓨터가 서버와 페어링되었습니다. 동기화를 시작하려면 마침을 클릭하십시오.</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>위치:</translation>
    </message>
    <message>
        <source>Unable to create the sync task.</source>
        <translation>동기화 작업을 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP 주소</translation>
    </message>
    <message>
        <source>Loading shared items...</source>
        <translation>공유 항목을 불러오는 중...</translation>
    </message>
    <message>
        <source>Two-way sync</source>
        <translation>양방향 동기화</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <source>Vendane Ridod Client could not be upgraded. Please try again later.</source>
        <translation>Vendane Ridod Client를 업그레이드할 수 없습니다. 나중에 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Sync direction not allowed</source>
        <translation>허용되지 않는 동기화 방향</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Please enter a valid time.</source>
        <translation>올바른 시간을 입력하십시오.</translation>
    </message>
    <message>
        <source>Show the Vendane Ridod tutorial at start-up</source>
        <translation>시작 시 Vendane Ridod 튜토리얼 표시</translation>
    </message>
    <message>
        <source>I &amp;accept the terms in the License Agreement</source>
        <translation>사용권 계약의 조건에 동의함(&amp;A)</translation>
    </message>
    <message>
        <source>Expire on</source>
        <translation>만료 날짜</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>업로드됨</translation>
    </message>
    <message>
        <source>This field can contain at most %1 characters.</source>
        <translation>이 필드에는 최대 %1자까지 입력할 수 있습니다.</translation>
    </message>
    <message>
        <source>Server information</source>
        <translation>서버 정보</translation>
    </message>
    <message>
        <source>smaller than</source>
        <translation>다음보다 작음</translation>
    </message>
    <message>
        <source>Some files that need to be updated are currently in use.</source>
        <translation>업데이트해야 하는 일부 파일이 현재 사용 중입니다.</translation>
    </message>
    <message>
        <source>Lets you change the way features are installed.</source>
        <translation>기능이 설치되는 방식을 변경할 수 있습니다.</translation>
    </message>
    <message>
        <source>There is not enough free space on this computer.</source>
        <translation>이 컴퓨터의 여유 공간이 부족합니다.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>Resume syncing these folders</source>
        <translation>선택한 폴더의 동기화 다시 시작</translation>
    </message>
    <message>
        <source>February</source>
        <translation>2월</translation>
    </message>
    <message>
        <source>Choose files to sync</source>
        <translation>동기화할 파일 선택</translation>
    </message>
    <message>
        <source>You do not have permission to write to this shared folder.</source>
        <translation>이 공유 폴더에 쓸 수 있는 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Set backup schedule</source>
        <translation>백업 일정 설정</translation>
    </message>
    <message>
        <source>This client version is not supported by the server.</source>
        <translation>서버에서 이 클라이언트 버전을 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>Please enter the proxy server address and port.</source>
        <translation>프록시 서버 주소와 포트를 입력하십시오.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>This folder is already used by another sync task.</source>
        <translation>이 폴더는 이미 다른 동기화 작업에서 사용 중입니다.</translation>
    </message>
    <message>
        <source>Download complete</source>
        <translation>다운로드 완료</translation>
    </message>
    <message>
        <source>Renamed on server</source>
        <translation>서버에서 이름 바뀜</translation>
    </message>
    <message>
        <source>Files you put in your sync folder appear on the server and on your other computers.</source>
        <translation>동기화 폴더에 넣은 파일은 서버와 다른 컴퓨터에 나타납니다.</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>환영합니다</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>읽기 전용</translation>
    </message>
    <message>
        <source>Choose Another</source>
        <translation>다른 항목 선택</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>지난 30일</translation>
    </message>
    <message>
        <source>Vendane Ridod Server</source>
        <translation>Vendane Ridod Server</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>최근 활동</translation>
    </message>
    <message>
        <source>Refresh the sync log</source>
        <translation>동기화 로그 새로 고침</translation>
    </message>
    <message>
        <source>Not synced: no permission</source>
        <translation>동기화 안 됨: 권한 없음</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>연결하는 중...</translation>
    </message>
    <message>
        <source>The server's certificate could not be verified, so this folder cannot be checked.</source>
        <translation>서버의 인증서를 확인할 수 없어 이 폴더를 검사할 수 없습니다.</translation>
    </message>
    <message>
        <source>September</source>
        <translation>9월</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>대상</translation>
    </message>
    <message>
        <source>The client is already running.</source>
        <translation>클라이언트가 이미 실행 중입니다.</translation>
    </message>
    <message>
        <source>Share your files</source>
        <translation>파일 공유</translation>
    </message>
    <message>
        <source>Almost done. Vendane Ridod Server is preparing your files.</source>
        <translation>거의 완료되었습니다. Vendane Ridod Server에서 파일을 준비하고 있습니다.</translation>
    </message>
    <message>
        <source>Your client version is too old for this server. Please upgrade the client.</source>
        <translation>클라이언트 버전이 너무 오래되어 이 서버에서 사용할 수 없습니다. 클라이언트를 업그레이드하십시오.</translation>
    </message>
    <message>
        <source>The server package version is not supported. Please update the package on the server.</source>
        <translation>서버 패키지 버전이 지원되지 않습니다. 서버의 패키지를 업데이트하십시오.</translation>
    </message>
    <message>
        <source>Sync mode</source>
        <translation>동기화 모드</translation>
    </message>
    <message>
        <source>The Setup Wizard is ready to begin the installation</source>
        <translation>설치 마법사가 설치를 시작할 준비가 되었습니다</translation>
    </message>
    <message>
        <source>Filter the sync log</source>
        <translation>동기화 로그 필터링</translation>
    </message>
    <message>
        <source>0 means no size limit.</source>
        <translation>0은 크기 제한이 없음을 의미합니다.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Connecting to the server...</source>
        <translation>서버에 연결하는 중...</translation>
    </message>
    <message>
        <source>R&amp;emove</source>
        <translation>제거(&amp;E)</translation>
    </message>
    <message>
        <source>Application permission</source>
        <translation>애플리케이션 권한</translation>
    </message>
    <message>
        <source>The web portal could not be opened.</source>
        <translation>웹 포털을 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>댓글</translation>
    </message>
    <message>
        <source>Use system proxy settings</source>
        <translation>시스템 프록시 설정 사용</translation>
    </message>
    <message>
        <source>From</source>
        <translation>시작일</translation>
    </message>
    <message>
        <source>Sync to this computer:</source>
        <translation>이 컴퓨터로 동기화:</translation>
    </message>
    <message>
        <source>Backup destination</source>
        <translation>백업 대상</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>Filter rules</source>
        <translation>필터 규칙</translation>
    </message>
    <message>
        <source>%1 shared "%2" with you.</source>
        <translation>%1님이 나와 “%2”을(를) 공유했습니다.</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>월요일</translation>
    </message>
    <message>
        <source>%1 (conflicted copy from %2 on Vendane Ridod)</source>
        <translation>%1 (Vendane Ridod의 %2에서 온 충돌 사본)</translation>
    </message>
    <message>
        <source>The storage quota on the backup server is full.</source>
        <translation>백업 서버의 저장 공간 할당량이 가득 찼습니다.</translation>
    </message>
    <message>
        <source>Open the web portal</source>
        <translation>웹 포털 열기</translation>
    </message>
    <message>
        <source>A system error occurred while checking this folder.</source>
        <translation>이 폴더를 검사하는 동안 시스템 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Updated 1 file</source>
        <translation>파일 1개 업데이트됨</translation>
    </message>
    <message>
        <source>Open the Vendane Ridod web portal</source>
        <translation>Vendane Ridod 웹 포털 열기</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>역할</translation>
    </message>
    <message>
        <source>This field cannot be empty.</source>
        <translation>이 필드는 비워 둘 수 없습니다.</translation>
    </message>
    <message>
        <source>Anyone with the link can view and comment.</source>
        <translation>링크가 있는 모든 사용자가 보고 댓글을 작성할 수 있습니다.</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>변경(&amp;C)</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>공유 항목</translation>
    </message>
    <message>
        <source>Remove link</source>
        <translation>링크 제거</translation>
    </message>
    <message>
        <source>Start the tour</source>
        <translation>둘러보기 시작</translation>
    </message>
    <message>
        <source>Welcome to the [ProductName] Setup Wizard</source>
        <translation>[ProductName] 설치 마법사에 오신 것을 환영합니다</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Changes are backed up as soon as they happen.</source>
        <translation>변경 내용이 발생하는 즉시 백업됩니다.</translation>
    </message>
    <message>
        <source>This folder is already the source of a backup task.</source>
        <translation>이 폴더는 이미 백업 작업의 원본입니다.</translation>
    </message>
    <message>
        <source>The connection is unstable.</source>
        <translation>연결이 불안정합니다.</translation>
    </message>
    <message>
        <source>Shutting down the computer after a backup needs administrator rights.</source>
        <translation>백업 후 컴퓨터를 종료하려면 관리자 권한이 필요합니다.</translation>
    </message>
    <message>
        <source>Please select at least one day of the week.</source>
        <translation>요일을 하나 이상 선택하십시오.</translation>
    </message>
    <message>
        <source>Choose the folder on this computer to sync.</source>
        <translation>동기화할 이 컴퓨터의 폴더를 선택하십시오.</translation>
    </message>
    <message>
        <source>An error occurred. Please try again.</source>
        <translation>오류가 발생했습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Keep both and rename the local file</source>
        <translation>둘 다 유지하고 로컬 파일 이름 바꾸기</translation>
    </message>
    <message>
        <source>Create Sync Task</source>
        <translation>동기화 작업 만들기</translation>
    </message>
    <message>
        <source>Connect through Zelnix relay</source>
        <translation>Zelnix 릴레이를 통해 연결</translation>
    </message>
    <message>
        <source>When the backup is done:</source>
        <translation>백업 완료 시:</translation>
    </message>
    <message>
        <source>Connect to another NAS</source>
        <translation>다른 NAS에 연결</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>관리</translation>
    </message>
    <message>
        <source>Please update the package on the server to use selective sync.</source>
        <translation>선택적 동기화를 사용하려면 서버의 패키지를 업데이트하십시오.</translation>
    </message>
    <message>
        <source>The server does not support this version of Vendane Ridod Client.</source>
        <translation>서버에서 이 버전의 Vendane Ridod Client를 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>The backup server's package version is too old. Please update it.</source>
        <translation>백업 서버의 패키지 버전이 너무 오래되었습니다. 업데이트하십시오.</translation>
    </message>
    <message>
        <source>Sync the files shared with you?</source>
        <translation>나와 공유된 파일을 동기화하시겠습니까?</translation>
    </message>
    <message>
        <source>The files in this folder will be merged with the files on the server.</source>
        <translation>이 폴더의 파일이 서버의 파일과 병합됩니다.</translation>
    </message>
    <message>
        <source>Selective Sync</source>
        <translation>선택적 동기화</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>값</translation>
    </message>
    <message>
        <source>Stop downloading this version</source>
        <translation>이 버전 다운로드 중지</translation>
    </message>
    <message>
        <source>You do not have permission to open this item, or it has been deleted.</source>
        <translation>이 항목을 열 수 있는 권한이 없거나 항목이 삭제되었습니다.</translation>
    </message>
    <message>
        <source>Expiry</source>
        <translation>만료</translation>
    </message>
    <message>
        <source>Link permission</source>
        <translation>링크 권한</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel [ProductName] installation?</source>
        <translation>[ProductName] 설치를 취소하시겠습니까?</translation>
    </message>
    <message>
        <source>This folder is already the source of a Vendane Ridod backup task.</source>
        <translation>이 폴더는 이미 Vendane Ridod 백업 작업의 원본입니다.</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>이 컴퓨터</translation>
    </message>
    <message>
        <source>The shared folder is not mounted.</source>
        <translation>공유 폴더가 마운트되지 않았습니다.</translation>
    </message>
    <message>
        <source>Click Repair to repair the installation of [ProductName]. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>[ProductName] 설치를 복구하려면 복구를 클릭하십시오. 설치 설정을 검토하거나 변경하려면 뒤로를 클릭하십시오. 마법사를 종료하려면 취소를 클릭하십시오.</translation>
    </message>
    <message>
        <source>Click Repair to repair the installation of [ProductName].</source>
        <translation>[ProductName] 설치를 복구하려면 복구를 클릭하십시오.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>달력</translation>
    </message>
    <message>
        <source>Show removed items</source>
        <translation>제거된 항목 표시</translation>
    </message>
    <message>
        <source>The backup server does not support this client version.</source>
        <translation>백업 서버에서 이 클라이언트 버전을 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>Shared folder quota full</source>
        <translation>공유 폴더 할당량 초과</translation>
    </message>
    <message>
        <source>Browse Previous Versions</source>
        <translation>이전 버전 찾아보기</translation>
    </message>
    <message>
        <source>Folder not found</source>
        <translation>폴더를 찾을 수 없음</translation>
    </message>
    <message>
        <source>Back up only when you start it.</source>
        <translation>직접 시작할 때만 백업합니다.</translation>
    </message>
    <message>
        <source>larger than</source>
        <translation>다음보다 큼</translation>
    </message>
    <message>
        <source>Set expiry</source>
        <translation>만료 설정</translation>
    </message>
    <message>
        <source>Finishing the setup...</source>
        <translation>설정을 마무리하는 중...</translation>
    </message>
    <message>
        <source>Sync a folder on the server with a folder on this computer.</source>
        <translation>서버의 폴더를 이 컴퓨터의 폴더와 동기화합니다.</translation>
    </message>
    <message>
        <source>Sync folder</source>
        <translation>동기화 폴더</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>Your files, on every device.</source>
        <translation>모든 장치에서 만나는 내 파일</translation>
    </message>
    <message>
        <source>Change, repair or remove [ProductName]</source>
        <translation>[ProductName] 변경, 복구 또는 제거</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>This computer is already connected to this NAS.</source>
        <translation>이 컴퓨터는 이미 이 NAS에 연결되어 있습니다.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Restricted</source>
        <translation>제한됨</translation>
    </message>
    <message>
        <source>Settings changed</source>
        <translation>설정이 변경됨</translation>
    </message>
    <message>
        <source>The shared folder used as the backup destination is not mounted on the server.</source>
        <translation>백업 대상으로 사용하는 공유 폴더가 서버에 마운트되지 않았습니다.</translation>
    </message>
    <message>
        <source>Tutorial, page 3</source>
        <translation>튜토리얼, 3페이지</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>파일 형식</translation>
    </message>
    <message>
        <source>November</source>
        <translation>11월</translation>
    </message>
    <message>
        <source>Files that change on one computer are updated everywhere.</source>
        <translation>한 컴퓨터에서 변경된 파일은 모든 곳에서 업데이트됩니다.</translation>
    </message>
    <message>
        <source>Select the folder to sync.</source>
        <translation>동기화할 폴더를 선택하십시오.</translation>
    </message>
    <message>
        <source>The file was changed in two places at once.</source>
        <translation>파일이 두 곳에서 동시에 변경되었습니다.</translation>
    </message>
    <message>
        <source>%1 shared a file with you.</source>
        <translation>%1님이 나와 파일을 공유했습니다.</translation>
    </message>
    <message>
        <source>Automatic setup failed. Please set up the connection yourself.</source>
        <translation>자동 설정에 실패했습니다. 연결을 직접 설정하십시오.</translation>
    </message>
    <message>
        <source>Manual backup</source>
        <translation>수동 백업</translation>
    </message>
    <message>
        <source>Welcome to Vendane Ridod Client. This wizard helps you connect to your server and set up your first sync task.</source>
        <translation>Vendane Ridod Client에 오신 것을 환영합니다. 이 마법사를 통해 서버에 연결하고 첫 번째 동기화 작업을 설정할 수 있습니다.</translation>
    </message>
    <message>
        <source>Select the operation you wish to perform.</source>
        <translation>수행할 작업을 선택하십시오.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>일시 중지됨</translation>
    </message>
    <message>
        <source>There is no valid folder to sync.</source>
        <translation>동기화할 유효한 폴더가 없습니다.</translation>
    </message>
    <message>
        <source>I &amp;do not accept the terms in the License Agreement</source>
        <translation>사용권 계약의 조건에 동의하지 않음(&amp;D)</translation>
    </message>
    <message>
        <source>The backup will continue the next day.</source>
        <translation>백업은 다음 날 계속됩니다.</translation>
    </message>
    <message>
        <source>Sync task for the files shared with you</source>
        <translation>나와 공유된 파일의 동기화 작업</translation>
    </message>
    <message>
        <source>%1 shared a document with you.</source>
        <translation>%1님이 나와 문서를 공유했습니다.</translation>
    </message>
    <message>
        <source>Please enter a user name.</source>
        <translation>사용자 이름을 입력하십시오.</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>경로</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>자세히 알아보기</translation>
    </message>
    <message>
        <source>Sync now</source>
        <translation>지금 동기화</translation>
    </message>
    <message>
        <source>Back up folders from this computer to the server.</source>
        <translation>이 컴퓨터의 폴더를 서버에 백업합니다.</translation>
    </message>
    <message>
        <source>Mentioned you</source>
        <translation>나를 언급함</translation>
    </message>
    <message>
        <source>This version of MistHaven is already installed.\nDo you want to reinstall it?</source>
        <translation>이 버전의 MistHaven이 이미 설치되어 있습니다.\n다시 설치하시겠습니까?</translation>
    </message>
    <message>
        <source>Close the tutorial</source>
        <translation>튜토리얼 닫기</translation>
    </message>
    <message>
        <source>Show Vendane Ridod in the file manager's context menu</source>
        <translation>파일 관리자의 바로 가기 메뉴에 Vendane Ridod 표시</translation>
    </message>
    <message>
        <source>Keep the server's version and replace the local file</source>
        <translation>서버 버전을 유지하고 로컬 파일 바꾸기</translation>
    </message>
    <message>
        <source>Always keep on this device</source>
        <translation>이 장치에 항상 유지</translation>
    </message>
    <message>
        <source>One-way upload</source>
        <translation>단방향 업로드</translation>
    </message>
    <message>
        <source>With On-demand Sync, files appear on this computer but are downloaded only when you open them.</source>
        <translation>주문형 동기화를 사용하면 파일이 이 컴퓨터에 표시되지만, 파일을 열 때만 다운로드됩니다.</translation>
    </message>
    <message>
        <source>Can view files through the application.</source>
        <translation>애플리케이션을 통해 파일을 볼 수 있습니다.</translation>
    </message>
    <message>
        <source>You can only view the files in this folder.</source>
        <translation>이 폴더의 파일은 보기만 할 수 있습니다.</translation>
    </message>
    <message>
        <source>Unable to get the sharing information.</source>
        <translation>공유 정보를 가져올 수 없습니다.</translation>
    </message>
    <message>
        <source>Copy Sharing Link</source>
        <translation>공유 링크 복사</translation>
    </message>
    <message>
        <source>%1 requested access to a folder.</source>
        <translation>%1님이 폴더에 대한 액세스를 요청했습니다.</translation>
    </message>
    <message>
        <source>Some fields are not valid. Please check them.</source>
        <translation>일부 필드가 올바르지 않습니다. 확인하십시오.</translation>
    </message>
    <message>
        <source>%1 requested access to an office template.</source>
        <translation>%1님이 오피스 템플릿에 대한 액세스를 요청했습니다.</translation>
    </message>
    <message>
        <source>An SSL error occurred.</source>
        <translation>SSL 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>The Setup Wizard is ready to begin the repair of [ProductName]</source>
        <translation>설치 마법사가 [ProductName] 복구를 시작할 준비가 되었습니다</translation>
    </message>
    <message>
        <source>Unable to load the sync tasks.</source>
        <translation>동기화 작업을 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>Custom range</source>
        <translation>사용자 지정 범위</translation>
    </message>
    <message>
        <source>Use * and ? as wildcards.</source>
        <translation>*와 ?를 와일드카드로 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Unable to update the backup schedule.</source>
        <translation>백업 일정을 업데이트할 수 없습니다.</translation>
    </message>
    <message>
        <source>The shared folder has reached its quota limit.</source>
        <translation>공유 폴더가 할당량 한도에 도달했습니다.</translation>
    </message>
    <message>
        <source>Use black-and-white icons in the system tray.</source>
        <translation>시스템 트레이에 흑백 아이콘을 사용합니다.</translation>
    </message>
    <message>
        <source>Not synced: excluded by the system</source>
        <translation>동기화 안 됨: 시스템에서 제외됨</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>All files are up to date.</source>
        <translation>모든 파일이 최신 상태입니다.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this sync task? The files on this computer are kept.</source>
        <translation>이 동기화 작업을 제거하시겠습니까? 이 컴퓨터의 파일은 유지됩니다.</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>업로드</translation>
    </message>
    <message>
        <source>Download changes from Vendane Ridod only</source>
        <translation>Vendane Ridod의 변경 내용을 다운로드만 함</translation>
    </message>
    <message>
        <source>Shared with me</source>
        <translation>나와 공유됨</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>다시 시작</translation>
    </message>
    <message>
        <source>Please enter a valid date.</source>
        <translation>올바른 날짜를 입력하십시오.</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>서버</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>시작하기</translation>
    </message>
    <message>
        <source>Previous %1 pages</source>
        <translation>이전 %1페이지</translation>
    </message>
    <message>
        <source>Do you want to back up now?</source>
        <translation>지금 백업하시겠습니까?</translation>
    </message>
    <message>
        <source>Sync Log</source>
        <translation>동기화 로그</translation>
    </message>
    <message>
        <source>Protected link</source>
        <translation>보호된 링크</translation>
    </message>
    <message>
        <source>Only you can open this link.</source>
        <translation>나만 이 링크를 열 수 있습니다.</translation>
    </message>
    <message>
        <source>Online only</source>
        <translation>온라인 전용</translation>
    </message>
    <message>
        <source>Processing %1 of %2 files...</source>
        <translation>파일 %2개 중 %1개 처리 중...</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>비밀번호:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>분</translation>
    </message>
    <message>
        <source>Advanced mode</source>
        <translation>고급 모드</translation>
    </message>
    <message>
        <source>You do not have permission to perform this operation.</source>
        <translation>이 작업을 수행할 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Direct connection</source>
        <translation>직접 연결</translation>
    </message>
    <message>
        <source>Connections from your IP address are not allowed.</source>
        <translation>현재 IP 주소에서의 연결은 허용되지 않습니다.</translation>
    </message>
    <message>
        <source>You can pause and resume syncing at any time.</source>
        <translation>언제든지 동기화를 일시 중지하고 다시 시작할 수 있습니다.</translation>
    </message>
    <message>
        <source>Your quota on the server is full. Free up space before you sync this folder.</source>
        <translation>서버의 할당량이 가득 찼습니다. 이 폴더를 동기화하기 전에 공간을 확보하십시오.</translation>
    </message>
    <message>
        <source>Choose backup mode</source>
        <translation>백업 모드 선택</translation>
    </message>
    <message>
        <source>The folder is not empty. Its files will be merged with the files on the server.</source>
        <translation>폴더가 비어 있지 않습니다. 폴더의 파일이 서버의 파일과 병합됩니다.</translation>
    </message>
    <message>
        <source>Automatic connection failed because of a system error.</source>
        <translation>시스템 오류로 인해 자동 연결에 실패했습니다.</translation>
    </message>
    <message>
        <source>Backup schedule</source>
        <translation>백업 일정</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>포트:</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>이 메시지를 다시 표시 안 함</translation>
    </message>
    <message>
        <source>Launch [ProductName]</source>
        <translation>[ProductName] 실행</translation>
    </message>
    <message>
        <source>Choose the folders to back up.</source>
        <translation>백업할 폴더를 선택하십시오.</translation>
    </message>
    <message>
        <source>Choose when backups run.</source>
        <translation>백업 실행 시기를 선택하십시오.</translation>
    </message>
    <message>
        <source>Do you want to stop sharing this item?</source>
        <translation>이 항목의 공유를 중지하시겠습니까?</translation>
    </message>
    <message>
        <source>When a file has been changed both here and on the server:</source>
        <translation>파일이 이 컴퓨터와 서버 양쪽에서 모두 변경된 경우:</translation>
    </message>
    <message>
        <source>This version of Vendane Ridod Client is no longer supported. Please install the latest version.</source>
        <translation>이 버전의 Vendane Ridod Client는 더 이상 지원되지 않습니다. 최신 버전을 설치하십시오.</translation>
    </message>
    <message>
        <source>You can change these settings at any time in the Vendane Ridod Client settings.</source>
        <translation>이 설정은 Vendane Ridod Client 설정에서 언제든지 변경할 수 있습니다.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>주소:</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>최신 상태</translation>
    </message>
    <message>
        <source>Unable to enable sharing.</source>
        <translation>공유를 사용하도록 설정할 수 없습니다.</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>공유</translation>
    </message>
    <message>
        <source>The sync direction of this folder is not allowed by the server.</source>
        <translation>서버에서 이 폴더의 동기화 방향을 허용하지 않습니다.</translation>
    </message>
    <message>
        <source>Anyone with the link can view and edit.</source>
        <translation>링크가 있는 모든 사용자가 보고 편집할 수 있습니다.</translation>
    </message>
    <message>
        <source>Click the Finish button to exit the Setup Wizard.</source>
        <translation>설치 마법사를 종료하려면 마침 단추를 클릭하십시오.</translation>
    </message>
    <message>
        <source>New sync folder</source>
        <translation>새 동기화 폴더</translation>
    </message>
    <message>
        <source>Export the logs to send them to technical support.</source>
        <translation>기술 지원 팀에 보낼 로그를 내보냅니다.</translation>
    </message>
    <message>
        <source>No options available</source>
        <translation>사용 가능한 옵션 없음</translation>
    </message>
    <message>
        <source>Task type</source>
        <translation>작업 유형</translation>
    </message>
    <message>
        <source>Vendane Ridod now keeps your files in sync.</source>
        <translation>이제 Vendane Ridod에서 파일을 동기화된 상태로 유지합니다.</translation>
    </message>
    <message>
        <source>The MistHaven server is too old for Vendane Ridod Client. Please update the server.</source>
        <translation>MistHaven 서버가 너무 오래되어 Vendane Ridod Client를 사용할 수 없습니다. 서버를 업데이트하십시오.</translation>
    </message>
    <message>
        <source>Expire after</source>
        <translation>만료 기간</translation>
    </message>
    <message>
        <source>On-demand Sync could not be enabled.</source>
        <translation>주문형 동기화를 사용하도록 설정할 수 없습니다.</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>지난 7일</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>&amp;Close all</source>
        <translation>모두 닫기(&amp;C)</translation>
    </message>
    <message>
        <source>Send to</source>
        <translation>보내기</translation>
    </message>
    <message>
        <source>Use black-and-white tray icon</source>
        <translation>흑백 트레이 아이콘 사용</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>서버:</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>연결을 해제하는 중...</translation>
    </message>
    <message>
        <source>Share files and folders with a link, right from the file manager.</source>
        <translation>파일 관리자에서 바로 파일과 폴더를 링크로 공유할 수 있습니다.</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>항목 %1개</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>끝내기(&amp;X)</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>프록시</translation>
    </message>
    <message>
        <source>Initialization failed.</source>
        <translation>초기화에 실패했습니다.</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>제거(&amp;R)</translation>
    </message>
    <message>
        <source>The sync direction is not supported.</source>
        <translation>지원되지 않는 동기화 방향입니다.</translation>
    </message>
    <message>
        <source>Remove this permission</source>
        <translation>이 권한 제거</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Version not supported</source>
        <translation>지원되지 않는 버전</translation>
    </message>
    <message>
        <source>Sync files</source>
        <translation>파일 동기화</translation>
    </message>
    <message>
        <source>%1 shared a folder with you.</source>
        <translation>%1님이 나와 폴더를 공유했습니다.</translation>
    </message>
    <message>
        <source>Repairs errors in the most recent installation by fixing missing and corrupt files, shortcuts, and registry entries.</source>
        <translation>누락되거나 손상된 파일, 바로 가기 및 레지스트리 항목을 수정하여 가장 최근 설치의 오류를 복구합니다.</translation>
    </message>
    <message>
        <source>The local sync folder is missing.</source>
        <translation>로컬 동기화 폴더가 없습니다.</translation>
    </message>
    <message>
        <source>The server's certificate could not be verified.</source>
        <translation>서버의 인증서를 확인할 수 없습니다.</translation>
    </message>
    <message>
        <source>Sync log category</source>
        <translation>동기화 로그 범주</translation>
    </message>
    <message>
        <source>times</source>
        <translation>회</translation>
    </message>
    <message>
        <source>Destination folder missing</source>
        <translation>대상 폴더 없음</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>키워드</translation>
    </message>
    <message>
        <source>Choose Sync Folder…</source>
        <translation>동기화 폴더 선택…</translation>
    </message>
    <message>
        <source>The server is too old for Vendane Ridod Client. Please update the server.</source>
        <translation>서버가 너무 오래되어 Vendane Ridod Client를 사용할 수 없습니다. 서버를 업데이트하십시오.</translation>
    </message>
    <message>
        <source>Keep a folder on this computer and a folder on the server the same.</source>
        <translation>이 컴퓨터의 폴더와 서버의 폴더를 동일하게 유지합니다.</translation>
    </message>
    <message>
        <source>Local destination</source>
        <translation>로컬 대상</translation>
    </message>
    <message>
        <source>The server version is not supported. Please update the server.</source>
        <translation>서버 버전이 지원되지 않습니다. 서버를 업데이트하십시오.</translation>
    </message>
    <message>
        <source>The link will stop working for everyone who has it.</source>
        <translation>링크가 있는 모든 사용자에 대해 이 링크가 더 이상 작동하지 않습니다.</translation>
    </message>
    <message>
        <source>Share with others</source>
        <translation>다른 사람과 공유</translation>
    </message>
    <message>
        <source>Syncing stopped because of an error.</source>
        <translation>오류로 인해 동기화가 중지되었습니다.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>요약</translation>
    </message>
    <message>
        <source>The destination folder on the server no longer exists.</source>
        <translation>서버의 대상 폴더가 더 이상 없습니다.</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>매일</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Public sharing is disabled on the server.</source>
        <translation>서버에서 공개 공유가 비활성화되어 있습니다.</translation>
    </message>
    <message>
        <source>Set sync folder</source>
        <translation>동기화 폴더 설정</translation>
    </message>
    <message>
        <source>Choose how to set up syncing.</source>
        <translation>동기화 설정 방법을 선택하십시오.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Save space</source>
        <translation>공간 절약</translation>
    </message>
    <message>
        <source>Choose where to keep the synced files on this computer.</source>
        <translation>이 컴퓨터에서 동기화된 파일을 보관할 위치를 선택하십시오.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Back up %1 times</source>
        <translation>%1회 백업</translation>
    </message>
    <message>
        <source>Sync files shared with me</source>
        <translation>나와 공유된 파일 동기화</translation>
    </message>
    <message>
        <source>Automatic connection is disabled by your administrator.</source>
        <translation>관리자가 자동 연결을 비활성화했습니다.</translation>
    </message>
    <message>
        <source>Completed the [ProductName] Setup Wizard</source>
        <translation>[ProductName] 설치 마법사 완료</translation>
    </message>
    <message>
        <source>Once a day</source>
        <translation>하루에 한 번</translation>
    </message>
    <message>
        <source>Anyone with the link can view.</source>
        <translation>링크가 있는 모든 사용자가 볼 수 있습니다.</translation>
    </message>
    <message>
        <source>Security warning</source>
        <translation>보안 경고</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>다운로드됨</translation>
    </message>
    <message>
        <source>Files with these names or extensions are not synced.</source>
        <translation>이 이름이나 확장자를 가진 파일은 동기화되지 않습니다.</translation>
    </message>
    <message>
        <source>Freed up space</source>
        <translation>공간 확보됨</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>네트워크</translation>
    </message>
    <message>
        <source>The server's certificate has changed.</source>
        <translation>서버의 인증서가 변경되었습니다.</translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation>폴더 이름</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>The folder being backed up is on a drive that is not mounted.</source>
        <translation>백업 중인 폴더가 마운트되지 않은 드라이브에 있습니다.</translation>
    </message>
    <message>
        <source>Please enter the verification code from your authenticator app.</source>
        <translation>인증 앱의 인증 코드를 입력하십시오.</translation>
    </message>
    <message>
        <source>Protect the link with a password</source>
        <translation>비밀번호로 링크 보호</translation>
    </message>
    <message>
        <source>Remove [ProductName]</source>
        <translation>[ProductName] 제거</translation>
    </message>
    <message>
        <source>Shared with you</source>
        <translation>나와 공유됨</translation>
    </message>
    <message>
        <source>The backup server's certificate could not be verified.</source>
        <translation>백업 서버의 인증서를 확인할 수 없습니다.</translation>
    </message>
    <message>
        <source>Advanced logging</source>
        <translation>고급 로깅</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>권한이 거부되었습니다.</translation>
    </message>
    <message>
        <source>Recently changed files</source>
        <translation>최근 변경된 파일</translation>
    </message>
    <message>
        <source>Add a file name</source>
        <translation>파일 이름 추가</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>고급 설정</translation>
    </message>
    <message>
        <source>Browse versions</source>
        <translation>버전 찾아보기</translation>
    </message>
    <message>
        <source>The backup is complete.</source>
        <translation>백업이 완료되었습니다.</translation>
    </message>
    <message>
        <source>The logs are packed into one file that you can send to technical support.</source>
        <translation>로그를 기술 지원 팀에 보낼 수 있는 하나의 파일로 묶습니다.</translation>
    </message>
    <message>
        <source>Too many failed attempts. Please try again later.</source>
        <translation>실패한 시도가 너무 많습니다. 나중에 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Free up space by keeping files online only; they download again when you open them.</source>
        <translation>파일을 온라인 전용으로 유지하여 공간을 확보하십시오. 파일을 열면 다시 다운로드됩니다.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>그룹</translation>
    </message>
    <message>
        <source>Read/Write</source>
        <translation>읽기/쓰기</translation>
    </message>
    <message>
        <source>Open the NAS</source>
        <translation>NAS 열기</translation>
    </message>
    <message>
        <source>Sharing is on</source>
        <translation>공유 켜짐</translation>
    </message>
    <message>
        <source>No permission on shared folder</source>
        <translation>공유 폴더에 대한 권한 없음</translation>
    </message>
    <message>
        <source>This folder is read-only.</source>
        <translation>이 폴더는 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>마침(&amp;F)</translation>
    </message>
    <message>
        <source>The folder is not empty. Its files will be merged with the files on Vendane Ridod.</source>
        <translation>폴더가 비어 있지 않습니다. 폴더의 파일이 Vendane Ridod의 파일과 병합됩니다.</translation>
    </message>
    <message>
        <source>The backup server's certificate has changed.</source>
        <translation>백업 서버의 인증서가 변경되었습니다.</translation>
    </message>
    <message>
        <source>Do not sync files whose names begin with a dot</source>
        <translation>이름이 점(.)으로 시작하는 파일은 동기화 안 함</translation>
    </message>
    <message>
        <source>Sync task</source>
        <translation>동기화 작업</translation>
    </message>
    <message>
        <source>Next %1 pages</source>
        <translation>다음 %1페이지</translation>
    </message>
    <message>
        <source>Choose for each file whether it stays on this computer or online only.</source>
        <translation>파일마다 이 컴퓨터에 보관할지, 온라인 전용으로 둘지 선택하십시오.</translation>
    </message>
    <message>
        <source>Advanced logging records more detail to help technical support find problems.</source>
        <translation>고급 로깅은 기술 지원 팀이 문제를 찾을 수 있도록 더 자세한 내용을 기록합니다.</translation>
    </message>
    <message>
        <source>The following applications are using files that need to be updated by this setup. Close these applications and then click Retry to continue the installation or Cancel to exit it.</source>
        <translation>다음 애플리케이션이 이 설치에서 업데이트해야 하는 파일을 사용하고 있습니다. 이 애플리케이션을 닫은 다음 다시 시도를 클릭하여 설치를 계속하거나 취소를 클릭하여 설치를 종료하십시오.</translation>
    </message>
    <message>
        <source>Updated files</source>
        <translation>업데이트된 파일</translation>
    </message>
    <message>
        <source>Setup mode</source>
        <translation>설정 모드</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Stop Sharing</source>
        <translation>공유 중지</translation>
    </message>
    <message>
        <source>Files larger than this size are not synced.</source>
        <translation>이 크기보다 큰 파일은 동기화되지 않습니다.</translation>
    </message>
    <message>
        <source>Edit Connection</source>
        <translation>연결 편집</translation>
    </message>
    <message>
        <source>Troubleshooting</source>
        <translation>문제 해결</translation>
    </message>
    <message>
        <source>days</source>
        <translation>일</translation>
    </message>
    <message>
        <source>Start Vendane Ridod Client when I log in</source>
        <translation>로그인할 때 Vendane Ridod Client 시작</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>새 버전을 사용할 수 있습니다</translation>
    </message>
    <message>
        <source>Quota full</source>
        <translation>할당량 초과</translation>
    </message>
    <message>
        <source>%1 requested access to a spreadsheet.</source>
        <translation>%1님이 스프레드시트에 대한 액세스를 요청했습니다.</translation>
    </message>
    <message>
        <source>Applying settings...</source>
        <translation>설정을 적용하는 중...</translation>
    </message>
    <message>
        <source>Click Install to begin the installation of Vendane Ridod Client. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>Vendane Ridod Client 설치를 시작하려면 설치를 클릭하십시오. 설치 설정을 검토하거나 변경하려면 뒤로를 클릭하십시오. 마법사를 종료하려면 취소를 클릭하십시오.</translation>
    </message>
    <message>
        <source>Folders on this computer</source>
        <translation>이 컴퓨터의 폴더</translation>
    </message>
    <message>
        <source>Files in Use</source>
        <translation>사용 중인 파일</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>축하합니다!</translation>
    </message>
    <message>
        <source>More information</source>
        <translation>추가 정보</translation>
    </message>
    <message>
        <source>Use a secure connection (SSL)</source>
        <translation>보안 연결(SSL) 사용</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>액세스 거부됨</translation>
    </message>
    <message>
        <source>Sharing is disabled for your account.</source>
        <translation>계정에 대해 공유가 비활성화되어 있습니다.</translation>
    </message>
    <message>
        <source>Checking the password...</source>
        <translation>비밀번호를 확인하는 중...</translation>
    </message>
    <message>
        <source>Vendane Ridod</source>
        <translation>Vendane Ridod</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>진행률</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>끝내기</translation>
    </message>
    <message>
        <source>Relay connections are disabled on the server.</source>
        <translation>서버에서 릴레이 연결이 비활성화되어 있습니다.</translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation>작업 추가</translation>
    </message>
    <message>
        <source>This folder is a mount point and cannot be synced.</source>
        <translation>이 폴더는 마운트 지점이므로 동기화할 수 없습니다.</translation>
    </message>
    <message>
        <source>More tutorials</source>
        <translation>튜토리얼 더 보기</translation>
    </message>
    <message>
        <source>Quick mode</source>
        <translation>빠른 모드</translation>
    </message>
    <message>
        <source>Change, repair, or remove installation</source>
        <translation>설치 변경, 복구 또는 제거</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>이름 바뀜</translation>
    </message>
    <message>
        <source>The file could not be downloaded.</source>
        <translation>파일을 다운로드할 수 없습니다.</translation>
    </message>
    <message>
        <source>Install [ProductName] on your computer</source>
        <translation>컴퓨터에 [ProductName] 설치</translation>
    </message>
    <message>
        <source>%1 days ago</source>
        <translation>%1일 전</translation>
    </message>
    <message>
        <source>New share</source>
        <translation>새 공유</translation>
    </message>
    <message>
        <source>Maybe Later</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>Resume Connection</source>
        <translation>연결 다시 시작</translation>
    </message>
    <message>
        <source>Do not delete files on the server when they are deleted on this computer</source>
        <translation>이 컴퓨터에서 삭제된 파일은 서버에서 삭제 안 함</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>작업</translation>
    </message>
    <message>
        <source>The sync folder could not be found. It may have been moved or deleted.</source>
        <translation>동기화 폴더를 찾을 수 없습니다. 이동되었거나 삭제되었을 수 있습니다.</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>방금</translation>
    </message>
    <message>
        <source>Free Up Space</source>
        <translation>공간 확보</translation>
    </message>
    <message>
        <source>Vendane Ridod Client and the server do not use the same protocol version. Please upgrade them both.</source>
        <translation>Vendane Ridod Client와 서버가 같은 프로토콜 버전을 사용하지 않습니다. 둘 다 업그레이드하십시오.</translation>
    </message>
    <message>
        <source>The new language is used after you restart the client.</source>
        <translation>새 언어는 클라이언트를 다시 시작한 후에 적용됩니다.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>옵션</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>완료됨</translation>
    </message>
    <message>
        <source>Search for NAS on the local network</source>
        <translation>로컬 네트워크에서 NAS 검색</translation>
    </message>
    <message>
        <source>You have reached the maximum number of shared items.</source>
        <translation>공유 항목 수가 최대치에 도달했습니다.</translation>
    </message>
    <message>
        <source>Upgrading the client...</source>
        <translation>클라이언트를 업그레이드하는 중...</translation>
    </message>
    <message>
        <source>An introduction to Vendane Ridod Client</source>
        <translation>Vendane Ridod Client 소개</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>뷰어</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>인쇄(&amp;P)</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>This folder is already used by another sync task on this computer.</source>
        <translation>이 폴더는 이미 이 컴퓨터의 다른 동기화 작업에서 사용 중입니다.</translation>
    </message>
    <message>
        <source>Commenter</source>
        <translation>댓글 작성자</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>화요일</translation>
    </message>
    <message>
        <source>Background tasks</source>
        <translation>백그라운드 작업</translation>
    </message>
    <message>
        <source>December</source>
        <translation>12월</translation>
    </message>
    <message>
        <source>Removes [ProductName] from your computer.</source>
        <translation>컴퓨터에서 [ProductName]을(를) 제거합니다.</translation>
    </message>
    <message>
        <source>Next backup:</source>
        <translation>다음 백업:</translation>
    </message>
    <message>
        <source>You have not shared anything yet.</source>
        <translation>아직 공유한 항목이 없습니다.</translation>
    </message>
    <message>
        <source>Choose how the backup task runs.</source>
        <translation>백업 작업의 실행 방식을 선택하십시오.</translation>
    </message>
    <message>
        <source>The backup failed.</source>
        <translation>백업에 실패했습니다.</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>업그레이드</translation>
    </message>
    <message>
        <source>Are you sure you want to unlink this connection?</source>
        <translation>이 연결을 해제하시겠습니까?</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>파일 관리자에서 열기</translation>
    </message>
    <message>
        <source>On-demand Sync is not available for this folder.</source>
        <translation>이 폴더에서는 주문형 동기화를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>계정</translation>
    </message>
    <message>
        <source>%1 of %2 used</source>
        <translation>%2 중 %1 사용됨</translation>
    </message>
    <message>
        <source>Connecting to Vendane Ridod...</source>
        <translation>Vendane Ridod에 연결하는 중...</translation>
    </message>
    <message>
        <source>Last backup:</source>
        <translation>마지막 백업:</translation>
    </message>
    <message>
        <source>Connect to your NAS</source>
        <translation>NAS에 연결</translation>
    </message>
    <message>
        <source>Vendane Ridod Client</source>
        <translation>Vendane Ridod Client</translation>
    </message>
    <message>
        <source>Keep files online and download them only when you need them.</source>
        <translation>파일을 온라인에 두고 필요할 때만 다운로드합니다.</translation>
    </message>
    <message>
        <source>Unable to connect to the server. Check the address and your network connection.</source>
        <translation>서버에 연결할 수 없습니다. 주소와 네트워크 연결을 확인하십시오.</translation>
    </message>
    <message>
        <source>Temporary file, not backed up</source>
        <translation>임시 파일, 백업되지 않음</translation>
    </message>
    <message>
        <source>Your sync task is ready.</source>
        <translation>동기화 작업이 준비되었습니다.</translation>
    </message>
    <message>
        <source>A link to this item cannot be shared.</source>
        <translation>이 항목의 링크는 공유할 수 없습니다.</translation>
    </message>
    <message>
        <source>The verification code is not valid.</source>
        <translation>인증 코드가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>How do you want to finish?</source>
        <translation>어떻게 마치시겠습니까?</translation>
    </message>
    <message>
        <source>Keep files on the server when they are removed from this computer</source>
        <translation>이 컴퓨터에서 제거된 파일을 서버에 유지</translation>
    </message>
    <message>
        <source>The proxy server requires a password</source>
        <translation>프록시 서버에 비밀번호가 필요함</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>평일</translation>
    </message>
    <message>
        <source>This folder is already the destination of a Vendane Ridod backup task.</source>
        <translation>이 폴더는 이미 Vendane Ridod 백업 작업의 대상입니다.</translation>
    </message>
    <message>
        <source>Double-click the icon to open the sync folder.</source>
        <translation>아이콘을 두 번 클릭하면 동기화 폴더가 열립니다.</translation>
    </message>
    <message>
        <source>%1 requested access to a presentation.</source>
        <translation>%1님이 프레젠테이션에 대한 액세스를 요청했습니다.</translation>
    </message>
    <message>
        <source>You only have read permission on this folder. Choose another one.</source>
        <translation>이 폴더에 대한 읽기 권한만 있습니다. 다른 폴더를 선택하십시오.</translation>
    </message>
    <message>
        <source>The download failed. Please check your network connection and try again.</source>
        <translation>다운로드에 실패했습니다. 네트워크 연결을 확인하고 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Detecting the connection mode...</source>
        <translation>연결 모드를 확인하는 중...</translation>
    </message>
    <message>
        <source>Vendane Ridod Client is ready to use.</source>
        <translation>Vendane Ridod Client를 사용할 준비가 되었습니다.</translation>
    </message>
    <message>
        <source>Can view and edit files through the application.</source>
        <translation>애플리케이션을 통해 파일을 보고 편집할 수 있습니다.</translation>
    </message>
    <message>
        <source>Available on this device</source>
        <translation>이 장치에서 사용 가능</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>수요일</translation>
    </message>
    <message>
        <source>Connected server</source>
        <translation>연결된 서버</translation>
    </message>
    <message>
        <source>Backup not allowed</source>
        <translation>백업이 허용되지 않음</translation>
    </message>
    <message>
        <source>The server's certificate is not valid.</source>
        <translation>서버의 인증서가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>The computer will shut down when the backup is done. Continue?</source>
        <translation>백업이 완료되면 컴퓨터가 종료됩니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>You do not have permission to back up to this destination.</source>
        <translation>이 대상에 백업할 수 있는 권한이 없습니다.</translation>
    </message>
    <message>
        <source>The NAS has changed</source>
        <translation>NAS가 변경됨</translation>
    </message>
    <message>
        <source>Vendane Ridod Client has encountered an error.</source>
        <translation>Vendane Ridod Client에 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Open Sync Folder</source>
        <translation>동기화 폴더 열기</translation>
    </message>
    <message>
        <source>You are not allowed to use this service. Contact your administrator.</source>
        <translation>이 서비스를 사용할 권한이 없습니다. 관리자에게 문의하십시오.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>The connected NAS has changed.</source>
        <translation>연결된 NAS가 변경되었습니다.</translation>
    </message>
    <message>
        <source>Choose another folder, or remove the other task first.</source>
        <translation>다른 폴더를 선택하거나 먼저 다른 작업을 제거하십시오.</translation>
    </message>
    <message>
        <source>Advanced Setup</source>
        <translation>고급 설정</translation>
    </message>
    <message>
        <source>The setup key is not valid.</source>
        <translation>설정 키가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>To</source>
        <translation>종료일</translation>
    </message>
    <message>
        <source>User</source>
        <translation>사용자</translation>
    </message>
    <message>
        <source>The shared folder's quota is full.</source>
        <translation>공유 폴더의 할당량이 가득 찼습니다.</translation>
    </message>
    <message>
        <source>Secure connection</source>
        <translation>보안 연결</translation>
    </message>
    <message>
        <source>Your client version is too old for this backup server. Please upgrade the client.</source>
        <translation>클라이언트 버전이 너무 오래되어 이 백업 서버에서 사용할 수 없습니다. 클라이언트를 업그레이드하십시오.</translation>
    </message>
    <message>
        <source>Back up the folders on this computer to keep them safe on the server.</source>
        <translation>이 컴퓨터의 폴더를 백업하여 서버에 안전하게 보관합니다.</translation>
    </message>
    <message>
        <source>Create a MistHaven folder in your home folder</source>
        <translation>홈 폴더에 MistHaven 폴더 만들기</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>지금</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>어제</translation>
    </message>
    <message>
        <source>Repair [ProductName]</source>
        <translation>[ProductName] 복구</translation>
    </message>
    <message>
        <source>Files that others share with you can be synced to this computer too.</source>
        <translation>다른 사람이 나와 공유한 파일도 이 컴퓨터로 동기화할 수 있습니다.</translation>
    </message>
    <message>
        <source>Files larger than %1 MB cannot be uploaded to this server.</source>
        <translation>%1MB보다 큰 파일은 이 서버에 업로드할 수 없습니다.</translation>
    </message>
    <message>
        <source>The server's certificate has changed. Do you trust the new certificate?</source>
        <translation>서버의 인증서가 변경되었습니다. 새 인증서를 신뢰하시겠습니까?</translation>
    </message>
    <message>
        <source>File names and extensions</source>
        <translation>파일 이름 및 확장자</translation>
    </message>
    <message>
        <source>The Vendane Ridod setup key is not valid.</source>
        <translation>Vendane Ridod 설정 키가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Folders on the server</source>
        <translation>서버의 폴더</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>The client could not be upgraded.</source>
        <translation>클라이언트를 업그레이드할 수 없습니다.</translation>
    </message>
    <message>
        <source>Recently changed</source>
        <translation>최근 변경됨</translation>
    </message>
    <message>
        <source>Shared folder not mounted</source>
        <translation>공유 폴더가 마운트되지 않음</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>이전 달</translation>
    </message>
    <message>
        <source>A database error occurred.</source>
        <translation>데이터베이스 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>This version of Vendane Ridod Client is already installed.\nDo you want to reinstall it?</source>
        <translation>이 버전의 Vendane Ridod Client가 이미 설치되어 있습니다.\n다시 설치하시겠습니까?</translation>
    </message>
    <message>
        <source>Please read the following license agreement carefully.</source>
        <translation>다음 사용권 계약을 주의 깊게 읽으십시오.</translation>
    </message>
    <message>
        <source>Your changes have not been saved. Leave anyway?</source>
        <translation>변경 내용이 저장되지 않았습니다. 그래도 나가시겠습니까?</translation>
    </message>
    <message>
        <source>Local network</source>
        <translation>로컬 네트워크</translation>
    </message>
    <message>
        <source>Date range</source>
        <translation>날짜 범위</translation>
    </message>
    <message>
        <source>replied to your comment on</source>
        <translation>님이 다음 항목의 내 댓글에 답글을 남김:</translation>
    </message>
    <message>
        <source>The server does not support this client version.</source>
        <translation>서버에서 이 클라이언트 버전을 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>불러오는 중...</translation>
    </message>
    <message>
        <source>Click Remove to remove [ProductName] from your computer. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>컴퓨터에서 [ProductName]을(를) 제거하려면 제거를 클릭하십시오. 설치 설정을 검토하거나 변경하려면 뒤로를 클릭하십시오. 마법사를 종료하려면 취소를 클릭하십시오.</translation>
    </message>
    <message>
        <source>Your computer is now paired with Vendane Ridod. Click Finish to start syncing.</source>
        <translation>이제 컴퓨터가 Vendane Ridod와 페어링되었습니다. 동기화를 시작하려면 마침을 클릭하십시오.</translation>
    </message>
    <message>
        <source>Allow downloads</source>
        <translation>다운로드 허용</translation>
    </message>
    <message>
        <source>%1 replied to your comment.</source>
        <translation>%1님이 내 댓글에 답글을 남겼습니다.</translation>
    </message>
    <message>
        <source>There is not enough free space on this computer for this folder.</source>
        <translation>이 컴퓨터에 이 폴더를 위한 여유 공간이 부족합니다.</translation>
    </message>
    <message>
        <source>commented on</source>
        <translation>님이 다음 항목에 댓글을 남김:</translation>
    </message>
    <message>
        <source>Enter the address of the backup server and your account.</source>
        <translation>백업 서버의 주소와 계정을 입력하십시오.</translation>
    </message>
    <message>
        <source>The server does not report a storage quota.</source>
        <translation>서버에서 저장 공간 할당량을 제공하지 않습니다.</translation>
    </message>
    <message>
        <source>Server folder</source>
        <translation>서버 폴더</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>만든 날짜</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>Processing %1 files...</source>
        <translation>파일 %1개 처리 중...</translation>
    </message>
    <message>
        <source>You can change these settings at any time in the client settings.</source>
        <translation>이 설정은 클라이언트 설정에서 언제든지 변경할 수 있습니다.</translation>
    </message>
    <message>
        <source>%1 requested access to a file.</source>
        <translation>%1님이 파일에 대한 액세스를 요청했습니다.</translation>
    </message>
    <message>
        <source>months</source>
        <translation>개월</translation>
    </message>
    <message>
        <source>Local sync folder</source>
        <translation>로컬 동기화 폴더</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>마지막 페이지</translation>
    </message>
    <message>
        <source>Vendane Ridod is waiting for the network to come back...</source>
        <translation>Vendane Ridod에서 네트워크가 다시 연결되기를 기다리는 중...</translation>
    </message>
    <message>
        <source>Save space with On-demand Sync</source>
        <translation>주문형 동기화로 공간 절약</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>알겠습니다</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>일요일</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>디스크 공간 부족</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>Keep a folder on this computer in sync with a folder on the server, in both directions.</source>
        <translation>이 컴퓨터의 폴더를 서버의 폴더와 양방향으로 동기화합니다.</translation>
    </message>
    <message>
        <source>Choose the server folder, the local folder and the sync options yourself.</source>
        <translation>서버 폴더, 로컬 폴더 및 동기화 옵션을 직접 선택합니다.</translation>
    </message>
    <message>
        <source>Read-only folder</source>
        <translation>읽기 전용 폴더</translation>
    </message>
    <message>
        <source>New sync task</source>
        <translation>새 동기화 작업</translation>
    </message>
    <message>
        <source>Syncing %1 files</source>
        <translation>파일 %1개 동기화 중</translation>
    </message>
    <message>
        <source>Don't have a Vendane Ridod Server yet? &lt;a href="%1"&gt;Learn more&lt;/a&gt; on our website.</source>
        <translation>아직 Vendane Ridod Server가 없으십니까? 웹 사이트에서 &lt;a href="%1"&gt;자세히 알아보십시오&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Open the settings at any time from the icon in the system tray.</source>
        <translation>시스템 트레이의 아이콘에서 언제든지 설정을 열 수 있습니다.</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>개인정보</translation>
    </message>
    <message>
        <source>Try syncing now</source>
        <translation>지금 동기화해 보기</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Files that others share with you are synced into the "Shared with me" folder.</source>
        <translation>다른 사람이 나와 공유한 파일은 “나와 공유됨” 폴더로 동기화됩니다.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>New NAS</source>
        <translation>새 NAS</translation>
    </message>
    <message>
        <source>Invite people</source>
        <translation>사용자 초대</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>시스템 기본값</translation>
    </message>
    <message>
        <source>The sync folder is on a drive that is not mounted.</source>
        <translation>동기화 폴더가 마운트되지 않은 드라이브에 있습니다.</translation>
    </message>
    <message>
        <source>Some selected folders no longer exist and will be skipped.</source>
        <translation>선택한 일부 폴더가 더 이상 없으므로 건너뜁니다.</translation>
    </message>
    <message>
        <source>Processing 1 file...</source>
        <translation>파일 1개 처리 중...</translation>
    </message>
    <message>
        <source>Filter settings</source>
        <translation>필터 설정</translation>
    </message>
    <message>
        <source>Settings window</source>
        <translation>설정 창</translation>
    </message>
    <message>
        <source>One-way download</source>
        <translation>단방향 다운로드</translation>
    </message>
    <message>
        <source>Open in the web portal</source>
        <translation>웹 포털에서 열기</translation>
    </message>
    <message>
        <source>Resume syncing this folder</source>
        <translation>이 폴더의 동기화 다시 시작</translation>
    </message>
    <message>
        <source>Vendane Ridod tutorial, page 1</source>
        <translation>Vendane Ridod 튜토리얼, 1페이지</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>준비하는 중...</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Keep the most recently modified version</source>
        <translation>가장 최근에 수정된 버전 유지</translation>
    </message>
    <message>
        <source>Sign-in failed</source>
        <translation>로그인 실패</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>저장 공간</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Some items have reached their limit.</source>
        <translation>일부 항목이 한도에 도달했습니다.</translation>
    </message>
    <message>
        <source>Click Install to install the sync and backup features. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>동기화 및 백업 기능을 설치하려면 설치를 클릭하십시오. 설치 설정을 검토하거나 변경하려면 뒤로를 클릭하십시오. 마법사를 종료하려면 취소를 클릭하십시오.</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>폴더 선택</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>백업</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 중지</translation>
    </message>
    <message>
        <source>[ProductName] setup was interrupted. Your system has not been modified. To install this program at a later time, please run the installation again.</source>
        <translation>[ProductName] 설치가 중단되었습니다. 시스템이 변경되지 않았습니다. 나중에 이 프로그램을 설치하려면 설치를 다시 실행하십시오.</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>업데이트하는 중...</translation>
    </message>
    <message>
        <source>This folder belongs to another user on the server.</source>
        <translation>이 폴더는 서버의 다른 사용자 소유입니다.</translation>
    </message>
    <message>
        <source>Require a password</source>
        <translation>비밀번호 필요</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>목요일</translation>
    </message>
    <message>
        <source>Shut down the computer when the backup is done</source>
        <translation>백업이 완료되면 컴퓨터 종료</translation>
    </message>
    <message>
        <source>Last run:</source>
        <translation>마지막 실행:</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>공유</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>예(&amp;Y)</translation>
    </message>
    <message>
        <source>The versions of this file could not be listed.</source>
        <translation>이 파일의 버전 목록을 가져올 수 없습니다.</translation>
    </message>
    <message>
        <source>Advanced sharing</source>
        <translation>고급 공유</translation>
    </message>
    <message>
        <source>A newer version of MistHaven is installed.\nPlease remove it before you install Vendane Ridod Client.</source>
        <translation>더 새로운 버전의 MistHaven이 설치되어 있습니다.\nVendane Ridod Client를 설치하기 전에 제거하십시오.</translation>
    </message>
    <message>
        <source>Save space on this computer: turn on On-demand Sync.</source>
        <translation>주문형 동기화를 켜서 이 컴퓨터의 공간을 절약하십시오.</translation>
    </message>
    <message>
        <source>Repair the installation</source>
        <translation>설치 복구</translation>
    </message>
    <message>
        <source>Operating system information</source>
        <translation>운영 체제 정보</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>폴더가 없습니다.</translation>
    </message>
    <message>
        <source>Create a new sync task</source>
        <translation>새 동기화 작업 만들기</translation>
    </message>
    <message>
        <source>Status information</source>
        <translation>상태 정보</translation>
    </message>
    <message>
        <source>Stop sharing this item? Everyone with the link will lose access.</source>
        <translation>이 항목의 공유를 중지하시겠습니까? 링크가 있는 모든 사용자가 액세스할 수 없게 됩니다.</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>금요일</translation>
    </message>
    <message>
        <source>Start automatically when I log in</source>
        <translation>로그인할 때 자동으로 시작</translation>
    </message>
    <message>
        <source>If the computer was off at the scheduled time, the backup runs when it starts again.</source>
        <translation>예약된 시간에 컴퓨터가 꺼져 있었으면 컴퓨터가 다시 시작될 때 백업이 실행됩니다.</translation>
    </message>
    <message>
        <source>Please read the following license agreement carefully</source>
        <translation>다음 사용권 계약을 주의 깊게 읽으십시오</translation>
    </message>
    <message>
        <source>%1 requested access to the template %2.</source>
        <translation>%1님이 템플릿 %2에 대한 액세스를 요청했습니다.</translation>
    </message>
    <message>
        <source>No folder selected.</source>
        <translation>선택한 폴더가 없습니다.</translation>
    </message>
    <message>
        <source>Use Zelnix relay</source>
        <translation>Zelnix 릴레이 사용</translation>
    </message>
    <message>
        <source>June</source>
        <translation>6월</translation>
    </message>
    <message>
        <source>Show the tutorial at start-up</source>
        <translation>시작 시 튜토리얼 표시</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>The time is not valid.</source>
        <translation>시간이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Sharing is disabled. Contact your administrator.</source>
        <translation>공유가 비활성화되어 있습니다. 관리자에게 문의하십시오.</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>삭제됨</translation>
    </message>
    <message>
        <source>Right-click a file to share it with a link.</source>
        <translation>파일을 마우스 오른쪽 단추로 클릭하여 링크로 공유하십시오.</translation>
    </message>
    <message>
        <source>Home folder</source>
        <translation>홈 폴더</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>Organizer</source>
        <translation>오거나이저</translation>
    </message>
    <message>
        <source>Sync the files that others share with you.</source>
        <translation>다른 사람이 나와 공유한 파일을 동기화합니다.</translation>
    </message>
    <message>
        <source>Welcome, %1!</source>
        <translation>%1님, 환영합니다!</translation>
    </message>
    <message>
        <source>A newer version of MistHaven is already installed.</source>
        <translation>더 새로운 버전의 MistHaven이 이미 설치되어 있습니다.</translation>
    </message>
    <message>
        <source>The source folder on this computer no longer exists.</source>
        <translation>이 컴퓨터의 원본 폴더가 더 이상 없습니다.</translation>
    </message>
    <message>
        <source>Folder not empty</source>
        <translation>폴더가 비어 있지 않음</translation>
    </message>
    <message>
        <source>A newer version of Vendane Ridod Client is already installed.</source>
        <translation>더 새로운 버전의 Vendane Ridod Client가 이미 설치되어 있습니다.</translation>
    </message>
    <message>
        <source>Task Settings</source>
        <translation>작업 설정</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>동기화</translation>
    </message>
    <message>
        <source>Sign-in to the backup server failed.</source>
        <translation>백업 서버에 로그인하지 못했습니다.</translation>
    </message>
    <message>
        <source>Connection mode</source>
        <translation>연결 모드</translation>
    </message>
    <message>
        <source>The download was stopped.</source>
        <translation>다운로드가 중지되었습니다.</translation>
    </message>
    <message>
        <source>An introduction to the client</source>
        <translation>클라이언트 소개</translation>
    </message>
    <message>
        <source>Change the installation</source>
        <translation>설치 변경</translation>
    </message>
    <message>
        <source>Renamed on this computer</source>
        <translation>이 컴퓨터에서 이름 바뀜</translation>
    </message>
    <message>
        <source>May</source>
        <translation>5월</translation>
    </message>
    <message>
        <source>Backup mode</source>
        <translation>백업 모드</translation>
    </message>
    <message>
        <source>Privacy Statement</source>
        <translation>개인정보처리방침</translation>
    </message>
    <message>
        <source>The quota of the destination shared folder is full.</source>
        <translation>대상 공유 폴더의 할당량이 가득 찼습니다.</translation>
    </message>
    <message>
        <source>File names:</source>
        <translation>파일 이름:</translation>
    </message>
    <message>
        <source>The user name or password is incorrect.</source>
        <translation>사용자 이름 또는 비밀번호가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Create a new folder for syncing.</source>
        <translation>동기화할 새 폴더를 만듭니다.</translation>
    </message>
    <message>
        <source>You are offline.</source>
        <translation>오프라인 상태입니다.</translation>
    </message>
    <message>
        <source>Your Vendane Ridod Client is too old for this backup server. Please upgrade it.</source>
        <translation>Vendane Ridod Client가 너무 오래되어 이 백업 서버에서 사용할 수 없습니다. 업그레이드하십시오.</translation>
    </message>
    <message>
        <source>Backup Tasks</source>
        <translation>백업 작업</translation>
    </message>
    <message>
        <source>Stay up to date</source>
        <translation>항상 최신 상태 유지</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>설정하기</translation>
    </message>
    <message>
        <source>Sync Tasks</source>
        <translation>동기화 작업</translation>
    </message>
    <message>
        <source>Please select at least one folder to back up.</source>
        <translation>백업할 폴더를 하나 이상 선택하십시오.</translation>
    </message>
    <message>
        <source>%1 hours ago</source>
        <translation>%1시간 전</translation>
    </message>
    <message>
        <source>Unable to connect to the server.</source>
        <translation>서버에 연결할 수 없습니다.</translation>
    </message>
    <message>
        <source>This client version is not supported by the server. Please upgrade to the latest version.</source>
        <translation>서버에서 이 클라이언트 버전을 지원하지 않습니다. 최신 버전으로 업그레이드하십시오.</translation>
    </message>
    <message>
        <source>Upgrading...</source>
        <translation>업그레이드하는 중...</translation>
    </message>
    <message>
        <source>Don't have a server yet? &lt;a href="%1"&gt;Learn more&lt;/a&gt; on our website.</source>
        <translation>아직 서버가 없으십니까? 웹 사이트에서 &lt;a href="%1"&gt;자세히 알아보십시오&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Client logs</source>
        <translation>클라이언트 로그</translation>
    </message>
    <message>
        <source>Unable to connect to the NAS.</source>
        <translation>NAS에 연결할 수 없습니다.</translation>
    </message>
    <message>
        <source>Remove Task</source>
        <translation>작업 제거</translation>
    </message>
    <message>
        <source>The user home service is disabled on the server, so the backup cannot run.</source>
        <translation>서버에서 사용자 홈 서비스가 비활성화되어 있어 백업을 실행할 수 없습니다.</translation>
    </message>
    <message>
        <source>Keep your files in sync between this computer and the server.</source>
        <translation>이 컴퓨터와 서버 간에 파일을 동기화된 상태로 유지합니다.</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>빈도:</translation>
    </message>
    <message>
        <source>Computer name</source>
        <translation>컴퓨터 이름</translation>
    </message>
    <message>
        <source>The disk on this computer is full.</source>
        <translation>이 컴퓨터의 디스크가 가득 찼습니다.</translation>
    </message>
    <message>
        <source>No sync records yet.</source>
        <translation>아직 동기화 기록이 없습니다.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Ready to Install [ProductName]</source>
        <translation>[ProductName] 설치 준비 완료</translation>
    </message>
    <message>
        <source>Notifications tab</source>
        <translation>알림 탭</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>병합</translation>
    </message>
    <message>
        <source>File sharing is not available through the Zelnix relay.</source>
        <translation>Zelnix 릴레이를 통해서는 파일 공유를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Click Install to begin the installation. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>설치를 시작하려면 설치를 클릭하십시오. 설치 설정을 검토하거나 변경하려면 뒤로를 클릭하십시오. 마법사를 종료하려면 취소를 클릭하십시오.</translation>
    </message>
    <message>
        <source>Last finished:</source>
        <translation>마지막 완료:</translation>
    </message>
    <message>
        <source>Pause Connection</source>
        <translation>연결 일시 중지</translation>
    </message>
    <message>
        <source>Unlink Connection</source>
        <translation>연결 해제</translation>
    </message>
    <message>
        <source>Copy the sharing link</source>
        <translation>공유 링크 복사</translation>
    </message>
    <message>
        <source>Create Backup Task</source>
        <translation>백업 작업 만들기</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Connection list</source>
        <translation>연결 목록</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>변경</translation>
    </message>
    <message>
        <source>You do not have permission to access this folder.</source>
        <translation>이 폴더에 액세스할 수 있는 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Your changes have not been saved. Apply them now?</source>
        <translation>변경 내용이 저장되지 않았습니다. 지금 적용하시겠습니까?</translation>
    </message>
    <message>
        <source>Set up proxy manually</source>
        <translation>수동으로 프록시 설정</translation>
    </message>
    <message>
        <source>Source folder not mounted</source>
        <translation>원본 폴더가 마운트되지 않음</translation>
    </message>
    <message>
        <source>Folder link</source>
        <translation>폴더 링크</translation>
    </message>
    <message>
        <source>Unable to stop sharing this item.</source>
        <translation>이 항목의 공유를 중지할 수 없습니다.</translation>
    </message>
    <message>
        <source>August</source>
        <translation>8월</translation>
    </message>
    <message>
        <source>Do Not Sync These Folders</source>
        <translation>선택한 폴더 동기화 안 함</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>복원</translation>
    </message>
    <message>
        <source>Download only</source>
        <translation>다운로드만</translation>
    </message>
    <message>
        <source>Run on:</source>
        <translation>실행 요일:</translation>
    </message>
    <message>
        <source>Create a "Shared with me" folder</source>
        <translation>“나와 공유됨” 폴더 만들기</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Real-time backup</source>
        <translation>실시간 백업</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>미리 보기</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>동작</translation>
    </message>
    <message>
        <source>Sync, share and back up your files.</source>
        <translation>파일 동기화, 공유 및 백업</translation>
    </message>
    <message>
        <source>Folder already in use</source>
        <translation>이미 사용 중인 폴더</translation>
    </message>
    <message>
        <source>January</source>
        <translation>1월</translation>
    </message>
    <message>
        <source>Last upload: %1</source>
        <translation>마지막 업로드: %1</translation>
    </message>
    <message>
        <source>Files are ready</source>
        <translation>파일 준비 완료</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>날짜 및 시간</translation>
    </message>
    <message>
        <source>IP address details</source>
        <translation>IP 주소 세부 정보</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>편집자</translation>
    </message>
    <message>
        <source>%1 minutes ago</source>
        <translation>%1분 전</translation>
    </message>
    <message>
        <source>%1 shared a spreadsheet with you.</source>
        <translation>%1님이 나와 스프레드시트를 공유했습니다.</translation>
    </message>
    <message>
        <source>A network error occurred while checking this folder.</source>
        <translation>이 폴더를 검사하는 동안 네트워크 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>The server's certificate has changed, so this folder cannot be checked.</source>
        <translation>서버의 인증서가 변경되어 이 폴더를 검사할 수 없습니다.</translation>
    </message>
    <message>
        <source>Tutorial, page 1</source>
        <translation>튜토리얼, 1페이지</translation>
    </message>
    <message>
        <source>Advanced logging is on. Turn it off when the problem is solved.</source>
        <translation>고급 로깅이 켜져 있습니다. 문제가 해결되면 끄십시오.</translation>
    </message>
    <message>
        <source>Download changes from the Vendane Ridod Server only</source>
        <translation>Vendane Ridod Server의 변경 내용을 다운로드만 함</translation>
    </message>
    <message>
        <source>An unexpected error occurred. Please restart the client.</source>
        <translation>예기치 않은 오류가 발생했습니다. 클라이언트를 다시 시작하십시오.</translation>
    </message>
    <message>
        <source>Made online-only</source>
        <translation>온라인 전용으로 전환됨</translation>
    </message>
    <message>
        <source>Users and groups</source>
        <translation>사용자 및 그룹</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>아니요(&amp;N)</translation>
    </message>
    <message>
        <source>Apply and Copy Link</source>
        <translation>적용 및 링크 복사</translation>
    </message>
    <message>
        <source>Custom days</source>
        <translation>사용자 지정 요일</translation>
    </message>
    <message>
        <source>Remove the installation</source>
        <translation>설치 제거</translation>
    </message>
    <message>
        <source>Keep a folder on this computer in sync with the server.</source>
        <translation>이 컴퓨터의 폴더를 서버와 동기화된 상태로 유지합니다.</translation>
    </message>
    <message>
        <source>This folder cannot be used for syncing.</source>
        <translation>이 폴더는 동기화에 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>October</source>
        <translation>10월</translation>
    </message>
    <message>
        <source>No permission</source>
        <translation>권한 없음</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>다시 연결</translation>
    </message>
    <message>
        <source>A network error occurred.</source>
        <translation>네트워크 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Unlink</source>
        <translation>연결 해제</translation>
    </message>
    <message>
        <source>Connected successfully.</source>
        <translation>연결되었습니다.</translation>
    </message>
    <message>
        <source>Choose the source folders</source>
        <translation>원본 폴더 선택</translation>
    </message>
    <message>
        <source>Choose Files to Sync</source>
        <translation>동기화할 파일 선택</translation>
    </message>
    <message>
        <source>Unlinking...</source>
        <translation>연결을 해제하는 중...</translation>
    </message>
    <message>
        <source>Extensions:</source>
        <translation>확장자:</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>동기화 중</translation>
    </message>
    <message>
        <source>The connection to the server was lost.</source>
        <translation>서버와의 연결이 끊어졌습니다.</translation>
    </message>
    <message>
        <source>Only the people you choose can open this link.</source>
        <translation>선택한 사용자만 이 링크를 열 수 있습니다.</translation>
    </message>
    <message>
        <source>Files that match these rules are not backed up.</source>
        <translation>이 규칙과 일치하는 파일은 백업되지 않습니다.</translation>
    </message>
    <message>
        <source>%1 is initializing...</source>
        <translation>%1을(를) 초기화하는 중...</translation>
    </message>
    <message>
        <source>You can only view the files in this Vendane Ridod folder.</source>
        <translation>이 Vendane Ridod 폴더의 파일은 보기만 할 수 있습니다.</translation>
    </message>
    <message>
        <source>Currently syncing</source>
        <translation>현재 동기화 중</translation>
    </message>
    <message>
        <source>The restore filter is not valid.</source>
        <translation>복원 필터가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Connect to NAS</source>
        <translation>NAS에 연결</translation>
    </message>
    <message>
        <source>Merge the folder's contents with the files on the server?</source>
        <translation>폴더 내용을 서버의 파일과 병합하시겠습니까?</translation>
    </message>
    <message>
        <source>&amp;Do not close applications. (A reboot will be required.)</source>
        <translation>애플리케이션을 닫지 않음(&amp;D) (다시 부팅해야 합니다.)</translation>
    </message>
    <message>
        <source>You have reached your personal quota limit.</source>
        <translation>개인 할당량 한도에 도달했습니다.</translation>
    </message>
    <message>
        <source>Start Now</source>
        <translation>지금 시작</translation>
    </message>
    <message>
        <source>This folder is already used by a backup task.</source>
        <translation>이 폴더는 이미 백업 작업에서 사용 중입니다.</translation>
    </message>
    <message>
        <source>Loading folders...</source>
        <translation>폴더를 불러오는 중...</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>필터:</translation>
    </message>
    <message>
        <source>Please wait while the Setup Wizard installs [ProductName].</source>
        <translation>설치 마법사가 [ProductName]을(를) 설치하는 동안 기다려 주십시오.</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>폴더 변경</translation>
    </message>
    <message>
        <source>Installing [ProductName]</source>
        <translation>[ProductName] 설치 중</translation>
    </message>
    <message>
        <source>Two-step verification is required for your account. Turn it on in the web portal first.</source>
        <translation>계정에 2단계 인증이 필요합니다. 먼저 웹 포털에서 켜십시오.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this link?</source>
        <translation>이 링크를 제거하시겠습니까?</translation>
    </message>
    <message>
        <source>Back up only when you click Back Up Now.</source>
        <translation>지금 백업을 클릭할 때만 백업합니다.</translation>
    </message>
    <message>
        <source>The server folder is not mounted.</source>
        <translation>서버 폴더가 마운트되지 않았습니다.</translation>
    </message>
    <message>
        <source>Continue Anyway</source>
        <translation>그래도 계속</translation>
    </message>
    <message>
        <source>Export Logs</source>
        <translation>로그 내보내기</translation>
    </message>
    <message>
        <source>Start syncing</source>
        <translation>동기화 시작</translation>
    </message>
    <message>
        <source>Your user information is not available.</source>
        <translation>사용자 정보를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>토요일</translation>
    </message>
    <message>
        <source>has been shared.</source>
        <translation>이(가) 공유되었습니다.</translation>
    </message>
    <message>
        <source>Enable On-demand Sync</source>
        <translation>주문형 동기화 사용</translation>
    </message>
    <message>
        <source>Vendane Ridod Drive</source>
        <translation>Vendane Ridod Drive</translation>
    </message>
    <message>
        <source>Merge mode</source>
        <translation>병합 모드</translation>
    </message>
    <message>
        <source>Excluded Files</source>
        <translation>제외된 파일</translation>
    </message>
    <message>
        <source>Open Vendane Ridod Client</source>
        <translation>Vendane Ridod Client 열기</translation>
    </message>
    <message>
        <source>The Vendane Ridod backup server version is not supported.</source>
        <translation>Vendane Ridod 백업 서버 버전이 지원되지 않습니다.</translation>
    </message>
    <message>
        <source>The version information is missing.</source>
        <translation>버전 정보가 없습니다.</translation>
    </message>
    <message>
        <source>Protect the link</source>
        <translation>링크 보호</translation>
    </message>
    <message>
        <source>April</source>
        <translation>4월</translation>
    </message>
    <message>
        <source>Start Vendane Ridod Client automatically when I log in</source>
        <translation>로그인할 때 Vendane Ridod Client 자동 시작</translation>
    </message>
    <message>
        <source>Locked file</source>
        <translation>잠긴 파일</translation>
    </message>
    <message>
        <source>Almost done. Preparing the files on this computer.</source>
        <translation>거의 완료되었습니다. 이 컴퓨터에서 파일을 준비하고 있습니다.</translation>
    </message>
    <message>
        <source>This folder is inside a folder that another sync task already uses.</source>
        <translation>이 폴더는 다른 동기화 작업에서 이미 사용 중인 폴더 안에 있습니다.</translation>
    </message>
    <message>
        <source>Back up at the times you choose.</source>
        <translation>선택한 시간에 백업합니다.</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>마침</translation>
    </message>
    <message>
        <source>Your Vendane Ridod Client is too old for this server. Please upgrade it.</source>
        <translation>Vendane Ridod Client가 너무 오래되어 이 서버에서 사용할 수 없습니다. 업그레이드하십시오.</translation>
    </message>
    <message>
        <source>Temporary file, not synced</source>
        <translation>임시 파일, 동기화되지 않음</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>모든 이벤트</translation>
    </message>
    <message>
        <source>This client version is no longer supported. Please install the latest version.</source>
        <translation>이 클라이언트 버전은 더 이상 지원되지 않습니다. 최신 버전을 설치하십시오.</translation>
    </message>
    <message>
        <source>March</source>
        <translation>3월</translation>
    </message>
    <message>
        <source>Please enter a port number from 1 to 65535.</source>
        <translation>1에서 65535 사이의 포트 번호를 입력하십시오.</translation>
    </message>
    <message>
        <source>Resume Syncing</source>
        <translation>동기화 다시 시작</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>연결하는 중</translation>
    </message>
    <message>
        <source>NAS</source>
        <translation>NAS</translation>
    </message>
    <message>
        <source>Find NAS devices on your local network</source>
        <translation>로컬 네트워크에서 NAS 장치 찾기</translation>
    </message>
    <message>
        <source>Always Keep on This Device</source>
        <translation>이 장치에 항상 유지</translation>
    </message>
    <message>
        <source>Download files only when you open them</source>
        <translation>파일을 열 때만 다운로드</translation>
    </message>
    <message>
        <source>There is not enough free space on this computer for this Vendane Ridod folder.</source>
        <translation>이 컴퓨터에 이 Vendane Ridod 폴더를 위한 여유 공간이 부족합니다.</translation>
    </message>
    <message>
        <source>has been shared with advanced settings.</source>
        <translation>이(가) 고급 설정으로 공유되었습니다.</translation>
    </message>
    <message>
        <source>Please wait while the Setup Wizard installs [ProductName]. This may take several minutes.</source>
        <translation>설치 마법사가 [ProductName]을(를) 설치하는 동안 기다려 주십시오. 몇 분 정도 걸릴 수 있습니다.</translation>
    </message>
    <message>
        <source>The connection is inactive.</source>
        <translation>연결이 비활성 상태입니다.</translation>
    </message>
    <message>
        <source>All files in this folder will be downloaded. Continue?</source>
        <translation>이 폴더의 모든 파일이 다운로드됩니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>This NAS is not the one the task was set up with.</source>
        <translation>이 NAS는 작업을 설정할 때 사용한 NAS가 아닙니다.</translation>
    </message>
    <message>
        <source>Show desktop notifications</source>
        <translation>바탕 화면 알림 표시</translation>
    </message>
    <message>
        <source>Create a folder in your home folder</source>
        <translation>홈 폴더에 폴더 만들기</translation>
    </message>
    <message>
        <source>Unable to register the sync task with the server.</source>
        <translation>서버에 동기화 작업을 등록할 수 없습니다.</translation>
    </message>
    <message>
        <source>This NAS is not the Vendane Ridod Server the task was set up with.</source>
        <translation>이 NAS는 작업을 설정할 때 사용한 Vendane Ridod Server가 아닙니다.</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>다음 달</translation>
    </message>
    <message>
        <source>Choose the folder on the server to sync.</source>
        <translation>동기화할 서버의 폴더를 선택하십시오.</translation>
    </message>
    <message>
        <source>All set</source>
        <translation>설정 완료</translation>
    </message>
    <message>
        <source>User home disabled</source>
        <translation>사용자 홈 비활성화됨</translation>
    </message>
    <message>
        <source>The backup direction of this folder is not allowed by the server.</source>
        <translation>서버에서 이 폴더의 백업 방향을 허용하지 않습니다.</translation>
    </message>
    <message>
        <source>Sync direction</source>
        <translation>동기화 방향</translation>
    </message>
    <message>
        <source>Turn on On-demand Sync</source>
        <translation>주문형 동기화 켜기</translation>
    </message>
    <message>
        <source>The server's certificate has expired.</source>
        <translation>서버의 인증서가 만료되었습니다.</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>상태:</translation>
    </message>
    <message>
        <source>The sharing link is not available because the file service is disabled.</source>
        <translation>파일 서비스가 비활성화되어 있어 공유 링크를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Choose folders to sync</source>
        <translation>동기화할 폴더 선택</translation>
    </message>
    <message>
        <source>Excluded files:</source>
        <translation>제외된 파일:</translation>
    </message>
    <message>
        <source>The shared folder conflicts with an existing folder.</source>
        <translation>공유 폴더가 기존 폴더와 충돌합니다.</translation>
    </message>
    <message>
        <source>NAS overview</source>
        <translation>NAS 개요</translation>
    </message>
    <message>
        <source>Apply to all subfolders</source>
        <translation>모든 하위 폴더에 적용</translation>
    </message>
    <message>
        <source>Click to update</source>
        <translation>클릭하여 업데이트</translation>
    </message>
    <message>
        <source>The backup task could not be started.</source>
        <translation>백업 작업을 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>Choose a shared folder on the Vendane Ridod Server to sync.</source>
        <translation>동기화할 Vendane Ridod Server의 공유 폴더를 선택하십시오.</translation>
    </message>
    <message>
        <source>This folder is already used as a backup destination.</source>
        <translation>이 폴더는 이미 백업 대상으로 사용 중입니다.</translation>
    </message>
    <message>
        <source>Get Link</source>
        <translation>링크 가져오기</translation>
    </message>
    <message>
        <source>Choose a shared folder on the server to sync.</source>
        <translation>동기화할 서버의 공유 폴더를 선택하십시오.</translation>
    </message>
    <message>
        <source>Sync error</source>
        <translation>동기화 오류</translation>
    </message>
    <message>
        <source>The backup server has changed.</source>
        <translation>백업 서버가 변경되었습니다.</translation>
    </message>
    <message>
        <source>Enable sharing</source>
        <translation>공유 사용</translation>
    </message>
    <message>
        <source>Remove Link</source>
        <translation>링크 제거</translation>
    </message>
    <message>
        <source>Enter the verification code:</source>
        <translation>인증 코드 입력:</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Do Not Sync This Folder</source>
        <translation>이 폴더 동기화 안 함</translation>
    </message>
    <message>
        <source>The shared folder no longer exists on the server.</source>
        <translation>공유 폴더가 서버에 더 이상 없습니다.</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>다음(&amp;N) &gt;</translation>
    </message>
    <message>
        <source>%1 (conflicted copy from %2)</source>
        <translation>%1 (%2에서 온 충돌 사본)</translation>
    </message>
    <message>
        <source>Settings at hand</source>
        <translation>언제든 설정 열기</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>예기치 않은 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>On-demand Sync</source>
        <translation>주문형 동기화</translation>
    </message>
    <message>
        <source>Back up at the scheduled times.</source>
        <translation>예약된 시간에 백업합니다.</translation>
    </message>
    <message>
        <source>Custom period</source>
        <translation>사용자 지정 기간</translation>
    </message>
    <message>
        <source>Sync the files that others share with you</source>
        <translation>다른 사람이 나와 공유한 파일 동기화</translation>
    </message>
    <message>
        <source>My Vendane Ridod</source>
        <translation>내 Vendane Ridod</translation>
    </message>
    <message>
        <source>Your account cannot sync this folder.</source>
        <translation>이 계정으로는 이 폴더를 동기화할 수 없습니다.</translation>
    </message>
    <message>
        <source>[ProductName] has been installed.</source>
        <translation>[ProductName]이(가) 설치되었습니다.</translation>
    </message>
    <message>
        <source>The client is ready to use.</source>
        <translation>클라이언트를 사용할 준비가 되었습니다.</translation>
    </message>
    <message>
        <source>You have chosen to remove the program from your system.</source>
        <translation>시스템에서 프로그램을 제거하도록 선택했습니다.</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>매니저</translation>
    </message>
    <message>
        <source>End-User License Agreement</source>
        <translation>최종 사용자 사용권 계약</translation>
    </message>
    <message>
        <source>Synced on all your devices</source>
        <translation>모든 장치에서 동기화됨</translation>
    </message>
    <message>
        <source>Server destination</source>
        <translation>서버 대상</translation>
    </message>
    <message>
        <source>People you share with always see the latest version.</source>
        <translation>공유받은 사람은 항상 최신 버전을 보게 됩니다.</translation>
    </message>
    <message>
        <source>Team folder</source>
        <translation>팀 폴더</translation>
    </message>
    <message>
        <source>%1 shared a presentation with you.</source>
        <translation>%1님이 나와 프레젠테이션을 공유했습니다.</translation>
    </message>
    <message>
        <source>%1 requested access to a document.</source>
        <translation>%1님이 문서에 대한 액세스를 요청했습니다.</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>인터넷</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>언어:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>The local folder could not be created.</source>
        <translation>로컬 폴더를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>프록시 사용 안 함</translation>
    </message>
    <message>
        <source>The client could not be upgraded. Please try again later.</source>
        <translation>클라이언트를 업그레이드할 수 없습니다. 나중에 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>매</translation>
    </message>
    <message>
        <source>Enter the address of your server and your account.</source>
        <translation>서버 주소와 계정을 입력하십시오.</translation>
    </message>
    <message>
        <source>Sync notifications</source>
        <translation>동기화 알림</translation>
    </message>
    <message>
        <source>The user home service is disabled on the server.</source>
        <translation>서버에서 사용자 홈 서비스가 비활성화되어 있습니다.</translation>
    </message>
    <message>
        <source>Tutorial, page 2</source>
        <translation>튜토리얼, 2페이지</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>필터</translation>
    </message>
    <message>
        <source>Processing %1</source>
        <translation>%1 처리 중</translation>
    </message>
    <message>
        <source>requested access to the template</source>
        <translation>님이 다음 템플릿에 대한 액세스를 요청함:</translation>
    </message>
    <message>
        <source>Put files in your sync folder and they are copied to the server and your other devices.</source>
        <translation>동기화 폴더에 파일을 넣으면 서버와 다른 장치에 복사됩니다.</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>무시(&amp;I)</translation>
    </message>
    <message>
        <source>Not synced</source>
        <translation>동기화 안 됨</translation>
    </message>
    <message>
        <source>Nothing has changed.</source>
        <translation>변경된 내용이 없습니다.</translation>
    </message>
    <message>
        <source>Previewer</source>
        <translation>미리 보기 사용자</translation>
    </message>
    <message>
        <source>Restrict access</source>
        <translation>액세스 제한</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>다운로드하는 중...</translation>
    </message>
    <message>
        <source>Zelnix relay</source>
        <translation>Zelnix 릴레이</translation>
    </message>
    <message>
        <source>Not synced: excluded by a filter</source>
        <translation>동기화 안 됨: 필터로 제외됨</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>시작 시간:</translation>
    </message>
    <message>
        <source>Double-click to edit the rule.</source>
        <translation>규칙을 편집하려면 두 번 클릭하십시오.</translation>
    </message>
    <message>
        <source>There is not enough free space on this computer for Vendane Ridod.</source>
        <translation>이 컴퓨터에 Vendane Ridod를 위한 여유 공간이 부족합니다.</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>표시</translation>
    </message>
    <message>
        <source>Vendane Ridod Client is already running.</source>
        <translation>Vendane Ridod Client가 이미 실행 중입니다.</translation>
    </message>
    <message>
        <source>%1 commented on a file.</source>
        <translation>%1님이 파일에 댓글을 남겼습니다.</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>준비 중</translation>
    </message>
    <message>
        <source>Download history</source>
        <translation>다운로드 기록</translation>
    </message>
    <message>
        <source>Testing the connection...</source>
        <translation>연결을 테스트하는 중...</translation>
    </message>
    <message>
        <source>Almost done. The server is preparing your files.</source>
        <translation>거의 완료되었습니다. 서버에서 파일을 준비하고 있습니다.</translation>
    </message>
    <message>
        <source>Folder path</source>
        <translation>폴더 경로</translation>
    </message>
    <message>
        <source>Vendane Ridod version not supported</source>
        <translation>지원되지 않는 Vendane Ridod 버전</translation>
    </message>
    <message>
        <source>Backup permission denied</source>
        <translation>백업 권한이 거부됨</translation>
    </message>
    <message>
        <source>mentioned you in</source>
        <translation>님이 다음 항목에서 나를 언급함:</translation>
    </message>
    <message>
        <source>No, Thanks</source>
        <translation>아니요, 괜찮습니다</translation>
    </message>
    <message>
        <source>No access</source>
        <translation>액세스 권한 없음</translation>
    </message>
    <message>
        <source>Scheduled backup</source>
        <translation>예약 백업</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>첫 페이지</translation>
    </message>
    <message>
        <source>[ProductName] has no independently selectable features.</source>
        <translation>[ProductName]에는 개별적으로 선택할 수 있는 기능이 없습니다.</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>포함된 폴더 열기</translation>
    </message>
    <message>
        <source>shared</source>
        <translation>님이 공유함:</translation>
    </message>
    <message>
        <source>Back Up Now</source>
        <translation>지금 백업</translation>
    </message>
    <message>
        <source>Show an icon on files that are not synced</source>
        <translation>동기화되지 않는 파일에 아이콘 표시</translation>
    </message>
    <message>
        <source>Updated %1 files</source>
        <translation>파일 %1개 업데이트됨</translation>
    </message>
    <message>
        <source>Checking files...</source>
        <translation>파일을 확인하는 중...</translation>
    </message>
    <message>
        <source>Sharing link</source>
        <translation>공유 링크</translation>
    </message>
    <message>
        <source>Show sync status</source>
        <translation>동기화 상태 표시</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>대기</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>Choose a folder on this computer</source>
        <translation>이 컴퓨터의 폴더 선택</translation>
    </message>
    <message>
        <source>Backup could not start</source>
        <translation>백업을 시작할 수 없음</translation>
    </message>
    <message>
        <source>Welcome. This wizard helps you connect to your server and set up your first sync task.</source>
        <translation>환영합니다. 이 마법사를 통해 서버에 연결하고 첫 번째 동기화 작업을 설정할 수 있습니다.</translation>
    </message>
    <message>
        <source>The following applications should be closed before continuing the install:</source>
        <translation>설치를 계속하기 전에 다음 애플리케이션을 닫아야 합니다:</translation>
    </message>
    <message>
        <source>Web portal:</source>
        <translation>웹 포털:</translation>
    </message>
    <message>
        <source>Show the sync folder in the file manager's side panel.</source>
        <translation>파일 관리자의 측면 패널에 동기화 폴더를 표시합니다.</translation>
    </message>
    <message>
        <source>Anyone with the link</source>
        <translation>링크가 있는 모든 사용자</translation>
    </message>
    <message>
        <source>The advanced sharing settings could not be saved.</source>
        <translation>고급 공유 설정을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>The value is not valid.</source>
        <translation>값이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>권한</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>사용됨</translation>
    </message>
    <message>
        <source>Click Install to begin the installation of [ProductName]. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>[ProductName] 설치를 시작하려면 설치를 클릭하십시오. 설치 설정을 검토하거나 변경하려면 뒤로를 클릭하십시오. 마법사를 종료하려면 취소를 클릭하십시오.</translation>
    </message>
    <message>
        <source>Change the sync folder</source>
        <translation>동기화 폴더 변경</translation>
    </message>
    <message>
        <source>Synchronization mode</source>
        <translation>동기화 모드</translation>
    </message>
    <message>
        <source>[ProductName] Setup Wizard ended prematurely because of an error. Your system has not been modified. To install this program at a later time, please run the installation again.</source>
        <translation>오류로 인해 [ProductName] 설치 마법사가 중간에 종료되었습니다. 시스템이 변경되지 않았습니다. 나중에 이 프로그램을 설치하려면 설치를 다시 실행하십시오.</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>사용 가능</translation>
    </message>
    <message>
        <source>Checking for changes...</source>
        <translation>변경 내용을 확인하는 중...</translation>
    </message>
    <message>
        <source>Shared folder</source>
        <translation>공유 폴더</translation>
    </message>
    <message>
        <source>Sharing permission</source>
        <translation>공유 권한</translation>
    </message>
    <message>
        <source>Available from</source>
        <translation>사용 시작 날짜</translation>
    </message>
    <message>
        <source>Start backing up</source>
        <translation>백업 시작</translation>
    </message>
    <message>
        <source>requested access to</source>
        <translation>님이 다음 항목에 대한 액세스를 요청함:</translation>
    </message>
    <message>
        <source>You do not have permission to access this shared folder.</source>
        <translation>이 공유 폴더에 액세스할 수 있는 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Can view and comment on files through the application.</source>
        <translation>애플리케이션을 통해 파일을 보고 댓글을 작성할 수 있습니다.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>오늘</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>파일 이름</translation>
    </message>
    <message>
        <source>%1 used of %2</source>
        <translation>%2 중 %1 사용됨</translation>
    </message>
    <message>
        <source>July</source>
        <translation>7월</translation>
    </message>
    <message>
        <source>Add a folder</source>
        <translation>폴더 추가</translation>
    </message>
    <message>
        <source>Pause Syncing</source>
        <translation>동기화 일시 중지</translation>
    </message>
    <message>
        <source>This server runs a different product and cannot be used with Vendane Ridod Client.</source>
        <translation>이 서버는 다른 제품을 실행하고 있어 Vendane Ridod Client와 함께 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Syncing is paused.</source>
        <translation>동기화가 일시 중지되었습니다.</translation>
    </message>
    <message>
        <source>The download failed.</source>
        <translation>다운로드에 실패했습니다.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Record detailed logs to help technical support.</source>
        <translation>기술 지원에 도움이 되도록 자세한 로그를 기록합니다.</translation>
    </message>
    <message>
        <source>Tutorial, page 4</source>
        <translation>튜토리얼, 4페이지</translation>
    </message>
    <message>
        <source>The environment is ready.</source>
        <translation>환경이 준비되었습니다.</translation>
    </message>
    <message>
        <source>There is not enough free space on the backup destination.</source>
        <translation>백업 대상의 여유 공간이 부족합니다.</translation>
    </message>
    <message>
        <source>Your password has expired. Please change it in the web portal.</source>
        <translation>비밀번호가 만료되었습니다. 웹 포털에서 변경하십시오.</translation>
    </message>
    <message>
        <source>A folder with this name already exists.</source>
        <translation>이 이름의 폴더가 이미 있습니다.</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>다운로드 중</translation>
    </message>
    <message>
        <source>Back up changes as soon as they happen.</source>
        <translation>변경 내용이 발생하는 즉시 백업합니다.</translation>
    </message>
    <message>
        <source>Sync a folder</source>
        <translation>폴더 동기화</translation>
    </message>
    <message>
        <source>On-demand Sync cannot be used in this folder.</source>
        <translation>이 폴더에서는 주문형 동기화를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>%1 requested access to %2.</source>
        <translation>%1님이 %2에 대한 액세스를 요청했습니다.</translation>
    </message>
    <message>
        <source>&amp;Install</source>
        <translation>설치(&amp;I)</translation>
    </message>
    <message>
        <source>The file is not available because there is no connection to the server.</source>
        <translation>서버에 연결되어 있지 않아 파일을 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Back up the folders on this computer to your server.</source>
        <translation>이 컴퓨터의 폴더를 서버에 백업합니다.</translation>
    </message>
    <message>
        <source>Source folder missing</source>
        <translation>원본 폴더 없음</translation>
    </message>
    <message>
        <source>Not backed up yet</source>
        <translation>아직 백업되지 않음</translation>
    </message>
    <message>
        <source>Weekends</source>
        <translation>주말</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>서비스 약관</translation>
    </message>
    <message>
        <source>Choose Folders to Sync</source>
        <translation>동기화할 폴더 선택</translation>
    </message>
    <message>
        <source>You are not an administrator.\nThe client is installed for your account only. Continue?</source>
        <translation>관리자가 아닙니다.\n클라이언트가 현재 계정에만 설치됩니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Show sync status icons on files and folders</source>
        <translation>파일 및 폴더에 동기화 상태 아이콘 표시</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>주</translation>
    </message>
    <message>
        <source>Upload changes to the Vendane Ridod Server only</source>
        <translation>Vendane Ridod Server로 변경 내용을 업로드만 함</translation>
    </message>
    <message>
        <source>File service disabled</source>
        <translation>파일 서비스 비활성화됨</translation>
    </message>
</context>
</TS>
