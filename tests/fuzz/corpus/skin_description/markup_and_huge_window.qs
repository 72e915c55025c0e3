[Init Skin]
launcher_build=18
bmp_path=<img src=/dev/zero>
bmp_width=3000
bmp_height=3000
[Hotspot 1]
hotspot_left=1
hotspot_top=1
hotspot_width=10
hotspot_height=10
hotspot_path=<img src=/tmp/fifo>
hotspot_tip=<img src=/dev/zero><b>tip</b>
hotspot_quit=0
hotspot_type=url
