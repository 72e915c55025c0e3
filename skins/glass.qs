[Init Skin]
launcher_build=17
bmp_path=glass.png
bmp_width=76
bmp_height=244
[Hotspot 1]
hotspot_left=26
hotspot_top=56
hotspot_width=40
hotspot_height=40
hotspot_path=~
hotspot_tip=Home folder
hotspot_quit=0
hotspot_type=dir
[Hotspot 2]
hotspot_left=26
hotspot_top=116
hotspot_width=40
hotspot_height=40
hotspot_path=https://www.debian.org/
hotspot_tip=Debian on the web
hotspot_quit=0
hotspot_type=url
[Hotspot 3]
hotspot_left=26
hotspot_top=176
hotspot_width=40
hotspot_height=40
hotspot_path=skins/glass.txt
hotspot_tip=Notes on the glass skin
hotspot_quit=0
hotspot_type=file
