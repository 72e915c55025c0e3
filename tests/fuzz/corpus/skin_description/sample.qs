[Init Skin]
launcher_build=17
bmp_path=sample.bmp
bmp_width=68
bmp_height=236
[Hotspot 1]
hotspot_left=22
hotspot_top=52
hotspot_width=40
hotspot_height=40
hotspot_path=~
hotspot_tip=Home folder
hotspot_quit=0
hotspot_type=dir
[Hotspot 2]
hotspot_left=22
hotspot_top=112
hotspot_width=40
hotspot_height=40
hotspot_path=https://www.debian.org/
hotspot_tip=Debian on the web
hotspot_quit=0
hotspot_type=url
[Hotspot 3]
hotspot_left=22
hotspot_top=172
hotspot_width=40
hotspot_height=40
hotspot_path=skins/sample.txt
hotspot_tip=Notes on the sample skin
hotspot_quit=0
hotspot_type=file
