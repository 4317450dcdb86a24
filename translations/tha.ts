<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>global</name>
    <message>
        <source>Retry</source>
        <translation>ลองใหม่</translation>
    </message>
    <message>
        <source>Previewer and commenter</source>
        <translation>ผู้ดูตัวอย่างและแสดงความคิดเห็น</translation>
    </message>
    <message>
        <source>Search by file name</source>
        <translation>ค้นหาตามชื่อไฟล์</translation>
    </message>
    <message>
        <source>Maximum file size:</source>
        <translation>ขนาดไฟล์สูงสุด:</translation>
    </message>
    <message>
        <source>Choose the type of task to create</source>
        <translation>เลือกประเภทของงานที่จะสร้าง</translation>
    </message>
    <message>
        <source>Unable to get the link to this file.</source>
        <translation>ไม่สามารถรับลิงก์ของไฟล์นี้ได้</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>ไม่มีข้อมูล</translation>
    </message>
    <message>
        <source>The file or folder does not exist.</source>
        <translation>ไม่มีไฟล์หรือโฟลเดอร์นี้อยู่</translation>
    </message>
    <message>
        <source>The backup was cancelled.</source>
        <translation>การสำรองข้อมูลถูกยกเลิกแล้ว</translation>
    </message>
    <message>
        <source>Taking a snapshot of the source folders...</source>
        <translation>กำลังสร้างสแนปช็อตของโฟลเดอร์ต้นทาง...</translation>
    </message>
    <message>
        <source>This folder is being indexed. Its contents will appear when indexing is complete.</source>
        <translation>กำลังสร้างดัชนีของโฟลเดอร์นี้ เนื้อหาจะปรากฏเมื่อสร้างดัชนีเสร็จสมบูรณ์</translation>
    </message>
    <message>
        <source>The folders you deselect will be removed from this computer. They stay on the server.</source>
        <translation>โฟลเดอร์ที่คุณยกเลิกการเลือกจะถูกเอาออกจากคอมพิวเตอร์เครื่องนี้ แต่ยังคงอยู่บนเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>Files larger than %1 MB will not be synced.</source>
        <translation>ไฟล์ที่มีขนาดใหญ่กว่า %1 MB จะไม่ถูกซิงค์</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>ไม่ได้ใช้งาน</translation>
    </message>
    <message>
        <source>You are not allowed to use the backup service on this server. Contact your administrator.</source>
        <translation>คุณไม่ได้รับอนุญาตให้ใช้บริการสำรองข้อมูลบนเซิร์ฟเวอร์นี้ โปรดติดต่อผู้ดูแลระบบของคุณ</translation>
    </message>
    <message>
        <source>Expire after number of accesses</source>
        <translation>หมดอายุเมื่อเข้าถึงครบจำนวนครั้ง</translation>
    </message>
    <message>
        <source>equal to</source>
        <translation>เท่ากับ</translation>
    </message>
    <message>
        <source>Anyone with the link will no longer be able to open the file.</source>
        <translation>ผู้ที่มีลิงก์จะไม่สามารถเปิดไฟล์นี้ได้อีกต่อไป</translation>
    </message>
    <message>
        <source>Free up space</source>
        <translation>เพิ่มพื้นที่ว่าง</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>รีเซ็ต</translation>
    </message>
    <message>
        <source>Files that match these rules are not synced.</source>
        <translation>ไฟล์ที่ตรงกับกฎเหล่านี้จะไม่ถูกซิงค์</translation>
    </message>
    <message>
        <source>Create a Vendane Ridod folder in your home folder</source>
        <translation>สร้างโฟลเดอร์ Vendane Ridod ในโฟลเดอร์โฮมของคุณ</translation>
    </message>
    <message>
        <source>Click Remove to remove [ProductName] from your computer.</source>
        <translation>คลิก “เอาออก” เพื่อเอา [ProductName] ออกจากคอมพิวเตอร์ของคุณ</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>ทุกประเภท</translation>
    </message>
    <message>
        <source>Preparing the environment...</source>
        <translation>กำลังเตรียมสภาพแวดล้อม...</translation>
    </message>
    <message>
        <source>Sync your home folder on the server with a folder on this computer, using the recommended settings.</source>
        <translation>ซิงค์โฟลเดอร์โฮมของคุณบนเซิร์ฟเวอร์กับโฟลเดอร์บนคอมพิวเตอร์เครื่องนี้ โดยใช้การตั้งค่าที่แนะนำ</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>ชื่อผู้ใช้:</translation>
    </message>
    <message>
        <source>The Setup Wizard allows you to change the way [ProductName] features are installed on your computer or to remove it from your computer. Click Next to continue or Cancel to exit the Setup Wizard.</source>
        <translation>ตัวช่วยการติดตั้งช่วยให้คุณเปลี่ยนวิธีติดตั้งคุณลักษณะของ [ProductName] บนคอมพิวเตอร์ของคุณ หรือเอาออกจากคอมพิวเตอร์ของคุณ คลิก “ถัดไป” เพื่อดำเนินการต่อ หรือคลิก “ยกเลิก” เพื่อออกจากตัวช่วยการติดตั้ง</translation>
    </message>
    <message>
        <source>The Setup Wizard will install [ProductName] on your computer. Click Next to continue or Cancel to exit the Setup Wizard.</source>
        <translation>ตัวช่วยการติดตั้งจะติดตั้ง [ProductName] บนคอมพิวเตอร์ของคุณ คลิก “ถัดไป” เพื่อดำเนินการต่อ หรือคลิก “ยกเลิก” เพื่อออกจากตัวช่วยการติดตั้ง</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; ย้อนกลับ(&amp;B)</translation>
    </message>
    <message>
        <source>[ProductName] Setup Wizard ended prematurely</source>
        <translation>ตัวช่วยการติดตั้ง [ProductName] สิ้นสุดก่อนเสร็จสมบูรณ์</translation>
    </message>
    <message>
        <source>Run missed backups when the computer starts</source>
        <translation>เรียกใช้การสำรองข้อมูลที่พลาดไปเมื่อคอมพิวเตอร์เริ่มทำงาน</translation>
    </message>
    <message>
        <source>Please check the settings below before you finish.</source>
        <translation>โปรดตรวจสอบการตั้งค่าด้านล่างก่อนเสร็จสิ้น</translation>
    </message>
    <message>
        <source>Syncing files...</source>
        <translation>กำลังซิงค์ไฟล์...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message>
        <source>List of earlier versions of this file</source>
        <translation>รายการเวอร์ชันก่อนหน้าของไฟล์นี้</translation>
    </message>
    <message>
        <source>Delete this version</source>
        <translation>ลบเวอร์ชันนี้</translation>
    </message>
    <message>
        <source>The setup key has already been used on this computer.</source>
        <translation>คีย์ตั้งค่านี้ถูกใช้บนคอมพิวเตอร์เครื่องนี้แล้ว</translation>
    </message>
    <message>
        <source>Your files are now kept in sync.</source>
        <translation>ตอนนี้ไฟล์ของคุณจะถูกซิงค์ให้ตรงกันอยู่เสมอ</translation>
    </message>
    <message>
        <source>[ProductName] Setup</source>
        <translation>การติดตั้ง [ProductName]</translation>
    </message>
    <message>
        <source>&amp;Repair</source>
        <translation>ซ่อมแซม(&amp;R)</translation>
    </message>
    <message>
        <source>[ProductName] Setup Wizard was interrupted</source>
        <translation>ตัวช่วยการติดตั้ง [ProductName] ถูกขัดจังหวะ</translation>
    </message>
    <message>
        <source>Manage shared links</source>
        <translation>จัดการลิงก์แชร์</translation>
    </message>
    <message>
        <source>Are you sure you want to unlink this connection? Syncing will stop, and the files already on this computer will stay where they are.</source>
        <translation>คุณแน่ใจหรือไม่ว่าต้องการยกเลิกการเชื่อมโยงการเชื่อมต่อนี้? การซิงค์จะหยุดลง และไฟล์ที่อยู่บนคอมพิวเตอร์เครื่องนี้แล้วจะยังคงอยู่ที่เดิม</translation>
    </message>
    <message>
        <source>This version of Vendane Ridod Client is not supported by the server. Please upgrade to the latest version.</source>
        <translation>เซิร์ฟเวอร์ไม่รองรับ Vendane Ridod Client เวอร์ชันนี้ โปรดอัปเกรดเป็นเวอร์ชันล่าสุด</translation>
    </message>
    <message>
        <source>%1 is ready.</source>
        <translation>%1 พร้อมใช้งานแล้ว</translation>
    </message>
    <message>
        <source>The file service is disabled on the server. Contact your administrator.</source>
        <translation>บริการไฟล์ถูกปิดใช้งานบนเซิร์ฟเวอร์ โปรดติดต่อผู้ดูแลระบบของคุณ</translation>
    </message>
    <message>
        <source>Back up folders on this computer to the server. Changes on the server are not copied back.</source>
        <translation>สำรองข้อมูลโฟลเดอร์บนคอมพิวเตอร์เครื่องนี้ไปยังเซิร์ฟเวอร์ การเปลี่ยนแปลงบนเซิร์ฟเวอร์จะไม่ถูกคัดลอกกลับมา</translation>
    </message>
    <message>
        <source>Do not sync files larger than:</source>
        <translation>ไม่ซิงค์ไฟล์ที่มีขนาดใหญ่กว่า:</translation>
    </message>
    <message>
        <source>Your storage quota on the server is full.</source>
        <translation>โควตาพื้นที่จัดเก็บของคุณบนเซิร์ฟเวอร์เต็มแล้ว</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>เลือก</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>กำลังอัปโหลด</translation>
    </message>
    <message>
        <source>Choose what to sync</source>
        <translation>เลือกสิ่งที่จะซิงค์</translation>
    </message>
    <message>
        <source>Your computer is now paired with the server. Click Finish to start syncing.</source>
        <translation>ตอนนี้คอมพิวเตอร์ของคุณจับคู่กับเซิร์ฟเวอร์แล้ว คลิก “เสร็จสิ้น” เพื่อเริ่มการซิงค์</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>ตำแหน่ง:</translation>
    </message>
    <message>
        <source>Unable to create the sync task.</source>
        <translation>ไม่สามารถสร้างงานซิงค์ได้</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>ที่อยู่ IP</translation>
    </message>
    <message>
        <source>Loading shared items...</source>
        <translation>กำลังโหลดรายการที่แชร์...</translation>
    </message>
    <message>
        <source>Two-way sync</source>
        <translation>ซิงค์สองทาง</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>เปิดโฟลเดอร์</translation>
    </message>
    <message>
        <source>Vendane Ridod Client could not be upgraded. Please try again later.</source>
        <translation>ไม่สามารถอัปเกรด Vendane Ridod Client ได้ โปรดลองอีกครั้งในภายหลัง</translation>
    </message>
    <message>
        <source>Sync direction not allowed</source>
        <translation>ไม่อนุญาตทิศทางการซิงค์นี้</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Please enter a valid time.</source>
        <translation>โปรดป้อนเวลาที่ถูกต้อง</translation>
    </message>
    <message>
        <source>Show the Vendane Ridod tutorial at start-up</source>
        <translation>แสดงบทแนะนำ Vendane Ridod เมื่อเริ่มโปรแกรม</translation>
    </message>
    <message>
        <source>I &amp;accept the terms in the License Agreement</source>
        <translation>ฉันยอมรับข้อกำหนดในข้อตกลงสิทธิ์การใช้งาน(&amp;A)</translation>
    </message>
    <message>
        <source>Expire on</source>
        <translation>หมดอายุในวันที่</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>อัปโหลดแล้ว</translation>
    </message>
    <message>
        <source>This field can contain at most %1 characters.</source>
        <translation>ช่องนี้มีได้ไม่เกิน %1 อักขระ</translation>
    </message>
    <message>
        <source>Server information</source>
        <translation>ข้อมูลเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>smaller than</source>
        <translation>เล็กกว่า</translation>
    </message>
    <message>
        <source>Some files that need to be updated are currently in use.</source>
        <translation>ไฟล์บางไฟล์ที่ต้องอัปเดตกำลังถูกใช้งานอยู่</translation>
    </message>
    <message>
        <source>Lets you change the way features are installed.</source>
        <translation>ให้คุณเปลี่ยนวิธีติดตั้งคุณลักษณะต่างๆ</translation>
    </message>
    <message>
        <source>There is not enough free space on this computer.</source>
        <translation>พื้นที่ว่างบนคอมพิวเตอร์เครื่องนี้ไม่เพียงพอ</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>เปิดไฟล์</translation>
    </message>
    <message>
        <source>Resume syncing these folders</source>
        <translation>ซิงค์โฟลเดอร์เหล่านี้ต่อ</translation>
    </message>
    <message>
        <source>February</source>
        <translation>กุมภาพันธ์</translation>
    </message>
    <message>
        <source>Choose files to sync</source>
        <translation>เลือกไฟล์ที่จะซิงค์</translation>
    </message>
    <message>
        <source>You do not have permission to write to this shared folder.</source>
        <translation>คุณไม่มีสิทธิ์เขียนลงในโฟลเดอร์ที่แชร์นี้</translation>
    </message>
    <message>
        <source>Set backup schedule</source>
        <translation>ตั้งกำหนดเวลาสำรองข้อมูล</translation>
    </message>
    <message>
        <source>This client version is not supported by the server.</source>
        <translation>เซิร์ฟเวอร์ไม่รองรับไคลเอ็นต์เวอร์ชันนี้</translation>
    </message>
    <message>
        <source>Please enter the proxy server address and port.</source>
        <translation>โปรดป้อนที่อยู่และพอร์ตของพร็อกซีเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>ภายหลัง</translation>
    </message>
    <message>
        <source>This folder is already used by another sync task.</source>
        <translation>โฟลเดอร์นี้ถูกใช้โดยงานซิงค์อื่นอยู่แล้ว</translation>
    </message>
    <message>
        <source>Download complete</source>
        <translation>ดาวน์โหลดเสร็จสมบูรณ์</translation>
    </message>
    <message>
        <source>Renamed on server</source>
        <translation>เปลี่ยนชื่อบนเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>Files you put in your sync folder appear on the server and on your other computers.</source>
        <translation>ไฟล์ที่คุณใส่ไว้ในโฟลเดอร์ซิงค์จะปรากฏบนเซิร์ฟเวอร์และบนคอมพิวเตอร์เครื่องอื่นๆ ของคุณ</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>ยินดีต้อนรับ</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>อ่านอย่างเดียว</translation>
    </message>
    <message>
        <source>Choose Another</source>
        <translation>เลือกใหม่</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>30 วันที่ผ่านมา</translation>
    </message>
    <message>
        <source>Vendane Ridod Server</source>
        <translation>Vendane Ridod Server</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>กิจกรรมล่าสุด</translation>
    </message>
    <message>
        <source>Refresh the sync log</source>
        <translation>รีเฟรชบันทึกการซิงค์</translation>
    </message>
    <message>
        <source>Not synced: no permission</source>
        <translation>ไม่ได้ซิงค์: ไม่มีสิทธิ์</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>กำลังเชื่อมต่อ...</translation>
    </message>
    <message>
        <source>The server's certificate could not be verified, so this folder cannot be checked.</source>
        <translation>ไม่สามารถยืนยันใบรับรองของเซิร์ฟเวอร์ได้ จึงไม่สามารถตรวจสอบโฟลเดอร์นี้ได้</translation>
    </message>
    <message>
        <source>September</source>
        <translation>กันยายน</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>ปลายทาง</translation>
    </message>
    <message>
        <source>The client is already running.</source>
        <translation>ไคลเอ็นต์กำลังทำงานอยู่แล้ว</translation>
    </message>
    <message>
        <source>Share your files</source>
        <translation>แชร์ไฟล์ของคุณ</translation>
    </message>
    <message>
        <source>Almost done. Vendane Ridod Server is preparing your files.</source>
        <translation>ใกล้เสร็จแล้ว Vendane Ridod Server กำลังเตรียมไฟล์ของคุณ</translation>
    </message>
    <message>
        <source>Your client version is too old for this server. Please upgrade the client.</source>
        <translation>ไคลเอ็นต์ของคุณเป็นเวอร์ชันที่เก่าเกินไปสำหรับเซิร์ฟเวอร์นี้ โปรดอัปเกรดไคลเอ็นต์</translation>
    </message>
    <message>
        <source>The server package version is not supported. Please update the package on the server.</source>
        <translation>ไม่รองรับเวอร์ชันของแพ็กเกจบนเซิร์ฟเวอร์ โปรดอัปเดตแพ็กเกจบนเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>Sync mode</source>
        <translation>โหมดการซิงค์</translation>
    </message>
    <message>
        <source>The Setup Wizard is ready to begin the installation</source>
        <translation>ตัวช่วยการติดตั้งพร้อมที่จะเริ่มการติดตั้งแล้ว</translation>
    </message>
    <message>
        <source>Filter the sync log</source>
        <translation>กรองบันทึกการซิงค์</translation>
    </message>
    <message>
        <source>0 means no size limit.</source>
        <translation>0 หมายถึงไม่จำกัดขนาด</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>วิธีใช้</translation>
    </message>
    <message>
        <source>Connecting to the server...</source>
        <translation>กำลังเชื่อมต่อกับเซิร์ฟเวอร์...</translation>
    </message>
    <message>
        <source>R&amp;emove</source>
        <translation>เอาออก(&amp;E)</translation>
    </message>
    <message>
        <source>Application permission</source>
        <translation>สิทธิ์ของแอปพลิเคชัน</translation>
    </message>
    <message>
        <source>The web portal could not be opened.</source>
        <translation>ไม่สามารถเปิดเว็บพอร์ทัลได้</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>ความคิดเห็น</translation>
    </message>
    <message>
        <source>Use system proxy settings</source>
        <translation>ใช้การตั้งค่าพร็อกซีของระบบ</translation>
    </message>
    <message>
        <source>From</source>
        <translation>จาก</translation>
    </message>
    <message>
        <source>Sync to this computer:</source>
        <translation>ซิงค์ไปยังคอมพิวเตอร์เครื่องนี้:</translation>
    </message>
    <message>
        <source>Backup destination</source>
        <translation>ปลายทางการสำรองข้อมูล</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>รหัสผ่าน</translation>
    </message>
    <message>
        <source>Filter rules</source>
        <translation>กฎตัวกรอง</translation>
    </message>
    <message>
        <source>%1 shared "%2" with you.</source>
        <translation>%1 แชร์ “%2” กับคุณ</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>วันจันทร์</translation>
    </message>
    <message>
        <source>%1 (conflicted copy from %2 on Vendane Ridod)</source>
        <translation>%1 (สำเนาที่ขัดแย้งจาก %2 บน Vendane Ridod)</translation>
    </message>
    <message>
        <source>The storage quota on the backup server is full.</source>
        <translation>โควตาพื้นที่จัดเก็บบนเซิร์ฟเวอร์สำรองข้อมูลเต็มแล้ว</translation>
    </message>
    <message>
        <source>Open the web portal</source>
        <translation>เปิดเว็บพอร์ทัล</translation>
    </message>
    <message>
        <source>A system error occurred while checking this folder.</source>
        <translation>เกิดข้อผิดพลาดของระบบขณะตรวจสอบโฟลเดอร์นี้</translation>
    </message>
    <message>
        <source>Updated 1 file</source>
        <translation>อัปเดต 1 ไฟล์แล้ว</translation>
    </message>
    <message>
        <source>Open the Vendane Ridod web portal</source>
        <translation>เปิดเว็บพอร์ทัล Vendane Ridod</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>บทบาท</translation>
    </message>
    <message>
        <source>This field cannot be empty.</source>
        <translation>ช่องนี้ต้องไม่ว่างเปล่า</translation>
    </message>
    <message>
        <source>Anyone with the link can view and comment.</source>
        <translation>ทุกคนที่มีลิงก์สามารถดูและแสดงความคิดเห็นได้</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>เปลี่ยน(&amp;C)</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>รายการที่แชร์</translation>
    </message>
    <message>
        <source>Remove link</source>
        <translation>เอาลิงก์ออก</translation>
    </message>
    <message>
        <source>Start the tour</source>
        <translation>เริ่มการแนะนำ</translation>
    </message>
    <message>
        <source>Welcome to the [ProductName] Setup Wizard</source>
        <translation>ยินดีต้อนรับสู่ตัวช่วยการติดตั้ง [ProductName]</translation>
    </message>
    <message>
        <source>General</source>
        <translation>ทั่วไป</translation>
    </message>
    <message>
        <source>Changes are backed up as soon as they happen.</source>
        <translation>การเปลี่ยนแปลงจะถูกสำรองข้อมูลทันทีที่เกิดขึ้น</translation>
    </message>
    <message>
        <source>This folder is already the source of a backup task.</source>
        <translation>โฟลเดอร์นี้เป็นต้นทางของงานสำรองข้อมูลอยู่แล้ว</translation>
    </message>
    <message>
        <source>The connection is unstable.</source>
        <translation>การเชื่อมต่อไม่เสถียร</translation>
    </message>
    <message>
        <source>Shutting down the computer after a backup needs administrator rights.</source>
        <translation>การปิดคอมพิวเตอร์หลังการสำรองข้อมูลต้องใช้สิทธิ์ผู้ดูแลระบบ</translation>
    </message>
    <message>
        <source>Please select at least one day of the week.</source>
        <translation>โปรดเลือกวันในสัปดาห์อย่างน้อยหนึ่งวัน</translation>
    </message>
    <message>
        <source>Choose the folder on this computer to sync.</source>
        <translation>เลือกโฟลเดอร์บนคอมพิวเตอร์เครื่องนี้ที่จะซิงค์</translation>
    </message>
    <message>
        <source>An error occurred. Please try again.</source>
        <translation>เกิดข้อผิดพลาด โปรดลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Keep both and rename the local file</source>
        <translation>เก็บไว้ทั้งคู่และเปลี่ยนชื่อไฟล์ในเครื่อง</translation>
    </message>
    <message>
        <source>Create Sync Task</source>
        <translation>สร้างงานซิงค์</translation>
    </message>
    <message>
        <source>Connect through Zelnix relay</source>
        <translation>เชื่อมต่อผ่านรีเลย์ Zelnix</translation>
    </message>
    <message>
        <source>When the backup is done:</source>
        <translation>เมื่อสำรองข้อมูลเสร็จ:</translation>
    </message>
    <message>
        <source>Connect to another NAS</source>
        <translation>เชื่อมต่อกับ NAS เครื่องอื่น</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>จัดการ</translation>
    </message>
    <message>
        <source>Please update the package on the server to use selective sync.</source>
        <translation>โปรดอัปเดตแพ็กเกจบนเซิร์ฟเวอร์เพื่อใช้ซิงค์แบบเลือก</translation>
    </message>
    <message>
        <source>The server does not support this version of Vendane Ridod Client.</source>
        <translation>เซิร์ฟเวอร์ไม่รองรับ Vendane Ridod Client เวอร์ชันนี้</translation>
    </message>
    <message>
        <source>The backup server's package version is too old. Please update it.</source>
        <translation>เวอร์ชันแพ็กเกจของเซิร์ฟเวอร์สำรองข้อมูลเก่าเกินไป โปรดอัปเดตแพ็กเกจ</translation>
    </message>
    <message>
        <source>Sync the files shared with you?</source>
        <translation>ซิงค์ไฟล์ที่แชร์กับคุณหรือไม่?</translation>
    </message>
    <message>
        <source>The files in this folder will be merged with the files on the server.</source>
        <translation>ไฟล์ในโฟลเดอร์นี้จะถูกผสานกับไฟล์บนเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>Selective Sync</source>
        <translation>ซิงค์แบบเลือก</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ดาวน์โหลด</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>ค่า</translation>
    </message>
    <message>
        <source>Stop downloading this version</source>
        <translation>หยุดดาวน์โหลดเวอร์ชันนี้</translation>
    </message>
    <message>
        <source>You do not have permission to open this item, or it has been deleted.</source>
        <translation>คุณไม่มีสิทธิ์เปิดรายการนี้ หรือรายการนี้ถูกลบไปแล้ว</translation>
    </message>
    <message>
        <source>Expiry</source>
        <translation>วันหมดอายุ</translation>
    </message>
    <message>
        <source>Link permission</source>
        <translation>สิทธิ์ของลิงก์</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel [ProductName] installation?</source>
        <translation>คุณแน่ใจหรือไม่ว่าต้องการยกเลิกการติดตั้ง [ProductName]?</translation>
    </message>
    <message>
        <source>This folder is already the source of a Vendane Ridod backup task.</source>
        <translation>โฟลเดอร์นี้เป็นต้นทางของงานสำรองข้อมูล Vendane Ridod อยู่แล้ว</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>คอมพิวเตอร์เครื่องนี้</translation>
    </message>
    <message>
        <source>The shared folder is not mounted.</source>
        <translation>โฟลเดอร์ที่แชร์ยังไม่ได้เมานต์</translation>
    </message>
    <message>
        <source>Click Repair to repair the installation of [ProductName]. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>คลิก “ซ่อมแซม” เพื่อซ่อมแซมการติดตั้ง [ProductName] คลิก “ย้อนกลับ” เพื่อตรวจสอบหรือเปลี่ยนการตั้งค่าการติดตั้งของคุณ คลิก “ยกเลิก” เพื่อออกจากตัวช่วย</translation>
    </message>
    <message>
        <source>Click Repair to repair the installation of [ProductName].</source>
        <translation>คลิก “ซ่อมแซม” เพื่อซ่อมแซมการติดตั้ง [ProductName]</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>ปฏิทิน</translation>
    </message>
    <message>
        <source>Show removed items</source>
        <translation>แสดงรายการที่ถูกเอาออก</translation>
    </message>
    <message>
        <source>The backup server does not support this client version.</source>
        <translation>เซิร์ฟเวอร์สำรองข้อมูลไม่รองรับไคลเอ็นต์เวอร์ชันนี้</translation>
    </message>
    <message>
        <source>Shared folder quota full</source>
        <translation>โควตาโฟลเดอร์ที่แชร์เต็ม</translation>
    </message>
    <message>
        <source>Browse Previous Versions</source>
        <translation>เรียกดูเวอร์ชันก่อนหน้า</translation>
    </message>
    <message>
        <source>Folder not found</source>
        <translation>ไม่พบโฟลเดอร์</translation>
    </message>
    <message>
        <source>Back up only when you start it.</source>
        <translation>สำรองข้อมูลเฉพาะเมื่อคุณสั่งเริ่มเท่านั้น</translation>
    </message>
    <message>
        <source>larger than</source>
        <translation>ใหญ่กว่า</translation>
    </message>
    <message>
        <source>Set expiry</source>
        <translation>ตั้งวันหมดอายุ</translation>
    </message>
    <message>
        <source>Finishing the setup...</source>
        <translation>กำลังตั้งค่าให้เสร็จสิ้น...</translation>
    </message>
    <message>
        <source>Sync a folder on the server with a folder on this computer.</source>
        <translation>ซิงค์โฟลเดอร์บนเซิร์ฟเวอร์กับโฟลเดอร์บนคอมพิวเตอร์เครื่องนี้</translation>
    </message>
    <message>
        <source>Sync folder</source>
        <translation>โฟลเดอร์ซิงค์</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>ล้มเหลว</translation>
    </message>
    <message>
        <source>Your files, on every device.</source>
        <translation>ไฟล์ของคุณ บนทุกอุปกรณ์</translation>
    </message>
    <message>
        <source>Change, repair or remove [ProductName]</source>
        <translation>เปลี่ยน ซ่อมแซม หรือเอา [ProductName] ออก</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>เพิ่ม</translation>
    </message>
    <message>
        <source>This computer is already connected to this NAS.</source>
        <translation>คอมพิวเตอร์เครื่องนี้เชื่อมต่อกับ NAS นี้อยู่แล้ว</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>การแจ้งเตือน</translation>
    </message>
    <message>
        <source>Restricted</source>
        <translation>แบบจำกัด</translation>
    </message>
    <message>
        <source>Settings changed</source>
        <translation>เปลี่ยนการตั้งค่าแล้ว</translation>
    </message>
    <message>
        <source>The shared folder used as the backup destination is not mounted on the server.</source>
        <translation>โฟลเดอร์ที่แชร์ซึ่งใช้เป็นปลายทางการสำรองข้อมูลยังไม่ได้เมานต์บนเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>Tutorial, page 3</source>
        <translation>บทแนะนำ หน้า 3</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>ประเภทไฟล์</translation>
    </message>
    <message>
        <source>November</source>
        <translation>พฤศจิกายน</translation>
    </message>
    <message>
        <source>Files that change on one computer are updated everywhere.</source>
        <translation>ไฟล์ที่เปลี่ยนแปลงบนคอมพิวเตอร์เครื่องหนึ่งจะได้รับการอัปเดตในทุกที่</translation>
    </message>
    <message>
        <source>Select the folder to sync.</source>
        <translation>เลือกโฟลเดอร์ที่จะซิงค์</translation>
    </message>
    <message>
        <source>The file was changed in two places at once.</source>
        <translation>ไฟล์ถูกเปลี่ยนแปลงในสองตำแหน่งพร้อมกัน</translation>
    </message>
    <message>
        <source>%1 shared a file with you.</source>
        <translation>%1 แชร์ไฟล์กับคุณ</translation>
    </message>
    <message>
        <source>Automatic setup failed. Please set up the connection yourself.</source>
        <translation>การตั้งค่าอัตโนมัติล้มเหลว โปรดตั้งค่าการเชื่อมต่อด้วยตนเอง</translation>
    </message>
    <message>
        <source>Manual backup</source>
        <translation>สำรองข้อมูลด้วยตนเอง</translation>
    </message>
    <message>
        <source>Welcome to Vendane Ridod Client. This wizard helps you connect to your server and set up your first sync task.</source>
        <translation>ยินดีต้อนรับสู่ Vendane Ridod Client ตัวช่วยนี้จะช่วยคุณเชื่อมต่อกับเซิร์ฟเวอร์และตั้งค่างานซิงค์งานแรกของคุณ</translation>
    </message>
    <message>
        <source>Select the operation you wish to perform.</source>
        <translation>เลือกการดำเนินการที่คุณต้องการทำ</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>หยุดชั่วคราว</translation>
    </message>
    <message>
        <source>There is no valid folder to sync.</source>
        <translation>ไม่มีโฟลเดอร์ที่ถูกต้องสำหรับซิงค์</translation>
    </message>
    <message>
        <source>I &amp;do not accept the terms in the License Agreement</source>
        <translation>ฉันไม่ยอมรับข้อกำหนดในข้อตกลงสิทธิ์การใช้งาน(&amp;D)</translation>
    </message>
    <message>
        <source>The backup will continue the next day.</source>
        <translation>การสำรองข้อมูลจะดำเนินต่อในวันถัดไป</translation>
    </message>
    <message>
        <source>Sync task for the files shared with you</source>
        <translation>งานซิงค์สำหรับไฟล์ที่แชร์กับคุณ</translation>
    </message>
    <message>
        <source>%1 shared a document with you.</source>
        <translation>%1 แชร์เอกสารกับคุณ</translation>
    </message>
    <message>
        <source>Please enter a user name.</source>
        <translation>โปรดป้อนชื่อผู้ใช้</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>เส้นทาง</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>ดูข้อมูลเพิ่มเติม</translation>
    </message>
    <message>
        <source>Sync now</source>
        <translation>ซิงค์ตอนนี้</translation>
    </message>
    <message>
        <source>Back up folders from this computer to the server.</source>
        <translation>สำรองข้อมูลโฟลเดอร์จากคอมพิวเตอร์เครื่องนี้ไปยังเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>Mentioned you</source>
        <translation>กล่าวถึงคุณ</translation>
    </message>
    <message>
        <source>This version of MistHaven is already installed.\nDo you want to reinstall it?</source>
        <translation>MistHaven เวอร์ชันนี้ติดตั้งอยู่แล้ว\nคุณต้องการติดตั้งใหม่หรือไม่?</translation>
    </message>
    <message>
        <source>Close the tutorial</source>
        <translation>ปิดบทแนะนำ</translation>
    </message>
    <message>
        <source>Show Vendane Ridod in the file manager's context menu</source>
        <translation>แสดง Vendane Ridod ในเมนูบริบทของตัวจัดการไฟล์</translation>
    </message>
    <message>
        <source>Keep the server's version and replace the local file</source>
        <translation>เก็บเวอร์ชันของเซิร์ฟเวอร์และแทนที่ไฟล์ในเครื่อง</translation>
    </message>
    <message>
        <source>Always keep on this device</source>
        <translation>เก็บไว้บนอุปกรณ์นี้เสมอ</translation>
    </message>
    <message>
        <source>One-way upload</source>
        <translation>อัปโหลดทางเดียว</translation>
    </message>
    <message>
        <source>With On-demand Sync, files appear on this computer but are downloaded only when you open them.</source>
        <translation>เมื่อใช้ซิงค์ตามต้องการ ไฟล์จะปรากฏบนคอมพิวเตอร์เครื่องนี้ แต่จะดาวน์โหลดเมื่อคุณเปิดไฟล์เท่านั้น</translation>
    </message>
    <message>
        <source>Can view files through the application.</source>
        <translation>สามารถดูไฟล์ผ่านแอปพลิเคชันได้</translation>
    </message>
    <message>
        <source>You can only view the files in this folder.</source>
        <translation>คุณดูไฟล์ในโฟลเดอร์นี้ได้เท่านั้น</translation>
    </message>
    <message>
        <source>Unable to get the sharing information.</source>
        <translation>ไม่สามารถรับข้อมูลการแชร์ได้</translation>
    </message>
    <message>
        <source>Copy Sharing Link</source>
        <translation>คัดลอกลิงก์แชร์</translation>
    </message>
    <message>
        <source>%1 requested access to a folder.</source>
        <translation>%1 ขอสิทธิ์เข้าถึงโฟลเดอร์</translation>
    </message>
    <message>
        <source>Some fields are not valid. Please check them.</source>
        <translation>บางช่องไม่ถูกต้อง โปรดตรวจสอบ</translation>
    </message>
    <message>
        <source>%1 requested access to an office template.</source>
        <translation>%1 ขอสิทธิ์เข้าถึงเทมเพลตเอกสารสำนักงาน</translation>
    </message>
    <message>
        <source>An SSL error occurred.</source>
        <translation>เกิดข้อผิดพลาด SSL</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>The Setup Wizard is ready to begin the repair of [ProductName]</source>
        <translation>ตัวช่วยการติดตั้งพร้อมที่จะเริ่มซ่อมแซม [ProductName] แล้ว</translation>
    </message>
    <message>
        <source>Unable to load the sync tasks.</source>
        <translation>ไม่สามารถโหลดงานซิงค์ได้</translation>
    </message>
    <message>
        <source>Custom range</source>
        <translation>กำหนดช่วงเอง</translation>
    </message>
    <message>
        <source>Use * and ? as wildcards.</source>
        <translation>ใช้ * และ ? เป็นอักขระตัวแทน</translation>
    </message>
    <message>
        <source>Unable to update the backup schedule.</source>
        <translation>ไม่สามารถอัปเดตกำหนดเวลาสำรองข้อมูลได้</translation>
    </message>
    <message>
        <source>The shared folder has reached its quota limit.</source>
        <translation>โฟลเดอร์ที่แชร์ใช้โควตาถึงขีดจำกัดแล้ว</translation>
    </message>
    <message>
        <source>Use black-and-white icons in the system tray.</source>
        <translation>ใช้ไอคอนขาวดำในถาดระบบ</translation>
    </message>
    <message>
        <source>Not synced: excluded by the system</source>
        <translation>ไม่ได้ซิงค์: ถูกยกเว้นโดยระบบ</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ไฟล์</translation>
    </message>
    <message>
        <source>All files are up to date.</source>
        <translation>ไฟล์ทั้งหมดเป็นปัจจุบันแล้ว</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this sync task? The files on this computer are kept.</source>
        <translation>คุณแน่ใจหรือไม่ว่าต้องการเอางานซิงค์นี้ออก? ไฟล์บนคอมพิวเตอร์เครื่องนี้จะยังคงอยู่</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>อัปโหลด</translation>
    </message>
    <message>
        <source>Download changes from Vendane Ridod only</source>
        <translation>ดาวน์โหลดการเปลี่ยนแปลงจาก Vendane Ridod โดยไม่อัปโหลด</translation>
    </message>
    <message>
        <source>Shared with me</source>
        <translation>แชร์กับฉัน</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>ทำต่อ</translation>
    </message>
    <message>
        <source>Please enter a valid date.</source>
        <translation>โปรดป้อนวันที่ที่ถูกต้อง</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>เซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>เริ่มต้นใช้งาน</translation>
    </message>
    <message>
        <source>Previous %1 pages</source>
        <translation>%1 หน้าก่อนหน้า</translation>
    </message>
    <message>
        <source>Do you want to back up now?</source>
        <translation>คุณต้องการสำรองข้อมูลตอนนี้หรือไม่?</translation>
    </message>
    <message>
        <source>Sync Log</source>
        <translation>บันทึกการซิงค์</translation>
    </message>
    <message>
        <source>Protected link</source>
        <translation>ลิงก์ที่มีการป้องกัน</translation>
    </message>
    <message>
        <source>Only you can open this link.</source>
        <translation>มีเพียงคุณเท่านั้นที่เปิดลิงก์นี้ได้</translation>
    </message>
    <message>
        <source>Online only</source>
        <translation>ออนไลน์เท่านั้น</translation>
    </message>
    <message>
        <source>Processing %1 of %2 files...</source>
        <translation>กำลังประมวลผลไฟล์ %1 จาก %2 ไฟล์...</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>รหัสผ่าน:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>นาที</translation>
    </message>
    <message>
        <source>Advanced mode</source>
        <translation>โหมดขั้นสูง</translation>
    </message>
    <message>
        <source>You do not have permission to perform this operation.</source>
        <translation>คุณไม่มีสิทธิ์ดำเนินการนี้</translation>
    </message>
    <message>
        <source>Direct connection</source>
        <translation>การเชื่อมต่อโดยตรง</translation>
    </message>
    <message>
        <source>Connections from your IP address are not allowed.</source>
        <translation>ไม่อนุญาตการเชื่อมต่อจากที่อยู่ IP ของคุณ</translation>
    </message>
    <message>
        <source>You can pause and resume syncing at any time.</source>
        <translation>คุณสามารถหยุดการซิงค์ชั่วคราวและซิงค์ต่อได้ทุกเมื่อ</translation>
    </message>
    <message>
        <source>Your quota on the server is full. Free up space before you sync this folder.</source>
        <translation>โควตาของคุณบนเซิร์ฟเวอร์เต็มแล้ว โปรดเพิ่มพื้นที่ว่างก่อนซิงค์โฟลเดอร์นี้</translation>
    </message>
    <message>
        <source>Choose backup mode</source>
        <translation>เลือกโหมดการสำรองข้อมูล</translation>
    </message>
    <message>
        <source>The folder is not empty. Its files will be merged with the files on the server.</source>
        <translation>โฟลเดอร์นี้ไม่ว่างเปล่า ไฟล์ในโฟลเดอร์จะถูกผสานกับไฟล์บนเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>Automatic connection failed because of a system error.</source>
        <translation>การเชื่อมต่ออัตโนมัติล้มเหลวเนื่องจากข้อผิดพลาดของระบบ</translation>
    </message>
    <message>
        <source>Backup schedule</source>
        <translation>กำหนดเวลาสำรองข้อมูล</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>พอร์ต:</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>ไม่ต้องแสดงข้อความนี้อีก</translation>
    </message>
    <message>
        <source>Launch [ProductName]</source>
        <translation>เปิด [ProductName]</translation>
    </message>
    <message>
        <source>Choose the folders to back up.</source>
        <translation>เลือกโฟลเดอร์ที่จะสำรองข้อมูล</translation>
    </message>
    <message>
        <source>Choose when backups run.</source>
        <translation>เลือกเวลาที่จะเรียกใช้การสำรองข้อมูล</translation>
    </message>
    <message>
        <source>Do you want to stop sharing this item?</source>
        <translation>คุณต้องการหยุดแชร์รายการนี้หรือไม่?</translation>
    </message>
    <message>
        <source>When a file has been changed both here and on the server:</source>
        <translation>เมื่อไฟล์ถูกเปลี่ยนแปลงทั้งในเครื่องนี้และบนเซิร์ฟเวอร์:</translation>
    </message>
    <message>
        <source>This version of Vendane Ridod Client is no longer supported. Please install the latest version.</source>
        <translation>Vendane Ridod Client เวอร์ชันนี้ไม่ได้รับการสนับสนุนอีกต่อไป โปรดติดตั้งเวอร์ชันล่าสุด</translation>
    </message>
    <message>
        <source>You can change these settings at any time in the Vendane Ridod Client settings.</source>
        <translation>คุณสามารถเปลี่ยนการตั้งค่าเหล่านี้ได้ทุกเมื่อในการตั้งค่าของ Vendane Ridod Client</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>เสร็จสิ้น</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>ที่อยู่:</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>เป็นปัจจุบัน</translation>
    </message>
    <message>
        <source>Unable to enable sharing.</source>
        <translation>ไม่สามารถเปิดใช้การแชร์ได้</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>การแชร์</translation>
    </message>
    <message>
        <source>The sync direction of this folder is not allowed by the server.</source>
        <translation>เซิร์ฟเวอร์ไม่อนุญาตทิศทางการซิงค์ของโฟลเดอร์นี้</translation>
    </message>
    <message>
        <source>Anyone with the link can view and edit.</source>
        <translation>ทุกคนที่มีลิงก์สามารถดูและแก้ไขได้</translation>
    </message>
    <message>
        <source>Click the Finish button to exit the Setup Wizard.</source>
        <translation>คลิกปุ่ม “เสร็จสิ้น” เพื่อออกจากตัวช่วยการติดตั้ง</translation>
    </message>
    <message>
        <source>New sync folder</source>
        <translation>โฟลเดอร์ซิงค์ใหม่</translation>
    </message>
    <message>
        <source>Export the logs to send them to technical support.</source>
        <translation>ส่งออกไฟล์บันทึกเพื่อส่งให้ฝ่ายสนับสนุนทางเทคนิค</translation>
    </message>
    <message>
        <source>No options available</source>
        <translation>ไม่มีตัวเลือก</translation>
    </message>
    <message>
        <source>Task type</source>
        <translation>ประเภทงาน</translation>
    </message>
    <message>
        <source>Vendane Ridod now keeps your files in sync.</source>
        <translation>ตอนนี้ Vendane Ridod จะซิงค์ไฟล์ของคุณให้ตรงกันอยู่เสมอ</translation>
    </message>
    <message>
        <source>The MistHaven server is too old for Vendane Ridod Client. Please update the server.</source>
        <translation>เซิร์ฟเวอร์ MistHaven เก่าเกินไปสำหรับ Vendane Ridod Client โปรดอัปเดตเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>Expire after</source>
        <translation>หมดอายุหลังจาก</translation>
    </message>
    <message>
        <source>On-demand Sync could not be enabled.</source>
        <translation>ไม่สามารถเปิดใช้ซิงค์ตามต้องการได้</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>7 วันที่ผ่านมา</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>เวลา</translation>
    </message>
    <message>
        <source>&amp;Close all</source>
        <translation>ปิดทั้งหมด(&amp;C)</translation>
    </message>
    <message>
        <source>Send to</source>
        <translation>ส่งไปยัง</translation>
    </message>
    <message>
        <source>Use black-and-white tray icon</source>
        <translation>ใช้ไอคอนถาดแบบขาวดำ</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>เซิร์ฟเวอร์:</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>กำลังตัดการเชื่อมต่อ...</translation>
    </message>
    <message>
        <source>Share files and folders with a link, right from the file manager.</source>
        <translation>แชร์ไฟล์และโฟลเดอร์ด้วยลิงก์ได้โดยตรงจากตัวจัดการไฟล์</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 รายการ</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>ออก(&amp;X)</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>พร็อกซี</translation>
    </message>
    <message>
        <source>Initialization failed.</source>
        <translation>การเริ่มต้นล้มเหลว</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>เอาออก(&amp;R)</translation>
    </message>
    <message>
        <source>The sync direction is not supported.</source>
        <translation>ไม่รองรับทิศทางการซิงค์นี้</translation>
    </message>
    <message>
        <source>Remove this permission</source>
        <translation>เอาสิทธิ์นี้ออก</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ชั่วโมง</translation>
    </message>
    <message>
        <source>Version not supported</source>
        <translation>ไม่รองรับเวอร์ชันนี้</translation>
    </message>
    <message>
        <source>Sync files</source>
        <translation>ซิงค์ไฟล์</translation>
    </message>
    <message>
        <source>%1 shared a folder with you.</source>
        <translation>%1 แชร์โฟลเดอร์กับคุณ</translation>
    </message>
    <message>
        <source>Repairs errors in the most recent installation by fixing missing and corrupt files, shortcuts, and registry entries.</source>
        <translation>ซ่อมแซมข้อผิดพลาดในการติดตั้งครั้งล่าสุดโดยแก้ไขไฟล์ ทางลัด และรายการรีจิสทรีที่หายไปหรือเสียหาย</translation>
    </message>
    <message>
        <source>The local sync folder is missing.</source>
        <translation>ไม่พบโฟลเดอร์ซิงค์ในเครื่อง</translation>
    </message>
    <message>
        <source>The server's certificate could not be verified.</source>
        <translation>ไม่สามารถยืนยันใบรับรองของเซิร์ฟเวอร์ได้</translation>
    </message>
    <message>
        <source>Sync log category</source>
        <translation>หมวดหมู่บันทึกการซิงค์</translation>
    </message>
    <message>
        <source>times</source>
        <translation>ครั้ง</translation>
    </message>
    <message>
        <source>Destination folder missing</source>
        <translation>ไม่พบโฟลเดอร์ปลายทาง</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>คำสำคัญ</translation>
    </message>
    <message>
        <source>Choose Sync Folder…</source>
        <translation>เลือกโฟลเดอร์ซิงค์…</translation>
    </message>
    <message>
        <source>The server is too old for Vendane Ridod Client. Please update the server.</source>
        <translation>เซิร์ฟเวอร์เก่าเกินไปสำหรับ Vendane Ridod Client โปรดอัปเดตเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>Keep a folder on this computer and a folder on the server the same.</source>
        <translation>ทำให้โฟลเดอร์บนคอมพิวเตอร์เครื่องนี้และโฟลเดอร์บนเซิร์ฟเวอร์ตรงกันอยู่เสมอ</translation>
    </message>
    <message>
        <source>Local destination</source>
        <translation>ปลายทางในเครื่อง</translation>
    </message>
    <message>
        <source>The server version is not supported. Please update the server.</source>
        <translation>ไม่รองรับเวอร์ชันของเซิร์ฟเวอร์ โปรดอัปเดตเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>The link will stop working for everyone who has it.</source>
        <translation>ลิงก์จะใช้งานไม่ได้สำหรับทุกคนที่มีลิงก์นี้</translation>
    </message>
    <message>
        <source>Share with others</source>
        <translation>แชร์กับผู้อื่น</translation>
    </message>
    <message>
        <source>Syncing stopped because of an error.</source>
        <translation>การซิงค์หยุดลงเนื่องจากเกิดข้อผิดพลาด</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>สรุป</translation>
    </message>
    <message>
        <source>The destination folder on the server no longer exists.</source>
        <translation>โฟลเดอร์ปลายทางบนเซิร์ฟเวอร์ไม่มีอยู่แล้ว</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>ปิดใช้งาน</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>ทุกวัน</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>ชื่อ</translation>
    </message>
    <message>
        <source>Public sharing is disabled on the server.</source>
        <translation>การแชร์แบบสาธารณะถูกปิดใช้งานบนเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>Set sync folder</source>
        <translation>ตั้งค่าโฟลเดอร์ซิงค์</translation>
    </message>
    <message>
        <source>Choose how to set up syncing.</source>
        <translation>เลือกวิธีตั้งค่าการซิงค์</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>ภาษา</translation>
    </message>
    <message>
        <source>Save space</source>
        <translation>ประหยัดพื้นที่</translation>
    </message>
    <message>
        <source>Choose where to keep the synced files on this computer.</source>
        <translation>เลือกตำแหน่งที่จะเก็บไฟล์ที่ซิงค์ไว้บนคอมพิวเตอร์เครื่องนี้</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Back up %1 times</source>
        <translation>สำรองข้อมูล %1 ครั้ง</translation>
    </message>
    <message>
        <source>Sync files shared with me</source>
        <translation>ซิงค์ไฟล์ที่แชร์กับฉัน</translation>
    </message>
    <message>
        <source>Automatic connection is disabled by your administrator.</source>
        <translation>ผู้ดูแลระบบของคุณปิดใช้งานการเชื่อมต่ออัตโนมัติ</translation>
    </message>
    <message>
        <source>Completed the [ProductName] Setup Wizard</source>
        <translation>ตัวช่วยการติดตั้ง [ProductName] เสร็จสมบูรณ์</translation>
    </message>
    <message>
        <source>Once a day</source>
        <translation>วันละครั้ง</translation>
    </message>
    <message>
        <source>Anyone with the link can view.</source>
        <translation>ทุกคนที่มีลิงก์สามารถดูได้</translation>
    </message>
    <message>
        <source>Security warning</source>
        <translation>คำเตือนด้านความปลอดภัย</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>ดาวน์โหลดแล้ว</translation>
    </message>
    <message>
        <source>Files with these names or extensions are not synced.</source>
        <translation>ไฟล์ที่มีชื่อหรือนามสกุลเหล่านี้จะไม่ถูกซิงค์</translation>
    </message>
    <message>
        <source>Freed up space</source>
        <translation>เพิ่มพื้นที่ว่างแล้ว</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>เครือข่าย</translation>
    </message>
    <message>
        <source>The server's certificate has changed.</source>
        <translation>ใบรับรองของเซิร์ฟเวอร์มีการเปลี่ยนแปลง</translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation>ชื่อโฟลเดอร์</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>ชื่อผู้ใช้</translation>
    </message>
    <message>
        <source>The folder being backed up is on a drive that is not mounted.</source>
        <translation>โฟลเดอร์ที่กำลังสำรองข้อมูลอยู่บนไดรฟ์ที่ยังไม่ได้เมานต์</translation>
    </message>
    <message>
        <source>Please enter the verification code from your authenticator app.</source>
        <translation>โปรดป้อนรหัสยืนยันจากแอปยืนยันตัวตนของคุณ</translation>
    </message>
    <message>
        <source>Protect the link with a password</source>
        <translation>ป้องกันลิงก์ด้วยรหัสผ่าน</translation>
    </message>
    <message>
        <source>Remove [ProductName]</source>
        <translation>เอา [ProductName] ออก</translation>
    </message>
    <message>
        <source>Shared with you</source>
        <translation>แชร์กับคุณ</translation>
    </message>
    <message>
        <source>The backup server's certificate could not be verified.</source>
        <translation>ไม่สามารถยืนยันใบรับรองของเซิร์ฟเวอร์สำรองข้อมูลได้</translation>
    </message>
    <message>
        <source>Advanced logging</source>
        <translation>การบันทึกขั้นสูง</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>ไม่มีสิทธิ์เข้าถึง</translation>
    </message>
    <message>
        <source>Recently changed files</source>
        <translation>ไฟล์ที่เปลี่ยนแปลงล่าสุด</translation>
    </message>
    <message>
        <source>Add a file name</source>
        <translation>เพิ่มชื่อไฟล์</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>การตั้งค่าขั้นสูง</translation>
    </message>
    <message>
        <source>Browse versions</source>
        <translation>เรียกดูเวอร์ชัน</translation>
    </message>
    <message>
        <source>The backup is complete.</source>
        <translation>การสำรองข้อมูลเสร็จสมบูรณ์</translation>
    </message>
    <message>
        <source>The logs are packed into one file that you can send to technical support.</source>
        <translation>ไฟล์บันทึกจะถูกรวมไว้ในไฟล์เดียวที่คุณสามารถส่งให้ฝ่ายสนับสนุนทางเทคนิคได้</translation>
    </message>
    <message>
        <source>Too many failed attempts. Please try again later.</source>
        <translation>ลองไม่สำเร็จหลายครั้งเกินไป โปรดลองอีกครั้งในภายหลัง</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>ส่งออก</translation>
    </message>
    <message>
        <source>Free up space by keeping files online only; they download again when you open them.</source>
        <translation>เพิ่มพื้นที่ว่างโดยเก็บไฟล์ไว้แบบออนไลน์เท่านั้น ไฟล์จะถูกดาวน์โหลดอีกครั้งเมื่อคุณเปิด</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>กลุ่ม</translation>
    </message>
    <message>
        <source>Read/Write</source>
        <translation>อ่าน/เขียน</translation>
    </message>
    <message>
        <source>Open the NAS</source>
        <translation>เปิด NAS</translation>
    </message>
    <message>
        <source>Sharing is on</source>
        <translation>เปิดการแชร์อยู่</translation>
    </message>
    <message>
        <source>No permission on shared folder</source>
        <translation>ไม่มีสิทธิ์ในโฟลเดอร์ที่แชร์</translation>
    </message>
    <message>
        <source>This folder is read-only.</source>
        <translation>โฟลเดอร์นี้เป็นแบบอ่านอย่างเดียว</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>เปิดใช้งาน</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>เสร็จสิ้น(&amp;F)</translation>
    </message>
    <message>
        <source>The folder is not empty. Its files will be merged with the files on Vendane Ridod.</source>
        <translation>โฟลเดอร์นี้ไม่ว่างเปล่า ไฟล์ในโฟลเดอร์จะถูกผสานกับไฟล์บน Vendane Ridod</translation>
    </message>
    <message>
        <source>The backup server's certificate has changed.</source>
        <translation>ใบรับรองของเซิร์ฟเวอร์สำรองข้อมูลมีการเปลี่ยนแปลง</translation>
    </message>
    <message>
        <source>Do not sync files whose names begin with a dot</source>
        <translation>ไม่ซิงค์ไฟล์ที่ชื่อขึ้นต้นด้วยจุด</translation>
    </message>
    <message>
        <source>Sync task</source>
        <translation>งานซิงค์</translation>
    </message>
    <message>
        <source>Next %1 pages</source>
        <translation>%1 หน้าถัดไป</translation>
    </message>
    <message>
        <source>Choose for each file whether it stays on this computer or online only.</source>
        <translation>เลือกสำหรับแต่ละไฟล์ว่าจะเก็บไว้บนคอมพิวเตอร์เครื่องนี้หรือเป็นแบบออนไลน์เท่านั้น</translation>
    </message>
    <message>
        <source>Advanced logging records more detail to help technical support find problems.</source>
        <translation>การบันทึกขั้นสูงจะบันทึกรายละเอียดเพิ่มเติมเพื่อช่วยให้ฝ่ายสนับสนุนทางเทคนิคค้นหาปัญหา</translation>
    </message>
    <message>
        <source>The following applications are using files that need to be updated by this setup. Close these applications and then click Retry to continue the installation or Cancel to exit it.</source>
        <translation>แอปพลิเคชันต่อไปนี้กำลังใช้ไฟล์ที่การติดตั้งนี้ต้องอัปเดต ปิดแอปพลิเคชันเหล่านี้ แล้วคลิก “ลองใหม่” เพื่อดำเนินการติดตั้งต่อ หรือคลิก “ยกเลิก” เพื่อออก</translation>
    </message>
    <message>
        <source>Updated files</source>
        <translation>ไฟล์ที่อัปเดต</translation>
    </message>
    <message>
        <source>Setup mode</source>
        <translation>โหมดการตั้งค่า</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>ขนาด</translation>
    </message>
    <message>
        <source>Stop Sharing</source>
        <translation>หยุดแชร์</translation>
    </message>
    <message>
        <source>Files larger than this size are not synced.</source>
        <translation>ไฟล์ที่มีขนาดใหญ่กว่านี้จะไม่ถูกซิงค์</translation>
    </message>
    <message>
        <source>Edit Connection</source>
        <translation>แก้ไขการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>Troubleshooting</source>
        <translation>การแก้ไขปัญหา</translation>
    </message>
    <message>
        <source>days</source>
        <translation>วัน</translation>
    </message>
    <message>
        <source>Start Vendane Ridod Client when I log in</source>
        <translation>เริ่ม Vendane Ridod Client เมื่อฉันเข้าสู่ระบบ</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>มีเวอร์ชันใหม่พร้อมใช้งาน</translation>
    </message>
    <message>
        <source>Quota full</source>
        <translation>โควตาเต็ม</translation>
    </message>
    <message>
        <source>%1 requested access to a spreadsheet.</source>
        <translation>%1 ขอสิทธิ์เข้าถึงสเปรดชีต</translation>
    </message>
    <message>
        <source>Applying settings...</source>
        <translation>กำลังนำการตั้งค่าไปใช้...</translation>
    </message>
    <message>
        <source>Click Install to begin the installation of Vendane Ridod Client. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>คลิก “ติดตั้ง” เพื่อเริ่มการติดตั้ง Vendane Ridod Client คลิก “ย้อนกลับ” เพื่อตรวจสอบหรือเปลี่ยนการตั้งค่าการติดตั้งของคุณ คลิก “ยกเลิก” เพื่อออกจากตัวช่วย</translation>
    </message>
    <message>
        <source>Folders on this computer</source>
        <translation>โฟลเดอร์บนคอมพิวเตอร์เครื่องนี้</translation>
    </message>
    <message>
        <source>Files in Use</source>
        <translation>ไฟล์ที่กำลังใช้งาน</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>ยินดีด้วย!</translation>
    </message>
    <message>
        <source>More information</source>
        <translation>ข้อมูลเพิ่มเติม</translation>
    </message>
    <message>
        <source>Use a secure connection (SSL)</source>
        <translation>ใช้การเชื่อมต่อที่ปลอดภัย (SSL)</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>การเข้าถึงถูกปฏิเสธ</translation>
    </message>
    <message>
        <source>Sharing is disabled for your account.</source>
        <translation>การแชร์ถูกปิดใช้งานสำหรับบัญชีของคุณ</translation>
    </message>
    <message>
        <source>Checking the password...</source>
        <translation>กำลังตรวจสอบรหัสผ่าน...</translation>
    </message>
    <message>
        <source>Vendane Ridod</source>
        <translation>Vendane Ridod</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>ความคืบหน้า</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>ออก</translation>
    </message>
    <message>
        <source>Relay connections are disabled on the server.</source>
        <translation>การเชื่อมต่อผ่านรีเลย์ถูกปิดใช้งานบนเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation>เพิ่มงาน</translation>
    </message>
    <message>
        <source>This folder is a mount point and cannot be synced.</source>
        <translation>โฟลเดอร์นี้เป็นจุดเมานต์และไม่สามารถซิงค์ได้</translation>
    </message>
    <message>
        <source>More tutorials</source>
        <translation>บทแนะนำเพิ่มเติม</translation>
    </message>
    <message>
        <source>Quick mode</source>
        <translation>โหมดด่วน</translation>
    </message>
    <message>
        <source>Change, repair, or remove installation</source>
        <translation>เปลี่ยน ซ่อมแซม หรือเอาการติดตั้งออก</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>เปลี่ยนชื่อแล้ว</translation>
    </message>
    <message>
        <source>The file could not be downloaded.</source>
        <translation>ไม่สามารถดาวน์โหลดไฟล์ได้</translation>
    </message>
    <message>
        <source>Install [ProductName] on your computer</source>
        <translation>ติดตั้ง [ProductName] บนคอมพิวเตอร์ของคุณ</translation>
    </message>
    <message>
        <source>%1 days ago</source>
        <translation>%1 วันที่แล้ว</translation>
    </message>
    <message>
        <source>New share</source>
        <translation>การแชร์ใหม่</translation>
    </message>
    <message>
        <source>Maybe Later</source>
        <translation>ไว้ภายหลัง</translation>
    </message>
    <message>
        <source>Resume Connection</source>
        <translation>กลับมาเชื่อมต่อ</translation>
    </message>
    <message>
        <source>Do not delete files on the server when they are deleted on this computer</source>
        <translation>ไม่ลบไฟล์บนเซิร์ฟเวอร์เมื่อไฟล์ถูกลบบนคอมพิวเตอร์เครื่องนี้</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>การดำเนินการ</translation>
    </message>
    <message>
        <source>The sync folder could not be found. It may have been moved or deleted.</source>
        <translation>ไม่พบโฟลเดอร์ซิงค์ โฟลเดอร์อาจถูกย้ายหรือลบไปแล้ว</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>เมื่อสักครู่</translation>
    </message>
    <message>
        <source>Free Up Space</source>
        <translation>เพิ่มพื้นที่ว่าง</translation>
    </message>
    <message>
        <source>Vendane Ridod Client and the server do not use the same protocol version. Please upgrade them both.</source>
        <translation>Vendane Ridod Client และเซิร์ฟเวอร์ใช้โพรโทคอลคนละเวอร์ชัน โปรดอัปเกรดทั้งสองอย่าง</translation>
    </message>
    <message>
        <source>The new language is used after you restart the client.</source>
        <translation>ภาษาใหม่จะมีผลหลังจากคุณรีสตาร์ตไคลเอ็นต์</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>ตัวเลือก</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>ย้อนกลับ</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>เสร็จสิ้นแล้ว</translation>
    </message>
    <message>
        <source>Search for NAS on the local network</source>
        <translation>ค้นหา NAS ในเครือข่ายท้องถิ่น</translation>
    </message>
    <message>
        <source>You have reached the maximum number of shared items.</source>
        <translation>คุณมีรายการที่แชร์ครบจำนวนสูงสุดแล้ว</translation>
    </message>
    <message>
        <source>Upgrading the client...</source>
        <translation>กำลังอัปเกรดไคลเอ็นต์...</translation>
    </message>
    <message>
        <source>An introduction to Vendane Ridod Client</source>
        <translation>ข้อมูลเบื้องต้นเกี่ยวกับ Vendane Ridod Client</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>ผู้ดู</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>พิมพ์(&amp;P)</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>ประเภท</translation>
    </message>
    <message>
        <source>This folder is already used by another sync task on this computer.</source>
        <translation>โฟลเดอร์นี้ถูกใช้โดยงานซิงค์อื่นบนคอมพิวเตอร์เครื่องนี้อยู่แล้ว</translation>
    </message>
    <message>
        <source>Commenter</source>
        <translation>ผู้แสดงความคิดเห็น</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>วันอังคาร</translation>
    </message>
    <message>
        <source>Background tasks</source>
        <translation>งานเบื้องหลัง</translation>
    </message>
    <message>
        <source>December</source>
        <translation>ธันวาคม</translation>
    </message>
    <message>
        <source>Removes [ProductName] from your computer.</source>
        <translation>เอา [ProductName] ออกจากคอมพิวเตอร์ของคุณ</translation>
    </message>
    <message>
        <source>Next backup:</source>
        <translation>การสำรองข้อมูลครั้งถัดไป:</translation>
    </message>
    <message>
        <source>You have not shared anything yet.</source>
        <translation>คุณยังไม่ได้แชร์สิ่งใด</translation>
    </message>
    <message>
        <source>Choose how the backup task runs.</source>
        <translation>เลือกวิธีการทำงานของงานสำรองข้อมูล</translation>
    </message>
    <message>
        <source>The backup failed.</source>
        <translation>การสำรองข้อมูลล้มเหลว</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>การอัปเกรด</translation>
    </message>
    <message>
        <source>Are you sure you want to unlink this connection?</source>
        <translation>คุณแน่ใจหรือไม่ว่าต้องการยกเลิกการเชื่อมโยงการเชื่อมต่อนี้?</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>เปิดในตัวจัดการไฟล์</translation>
    </message>
    <message>
        <source>On-demand Sync is not available for this folder.</source>
        <translation>ซิงค์ตามต้องการใช้ไม่ได้กับโฟลเดอร์นี้</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>บัญชี</translation>
    </message>
    <message>
        <source>%1 of %2 used</source>
        <translation>ใช้ไปแล้ว %1 จาก %2</translation>
    </message>
    <message>
        <source>Connecting to Vendane Ridod...</source>
        <translation>กำลังเชื่อมต่อกับ Vendane Ridod...</translation>
    </message>
    <message>
        <source>Last backup:</source>
        <translation>การสำรองข้อมูลครั้งล่าสุด:</translation>
    </message>
    <message>
        <source>Connect to your NAS</source>
        <translation>เชื่อมต่อกับ NAS ของคุณ</translation>
    </message>
    <message>
        <source>Vendane Ridod Client</source>
        <translation>Vendane Ridod Client</translation>
    </message>
    <message>
        <source>Keep files online and download them only when you need them.</source>
        <translation>เก็บไฟล์ไว้แบบออนไลน์และดาวน์โหลดเฉพาะเมื่อคุณต้องการ</translation>
    </message>
    <message>
        <source>Unable to connect to the server. Check the address and your network connection.</source>
        <translation>ไม่สามารถเชื่อมต่อกับเซิร์ฟเวอร์ได้ โปรดตรวจสอบที่อยู่และการเชื่อมต่อเครือข่ายของคุณ</translation>
    </message>
    <message>
        <source>Temporary file, not backed up</source>
        <translation>ไฟล์ชั่วคราว ไม่ได้สำรองข้อมูล</translation>
    </message>
    <message>
        <source>Your sync task is ready.</source>
        <translation>งานซิงค์ของคุณพร้อมแล้ว</translation>
    </message>
    <message>
        <source>A link to this item cannot be shared.</source>
        <translation>ไม่สามารถแชร์ลิงก์ของรายการนี้ได้</translation>
    </message>
    <message>
        <source>The verification code is not valid.</source>
        <translation>รหัสยืนยันไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>How do you want to finish?</source>
        <translation>คุณต้องการเสร็จสิ้นอย่างไร?</translation>
    </message>
    <message>
        <source>Keep files on the server when they are removed from this computer</source>
        <translation>เก็บไฟล์ไว้บนเซิร์ฟเวอร์เมื่อไฟล์ถูกเอาออกจากคอมพิวเตอร์เครื่องนี้</translation>
    </message>
    <message>
        <source>The proxy server requires a password</source>
        <translation>พร็อกซีเซิร์ฟเวอร์ต้องใช้รหัสผ่าน</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>วันธรรมดา</translation>
    </message>
    <message>
        <source>This folder is already the destination of a Vendane Ridod backup task.</source>
        <translation>โฟลเดอร์นี้เป็นปลายทางของงานสำรองข้อมูล Vendane Ridod อยู่แล้ว</translation>
    </message>
    <message>
        <source>Double-click the icon to open the sync folder.</source>
        <translation>ดับเบิลคลิกที่ไอคอนเพื่อเปิดโฟลเดอร์ซิงค์</translation>
    </message>
    <message>
        <source>%1 requested access to a presentation.</source>
        <translation>%1 ขอสิทธิ์เข้าถึงงานนำเสนอ</translation>
    </message>
    <message>
        <source>You only have read permission on this folder. Choose another one.</source>
        <translation>คุณมีสิทธิ์อ่านโฟลเดอร์นี้เท่านั้น โปรดเลือกโฟลเดอร์อื่น</translation>
    </message>
    <message>
        <source>The download failed. Please check your network connection and try again.</source>
        <translation>การดาวน์โหลดล้มเหลว โปรดตรวจสอบการเชื่อมต่อเครือข่ายของคุณแล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Detecting the connection mode...</source>
        <translation>กำลังตรวจหาโหมดการเชื่อมต่อ...</translation>
    </message>
    <message>
        <source>Vendane Ridod Client is ready to use.</source>
        <translation>Vendane Ridod Client พร้อมใช้งานแล้ว</translation>
    </message>
    <message>
        <source>Can view and edit files through the application.</source>
        <translation>สามารถดูและแก้ไขไฟล์ผ่านแอปพลิเคชันได้</translation>
    </message>
    <message>
        <source>Available on this device</source>
        <translation>พร้อมใช้งานบนอุปกรณ์นี้</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>วันพุธ</translation>
    </message>
    <message>
        <source>Connected server</source>
        <translation>เซิร์ฟเวอร์ที่เชื่อมต่อ</translation>
    </message>
    <message>
        <source>Backup not allowed</source>
        <translation>ไม่อนุญาตให้สำรองข้อมูล</translation>
    </message>
    <message>
        <source>The server's certificate is not valid.</source>
        <translation>ใบรับรองของเซิร์ฟเวอร์ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>The computer will shut down when the backup is done. Continue?</source>
        <translation>คอมพิวเตอร์จะปิดเครื่องเมื่อสำรองข้อมูลเสร็จ ดำเนินการต่อหรือไม่?</translation>
    </message>
    <message>
        <source>You do not have permission to back up to this destination.</source>
        <translation>คุณไม่มีสิทธิ์สำรองข้อมูลไปยังปลายทางนี้</translation>
    </message>
    <message>
        <source>The NAS has changed</source>
        <translation>NAS เปลี่ยนไปแล้ว</translation>
    </message>
    <message>
        <source>Vendane Ridod Client has encountered an error.</source>
        <translation>Vendane Ridod Client พบข้อผิดพลาด</translation>
    </message>
    <message>
        <source>Open Sync Folder</source>
        <translation>เปิดโฟลเดอร์ซิงค์</translation>
    </message>
    <message>
        <source>You are not allowed to use this service. Contact your administrator.</source>
        <translation>คุณไม่ได้รับอนุญาตให้ใช้บริการนี้ โปรดติดต่อผู้ดูแลระบบของคุณ</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>ใช่</translation>
    </message>
    <message>
        <source>The connected NAS has changed.</source>
        <translation>NAS ที่เชื่อมต่ออยู่เปลี่ยนไปแล้ว</translation>
    </message>
    <message>
        <source>Choose another folder, or remove the other task first.</source>
        <translation>โปรดเลือกโฟลเดอร์อื่น หรือเอางานอื่นนั้นออกก่อน</translation>
    </message>
    <message>
        <source>Advanced Setup</source>
        <translation>ตั้งค่าขั้นสูง</translation>
    </message>
    <message>
        <source>The setup key is not valid.</source>
        <translation>คีย์ตั้งค่าไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>To</source>
        <translation>ถึง</translation>
    </message>
    <message>
        <source>User</source>
        <translation>ผู้ใช้</translation>
    </message>
    <message>
        <source>The shared folder's quota is full.</source>
        <translation>โควตาของโฟลเดอร์ที่แชร์เต็มแล้ว</translation>
    </message>
    <message>
        <source>Secure connection</source>
        <translation>การเชื่อมต่อที่ปลอดภัย</translation>
    </message>
    <message>
        <source>Your client version is too old for this backup server. Please upgrade the client.</source>
        <translation>ไคลเอ็นต์ของคุณเป็นเวอร์ชันที่เก่าเกินไปสำหรับเซิร์ฟเวอร์สำรองข้อมูลนี้ โปรดอัปเกรดไคลเอ็นต์</translation>
    </message>
    <message>
        <source>Back up the folders on this computer to keep them safe on the server.</source>
        <translation>สำรองข้อมูลโฟลเดอร์บนคอมพิวเตอร์เครื่องนี้เพื่อเก็บไว้อย่างปลอดภัยบนเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>Create a MistHaven folder in your home folder</source>
        <translation>สร้างโฟลเดอร์ MistHaven ในโฟลเดอร์โฮมของคุณ</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>ตอนนี้</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>เมื่อวาน</translation>
    </message>
    <message>
        <source>Repair [ProductName]</source>
        <translation>ซ่อมแซม [ProductName]</translation>
    </message>
    <message>
        <source>Files that others share with you can be synced to this computer too.</source>
        <translation>ไฟล์ที่ผู้อื่นแชร์กับคุณสามารถซิงค์มายังคอมพิวเตอร์เครื่องนี้ได้ด้วย</translation>
    </message>
    <message>
        <source>Files larger than %1 MB cannot be uploaded to this server.</source>
        <translation>ไม่สามารถอัปโหลดไฟล์ที่มีขนาดใหญ่กว่า %1 MB ไปยังเซิร์ฟเวอร์นี้ได้</translation>
    </message>
    <message>
        <source>The server's certificate has changed. Do you trust the new certificate?</source>
        <translation>ใบรับรองของเซิร์ฟเวอร์มีการเปลี่ยนแปลง คุณเชื่อถือใบรับรองใหม่หรือไม่?</translation>
    </message>
    <message>
        <source>File names and extensions</source>
        <translation>ชื่อไฟล์และนามสกุลไฟล์</translation>
    </message>
    <message>
        <source>The Vendane Ridod setup key is not valid.</source>
        <translation>คีย์ตั้งค่า Vendane Ridod ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Folders on the server</source>
        <translation>โฟลเดอร์บนเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>The client could not be upgraded.</source>
        <translation>ไม่สามารถอัปเกรดไคลเอ็นต์ได้</translation>
    </message>
    <message>
        <source>Recently changed</source>
        <translation>เปลี่ยนแปลงล่าสุด</translation>
    </message>
    <message>
        <source>Shared folder not mounted</source>
        <translation>โฟลเดอร์ที่แชร์ยังไม่ได้เมานต์</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>เดือนก่อนหน้า</translation>
    </message>
    <message>
        <source>A database error occurred.</source>
        <translation>เกิดข้อผิดพลาดของฐานข้อมูล</translation>
    </message>
    <message>
        <source>This version of Vendane Ridod Client is already installed.\nDo you want to reinstall it?</source>
        <translation>Vendane Ridod Client เวอร์ชันนี้ติดตั้งอยู่แล้ว\nคุณต้องการติดตั้งใหม่หรือไม่?</translation>
    </message>
    <message>
        <source>Please read the following license agreement carefully.</source>
        <translation>โปรดอ่านข้อตกลงสิทธิ์การใช้งานต่อไปนี้อย่างละเอียด</translation>
    </message>
    <message>
        <source>Your changes have not been saved. Leave anyway?</source>
        <translation>การเปลี่ยนแปลงของคุณยังไม่ได้บันทึก ยังต้องการออกหรือไม่?</translation>
    </message>
    <message>
        <source>Local network</source>
        <translation>เครือข่ายท้องถิ่น</translation>
    </message>
    <message>
        <source>Date range</source>
        <translation>ช่วงวันที่</translation>
    </message>
    <message>
        <source>replied to your comment on</source>
        <translation>ตอบกลับความคิดเห็นของคุณใน</translation>
    </message>
    <message>
        <source>The server does not support this client version.</source>
        <translation>เซิร์ฟเวอร์ไม่รองรับไคลเอ็นต์เวอร์ชันนี้</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>กำลังโหลด...</translation>
    </message>
    <message>
        <source>Click Remove to remove [ProductName] from your computer. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>คลิก “เอาออก” เพื่อเอา [ProductName] ออกจากคอมพิวเตอร์ของคุณ คลิก “ย้อนกลับ” เพื่อตรวจสอบหรือเปลี่ยนการตั้งค่าการติดตั้งของคุณ คลิก “ยกเลิก” เพื่อออกจากตัวช่วย</translation>
    </message>
    <message>
        <source>Your computer is now paired with Vendane Ridod. Click Finish to start syncing.</source>
        <translation>ตอนนี้คอมพิวเตอร์ของคุณจับคู่กับ Vendane Ridod แล้ว คลิก “เสร็จสิ้น” เพื่อเริ่มการซิงค์</translation>
    </message>
    <message>
        <source>Allow downloads</source>
        <translation>อนุญาตให้ดาวน์โหลด</translation>
    </message>
    <message>
        <source>%1 replied to your comment.</source>
        <translation>%1 ตอบกลับความคิดเห็นของคุณ</translation>
    </message>
    <message>
        <source>There is not enough free space on this computer for this folder.</source>
        <translation>พื้นที่ว่างบนคอมพิวเตอร์เครื่องนี้ไม่เพียงพอสำหรับโฟลเดอร์นี้</translation>
    </message>
    <message>
        <source>commented on</source>
        <translation>แสดงความคิดเห็นใน</translation>
    </message>
    <message>
        <source>Enter the address of the backup server and your account.</source>
        <translation>ป้อนที่อยู่ของเซิร์ฟเวอร์สำรองข้อมูลและบัญชีของคุณ</translation>
    </message>
    <message>
        <source>The server does not report a storage quota.</source>
        <translation>เซิร์ฟเวอร์ไม่ได้รายงานโควตาพื้นที่จัดเก็บ</translation>
    </message>
    <message>
        <source>Server folder</source>
        <translation>โฟลเดอร์บนเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>สร้างเมื่อ</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>การเชื่อมต่อ</translation>
    </message>
    <message>
        <source>Processing %1 files...</source>
        <translation>กำลังประมวลผล %1 ไฟล์...</translation>
    </message>
    <message>
        <source>You can change these settings at any time in the client settings.</source>
        <translation>คุณสามารถเปลี่ยนการตั้งค่าเหล่านี้ได้ทุกเมื่อในการตั้งค่าของไคลเอ็นต์</translation>
    </message>
    <message>
        <source>%1 requested access to a file.</source>
        <translation>%1 ขอสิทธิ์เข้าถึงไฟล์</translation>
    </message>
    <message>
        <source>months</source>
        <translation>เดือน</translation>
    </message>
    <message>
        <source>Local sync folder</source>
        <translation>โฟลเดอร์ซิงค์ในเครื่อง</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>หน้าสุดท้าย</translation>
    </message>
    <message>
        <source>Vendane Ridod is waiting for the network to come back...</source>
        <translation>Vendane Ridod กำลังรอให้เครือข่ายกลับมาใช้งานได้...</translation>
    </message>
    <message>
        <source>Save space with On-demand Sync</source>
        <translation>ประหยัดพื้นที่ด้วยซิงค์ตามต้องการ</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>เข้าใจแล้ว</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>ดำเนินการต่อ</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>วันอาทิตย์</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>ดิสก์เต็ม</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>โฟลเดอร์</translation>
    </message>
    <message>
        <source>Keep a folder on this computer in sync with a folder on the server, in both directions.</source>
        <translation>ซิงค์โฟลเดอร์บนคอมพิวเตอร์เครื่องนี้กับโฟลเดอร์บนเซิร์ฟเวอร์ให้ตรงกันทั้งสองทิศทาง</translation>
    </message>
    <message>
        <source>Choose the server folder, the local folder and the sync options yourself.</source>
        <translation>เลือกโฟลเดอร์บนเซิร์ฟเวอร์ โฟลเดอร์ในเครื่อง และตัวเลือกการซิงค์ด้วยตนเอง</translation>
    </message>
    <message>
        <source>Read-only folder</source>
        <translation>โฟลเดอร์แบบอ่านอย่างเดียว</translation>
    </message>
    <message>
        <source>New sync task</source>
        <translation>งานซิงค์ใหม่</translation>
    </message>
    <message>
        <source>Syncing %1 files</source>
        <translation>กำลังซิงค์ %1 ไฟล์</translation>
    </message>
    <message>
        <source>Don't have a Vendane Ridod Server yet? &lt;a href="%1"&gt;Learn more&lt;/a&gt; on our website.</source>
        <translation>หากยังไม่มี Vendane Ridod Server &lt;a href="%1"&gt;ดูข้อมูลเพิ่มเติม&lt;/a&gt;บนเว็บไซต์ของเรา</translation>
    </message>
    <message>
        <source>Open the settings at any time from the icon in the system tray.</source>
        <translation>เปิดการตั้งค่าได้ทุกเมื่อจากไอคอนในถาดระบบ</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>ความเป็นส่วนตัว</translation>
    </message>
    <message>
        <source>Try syncing now</source>
        <translation>ลองซิงค์ตอนนี้</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>แก้ไข</translation>
    </message>
    <message>
        <source>Files that others share with you are synced into the "Shared with me" folder.</source>
        <translation>ไฟล์ที่ผู้อื่นแชร์กับคุณจะถูกซิงค์ลงในโฟลเดอร์ “แชร์กับฉัน”</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>ค้นหา</translation>
    </message>
    <message>
        <source>New NAS</source>
        <translation>NAS ใหม่</translation>
    </message>
    <message>
        <source>Invite people</source>
        <translation>เชิญผู้อื่น</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>ค่าเริ่มต้นของระบบ</translation>
    </message>
    <message>
        <source>The sync folder is on a drive that is not mounted.</source>
        <translation>โฟลเดอร์ซิงค์อยู่บนไดรฟ์ที่ยังไม่ได้เมานต์</translation>
    </message>
    <message>
        <source>Some selected folders no longer exist and will be skipped.</source>
        <translation>โฟลเดอร์ที่เลือกบางโฟลเดอร์ไม่มีอยู่แล้วและจะถูกข้ามไป</translation>
    </message>
    <message>
        <source>Processing 1 file...</source>
        <translation>กำลังประมวลผล 1 ไฟล์...</translation>
    </message>
    <message>
        <source>Filter settings</source>
        <translation>การตั้งค่าตัวกรอง</translation>
    </message>
    <message>
        <source>Settings window</source>
        <translation>หน้าต่างการตั้งค่า</translation>
    </message>
    <message>
        <source>One-way download</source>
        <translation>ดาวน์โหลดทางเดียว</translation>
    </message>
    <message>
        <source>Open in the web portal</source>
        <translation>เปิดในเว็บพอร์ทัล</translation>
    </message>
    <message>
        <source>Resume syncing this folder</source>
        <translation>ซิงค์โฟลเดอร์นี้ต่อ</translation>
    </message>
    <message>
        <source>Vendane Ridod tutorial, page 1</source>
        <translation>บทแนะนำ Vendane Ridod หน้า 1</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>กำลังเตรียม...</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>ล้าง</translation>
    </message>
    <message>
        <source>Keep the most recently modified version</source>
        <translation>เก็บเวอร์ชันที่แก้ไขล่าสุด</translation>
    </message>
    <message>
        <source>Sign-in failed</source>
        <translation>ลงชื่อเข้าใช้ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>พื้นที่จัดเก็บ</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>สถานะ</translation>
    </message>
    <message>
        <source>Some items have reached their limit.</source>
        <translation>บางรายการถึงขีดจำกัดแล้ว</translation>
    </message>
    <message>
        <source>Click Install to install the sync and backup features. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>คลิก “ติดตั้ง” เพื่อติดตั้งคุณลักษณะการซิงค์และการสำรองข้อมูล คลิก “ย้อนกลับ” เพื่อตรวจสอบหรือเปลี่ยนการตั้งค่าการติดตั้งของคุณ คลิก “ยกเลิก” เพื่อออกจากตัวช่วย</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>เลือกโฟลเดอร์</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>สำรองข้อมูล</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>หยุดชั่วคราว</translation>
    </message>
    <message>
        <source>[ProductName] setup was interrupted. Your system has not been modified. To install this program at a later time, please run the installation again.</source>
        <translation>การติดตั้ง [ProductName] ถูกขัดจังหวะ ระบบของคุณไม่มีการเปลี่ยนแปลง หากต้องการติดตั้งโปรแกรมนี้ในภายหลัง โปรดเรียกใช้การติดตั้งอีกครั้ง</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>กำลังอัปเดต...</translation>
    </message>
    <message>
        <source>This folder belongs to another user on the server.</source>
        <translation>โฟลเดอร์นี้เป็นของผู้ใช้อื่นบนเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>Require a password</source>
        <translation>ต้องใช้รหัสผ่าน</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>วันพฤหัสบดี</translation>
    </message>
    <message>
        <source>Shut down the computer when the backup is done</source>
        <translation>ปิดคอมพิวเตอร์เมื่อสำรองข้อมูลเสร็จ</translation>
    </message>
    <message>
        <source>Last run:</source>
        <translation>เรียกใช้ครั้งล่าสุด:</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>แชร์</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>ใช่(&amp;Y)</translation>
    </message>
    <message>
        <source>The versions of this file could not be listed.</source>
        <translation>ไม่สามารถแสดงรายการเวอร์ชันของไฟล์นี้ได้</translation>
    </message>
    <message>
        <source>Advanced sharing</source>
        <translation>การแชร์ขั้นสูง</translation>
    </message>
    <message>
        <source>A newer version of MistHaven is installed.\nPlease remove it before you install Vendane Ridod Client.</source>
        <translation>มีการติดตั้ง MistHaven เวอร์ชันที่ใหม่กว่าอยู่\nโปรดเอาออกก่อนติดตั้ง Vendane Ridod Client</translation>
    </message>
    <message>
        <source>Save space on this computer: turn on On-demand Sync.</source>
        <translation>ประหยัดพื้นที่บนคอมพิวเตอร์เครื่องนี้: เปิดซิงค์ตามต้องการ</translation>
    </message>
    <message>
        <source>Repair the installation</source>
        <translation>ซ่อมแซมการติดตั้ง</translation>
    </message>
    <message>
        <source>Operating system information</source>
        <translation>ข้อมูลระบบปฏิบัติการ</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>ไม่มีโฟลเดอร์นี้อยู่</translation>
    </message>
    <message>
        <source>Create a new sync task</source>
        <translation>สร้างงานซิงค์ใหม่</translation>
    </message>
    <message>
        <source>Status information</source>
        <translation>ข้อมูลสถานะ</translation>
    </message>
    <message>
        <source>Stop sharing this item? Everyone with the link will lose access.</source>
        <translation>หยุดแชร์รายการนี้หรือไม่? ทุกคนที่มีลิงก์จะไม่สามารถเข้าถึงได้อีก</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>วันศุกร์</translation>
    </message>
    <message>
        <source>Start automatically when I log in</source>
        <translation>เริ่มโดยอัตโนมัติเมื่อฉันเข้าสู่ระบบ</translation>
    </message>
    <message>
        <source>If the computer was off at the scheduled time, the backup runs when it starts again.</source>
        <translation>หากคอมพิวเตอร์ปิดอยู่ในเวลาที่กำหนดไว้ การสำรองข้อมูลจะทำงานเมื่อคอมพิวเตอร์เปิดอีกครั้ง</translation>
    </message>
    <message>
        <source>Please read the following license agreement carefully</source>
        <translation>โปรดอ่านข้อตกลงสิทธิ์การใช้งานต่อไปนี้อย่างละเอียด</translation>
    </message>
    <message>
        <source>%1 requested access to the template %2.</source>
        <translation>%1 ขอสิทธิ์เข้าถึงเทมเพลต %2</translation>
    </message>
    <message>
        <source>No folder selected.</source>
        <translation>ไม่ได้เลือกโฟลเดอร์</translation>
    </message>
    <message>
        <source>Use Zelnix relay</source>
        <translation>ใช้รีเลย์ Zelnix</translation>
    </message>
    <message>
        <source>June</source>
        <translation>มิถุนายน</translation>
    </message>
    <message>
        <source>Show the tutorial at start-up</source>
        <translation>แสดงบทแนะนำเมื่อเริ่มโปรแกรม</translation>
    </message>
    <message>
        <source>About</source>
        <translation>เกี่ยวกับ</translation>
    </message>
    <message>
        <source>The time is not valid.</source>
        <translation>เวลาไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Sharing is disabled. Contact your administrator.</source>
        <translation>การแชร์ถูกปิดใช้งาน โปรดติดต่อผู้ดูแลระบบของคุณ</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>ลบแล้ว</translation>
    </message>
    <message>
        <source>Right-click a file to share it with a link.</source>
        <translation>คลิกขวาที่ไฟล์เพื่อแชร์ไฟล์ด้วยลิงก์</translation>
    </message>
    <message>
        <source>Home folder</source>
        <translation>โฟลเดอร์โฮม</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>เวอร์ชัน</translation>
    </message>
    <message>
        <source>Organizer</source>
        <translation>ผู้จัดระเบียบ</translation>
    </message>
    <message>
        <source>Sync the files that others share with you.</source>
        <translation>ซิงค์ไฟล์ที่ผู้อื่นแชร์กับคุณ</translation>
    </message>
    <message>
        <source>Welcome, %1!</source>
        <translation>ยินดีต้อนรับ %1!</translation>
    </message>
    <message>
        <source>A newer version of MistHaven is already installed.</source>
        <translation>มีการติดตั้ง MistHaven เวอร์ชันที่ใหม่กว่าอยู่แล้ว</translation>
    </message>
    <message>
        <source>The source folder on this computer no longer exists.</source>
        <translation>โฟลเดอร์ต้นทางบนคอมพิวเตอร์เครื่องนี้ไม่มีอยู่แล้ว</translation>
    </message>
    <message>
        <source>Folder not empty</source>
        <translation>โฟลเดอร์ไม่ว่างเปล่า</translation>
    </message>
    <message>
        <source>A newer version of Vendane Ridod Client is already installed.</source>
        <translation>มีการติดตั้ง Vendane Ridod Client เวอร์ชันที่ใหม่กว่าอยู่แล้ว</translation>
    </message>
    <message>
        <source>Task Settings</source>
        <translation>การตั้งค่างาน</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>ซิงค์</translation>
    </message>
    <message>
        <source>Sign-in to the backup server failed.</source>
        <translation>ลงชื่อเข้าใช้เซิร์ฟเวอร์สำรองข้อมูลไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Connection mode</source>
        <translation>โหมดการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>The download was stopped.</source>
        <translation>หยุดการดาวน์โหลดแล้ว</translation>
    </message>
    <message>
        <source>An introduction to the client</source>
        <translation>ข้อมูลเบื้องต้นเกี่ยวกับไคลเอ็นต์</translation>
    </message>
    <message>
        <source>Change the installation</source>
        <translation>เปลี่ยนการติดตั้ง</translation>
    </message>
    <message>
        <source>Renamed on this computer</source>
        <translation>เปลี่ยนชื่อบนคอมพิวเตอร์เครื่องนี้</translation>
    </message>
    <message>
        <source>May</source>
        <translation>พฤษภาคม</translation>
    </message>
    <message>
        <source>Backup mode</source>
        <translation>โหมดการสำรองข้อมูล</translation>
    </message>
    <message>
        <source>Privacy Statement</source>
        <translation>คำชี้แจงเรื่องความเป็นส่วนตัว</translation>
    </message>
    <message>
        <source>The quota of the destination shared folder is full.</source>
        <translation>โควตาของโฟลเดอร์ที่แชร์ปลายทางเต็มแล้ว</translation>
    </message>
    <message>
        <source>File names:</source>
        <translation>ชื่อไฟล์:</translation>
    </message>
    <message>
        <source>The user name or password is incorrect.</source>
        <translation>ชื่อผู้ใช้หรือรหัสผ่านไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Create a new folder for syncing.</source>
        <translation>สร้างโฟลเดอร์ใหม่สำหรับการซิงค์</translation>
    </message>
    <message>
        <source>You are offline.</source>
        <translation>คุณออฟไลน์อยู่</translation>
    </message>
    <message>
        <source>Your Vendane Ridod Client is too old for this backup server. Please upgrade it.</source>
        <translation>Vendane Ridod Client ของคุณเก่าเกินไปสำหรับเซิร์ฟเวอร์สำรองข้อมูลนี้ โปรดอัปเกรด</translation>
    </message>
    <message>
        <source>Backup Tasks</source>
        <translation>งานสำรองข้อมูล</translation>
    </message>
    <message>
        <source>Stay up to date</source>
        <translation>เป็นปัจจุบันอยู่เสมอ</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>ตั้งค่า</translation>
    </message>
    <message>
        <source>Sync Tasks</source>
        <translation>งานซิงค์</translation>
    </message>
    <message>
        <source>Please select at least one folder to back up.</source>
        <translation>โปรดเลือกโฟลเดอร์ที่จะสำรองข้อมูลอย่างน้อยหนึ่งโฟลเดอร์</translation>
    </message>
    <message>
        <source>%1 hours ago</source>
        <translation>%1 ชั่วโมงที่แล้ว</translation>
    </message>
    <message>
        <source>Unable to connect to the server.</source>
        <translation>ไม่สามารถเชื่อมต่อกับเซิร์ฟเวอร์ได้</translation>
    </message>
    <message>
        <source>This client version is not supported by the server. Please upgrade to the latest version.</source>
        <translation>เซิร์ฟเวอร์ไม่รองรับไคลเอ็นต์เวอร์ชันนี้ โปรดอัปเกรดเป็นเวอร์ชันล่าสุด</translation>
    </message>
    <message>
        <source>Upgrading...</source>
        <translation>กำลังอัปเกรด...</translation>
    </message>
    <message>
        <source>Don't have a server yet? &lt;a href="%1"&gt;Learn more&lt;/a&gt; on our website.</source>
        <translation>หากยังไม่มีเซิร์ฟเวอร์ &lt;a href="%1"&gt;ดูข้อมูลเพิ่มเติม&lt;/a&gt;บนเว็บไซต์ของเรา</translation>
    </message>
    <message>
        <source>Client logs</source>
        <translation>ไฟล์บันทึกของไคลเอ็นต์</translation>
    </message>
    <message>
        <source>Unable to connect to the NAS.</source>
        <translation>ไม่สามารถเชื่อมต่อกับ NAS ได้</translation>
    </message>
    <message>
        <source>Remove Task</source>
        <translation>เอางานออก</translation>
    </message>
    <message>
        <source>The user home service is disabled on the server, so the backup cannot run.</source>
        <translation>บริการโฮมของผู้ใช้ถูกปิดใช้งานบนเซิร์ฟเวอร์ จึงไม่สามารถสำรองข้อมูลได้</translation>
    </message>
    <message>
        <source>Keep your files in sync between this computer and the server.</source>
        <translation>ซิงค์ไฟล์ของคุณให้ตรงกันระหว่างคอมพิวเตอร์เครื่องนี้กับเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>ความถี่:</translation>
    </message>
    <message>
        <source>Computer name</source>
        <translation>ชื่อคอมพิวเตอร์</translation>
    </message>
    <message>
        <source>The disk on this computer is full.</source>
        <translation>ดิสก์บนคอมพิวเตอร์เครื่องนี้เต็มแล้ว</translation>
    </message>
    <message>
        <source>No sync records yet.</source>
        <translation>ยังไม่มีรายการบันทึกการซิงค์</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>นำไปใช้</translation>
    </message>
    <message>
        <source>Ready to Install [ProductName]</source>
        <translation>พร้อมติดตั้ง [ProductName]</translation>
    </message>
    <message>
        <source>Notifications tab</source>
        <translation>แท็บการแจ้งเตือน</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>ผสาน</translation>
    </message>
    <message>
        <source>File sharing is not available through the Zelnix relay.</source>
        <translation>ไม่สามารถใช้การแชร์ไฟล์ผ่านรีเลย์ Zelnix ได้</translation>
    </message>
    <message>
        <source>Click Install to begin the installation. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>คลิก “ติดตั้ง” เพื่อเริ่มการติดตั้ง คลิก “ย้อนกลับ” เพื่อตรวจสอบหรือเปลี่ยนการตั้งค่าการติดตั้งของคุณ คลิก “ยกเลิก” เพื่อออกจากตัวช่วย</translation>
    </message>
    <message>
        <source>Last finished:</source>
        <translation>เสร็จสิ้นครั้งล่าสุด:</translation>
    </message>
    <message>
        <source>Pause Connection</source>
        <translation>หยุดการเชื่อมต่อชั่วคราว</translation>
    </message>
    <message>
        <source>Unlink Connection</source>
        <translation>ยกเลิกการเชื่อมโยงการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>Copy the sharing link</source>
        <translation>คัดลอกลิงก์แชร์</translation>
    </message>
    <message>
        <source>Create Backup Task</source>
        <translation>สร้างงานสำรองข้อมูล</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>เอาออก</translation>
    </message>
    <message>
        <source>Connection list</source>
        <translation>รายการการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>เปลี่ยน</translation>
    </message>
    <message>
        <source>You do not have permission to access this folder.</source>
        <translation>คุณไม่มีสิทธิ์เข้าถึงโฟลเดอร์นี้</translation>
    </message>
    <message>
        <source>Your changes have not been saved. Apply them now?</source>
        <translation>การเปลี่ยนแปลงของคุณยังไม่ได้บันทึก ต้องการนำไปใช้ตอนนี้หรือไม่?</translation>
    </message>
    <message>
        <source>Set up proxy manually</source>
        <translation>ตั้งค่าพร็อกซีด้วยตนเอง</translation>
    </message>
    <message>
        <source>Source folder not mounted</source>
        <translation>โฟลเดอร์ต้นทางยังไม่ได้เมานต์</translation>
    </message>
    <message>
        <source>Folder link</source>
        <translation>ลิงก์โฟลเดอร์</translation>
    </message>
    <message>
        <source>Unable to stop sharing this item.</source>
        <translation>ไม่สามารถหยุดแชร์รายการนี้ได้</translation>
    </message>
    <message>
        <source>August</source>
        <translation>สิงหาคม</translation>
    </message>
    <message>
        <source>Do Not Sync These Folders</source>
        <translation>ไม่ซิงค์โฟลเดอร์เหล่านี้</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>กู้คืน</translation>
    </message>
    <message>
        <source>Download only</source>
        <translation>ดาวน์โหลดเท่านั้น</translation>
    </message>
    <message>
        <source>Run on:</source>
        <translation>เรียกใช้ในวัน:</translation>
    </message>
    <message>
        <source>Create a "Shared with me" folder</source>
        <translation>สร้างโฟลเดอร์ “แชร์กับฉัน”</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>ข้อผิดพลาด</translation>
    </message>
    <message>
        <source>Real-time backup</source>
        <translation>การสำรองข้อมูลแบบเรียลไทม์</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>แสดงตัวอย่าง</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>การดำเนินการ</translation>
    </message>
    <message>
        <source>Sync, share and back up your files.</source>
        <translation>ซิงค์ แชร์ และสำรองข้อมูลไฟล์ของคุณ</translation>
    </message>
    <message>
        <source>Folder already in use</source>
        <translation>โฟลเดอร์ถูกใช้งานอยู่แล้ว</translation>
    </message>
    <message>
        <source>January</source>
        <translation>มกราคม</translation>
    </message>
    <message>
        <source>Last upload: %1</source>
        <translation>อัปโหลดครั้งล่าสุด: %1</translation>
    </message>
    <message>
        <source>Files are ready</source>
        <translation>ไฟล์พร้อมแล้ว</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>วันที่และเวลา</translation>
    </message>
    <message>
        <source>IP address details</source>
        <translation>รายละเอียดที่อยู่ IP</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>ผู้แก้ไข</translation>
    </message>
    <message>
        <source>%1 minutes ago</source>
        <translation>%1 นาทีที่แล้ว</translation>
    </message>
    <message>
        <source>%1 shared a spreadsheet with you.</source>
        <translation>%1 แชร์สเปรดชีตกับคุณ</translation>
    </message>
    <message>
        <source>A network error occurred while checking this folder.</source>
        <translation>เกิดข้อผิดพลาดของเครือข่ายขณะตรวจสอบโฟลเดอร์นี้</translation>
    </message>
    <message>
        <source>The server's certificate has changed, so this folder cannot be checked.</source>
        <translation>ใบรับรองของเซิร์ฟเวอร์มีการเปลี่ยนแปลง จึงไม่สามารถตรวจสอบโฟลเดอร์นี้ได้</translation>
    </message>
    <message>
        <source>Tutorial, page 1</source>
        <translation>บทแนะนำ หน้า 1</translation>
    </message>
    <message>
        <source>Advanced logging is on. Turn it off when the problem is solved.</source>
        <translation>การบันทึกขั้นสูงเปิดอยู่ โปรดปิดเมื่อแก้ไขปัญหาได้แล้ว</translation>
    </message>
    <message>
        <source>Download changes from the Vendane Ridod Server only</source>
        <translation>ดาวน์โหลดการเปลี่ยนแปลงจาก Vendane Ridod Server โดยไม่อัปโหลด</translation>
    </message>
    <message>
        <source>An unexpected error occurred. Please restart the client.</source>
        <translation>เกิดข้อผิดพลาดที่ไม่คาดคิด โปรดรีสตาร์ตไคลเอ็นต์</translation>
    </message>
    <message>
        <source>Made online-only</source>
        <translation>เปลี่ยนเป็นแบบออนไลน์เท่านั้น</translation>
    </message>
    <message>
        <source>Users and groups</source>
        <translation>ผู้ใช้และกลุ่ม</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>ไม่(&amp;N)</translation>
    </message>
    <message>
        <source>Apply and Copy Link</source>
        <translation>นำไปใช้และคัดลอกลิงก์</translation>
    </message>
    <message>
        <source>Custom days</source>
        <translation>กำหนดวันเอง</translation>
    </message>
    <message>
        <source>Remove the installation</source>
        <translation>เอาการติดตั้งออก</translation>
    </message>
    <message>
        <source>Keep a folder on this computer in sync with the server.</source>
        <translation>ซิงค์โฟลเดอร์บนคอมพิวเตอร์เครื่องนี้กับเซิร์ฟเวอร์ให้ตรงกันอยู่เสมอ</translation>
    </message>
    <message>
        <source>This folder cannot be used for syncing.</source>
        <translation>ไม่สามารถใช้โฟลเดอร์นี้สำหรับการซิงค์ได้</translation>
    </message>
    <message>
        <source>October</source>
        <translation>ตุลาคม</translation>
    </message>
    <message>
        <source>No permission</source>
        <translation>ไม่มีสิทธิ์</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>เชื่อมต่อใหม่</translation>
    </message>
    <message>
        <source>A network error occurred.</source>
        <translation>เกิดข้อผิดพลาดของเครือข่าย</translation>
    </message>
    <message>
        <source>Unlink</source>
        <translation>ยกเลิกการเชื่อมโยง</translation>
    </message>
    <message>
        <source>Connected successfully.</source>
        <translation>เชื่อมต่อสำเร็จ</translation>
    </message>
    <message>
        <source>Choose the source folders</source>
        <translation>เลือกโฟลเดอร์ต้นทาง</translation>
    </message>
    <message>
        <source>Choose Files to Sync</source>
        <translation>เลือกไฟล์ที่จะซิงค์</translation>
    </message>
    <message>
        <source>Unlinking...</source>
        <translation>กำลังยกเลิกการเชื่อมโยง...</translation>
    </message>
    <message>
        <source>Extensions:</source>
        <translation>นามสกุลไฟล์:</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>กำลังซิงค์</translation>
    </message>
    <message>
        <source>The connection to the server was lost.</source>
        <translation>การเชื่อมต่อกับเซิร์ฟเวอร์ขาดหาย</translation>
    </message>
    <message>
        <source>Only the people you choose can open this link.</source>
        <translation>เฉพาะผู้ที่คุณเลือกเท่านั้นที่เปิดลิงก์นี้ได้</translation>
    </message>
    <message>
        <source>Files that match these rules are not backed up.</source>
        <translation>ไฟล์ที่ตรงกับกฎเหล่านี้จะไม่ถูกสำรองข้อมูล</translation>
    </message>
    <message>
        <source>%1 is initializing...</source>
        <translation>กำลังเริ่มต้น %1...</translation>
    </message>
    <message>
        <source>You can only view the files in this Vendane Ridod folder.</source>
        <translation>คุณดูไฟล์ในโฟลเดอร์ Vendane Ridod นี้ได้เท่านั้น</translation>
    </message>
    <message>
        <source>Currently syncing</source>
        <translation>กำลังซิงค์อยู่</translation>
    </message>
    <message>
        <source>The restore filter is not valid.</source>
        <translation>ตัวกรองการกู้คืนไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Connect to NAS</source>
        <translation>เชื่อมต่อกับ NAS</translation>
    </message>
    <message>
        <source>Merge the folder's contents with the files on the server?</source>
        <translation>ผสานเนื้อหาของโฟลเดอร์กับไฟล์บนเซิร์ฟเวอร์หรือไม่?</translation>
    </message>
    <message>
        <source>&amp;Do not close applications. (A reboot will be required.)</source>
        <translation>ไม่ต้องปิดแอปพลิเคชัน(&amp;D) (จะต้องรีบูตเครื่อง)</translation>
    </message>
    <message>
        <source>You have reached your personal quota limit.</source>
        <translation>คุณใช้โควตาส่วนตัวถึงขีดจำกัดแล้ว</translation>
    </message>
    <message>
        <source>Start Now</source>
        <translation>เริ่มตอนนี้</translation>
    </message>
    <message>
        <source>This folder is already used by a backup task.</source>
        <translation>โฟลเดอร์นี้ถูกใช้โดยงานสำรองข้อมูลอยู่แล้ว</translation>
    </message>
    <message>
        <source>Loading folders...</source>
        <translation>กำลังโหลดโฟลเดอร์...</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>ตัวกรอง:</translation>
    </message>
    <message>
        <source>Please wait while the Setup Wizard installs [ProductName].</source>
        <translation>โปรดรอสักครู่ขณะที่ตัวช่วยการติดตั้งกำลังติดตั้ง [ProductName]</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>เปลี่ยนโฟลเดอร์</translation>
    </message>
    <message>
        <source>Installing [ProductName]</source>
        <translation>กำลังติดตั้ง [ProductName]</translation>
    </message>
    <message>
        <source>Two-step verification is required for your account. Turn it on in the web portal first.</source>
        <translation>บัญชีของคุณต้องใช้การยืนยันแบบสองขั้นตอน โปรดเปิดใช้ในเว็บพอร์ทัลก่อน</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this link?</source>
        <translation>คุณแน่ใจหรือไม่ว่าต้องการเอาลิงก์นี้ออก?</translation>
    </message>
    <message>
        <source>Back up only when you click Back Up Now.</source>
        <translation>สำรองข้อมูลเฉพาะเมื่อคุณคลิก “สำรองข้อมูลตอนนี้”</translation>
    </message>
    <message>
        <source>The server folder is not mounted.</source>
        <translation>โฟลเดอร์บนเซิร์ฟเวอร์ยังไม่ได้เมานต์</translation>
    </message>
    <message>
        <source>Continue Anyway</source>
        <translation>ยังคงดำเนินการต่อ</translation>
    </message>
    <message>
        <source>Export Logs</source>
        <translation>ส่งออกไฟล์บันทึก</translation>
    </message>
    <message>
        <source>Start syncing</source>
        <translation>เริ่มซิงค์</translation>
    </message>
    <message>
        <source>Your user information is not available.</source>
        <translation>ข้อมูลผู้ใช้ของคุณไม่พร้อมใช้งาน</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>วันเสาร์</translation>
    </message>
    <message>
        <source>has been shared.</source>
        <translation>ถูกแชร์แล้ว</translation>
    </message>
    <message>
        <source>Enable On-demand Sync</source>
        <translation>เปิดใช้ซิงค์ตามต้องการ</translation>
    </message>
    <message>
        <source>Vendane Ridod Drive</source>
        <translation>Vendane Ridod Drive</translation>
    </message>
    <message>
        <source>Merge mode</source>
        <translation>โหมดผสาน</translation>
    </message>
    <message>
        <source>Excluded Files</source>
        <translation>ไฟล์ที่ยกเว้น</translation>
    </message>
    <message>
        <source>Open Vendane Ridod Client</source>
        <translation>เปิด Vendane Ridod Client</translation>
    </message>
    <message>
        <source>The Vendane Ridod backup server version is not supported.</source>
        <translation>ไม่รองรับเวอร์ชันของเซิร์ฟเวอร์สำรองข้อมูล Vendane Ridod</translation>
    </message>
    <message>
        <source>The version information is missing.</source>
        <translation>ไม่มีข้อมูลเวอร์ชัน</translation>
    </message>
    <message>
        <source>Protect the link</source>
        <translation>ป้องกันลิงก์</translation>
    </message>
    <message>
        <source>April</source>
        <translation>เมษายน</translation>
    </message>
    <message>
        <source>Start Vendane Ridod Client automatically when I log in</source>
        <translation>เริ่ม Vendane Ridod Client โดยอัตโนมัติเมื่อฉันเข้าสู่ระบบ</translation>
    </message>
    <message>
        <source>Locked file</source>
        <translation>ไฟล์ที่ถูกล็อก</translation>
    </message>
    <message>
        <source>Almost done. Preparing the files on this computer.</source>
        <translation>ใกล้เสร็จแล้ว กำลังเตรียมไฟล์บนคอมพิวเตอร์เครื่องนี้</translation>
    </message>
    <message>
        <source>This folder is inside a folder that another sync task already uses.</source>
        <translation>โฟลเดอร์นี้อยู่ภายในโฟลเดอร์ที่งานซิงค์อื่นใช้อยู่แล้ว</translation>
    </message>
    <message>
        <source>Back up at the times you choose.</source>
        <translation>สำรองข้อมูลตามเวลาที่คุณเลือก</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>เสร็จสิ้น</translation>
    </message>
    <message>
        <source>Your Vendane Ridod Client is too old for this server. Please upgrade it.</source>
        <translation>Vendane Ridod Client ของคุณเก่าเกินไปสำหรับเซิร์ฟเวอร์นี้ โปรดอัปเกรด</translation>
    </message>
    <message>
        <source>Temporary file, not synced</source>
        <translation>ไฟล์ชั่วคราว ไม่ได้ซิงค์</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>เหตุการณ์ทั้งหมด</translation>
    </message>
    <message>
        <source>This client version is no longer supported. Please install the latest version.</source>
        <translation>ไคลเอ็นต์เวอร์ชันนี้ไม่ได้รับการสนับสนุนอีกต่อไป โปรดติดตั้งเวอร์ชันล่าสุด</translation>
    </message>
    <message>
        <source>March</source>
        <translation>มีนาคม</translation>
    </message>
    <message>
        <source>Please enter a port number from 1 to 65535.</source>
        <translation>โปรดป้อนหมายเลขพอร์ตตั้งแต่ 1 ถึง 65535</translation>
    </message>
    <message>
        <source>Resume Syncing</source>
        <translation>ซิงค์ต่อ</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>กำลังเชื่อมต่อ</translation>
    </message>
    <message>
        <source>NAS</source>
        <translation>NAS</translation>
    </message>
    <message>
        <source>Find NAS devices on your local network</source>
        <translation>ค้นหาอุปกรณ์ NAS ในเครือข่ายท้องถิ่นของคุณ</translation>
    </message>
    <message>
        <source>Always Keep on This Device</source>
        <translation>เก็บไว้บนอุปกรณ์นี้เสมอ</translation>
    </message>
    <message>
        <source>Download files only when you open them</source>
        <translation>ดาวน์โหลดไฟล์เฉพาะเมื่อคุณเปิดไฟล์</translation>
    </message>
    <message>
        <source>There is not enough free space on this computer for this Vendane Ridod folder.</source>
        <translation>พื้นที่ว่างบนคอมพิวเตอร์เครื่องนี้ไม่เพียงพอสำหรับโฟลเดอร์ Vendane Ridod นี้</translation>
    </message>
    <message>
        <source>has been shared with advanced settings.</source>
        <translation>ถูกแชร์ด้วยการตั้งค่าขั้นสูงแล้ว</translation>
    </message>
    <message>
        <source>Please wait while the Setup Wizard installs [ProductName]. This may take several minutes.</source>
        <translation>โปรดรอสักครู่ขณะที่ตัวช่วยการติดตั้งกำลังติดตั้ง [ProductName] ซึ่งอาจใช้เวลาหลายนาที</translation>
    </message>
    <message>
        <source>The connection is inactive.</source>
        <translation>การเชื่อมต่อไม่ได้ใช้งานอยู่</translation>
    </message>
    <message>
        <source>All files in this folder will be downloaded. Continue?</source>
        <translation>ไฟล์ทั้งหมดในโฟลเดอร์นี้จะถูกดาวน์โหลด ดำเนินการต่อหรือไม่?</translation>
    </message>
    <message>
        <source>This NAS is not the one the task was set up with.</source>
        <translation>NAS นี้ไม่ใช่เครื่องที่ใช้ตั้งค่างานนี้</translation>
    </message>
    <message>
        <source>Show desktop notifications</source>
        <translation>แสดงการแจ้งเตือนบนเดสก์ท็อป</translation>
    </message>
    <message>
        <source>Create a folder in your home folder</source>
        <translation>สร้างโฟลเดอร์ในโฟลเดอร์โฮมของคุณ</translation>
    </message>
    <message>
        <source>Unable to register the sync task with the server.</source>
        <translation>ไม่สามารถลงทะเบียนงานซิงค์กับเซิร์ฟเวอร์ได้</translation>
    </message>
    <message>
        <source>This NAS is not the Vendane Ridod Server the task was set up with.</source>
        <translation>NAS นี้ไม่ใช่ Vendane Ridod Server ที่ใช้ตั้งค่างานนี้</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>เดือนถัดไป</translation>
    </message>
    <message>
        <source>Choose the folder on the server to sync.</source>
        <translation>เลือกโฟลเดอร์บนเซิร์ฟเวอร์ที่จะซิงค์</translation>
    </message>
    <message>
        <source>All set</source>
        <translation>เรียบร้อยแล้ว</translation>
    </message>
    <message>
        <source>User home disabled</source>
        <translation>โฮมของผู้ใช้ถูกปิดใช้งาน</translation>
    </message>
    <message>
        <source>The backup direction of this folder is not allowed by the server.</source>
        <translation>เซิร์ฟเวอร์ไม่อนุญาตทิศทางการสำรองข้อมูลของโฟลเดอร์นี้</translation>
    </message>
    <message>
        <source>Sync direction</source>
        <translation>ทิศทางการซิงค์</translation>
    </message>
    <message>
        <source>Turn on On-demand Sync</source>
        <translation>เปิดซิงค์ตามต้องการ</translation>
    </message>
    <message>
        <source>The server's certificate has expired.</source>
        <translation>ใบรับรองของเซิร์ฟเวอร์หมดอายุแล้ว</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>สถานะ:</translation>
    </message>
    <message>
        <source>The sharing link is not available because the file service is disabled.</source>
        <translation>ไม่สามารถใช้ลิงก์แชร์ได้เนื่องจากบริการไฟล์ถูกปิดใช้งาน</translation>
    </message>
    <message>
        <source>Choose folders to sync</source>
        <translation>เลือกโฟลเดอร์ที่จะซิงค์</translation>
    </message>
    <message>
        <source>Excluded files:</source>
        <translation>ไฟล์ที่ยกเว้น:</translation>
    </message>
    <message>
        <source>The shared folder conflicts with an existing folder.</source>
        <translation>โฟลเดอร์ที่แชร์ขัดแย้งกับโฟลเดอร์ที่มีอยู่</translation>
    </message>
    <message>
        <source>NAS overview</source>
        <translation>ภาพรวม NAS</translation>
    </message>
    <message>
        <source>Apply to all subfolders</source>
        <translation>นำไปใช้กับโฟลเดอร์ย่อยทั้งหมด</translation>
    </message>
    <message>
        <source>Click to update</source>
        <translation>คลิกเพื่ออัปเดต</translation>
    </message>
    <message>
        <source>The backup task could not be started.</source>
        <translation>ไม่สามารถเริ่มงานสำรองข้อมูลได้</translation>
    </message>
    <message>
        <source>Choose a shared folder on the Vendane Ridod Server to sync.</source>
        <translation>เลือกโฟลเดอร์ที่แชร์บน Vendane Ridod Server ที่จะซิงค์</translation>
    </message>
    <message>
        <source>This folder is already used as a backup destination.</source>
        <translation>โฟลเดอร์นี้ถูกใช้เป็นปลายทางการสำรองข้อมูลอยู่แล้ว</translation>
    </message>
    <message>
        <source>Get Link</source>
        <translation>รับลิงก์</translation>
    </message>
    <message>
        <source>Choose a shared folder on the server to sync.</source>
        <translation>เลือกโฟลเดอร์ที่แชร์บนเซิร์ฟเวอร์ที่จะซิงค์</translation>
    </message>
    <message>
        <source>Sync error</source>
        <translation>ข้อผิดพลาดในการซิงค์</translation>
    </message>
    <message>
        <source>The backup server has changed.</source>
        <translation>เซิร์ฟเวอร์สำรองข้อมูลเปลี่ยนไปแล้ว</translation>
    </message>
    <message>
        <source>Enable sharing</source>
        <translation>เปิดใช้การแชร์</translation>
    </message>
    <message>
        <source>Remove Link</source>
        <translation>เอาลิงก์ออก</translation>
    </message>
    <message>
        <source>Enter the verification code:</source>
        <translation>ป้อนรหัสยืนยัน:</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>กล่องโต้ตอบ</translation>
    </message>
    <message>
        <source>Do Not Sync This Folder</source>
        <translation>ไม่ซิงค์โฟลเดอร์นี้</translation>
    </message>
    <message>
        <source>The shared folder no longer exists on the server.</source>
        <translation>โฟลเดอร์ที่แชร์ไม่มีอยู่บนเซิร์ฟเวอร์แล้ว</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>ถัดไป(&amp;N) &gt;</translation>
    </message>
    <message>
        <source>%1 (conflicted copy from %2)</source>
        <translation>%1 (สำเนาที่ขัดแย้งจาก %2)</translation>
    </message>
    <message>
        <source>Settings at hand</source>
        <translation>การตั้งค่าที่เข้าถึงง่าย</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>เกิดข้อผิดพลาดที่ไม่คาดคิด</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>ถัดไป</translation>
    </message>
    <message>
        <source>On-demand Sync</source>
        <translation>ซิงค์ตามต้องการ</translation>
    </message>
    <message>
        <source>Back up at the scheduled times.</source>
        <translation>สำรองข้อมูลตามเวลาที่กำหนดไว้</translation>
    </message>
    <message>
        <source>Custom period</source>
        <translation>กำหนดระยะเวลาเอง</translation>
    </message>
    <message>
        <source>Sync the files that others share with you</source>
        <translation>ซิงค์ไฟล์ที่ผู้อื่นแชร์กับคุณ</translation>
    </message>
    <message>
        <source>My Vendane Ridod</source>
        <translation>Vendane Ridod ของฉัน</translation>
    </message>
    <message>
        <source>Your account cannot sync this folder.</source>
        <translation>บัญชีของคุณไม่สามารถซิงค์โฟลเดอร์นี้ได้</translation>
    </message>
    <message>
        <source>[ProductName] has been installed.</source>
        <translation>ติดตั้ง [ProductName] แล้ว</translation>
    </message>
    <message>
        <source>The client is ready to use.</source>
        <translation>ไคลเอ็นต์พร้อมใช้งานแล้ว</translation>
    </message>
    <message>
        <source>You have chosen to remove the program from your system.</source>
        <translation>คุณได้เลือกที่จะเอาโปรแกรมออกจากระบบของคุณ</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>ผู้จัดการ</translation>
    </message>
    <message>
        <source>End-User License Agreement</source>
        <translation>ข้อตกลงสิทธิ์การใช้งานสำหรับผู้ใช้</translation>
    </message>
    <message>
        <source>Synced on all your devices</source>
        <translation>ซิงค์แล้วบนอุปกรณ์ทั้งหมดของคุณ</translation>
    </message>
    <message>
        <source>Server destination</source>
        <translation>ปลายทางบนเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>People you share with always see the latest version.</source>
        <translation>ผู้ที่คุณแชร์ด้วยจะเห็นเวอร์ชันล่าสุดเสมอ</translation>
    </message>
    <message>
        <source>Team folder</source>
        <translation>โฟลเดอร์ทีม</translation>
    </message>
    <message>
        <source>%1 shared a presentation with you.</source>
        <translation>%1 แชร์งานนำเสนอกับคุณ</translation>
    </message>
    <message>
        <source>%1 requested access to a document.</source>
        <translation>%1 ขอสิทธิ์เข้าถึงเอกสาร</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>อินเทอร์เน็ต</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>ภาษา:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>The local folder could not be created.</source>
        <translation>ไม่สามารถสร้างโฟลเดอร์ในเครื่องได้</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>ไม่ใช้พร็อกซี</translation>
    </message>
    <message>
        <source>The client could not be upgraded. Please try again later.</source>
        <translation>ไม่สามารถอัปเกรดไคลเอ็นต์ได้ โปรดลองอีกครั้งในภายหลัง</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>ทุก</translation>
    </message>
    <message>
        <source>Enter the address of your server and your account.</source>
        <translation>ป้อนที่อยู่ของเซิร์ฟเวอร์และบัญชีของคุณ</translation>
    </message>
    <message>
        <source>Sync notifications</source>
        <translation>การแจ้งเตือนการซิงค์</translation>
    </message>
    <message>
        <source>The user home service is disabled on the server.</source>
        <translation>บริการโฮมของผู้ใช้ถูกปิดใช้งานบนเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>Tutorial, page 2</source>
        <translation>บทแนะนำ หน้า 2</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>ตัวกรอง</translation>
    </message>
    <message>
        <source>Processing %1</source>
        <translation>กำลังประมวลผล %1</translation>
    </message>
    <message>
        <source>requested access to the template</source>
        <translation>ขอสิทธิ์เข้าถึงเทมเพลต</translation>
    </message>
    <message>
        <source>Put files in your sync folder and they are copied to the server and your other devices.</source>
        <translation>ใส่ไฟล์ไว้ในโฟลเดอร์ซิงค์ แล้วไฟล์จะถูกคัดลอกไปยังเซิร์ฟเวอร์และอุปกรณ์อื่นๆ ของคุณ</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>ละเว้น(&amp;I)</translation>
    </message>
    <message>
        <source>Not synced</source>
        <translation>ไม่ได้ซิงค์</translation>
    </message>
    <message>
        <source>Nothing has changed.</source>
        <translation>ไม่มีการเปลี่ยนแปลง</translation>
    </message>
    <message>
        <source>Previewer</source>
        <translation>ผู้ดูตัวอย่าง</translation>
    </message>
    <message>
        <source>Restrict access</source>
        <translation>จำกัดการเข้าถึง</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>กำลังดาวน์โหลด...</translation>
    </message>
    <message>
        <source>Zelnix relay</source>
        <translation>รีเลย์ Zelnix</translation>
    </message>
    <message>
        <source>Not synced: excluded by a filter</source>
        <translation>ไม่ได้ซิงค์: ถูกยกเว้นโดยตัวกรอง</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>เวลาเริ่มต้น:</translation>
    </message>
    <message>
        <source>Double-click to edit the rule.</source>
        <translation>ดับเบิลคลิกเพื่อแก้ไขกฎ</translation>
    </message>
    <message>
        <source>There is not enough free space on this computer for Vendane Ridod.</source>
        <translation>พื้นที่ว่างบนคอมพิวเตอร์เครื่องนี้ไม่เพียงพอสำหรับ Vendane Ridod</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>การแสดงผล</translation>
    </message>
    <message>
        <source>Vendane Ridod Client is already running.</source>
        <translation>Vendane Ridod Client กำลังทำงานอยู่แล้ว</translation>
    </message>
    <message>
        <source>%1 commented on a file.</source>
        <translation>%1 แสดงความคิดเห็นในไฟล์</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>กำลังเตรียม</translation>
    </message>
    <message>
        <source>Download history</source>
        <translation>ประวัติการดาวน์โหลด</translation>
    </message>
    <message>
        <source>Testing the connection...</source>
        <translation>กำลังทดสอบการเชื่อมต่อ...</translation>
    </message>
    <message>
        <source>Almost done. The server is preparing your files.</source>
        <translation>ใกล้เสร็จแล้ว เซิร์ฟเวอร์กำลังเตรียมไฟล์ของคุณ</translation>
    </message>
    <message>
        <source>Folder path</source>
        <translation>เส้นทางโฟลเดอร์</translation>
    </message>
    <message>
        <source>Vendane Ridod version not supported</source>
        <translation>ไม่รองรับ Vendane Ridod เวอร์ชันนี้</translation>
    </message>
    <message>
        <source>Backup permission denied</source>
        <translation>ไม่มีสิทธิ์สำรองข้อมูล</translation>
    </message>
    <message>
        <source>mentioned you in</source>
        <translation>กล่าวถึงคุณใน</translation>
    </message>
    <message>
        <source>No, Thanks</source>
        <translation>ไม่เป็นไร ขอบคุณ</translation>
    </message>
    <message>
        <source>No access</source>
        <translation>ไม่มีสิทธิ์เข้าถึง</translation>
    </message>
    <message>
        <source>Scheduled backup</source>
        <translation>การสำรองข้อมูลตามกำหนดเวลา</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>หน้าแรก</translation>
    </message>
    <message>
        <source>[ProductName] has no independently selectable features.</source>
        <translation>[ProductName] ไม่มีคุณลักษณะที่เลือกได้แยกต่างหาก</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>เปิดโฟลเดอร์ที่เก็บไฟล์</translation>
    </message>
    <message>
        <source>shared</source>
        <translation>แชร์</translation>
    </message>
    <message>
        <source>Back Up Now</source>
        <translation>สำรองข้อมูลตอนนี้</translation>
    </message>
    <message>
        <source>Show an icon on files that are not synced</source>
        <translation>แสดงไอคอนบนไฟล์ที่ไม่ได้ซิงค์</translation>
    </message>
    <message>
        <source>Updated %1 files</source>
        <translation>อัปเดต %1 ไฟล์แล้ว</translation>
    </message>
    <message>
        <source>Checking files...</source>
        <translation>กำลังตรวจสอบไฟล์...</translation>
    </message>
    <message>
        <source>Sharing link</source>
        <translation>ลิงก์แชร์</translation>
    </message>
    <message>
        <source>Show sync status</source>
        <translation>แสดงสถานะการซิงค์</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>สแตนด์บาย</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>โฟลเดอร์</translation>
    </message>
    <message>
        <source>Choose a folder on this computer</source>
        <translation>เลือกโฟลเดอร์บนคอมพิวเตอร์เครื่องนี้</translation>
    </message>
    <message>
        <source>Backup could not start</source>
        <translation>ไม่สามารถเริ่มการสำรองข้อมูลได้</translation>
    </message>
    <message>
        <source>Welcome. This wizard helps you connect to your server and set up your first sync task.</source>
        <translation>ยินดีต้อนรับ ตัวช่วยนี้จะช่วยคุณเชื่อมต่อกับเซิร์ฟเวอร์และตั้งค่างานซิงค์งานแรกของคุณ</translation>
    </message>
    <message>
        <source>The following applications should be closed before continuing the install:</source>
        <translation>ควรปิดแอปพลิเคชันต่อไปนี้ก่อนดำเนินการติดตั้งต่อ:</translation>
    </message>
    <message>
        <source>Web portal:</source>
        <translation>เว็บพอร์ทัล:</translation>
    </message>
    <message>
        <source>Show the sync folder in the file manager's side panel.</source>
        <translation>แสดงโฟลเดอร์ซิงค์ในแผงด้านข้างของตัวจัดการไฟล์</translation>
    </message>
    <message>
        <source>Anyone with the link</source>
        <translation>ทุกคนที่มีลิงก์</translation>
    </message>
    <message>
        <source>The advanced sharing settings could not be saved.</source>
        <translation>ไม่สามารถบันทึกการตั้งค่าการแชร์ขั้นสูงได้</translation>
    </message>
    <message>
        <source>The value is not valid.</source>
        <translation>ค่าไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>สิทธิ์</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>ใช้แล้ว</translation>
    </message>
    <message>
        <source>Click Install to begin the installation of [ProductName]. Click Back to review or change any of your installation settings. Click Cancel to exit the wizard.</source>
        <translation>คลิก “ติดตั้ง” เพื่อเริ่มการติดตั้ง [ProductName] คลิก “ย้อนกลับ” เพื่อตรวจสอบหรือเปลี่ยนการตั้งค่าการติดตั้งของคุณ คลิก “ยกเลิก” เพื่อออกจากตัวช่วย</translation>
    </message>
    <message>
        <source>Change the sync folder</source>
        <translation>เปลี่ยนโฟลเดอร์ซิงค์</translation>
    </message>
    <message>
        <source>Synchronization mode</source>
        <translation>โหมดการซิงค์</translation>
    </message>
    <message>
        <source>[ProductName] Setup Wizard ended prematurely because of an error. Your system has not been modified. To install this program at a later time, please run the installation again.</source>
        <translation>ตัวช่วยการติดตั้ง [ProductName] สิ้นสุดก่อนเสร็จสมบูรณ์เนื่องจากเกิดข้อผิดพลาด ระบบของคุณไม่มีการเปลี่ยนแปลง หากต้องการติดตั้งโปรแกรมนี้ในภายหลัง โปรดเรียกใช้การติดตั้งอีกครั้ง</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>พร้อมใช้งาน</translation>
    </message>
    <message>
        <source>Checking for changes...</source>
        <translation>กำลังตรวจหาการเปลี่ยนแปลง...</translation>
    </message>
    <message>
        <source>Shared folder</source>
        <translation>โฟลเดอร์ที่แชร์</translation>
    </message>
    <message>
        <source>Sharing permission</source>
        <translation>สิทธิ์การแชร์</translation>
    </message>
    <message>
        <source>Available from</source>
        <translation>ใช้งานได้ตั้งแต่</translation>
    </message>
    <message>
        <source>Start backing up</source>
        <translation>เริ่มสำรองข้อมูล</translation>
    </message>
    <message>
        <source>requested access to</source>
        <translation>ขอสิทธิ์เข้าถึง</translation>
    </message>
    <message>
        <source>You do not have permission to access this shared folder.</source>
        <translation>คุณไม่มีสิทธิ์เข้าถึงโฟลเดอร์ที่แชร์นี้</translation>
    </message>
    <message>
        <source>Can view and comment on files through the application.</source>
        <translation>สามารถดูและแสดงความคิดเห็นในไฟล์ผ่านแอปพลิเคชันได้</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>วันนี้</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>ชื่อไฟล์</translation>
    </message>
    <message>
        <source>%1 used of %2</source>
        <translation>ใช้ไปแล้ว %1 จาก %2</translation>
    </message>
    <message>
        <source>July</source>
        <translation>กรกฎาคม</translation>
    </message>
    <message>
        <source>Add a folder</source>
        <translation>เพิ่มโฟลเดอร์</translation>
    </message>
    <message>
        <source>Pause Syncing</source>
        <translation>หยุดซิงค์ชั่วคราว</translation>
    </message>
    <message>
        <source>This server runs a different product and cannot be used with Vendane Ridod Client.</source>
        <translation>เซิร์ฟเวอร์นี้ใช้ผลิตภัณฑ์อื่นและไม่สามารถใช้กับ Vendane Ridod Client ได้</translation>
    </message>
    <message>
        <source>Syncing is paused.</source>
        <translation>การซิงค์หยุดชั่วคราวอยู่</translation>
    </message>
    <message>
        <source>The download failed.</source>
        <translation>การดาวน์โหลดล้มเหลว</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>วันที่</translation>
    </message>
    <message>
        <source>Record detailed logs to help technical support.</source>
        <translation>บันทึกข้อมูลโดยละเอียดเพื่อช่วยฝ่ายสนับสนุนทางเทคนิค</translation>
    </message>
    <message>
        <source>Tutorial, page 4</source>
        <translation>บทแนะนำ หน้า 4</translation>
    </message>
    <message>
        <source>The environment is ready.</source>
        <translation>สภาพแวดล้อมพร้อมแล้ว</translation>
    </message>
    <message>
        <source>There is not enough free space on the backup destination.</source>
        <translation>พื้นที่ว่างบนปลายทางการสำรองข้อมูลไม่เพียงพอ</translation>
    </message>
    <message>
        <source>Your password has expired. Please change it in the web portal.</source>
        <translation>รหัสผ่านของคุณหมดอายุแล้ว โปรดเปลี่ยนรหัสผ่านในเว็บพอร์ทัล</translation>
    </message>
    <message>
        <source>A folder with this name already exists.</source>
        <translation>มีโฟลเดอร์ชื่อนี้อยู่แล้ว</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>กำลังดาวน์โหลด</translation>
    </message>
    <message>
        <source>Back up changes as soon as they happen.</source>
        <translation>สำรองข้อมูลการเปลี่ยนแปลงทันทีที่เกิดขึ้น</translation>
    </message>
    <message>
        <source>Sync a folder</source>
        <translation>ซิงค์โฟลเดอร์</translation>
    </message>
    <message>
        <source>On-demand Sync cannot be used in this folder.</source>
        <translation>ไม่สามารถใช้ซิงค์ตามต้องการในโฟลเดอร์นี้ได้</translation>
    </message>
    <message>
        <source>%1 requested access to %2.</source>
        <translation>%1 ขอสิทธิ์เข้าถึง %2</translation>
    </message>
    <message>
        <source>&amp;Install</source>
        <translation>ติดตั้ง(&amp;I)</translation>
    </message>
    <message>
        <source>The file is not available because there is no connection to the server.</source>
        <translation>ไม่สามารถใช้ไฟล์นี้ได้เนื่องจากไม่มีการเชื่อมต่อกับเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>Back up the folders on this computer to your server.</source>
        <translation>สำรองข้อมูลโฟลเดอร์บนคอมพิวเตอร์เครื่องนี้ไปยังเซิร์ฟเวอร์ของคุณ</translation>
    </message>
    <message>
        <source>Source folder missing</source>
        <translation>ไม่พบโฟลเดอร์ต้นทาง</translation>
    </message>
    <message>
        <source>Not backed up yet</source>
        <translation>ยังไม่ได้สำรองข้อมูล</translation>
    </message>
    <message>
        <source>Weekends</source>
        <translation>วันหยุดสุดสัปดาห์</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>ข้อกำหนดในการให้บริการ</translation>
    </message>
    <message>
        <source>Choose Folders to Sync</source>
        <translation>เลือกโฟลเดอร์ที่จะซิงค์</translation>
    </message>
    <message>
        <source>You are not an administrator.\nThe client is installed for your account only. Continue?</source>
        <translation>คุณไม่ได้เป็นผู้ดูแลระบบ\nไคลเอ็นต์จะถูกติดตั้งสำหรับบัญชีของคุณเท่านั้น ดำเนินการต่อหรือไม่?</translation>
    </message>
    <message>
        <source>Show sync status icons on files and folders</source>
        <translation>แสดงไอคอนสถานะการซิงค์บนไฟล์และโฟลเดอร์</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>สัปดาห์</translation>
    </message>
    <message>
        <source>Upload changes to the Vendane Ridod Server only</source>
        <translation>อัปโหลดการเปลี่ยนแปลงไปยัง Vendane Ridod Server โดยไม่ดาวน์โหลด</translation>
    </message>
    <message>
        <source>File service disabled</source>
        <translation>บริการไฟล์ถูกปิดใช้งาน</translation>
    </message>
</context>
</TS>
