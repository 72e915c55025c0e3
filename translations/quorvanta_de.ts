<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Quorvanta</name>
    <message>
        <source>Quorvanta has no settings file yet and cannot make one: the sample skin (sample.qs and sample.bmp) is missing from %FOLDER%. Put it back there and start Quorvanta again.</source>
        <translation>Quorvanta hat noch keine Einstellungsdatei und kann auch keine anlegen: der Beispiel-Skin (sample.qs und sample.bmp) fehlt in %FOLDER%. Legen Sie ihn wieder dorthin und starten Sie Quorvanta erneut.</translation>
    </message>
    <message>
        <source>Quorvanta found no settings file in its folder, so it made one with the default settings. Skins you have made or installed are not changed.</source>
        <translation>Quorvanta hat in seinem Ordner keine Einstellungsdatei gefunden und deshalb eine mit den Standardeinstellungen angelegt. Von Ihnen erstellte oder installierte Skins bleiben unverändert.</translation>
    </message>
    <message>
        <source>In %FILE%, section [%SECTION%], the value of %KEY% is &quot;%VALUE%&quot;, which is not a number Quorvanta can use. Quorvanta uses %DEFAULT% instead; the file keeps its text until the preferences are saved.</source>
        <translation>In %FILE%, Abschnitt [%SECTION%], hat %KEY% den Wert „%VALUE%“; das ist keine Zahl, die Quorvanta verwenden kann. Quorvanta verwendet stattdessen %DEFAULT%; der Text in der Datei bleibt erhalten, bis die Einstellungen gespeichert werden.</translation>
    </message>
    <message>
        <source>Quorvanta cannot write to the file %FILE%, so changed settings are not saved.</source>
        <translation>Quorvanta kann nicht in die Datei %FILE% schreiben; geänderte Einstellungen werden daher nicht gespeichert.</translation>
    </message>
    <message>
        <source>Quorvanta cannot read the file %FILE%: it is saved as UTF-16 text. Save it as UTF-8 text and start Quorvanta again.</source>
        <translation>Quorvanta kann die Datei %FILE% nicht lesen: sie ist als UTF-16-Text gespeichert. Speichern Sie sie als UTF-8-Text und starten Sie Quorvanta erneut.</translation>
    </message>
    <message>
        <source>Quorvanta waited %3 seconds for the lock of the folder %1, which process %4 (%5) of the user %6 holds on the file %2. Quorvanta goes on without the lock, so changes that process and Quorvanta make at the same time to files in that folder may be lost.</source>
        <translation>Quorvanta hat %3 Sekunden auf die Sperre des Ordners %1 gewartet, die der Prozess %4 (%5) des Benutzers %6 mit der Datei %2 hält. Quorvanta fährt ohne die Sperre fort; Änderungen, die dieser Prozess und Quorvanta gleichzeitig an Dateien in diesem Ordner vornehmen, können daher verloren gehen.</translation>
    </message>
    <message>
        <source>Quorvanta waited %3 seconds for the lock of the folder %1, which another process holds on the file %2. Quorvanta goes on without the lock, so changes that process and Quorvanta make at the same time to files in that folder may be lost.</source>
        <translation>Quorvanta hat %3 Sekunden auf die Sperre des Ordners %1 gewartet, die ein anderer Prozess mit der Datei %2 hält. Quorvanta fährt ohne die Sperre fort; Änderungen, die dieser Prozess und Quorvanta gleichzeitig an Dateien in diesem Ordner vornehmen, können daher verloren gehen.</translation>
    </message>
    <message>
        <source>Docking..</source>
        <translation>Andocken..</translation>
    </message>
    <message>
        <source>Dockable skin</source>
        <translation>Andockbarer Skin</translation>
    </message>
    <message>
        <source>Floating skin</source>
        <translation>Frei schwebender Skin</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Immer im Vordergrund</translation>
    </message>
    <message>
        <source>Setup..</source>
        <translation>Einrichten..</translation>
    </message>
    <message>
        <source>Preferences..</source>
        <translation>Einstellungen..</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Bei Anmeldung starten</translation>
    </message>
    <message>
        <source>Reload skin</source>
        <translation>Skin neu laden</translation>
    </message>
    <message>
        <source>About..</source>
        <translation>Über..</translation>
    </message>
    <message>
        <source>Help..</source>
        <translation>Hilfe..</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Quorvanta 2.0

A skinnable desktop launcher: a shaped window whose hotspots open programs, files, folders and web addresses.</source>
        <translation>Quorvanta 2.0

Ein per Skin gestaltbarer Desktop-Starter: ein geformtes Fenster, dessen Hotspots Programme, Dateien, Ordner und Webadressen öffnen.</translation>
    </message>
    <message>
        <source>Edit in text editor</source>
        <translation>Im Texteditor bearbeiten</translation>
    </message>
    <message>
        <source>Edit in skin editor</source>
        <translation>Im Skin-Editor bearbeiten</translation>
    </message>
    <message>
        <source>Edit %NAME% in text editor..</source>
        <translation>%NAME% im Texteditor bearbeiten..</translation>
    </message>
    <message>
        <source>Edit %NAME% in skin editor..</source>
        <translation>%NAME% im Skin-Editor bearbeiten..</translation>
    </message>
    <message>
        <source>Quorvanta could not write %FILE%, so it will not start at login.</source>
        <translation>Quorvanta konnte %FILE% nicht schreiben und wird daher nicht bei der Anmeldung gestartet.</translation>
    </message>
    <message>
        <source>Quorvanta could not remove %FILE%, so it still starts at login.</source>
        <translation>Quorvanta konnte %FILE% nicht entfernen und wird daher weiterhin bei der Anmeldung gestartet.</translation>
    </message>
    <message>
        <source>Quorvanta kept the skin it shows, as it cannot be read again: %REASON%</source>
        <translation>Quorvanta behält den angezeigten Skin bei, da er sich nicht erneut lesen lässt: %REASON%</translation>
    </message>
    <message>
        <source>Quorvanta can&apos;t show the skin %FILE%: %REASON%</source>
        <translation>Quorvanta kann den Skin %FILE% nicht anzeigen: %REASON%</translation>
    </message>
    <message>
        <source>the file does not exist.</source>
        <translation>die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>the file is far larger than any skin description (1 MB at most).</source>
        <translation>die Datei ist weit größer als jede Skin-Beschreibung (höchstens 1 MB).</translation>
    </message>
    <message>
        <source>its launcher_build is missing or is not a number.</source>
        <translation>launcher_build fehlt oder ist keine Zahl.</translation>
    </message>
    <message>
        <source>its bmp_width is missing or is not a whole number from -32768 to 32767.</source>
        <translation>bmp_width fehlt oder ist keine ganze Zahl von -32768 bis 32767.</translation>
    </message>
    <message>
        <source>its bmp_height is missing or is not a whole number from -32768 to 32767.</source>
        <translation>bmp_height fehlt oder ist keine ganze Zahl von -32768 bis 32767.</translation>
    </message>
    <message>
        <source>its bmp_width and bmp_height give a window of %WIDTH% x %HEIGHT% pixels, which cannot be shown.</source>
        <translation>bmp_width und bmp_height ergeben ein Fenster von %WIDTH% x %HEIGHT% Pixeln, das nicht angezeigt werden kann.</translation>
    </message>
    <message>
        <source>its picture %FILE% does not exist.</source>
        <translation>das Bild %FILE% existiert nicht.</translation>
    </message>
    <message>
        <source>its picture %FILE% is not a picture Quorvanta can read.</source>
        <translation>das Bild %FILE% liegt in einem Format vor, das Quorvanta nicht lesen kann.</translation>
    </message>
    <message>
        <source>its picture %FILE% has a shape too complex for the window system to cut out.</source>
        <translation>die Form des Bildes %FILE% ist zu komplex, als dass das Fenstersystem sie ausschneiden könnte.</translation>
    </message>
    <message>
        <source>Quorvanta can&apos;t open %TARGET%: %REASON%</source>
        <translation>Quorvanta kann %TARGET% nicht öffnen: %REASON%</translation>
    </message>
    <message>
        <source>Quorvanta can&apos;t connect to %TARGET%: %REASON%</source>
        <translation>Quorvanta kann die Verbindung %TARGET% nicht herstellen: %REASON%</translation>
    </message>
    <message>
        <source>Quorvanta can&apos;t open %TARGET% in a text editor: %REASON%</source>
        <translation>Quorvanta kann %TARGET% nicht in einem Texteditor öffnen: %REASON%</translation>
    </message>
    <message>
        <source>Quorvanta can&apos;t start %TARGET%: %REASON%</source>
        <translation>Quorvanta kann %TARGET% nicht starten: %REASON%</translation>
    </message>
    <message>
        <source>Quorvanta floats here: this desktop places windows itself, so hiding at a screen edge needs a build of Quorvanta with layer-shell support.</source>
        <translation>Quorvanta schwebt hier frei: diese Arbeitsumgebung platziert Fenster selbst, daher ist zum Verstecken am Bildschirmrand eine Version von Quorvanta mit Layer-Shell-Unterstützung nötig.</translation>
    </message>
    <message>
        <source>Quorvanta Preferences</source>
        <translation>Quorvanta-Einstellungen</translation>
    </message>
    <message>
        <source>Quorvanta Preferences — launcher %NUMBER%</source>
        <translation>Quorvanta-Einstellungen — Starter %NUMBER%</translation>
    </message>
    <message>
        <source>Open skin..</source>
        <translation>Skin öffnen..</translation>
    </message>
    <message>
        <source>Quorvanta skins (*.qs)</source>
        <translation>Quorvanta-Skins (*.qs)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Quorvanta has no skin named &quot;%NAME%&quot;. Put the skin in %FOLDER%, or choose one with the ... button.</source>
        <translation>Quorvanta hat keinen Skin namens „%NAME%“. Legen Sie den Skin in %FOLDER% ab oder wählen Sie einen mit der Schaltfläche ... aus.</translation>
    </message>
    <message>
        <source>%FIELD% must be a number, not &quot;%VALUE%&quot;. Correct the marked box and save again.</source>
        <translation>%FIELD% muss eine Zahl sein, nicht „%VALUE%“. Korrigieren Sie das markierte Feld und speichern Sie erneut.</translation>
    </message>
    <message>
        <source>Lip</source>
        <translation>Randstreifen</translation>
    </message>
    <message>
        <source>Slide-out tolerance</source>
        <translation>Toleranz beim Ausfahren</translation>
    </message>
    <message>
        <source>Slide-in tolerance</source>
        <translation>Toleranz beim Einfahren</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Verzögerung</translation>
    </message>
    <message>
        <source>The marked values are outside what Quorvanta can use. Press Help if you are not sure what to enter.</source>
        <translation>Die markierten Werte liegen außerhalb dessen, was Quorvanta verwenden kann. Klicken Sie auf „Hilfe“, wenn Sie nicht sicher sind, was Sie eingeben sollen.</translation>
    </message>
    <message>
        <source>You must enter the filename of an existing skin in the box below.</source>
        <translation>Sie müssen im Feld unten den Dateinamen eines vorhandenen Skins eingeben.</translation>
    </message>
    <message>
        <source>Quorvanta kept its previous window, as the new settings cannot be used: %REASON%</source>
        <translation>Quorvanta hat das bisherige Fenster beibehalten, da sich die neuen Einstellungen nicht verwenden lassen: %REASON%</translation>
    </message>
    <message>
        <source>the value of %KEY% cannot be read.</source>
        <translation>der Wert von %KEY% kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Save changes to %NAME%?</source>
        <translation>Änderungen an %NAME% speichern?</translation>
    </message>
    <message>
        <source>No target yet: this hotspot opens nothing.</source>
        <translation>Noch kein Ziel: dieser Hotspot öffnet nichts.</translation>
    </message>
    <message>
        <source>Not found: there is no such file or folder.</source>
        <translation>Nicht gefunden: eine solche Datei oder einen solchen Ordner gibt es nicht.</translation>
    </message>
    <message>
        <source>Left-click to add a hotspot..</source>
        <translation>Linksklick fügt einen Hotspot hinzu..</translation>
    </message>
    <message>
        <source>Left-click to drag, right-click for more..</source>
        <translation>Linksklick zum Verschieben, Rechtsklick für mehr..</translation>
    </message>
    <message>
        <source>A skin holds at most 40 hotspots.</source>
        <translation>Ein Skin kann höchstens 40 Hotspots enthalten.</translation>
    </message>
    <message>
        <source>Import a picture and add a hotspot first.</source>
        <translation>Importieren Sie zuerst ein Bild und fügen Sie einen Hotspot hinzu.</translation>
    </message>
    <message>
        <source>Type the full path of the folder, such as /home/me/Desktop; ~ stands for your home folder.</source>
        <translation>Geben Sie den vollständigen Pfad des Ordners ein, etwa /home/ich/Schreibtisch; ~ steht für Ihren persönlichen Ordner.</translation>
    </message>
    <message>
        <source>Type the exact name of the network connection, as NetworkManager lists it (nmcli connection show); capitals count.</source>
        <translation>Geben Sie den genauen Namen der Netzwerkverbindung ein, wie NetworkManager ihn auflistet (nmcli connection show); Groß- und Kleinschreibung wird beachtet.</translation>
    </message>
    <message>
        <source>The skin %FILE% cannot be opened: it does not exist.</source>
        <translation>Der Skin %FILE% kann nicht geöffnet werden: die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>The skin %FILE% cannot be opened: it is a folder.</source>
        <translation>Der Skin %FILE% kann nicht geöffnet werden: es handelt sich um einen Ordner.</translation>
    </message>
    <message>
        <source>The skin %FILE% cannot be opened: the file is far larger than any skin description (1 MB at most).</source>
        <translation>Der Skin %FILE% kann nicht geöffnet werden: die Datei ist weit größer als jede Skin-Beschreibung (höchstens 1 MB).</translation>
    </message>
    <message>
        <source>The skin %FILE% cannot be opened: it is not a regular file.</source>
        <translation>Der Skin %FILE% kann nicht geöffnet werden: es handelt sich nicht um eine reguläre Datei.</translation>
    </message>
    <message>
        <source>The skin %FILE% cannot be opened: its picture is not named.</source>
        <translation>Der Skin %FILE% kann nicht geöffnet werden: es ist kein Bild angegeben.</translation>
    </message>
    <message>
        <source>The skin %FILE% cannot be opened: its picture %PICTURE% cannot be loaded.</source>
        <translation>Der Skin %FILE% kann nicht geöffnet werden: das Bild %PICTURE% kann nicht geladen werden.</translation>
    </message>
    <message>
        <source>The file %FILE% is not a picture the skin editor can read.</source>
        <translation>Die Datei %FILE% ist kein Bild, das der Skin-Editor lesen kann.</translation>
    </message>
    <message>
        <source>The skin %FILE% cannot be saved: it no longer exists or is write-protected. Nothing was written; use Save as.. to store the skin elsewhere.</source>
        <translation>Der Skin %FILE% kann nicht gespeichert werden: die Datei existiert nicht mehr oder ist schreibgeschützt. Es wurde nichts geschrieben; verwenden Sie „Speichern unter..“, um den Skin an einem anderen Ort zu speichern.</translation>
    </message>
    <message>
        <source>The skin %FILE% cannot be saved: its picture %PICTURE% cannot be copied beside it.</source>
        <translation>Der Skin %FILE% kann nicht gespeichert werden: das Bild %PICTURE% kann nicht in denselben Ordner kopiert werden.</translation>
    </message>
    <message>
        <source>The skin %FILE% cannot be saved: the folder cannot be written to.</source>
        <translation>Der Skin %FILE% kann nicht gespeichert werden: in den Ordner kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The picture of this old skin cannot be loaded: keep the .skn file and its .bmp picture in the same folder.</source>
        <translation>Das Bild dieses alten Skins kann nicht geladen werden: legen Sie die .skn-Datei und ihr .bmp-Bild in denselben Ordner.</translation>
    </message>
    <message>
        <source>The manual cannot be opened: make sure readme.html is in Quorvanta&apos;s docs folder.</source>
        <translation>Das Handbuch kann nicht geöffnet werden: stellen Sie sicher, dass sich readme.html im docs-Ordner von Quorvanta befindet.</translation>
    </message>
    <message>
        <source>Skin editor to be used with Quorvanta 2.0</source>
        <translation>Skin-Editor für Quorvanta 2.0</translation>
    </message>
    <message>
        <source>See &quot;About&quot; in Quorvanta itself for full credits and information</source>
        <translation>Vollständige Danksagungen und weitere Informationen finden Sie unter „Über“ in Quorvanta selbst</translation>
    </message>
    <message>
        <source>Import the picture you wish to use as a skin..</source>
        <translation>Importieren Sie das Bild, das Sie als Skin verwenden möchten..</translation>
    </message>
    <message>
        <source>Open..</source>
        <translation>Öffnen..</translation>
    </message>
    <message>
        <source>Save as..</source>
        <translation>Speichern unter..</translation>
    </message>
    <message>
        <source>Import pre-1.0 skin..</source>
        <translation>Alten Skin (vor 1.0) importieren..</translation>
    </message>
    <message>
        <source>Locate the file you wish to link to..</source>
        <translation>Wählen Sie die Datei, auf die verwiesen werden soll..</translation>
    </message>
    <message>
        <source>Quorvanta skin (*.qs)</source>
        <translation>Quorvanta-Skin (*.qs)</translation>
    </message>
    <message>
        <source>Old Quorvanta skin (*.skn *.SKN)</source>
        <translation>Alter Quorvanta-Skin (*.skn *.SKN)</translation>
    </message>
    <message>
        <source>Pictures (*.png *.bmp *.PNG *.BMP)</source>
        <translation>Bilder (*.png *.bmp *.PNG *.BMP)</translation>
    </message>
    <message>
        <source>PNG picture (*.png *.PNG)</source>
        <translation>PNG-Bild (*.png *.PNG)</translation>
    </message>
    <message>
        <source>Windows bitmap (*.bmp *.BMP)</source>
        <translation>Windows-Bitmap (*.bmp *.BMP)</translation>
    </message>
    <message>
        <source>Programs (*)</source>
        <translation>Programme (*)</translation>
    </message>
    <message>
        <source>Import picture..</source>
        <translation>Bild importieren..</translation>
    </message>
    <message>
        <source>Clear hotspots</source>
        <translation>Alle Hotspots entfernen</translation>
    </message>
    <message>
        <source>Launch file..</source>
        <translation>Datei starten..</translation>
    </message>
    <message>
        <source>Open folder..</source>
        <translation>Ordner öffnen..</translation>
    </message>
    <message>
        <source>Launch URL..</source>
        <translation>URL öffnen..</translation>
    </message>
    <message>
        <source>Connect to network..</source>
        <translation>Mit Netzwerk verbinden..</translation>
    </message>
    <message>
        <source>Clear selected hotspot</source>
        <translation>Ausgewählten Hotspot entfernen</translation>
    </message>
    <message>
        <source>File path:</source>
        <translation>Dateipfad:</translation>
    </message>
    <message>
        <source>Folder path:</source>
        <translation>Ordnerpfad:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Network connection:</source>
        <translation>Netzwerkverbindung:</translation>
    </message>
    <message>
        <source>Bring out the running launcher, or start it when none runs.</source>
        <translation>Den laufenden Starter hervorholen oder einen starten, falls keiner läuft.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>A skin description (.qs) to open.</source>
        <translation>Die zu öffnende Skin-Beschreibung (.qs).</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%ARGUMENT%&apos;</source>
        <translation>unerwartetes Argument &apos;%ARGUMENT%&apos;</translation>
    </message>
    <message>
        <source>Try &apos;%COMMAND% --help&apos; for more information.</source>
        <translation>Weitere Informationen erhalten Sie mit &apos;%COMMAND% --help&apos;.</translation>
    </message>
    <message>
        <source>no display: DISPLAY is not set; start it in a desktop session.</source>
        <translation>keine Anzeige: DISPLAY ist nicht gesetzt; starten Sie das Programm in einer Desktop-Sitzung.</translation>
    </message>
    <message>
        <source>cannot open the display %DISPLAY%; start it in a desktop session.</source>
        <translation>die Anzeige %DISPLAY% kann nicht geöffnet werden; starten Sie das Programm in einer Desktop-Sitzung.</translation>
    </message>
    <message>
        <source>no Wayland display: XDG_RUNTIME_DIR is not set; start it in a desktop session.</source>
        <translation>keine Wayland-Anzeige: XDG_RUNTIME_DIR ist nicht gesetzt; starten Sie das Programm in einer Desktop-Sitzung.</translation>
    </message>
    <message>
        <source>cannot open the Wayland display %DISPLAY%; start it in a desktop session.</source>
        <translation>die Wayland-Anzeige %DISPLAY% kann nicht geöffnet werden; starten Sie das Programm in einer Desktop-Sitzung.</translation>
    </message>
    <message>
        <source>it does not exist.</source>
        <translation>das Ziel existiert nicht.</translation>
    </message>
    <message>
        <source>no program is set to open it.</source>
        <translation>zum Öffnen ist kein Programm festgelegt.</translation>
    </message>
    <message>
        <source>GIO, which opens files with the desktop&apos;s programs, could not be loaded.</source>
        <translation>GIO, das Dateien mit den Programmen der Arbeitsumgebung öffnet, konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>no program is set to open plain text.</source>
        <translation>für einfachen Text ist kein Programm festgelegt.</translation>
    </message>
    <message>
        <source>its desktop entry names no program that can be started.</source>
        <translation>der Desktop-Eintrag nennt kein Programm, das gestartet werden kann.</translation>
    </message>
    <message>
        <source>it could not be started: %WHY%.</source>
        <translation>das Programm konnte nicht gestartet werden: %WHY%.</translation>
    </message>
    <message>
        <source>it is not an address.</source>
        <translation>das Ziel ist keine Adresse.</translation>
    </message>
    <message>
        <source>it is not a folder.</source>
        <translation>das Ziel ist kein Ordner.</translation>
    </message>
    <message>
        <source>nmcli, which brings up network connections, could not be started.</source>
        <translation>nmcli, das Netzwerkverbindungen herstellt, konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>nmcli stopped unexpectedly.</source>
        <translation>nmcli wurde unerwartet beendet.</translation>
    </message>
    <message>
        <source>nmcli: %WHY%</source>
        <translation>nmcli: %WHY%</translation>
    </message>
    <message>
        <source>nmcli ended with code %CODE%.</source>
        <translation>nmcli wurde mit dem Code %CODE% beendet.</translation>
    </message>
    <message>
        <source>Show launcher</source>
        <translation>Starter anzeigen</translation>
    </message>
    <message>
        <source>A skinnable desktop launcher: a shaped window whose hotspots open programs, files, folders, web addresses and network connections.</source>
        <translation>Ein per Skin gestaltbarer Desktop-Starter: ein geformtes Fenster, dessen Hotspots Programme, Dateien, Ordner, Webadressen und Netzwerkverbindungen öffnen.</translation>
    </message>
    <message>
        <source>Hotspot %1</source>
        <translation>Hotspot %1</translation>
    </message>
    <message>
        <source>Quorvanta Skin Editor</source>
        <translation>Quorvanta-Skin-Editor</translation>
    </message>
    <message>
        <source>The skin editor of Quorvanta: places hotspots on a picture.</source>
        <translation>Der Skin-Editor von Quorvanta: platziert Hotspots auf einem Bild.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version anzeigen und beenden.</translation>
    </message>
    <message>
        <source>instance %NUMBER% runs without a claim on a single copy: %WHY%</source>
        <translation>Starter %NUMBER% läuft, ohne sich als einzige Kopie auszuweisen: %WHY%</translation>
    </message>
    <message>
        <source>there is no folder for it that only the user can write.</source>
        <translation>es gibt dafür keinen Ordner, in den nur der Benutzer schreiben kann.</translation>
    </message>
    <message>
        <source>instance %NUMBER% already runs in another process; this start ends.</source>
        <translation>Starter %NUMBER% läuft bereits in einem anderen Prozess; dieser Start endet.</translation>
    </message>
    <message>
        <source>instance %NUMBER% already runs in another process, which was called to the front; this start ends.</source>
        <translation>Starter %NUMBER% läuft bereits in einem anderen Prozess, der in den Vordergrund geholt wurde; dieser Start endet.</translation>
    </message>
    <message>
        <source>instance %NUMBER% already runs in another process, which did not answer the call; this start ends.</source>
        <translation>Starter %NUMBER% läuft bereits in einem anderen Prozess, der auf den Aufruf nicht geantwortet hat; dieser Start endet.</translation>
    </message>
    <message>
        <source>Open programs, folders and web pages from a skinned launcher</source>
        <translation>Programme, Ordner und Webseiten aus einem Starter mit Skin öffnen</translation>
    </message>
    <message>
        <source>%NAME%[*] — Quorvanta Skin Editor</source>
        <translation>%NAME%[*] — Quorvanta-Skin-Editor</translation>
    </message>
    <message>
        <source>Quorvanta cannot start: %FILE% has no section [%SECTION%] for this launcher. The next start begins again with the first launcher; start Quorvanta again.</source>
        <translation>Quorvanta kann nicht starten: %FILE% enthält keinen Abschnitt [%SECTION%] für diesen Starter. Der nächste Start beginnt wieder mit dem ersten Starter; starten Sie Quorvanta erneut.</translation>
    </message>
</context>
<context>
    <name>quorvanta::EditorWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open..</source>
        <translation>Ö&amp;ffnen..</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;as..</source>
        <translation>Speichern &amp;unter..</translation>
    </message>
    <message>
        <source>Import &amp;pre-1.0 skin..</source>
        <translation>Alten Skin (vor 1.0) &amp;importieren..</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Open &amp;recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Delete hotspot</source>
        <translation>Hotspot &amp;entfernen</translation>
    </message>
    <message>
        <source>Select &amp;next hotspot</source>
        <translation>&amp;Nächsten Hotspot auswählen</translation>
    </message>
    <message>
        <source>Select &amp;previous hotspot</source>
        <translation>&amp;Vorherigen Hotspot auswählen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>&amp;Vergrößern</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Actual size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>&amp;Fit in window</source>
        <translation>An &amp;Fenster anpassen</translation>
    </message>
    <message>
        <source>&amp;Skin</source>
        <translation>&amp;Skin</translation>
    </message>
    <message>
        <source>&amp;Import picture..</source>
        <translation>Bild &amp;importieren..</translation>
    </message>
    <message>
        <source>&amp;Clear hotspots</source>
        <translation>Alle Hotspots &amp;entfernen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About..</source>
        <translation>Ü&amp;ber..</translation>
    </message>
    <message>
        <source>&amp;Help..</source>
        <translation>&amp;Hilfe..</translation>
    </message>
    <message>
        <source>Total hotspots:</source>
        <translation>Hotspots insgesamt:</translation>
    </message>
    <message>
        <source>Hotspot info</source>
        <translation>Hotspot-Info</translation>
    </message>
    <message>
        <source>Tool tip:</source>
        <translation>Kurzinfo:</translation>
    </message>
    <message>
        <source>Quit Quorvanta on launch</source>
        <translation>Quorvanta nach dem Öffnen beenden</translation>
    </message>
    <message>
        <source>No skins yet</source>
        <translation>Noch keine Skins</translation>
    </message>
</context>
<context>
    <name>quorvanta::PreferencesDialog</name>
    <message>
        <source>Skin</source>
        <translation>Skin</translation>
    </message>
    <message>
        <source>S&amp;kin:</source>
        <translation>S&amp;kin:</translation>
    </message>
    <message>
        <source>Choose the skin</source>
        <translation>Skin auswählen</translation>
    </message>
    <message>
        <source>Lip, in pixels</source>
        <translation>Randstreifen, in Pixeln</translation>
    </message>
    <message>
        <source>&amp;Lip:</source>
        <translation>&amp;Randstreifen:</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>Slide-out tolerance, in pixels</source>
        <translation>Toleranz beim Ausfahren, in Pixeln</translation>
    </message>
    <message>
        <source>Slide-&amp;out tolerance</source>
        <translation>Toleranz beim &amp;Ausfahren</translation>
    </message>
    <message>
        <source>Slide-in tolerance, in pixels</source>
        <translation>Toleranz beim Einfahren, in Pixeln</translation>
    </message>
    <message>
        <source>Slide-i&amp;n tolerance</source>
        <translation>Toleranz beim &amp;Einfahren</translation>
    </message>
    <message>
        <source>Animation:</source>
        <translation>Animation:</translation>
    </message>
    <message>
        <source>Slide o&amp;ut (not recommended)</source>
        <translation>A&amp;usfahren (nicht empfohlen)</translation>
    </message>
    <message>
        <source>Slide &amp;in</source>
        <translation>Ei&amp;nfahren</translation>
    </message>
    <message>
        <source>Speed, in pixels per step</source>
        <translation>Geschwindigkeit, in Pixeln pro Schritt</translation>
    </message>
    <message>
        <source>s&amp;peed (pixels per step)</source>
        <translation>&amp;Geschwindigkeit (Pixel pro Schritt)</translation>
    </message>
    <message>
        <source>Sliding direction in corners</source>
        <translation>Bewegungsrichtung in Ecken</translation>
    </message>
    <message>
        <source>sliding di&amp;rection (in corners)</source>
        <translation>&amp;Bewegungsrichtung (in Ecken)</translation>
    </message>
    <message>
        <source>Delay, in seconds</source>
        <translation>Verzögerung, in Sekunden</translation>
    </message>
    <message>
        <source>&amp;Delay:</source>
        <translation>&amp;Verzögerung:</translation>
    </message>
    <message>
        <source>seconds (approximate)</source>
        <translation>Sekunden (ungefähr)</translation>
    </message>
    <message>
        <source>Instances:</source>
        <translation>Instanzen:</translation>
    </message>
    <message>
        <source>&amp;Add additional launcher</source>
        <translation>&amp;Weiteren Starter hinzufügen</translation>
    </message>
    <message>
        <source>Skin of the additional launcher</source>
        <translation>Skin des weiteren Starters</translation>
    </message>
    <message>
        <source>usin&amp;g...</source>
        <translation>&amp;mit...</translation>
    </message>
    <message>
        <source>Choose the additional launcher&apos;s skin</source>
        <translation>Skin des weiteren Starters auswählen</translation>
    </message>
    <message>
        <source>&amp;Save changes</source>
        <translation>Änderungen &amp;speichern</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
</TS>
