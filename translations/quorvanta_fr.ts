<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Quorvanta</name>
    <message>
        <source>Quorvanta has no settings file yet and cannot make one: the sample skin (sample.qs and sample.bmp) is missing from %FOLDER%. Put it back there and start Quorvanta again.</source>
        <translation>Quorvanta n’a pas encore de fichier de paramètres et ne peut pas en créer&#xa0;: le thème d’exemple (sample.qs et sample.bmp) est absent de %FOLDER%. Remettez-le à cet endroit et relancez Quorvanta.</translation>
    </message>
    <message>
        <source>Quorvanta found no settings file in its folder, so it made one with the default settings. Skins you have made or installed are not changed.</source>
        <translation>Quorvanta n’a trouvé aucun fichier de paramètres dans son dossier et en a donc créé un avec les paramètres par défaut. Les thèmes que vous avez créés ou installés ne sont pas modifiés.</translation>
    </message>
    <message>
        <source>In %FILE%, section [%SECTION%], the value of %KEY% is &quot;%VALUE%&quot;, which is not a number Quorvanta can use. Quorvanta uses %DEFAULT% instead; the file keeps its text until the preferences are saved.</source>
        <translation>Dans %FILE%, section [%SECTION%], la valeur de %KEY% est «&#xa0;%VALUE%&#xa0;», qui n’est pas un nombre utilisable par Quorvanta. Quorvanta utilise %DEFAULT% à la place&#xa0;; le fichier conserve ce texte jusqu’à ce que les préférences soient enregistrées.</translation>
    </message>
    <message>
        <source>Quorvanta cannot write to the file %FILE%, so changed settings are not saved.</source>
        <translation>Quorvanta ne peut pas écrire dans le fichier %FILE%&#xa0;: les paramètres modifiés ne sont donc pas enregistrés.</translation>
    </message>
    <message>
        <source>Quorvanta cannot read the file %FILE%: it is saved as UTF-16 text. Save it as UTF-8 text and start Quorvanta again.</source>
        <translation>Quorvanta ne peut pas lire le fichier %FILE%&#xa0;: il est enregistré en texte UTF-16. Enregistrez-le en texte UTF-8 et relancez Quorvanta.</translation>
    </message>
    <message>
        <source>Quorvanta waited %3 seconds for the lock of the folder %1, which process %4 (%5) of the user %6 holds on the file %2. Quorvanta goes on without the lock, so changes that process and Quorvanta make at the same time to files in that folder may be lost.</source>
        <translation>Quorvanta a attendu %3 secondes le verrou du dossier %1, que le processus %4 (%5) de l’utilisateur %6 détient sur le fichier %2. Quorvanta continue sans ce verrou&#xa0;: les modifications que ce processus et Quorvanta apporteraient en même temps aux fichiers de ce dossier risquent d’être perdues.</translation>
    </message>
    <message>
        <source>Quorvanta waited %3 seconds for the lock of the folder %1, which another process holds on the file %2. Quorvanta goes on without the lock, so changes that process and Quorvanta make at the same time to files in that folder may be lost.</source>
        <translation>Quorvanta a attendu %3 secondes le verrou du dossier %1, qu’un autre processus détient sur le fichier %2. Quorvanta continue sans ce verrou&#xa0;: les modifications que ce processus et Quorvanta apporteraient en même temps aux fichiers de ce dossier risquent d’être perdues.</translation>
    </message>
    <message>
        <source>Docking..</source>
        <translation>Ancrage..</translation>
    </message>
    <message>
        <source>Dockable skin</source>
        <translation>Thème ancrable</translation>
    </message>
    <message>
        <source>Floating skin</source>
        <translation>Thème flottant</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Toujours au premier plan</translation>
    </message>
    <message>
        <source>Setup..</source>
        <translation>Configuration..</translation>
    </message>
    <message>
        <source>Preferences..</source>
        <translation>Préférences..</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Lancer à l’ouverture de session</translation>
    </message>
    <message>
        <source>Reload skin</source>
        <translation>Recharger le thème</translation>
    </message>
    <message>
        <source>About..</source>
        <translation>À propos..</translation>
    </message>
    <message>
        <source>Help..</source>
        <translation>Aide..</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Quorvanta 2.0

A skinnable desktop launcher: a shaped window whose hotspots open programs, files, folders and web addresses.</source>
        <translation>Quorvanta 2.0

Un lanceur de bureau à thèmes&#xa0;: une fenêtre de forme libre dont les zones actives ouvrent des programmes, des fichiers, des dossiers et des adresses web.</translation>
    </message>
    <message>
        <source>Edit in text editor</source>
        <translation>Modifier dans l’éditeur de texte</translation>
    </message>
    <message>
        <source>Edit in skin editor</source>
        <translation>Modifier dans l’éditeur de thèmes</translation>
    </message>
    <message>
        <source>Edit %NAME% in text editor..</source>
        <translation>Modifier %NAME% dans l’éditeur de texte..</translation>
    </message>
    <message>
        <source>Edit %NAME% in skin editor..</source>
        <translation>Modifier %NAME% dans l’éditeur de thèmes..</translation>
    </message>
    <message>
        <source>Quorvanta could not write %FILE%, so it will not start at login.</source>
        <translation>Quorvanta n’a pas pu écrire %FILE%&#xa0;: il ne sera donc pas lancé à l’ouverture de session.</translation>
    </message>
    <message>
        <source>Quorvanta could not remove %FILE%, so it still starts at login.</source>
        <translation>Quorvanta n’a pas pu supprimer %FILE%&#xa0;: il sera donc toujours lancé à l’ouverture de session.</translation>
    </message>
    <message>
        <source>Quorvanta kept the skin it shows, as it cannot be read again: %REASON%</source>
        <translation>Quorvanta conserve le thème affiché, car celui-ci ne peut pas être relu&#xa0;: %REASON%</translation>
    </message>
    <message>
        <source>Quorvanta can&apos;t show the skin %FILE%: %REASON%</source>
        <translation>Quorvanta ne peut pas afficher le thème %FILE%&#xa0;: %REASON%</translation>
    </message>
    <message>
        <source>the file does not exist.</source>
        <translation>le fichier n’existe pas.</translation>
    </message>
    <message>
        <source>the file is far larger than any skin description (1 MB at most).</source>
        <translation>le fichier est bien plus volumineux qu’une description de thème (1 Mo au maximum).</translation>
    </message>
    <message>
        <source>its launcher_build is missing or is not a number.</source>
        <translation>sa clé launcher_build est absente ou n’est pas un nombre.</translation>
    </message>
    <message>
        <source>its bmp_width is missing or is not a whole number from -32768 to 32767.</source>
        <translation>sa clé bmp_width est absente ou n’est pas un nombre entier compris entre -32768 et 32767.</translation>
    </message>
    <message>
        <source>its bmp_height is missing or is not a whole number from -32768 to 32767.</source>
        <translation>sa clé bmp_height est absente ou n’est pas un nombre entier compris entre -32768 et 32767.</translation>
    </message>
    <message>
        <source>its bmp_width and bmp_height give a window of %WIDTH% x %HEIGHT% pixels, which cannot be shown.</source>
        <translation>ses clés bmp_width et bmp_height donnent une fenêtre de %WIDTH% x %HEIGHT% pixels, qui ne peut pas être affichée.</translation>
    </message>
    <message>
        <source>its picture %FILE% does not exist.</source>
        <translation>son image %FILE% n’existe pas.</translation>
    </message>
    <message>
        <source>its picture %FILE% is not a picture Quorvanta can read.</source>
        <translation>son image %FILE% n’est pas une image que Quorvanta sait lire.</translation>
    </message>
    <message>
        <source>its picture %FILE% has a shape too complex for the window system to cut out.</source>
        <translation>son image %FILE% a une forme trop complexe pour que le système de fenêtrage puisse la découper.</translation>
    </message>
    <message>
        <source>Quorvanta can&apos;t open %TARGET%: %REASON%</source>
        <translation>Quorvanta ne peut pas ouvrir %TARGET%&#xa0;: %REASON%</translation>
    </message>
    <message>
        <source>Quorvanta can&apos;t connect to %TARGET%: %REASON%</source>
        <translation>Quorvanta ne peut pas se connecter à %TARGET%&#xa0;: %REASON%</translation>
    </message>
    <message>
        <source>Quorvanta can&apos;t open %TARGET% in a text editor: %REASON%</source>
        <translation>Quorvanta ne peut pas ouvrir %TARGET% dans un éditeur de texte&#xa0;: %REASON%</translation>
    </message>
    <message>
        <source>Quorvanta can&apos;t start %TARGET%: %REASON%</source>
        <translation>Quorvanta ne peut pas lancer %TARGET%&#xa0;: %REASON%</translation>
    </message>
    <message>
        <source>Quorvanta floats here: this desktop places windows itself, so hiding at a screen edge needs a build of Quorvanta with layer-shell support.</source>
        <translation>Quorvanta reste flottant ici&#xa0;: cet environnement de bureau place lui-même les fenêtres&#xa0;; pour se masquer au bord de l’écran, Quorvanta doit être compilé avec la prise en charge de layer-shell.</translation>
    </message>
    <message>
        <source>Quorvanta Preferences</source>
        <translation>Préférences de Quorvanta</translation>
    </message>
    <message>
        <source>Quorvanta Preferences — launcher %NUMBER%</source>
        <translation>Préférences de Quorvanta — lanceur %NUMBER%</translation>
    </message>
    <message>
        <source>Open skin..</source>
        <translation>Ouvrir un thème..</translation>
    </message>
    <message>
        <source>Quorvanta skins (*.qs)</source>
        <translation>Thèmes Quorvanta (*.qs)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Quorvanta has no skin named &quot;%NAME%&quot;. Put the skin in %FOLDER%, or choose one with the ... button.</source>
        <translation>Quorvanta n’a aucun thème nommé «&#xa0;%NAME%&#xa0;». Placez ce thème dans %FOLDER% ou choisissez-en un avec le bouton «&#xa0;...&#xa0;».</translation>
    </message>
    <message>
        <source>%FIELD% must be a number, not &quot;%VALUE%&quot;. Correct the marked box and save again.</source>
        <translation>Le champ «&#xa0;%FIELD%&#xa0;» doit contenir un nombre, et non «&#xa0;%VALUE%&#xa0;». Corrigez le champ signalé et enregistrez de nouveau.</translation>
    </message>
    <message>
        <source>Lip</source>
        <translation>Bordure</translation>
    </message>
    <message>
        <source>Slide-out tolerance</source>
        <translation>Tolérance de sortie</translation>
    </message>
    <message>
        <source>Slide-in tolerance</source>
        <translation>Tolérance de rentrée</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Délai</translation>
    </message>
    <message>
        <source>The marked values are outside what Quorvanta can use. Press Help if you are not sure what to enter.</source>
        <translation>Les valeurs signalées sortent des limites utilisables par Quorvanta. Cliquez sur Aide si vous ne savez pas quoi saisir.</translation>
    </message>
    <message>
        <source>You must enter the filename of an existing skin in the box below.</source>
        <translation>Vous devez saisir le nom de fichier d’un thème existant dans le champ ci-dessous.</translation>
    </message>
    <message>
        <source>Quorvanta kept its previous window, as the new settings cannot be used: %REASON%</source>
        <translation>Quorvanta conserve sa fenêtre précédente, car les nouveaux paramètres ne sont pas utilisables&#xa0;: %REASON%</translation>
    </message>
    <message>
        <source>the value of %KEY% cannot be read.</source>
        <translation>la valeur de %KEY% est illisible.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Save changes to %NAME%?</source>
        <translation>Enregistrer les modifications de %NAME%&#xa0;?</translation>
    </message>
    <message>
        <source>No target yet: this hotspot opens nothing.</source>
        <translation>Pas encore de cible&#xa0;: cette zone active n’ouvre rien.</translation>
    </message>
    <message>
        <source>Not found: there is no such file or folder.</source>
        <translation>Introuvable&#xa0;: ce fichier ou ce dossier n’existe pas.</translation>
    </message>
    <message>
        <source>Left-click to add a hotspot..</source>
        <translation>Clic gauche pour ajouter une zone active..</translation>
    </message>
    <message>
        <source>Left-click to drag, right-click for more..</source>
        <translation>Clic gauche pour déplacer, clic droit pour plus d’options..</translation>
    </message>
    <message>
        <source>A skin holds at most 40 hotspots.</source>
        <translation>Un thème contient au maximum 40 zones actives.</translation>
    </message>
    <message>
        <source>Import a picture and add a hotspot first.</source>
        <translation>Importez d’abord une image, puis ajoutez une zone active.</translation>
    </message>
    <message>
        <source>Type the full path of the folder, such as /home/me/Desktop; ~ stands for your home folder.</source>
        <translation>Saisissez le chemin complet du dossier, par exemple /home/moi/Bureau&#xa0;; ~ désigne votre dossier personnel.</translation>
    </message>
    <message>
        <source>Type the exact name of the network connection, as NetworkManager lists it (nmcli connection show); capitals count.</source>
        <translation>Saisissez le nom exact de la connexion réseau, tel que NetworkManager l’affiche (nmcli connection show)&#xa0;; les majuscules comptent.</translation>
    </message>
    <message>
        <source>The skin %FILE% cannot be opened: it does not exist.</source>
        <translation>Le thème %FILE% ne peut pas être ouvert&#xa0;: il n’existe pas.</translation>
    </message>
    <message>
        <source>The skin %FILE% cannot be opened: it is a folder.</source>
        <translation>Le thème %FILE% ne peut pas être ouvert&#xa0;: c’est un dossier.</translation>
    </message>
    <message>
        <source>The skin %FILE% cannot be opened: the file is far larger than any skin description (1 MB at most).</source>
        <translation>Le thème %FILE% ne peut pas être ouvert&#xa0;: le fichier est bien plus volumineux qu’une description de thème (1 Mo au maximum).</translation>
    </message>
    <message>
        <source>The skin %FILE% cannot be opened: it is not a regular file.</source>
        <translation>Le thème %FILE% ne peut pas être ouvert&#xa0;: ce n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The skin %FILE% cannot be opened: its picture is not named.</source>
        <translation>Le thème %FILE% ne peut pas être ouvert&#xa0;: il n’indique aucune image.</translation>
    </message>
    <message>
        <source>The skin %FILE% cannot be opened: its picture %PICTURE% cannot be loaded.</source>
        <translation>Le thème %FILE% ne peut pas être ouvert&#xa0;: son image %PICTURE% ne peut pas être chargée.</translation>
    </message>
    <message>
        <source>The file %FILE% is not a picture the skin editor can read.</source>
        <translation>Le fichier %FILE% n’est pas une image lisible par l’éditeur de thèmes.</translation>
    </message>
    <message>
        <source>The skin %FILE% cannot be saved: it no longer exists or is write-protected. Nothing was written; use Save as.. to store the skin elsewhere.</source>
        <translation>Le thème %FILE% ne peut pas être enregistré&#xa0;: il n’existe plus ou il est protégé en écriture. Rien n’a été écrit&#xa0;; utilisez «&#xa0;Enregistrer sous..&#xa0;» pour enregistrer le thème ailleurs.</translation>
    </message>
    <message>
        <source>The skin %FILE% cannot be saved: its picture %PICTURE% cannot be copied beside it.</source>
        <translation>Le thème %FILE% ne peut pas être enregistré&#xa0;: son image %PICTURE% ne peut pas être copiée à côté de lui.</translation>
    </message>
    <message>
        <source>The skin %FILE% cannot be saved: the folder cannot be written to.</source>
        <translation>Le thème %FILE% ne peut pas être enregistré&#xa0;: le dossier n’est pas accessible en écriture.</translation>
    </message>
    <message>
        <source>The picture of this old skin cannot be loaded: keep the .skn file and its .bmp picture in the same folder.</source>
        <translation>L’image de cet ancien thème ne peut pas être chargée&#xa0;: gardez le fichier .skn et son image .bmp dans le même dossier.</translation>
    </message>
    <message>
        <source>The manual cannot be opened: make sure readme.html is in Quorvanta&apos;s docs folder.</source>
        <translation>Le manuel ne peut pas être ouvert&#xa0;: vérifiez que readme.html se trouve dans le dossier docs de Quorvanta.</translation>
    </message>
    <message>
        <source>Skin editor to be used with Quorvanta 2.0</source>
        <translation>Éditeur de thèmes pour Quorvanta 2.0</translation>
    </message>
    <message>
        <source>See &quot;About&quot; in Quorvanta itself for full credits and information</source>
        <translation>Consultez «&#xa0;À propos&#xa0;» dans Quorvanta lui-même pour la liste complète des contributeurs et plus d’informations</translation>
    </message>
    <message>
        <source>Import the picture you wish to use as a skin..</source>
        <translation>Importer l’image à utiliser comme thème..</translation>
    </message>
    <message>
        <source>Open..</source>
        <translation>Ouvrir..</translation>
    </message>
    <message>
        <source>Save as..</source>
        <translation>Enregistrer sous..</translation>
    </message>
    <message>
        <source>Import pre-1.0 skin..</source>
        <translation>Importer un ancien thème (avant 1.0)..</translation>
    </message>
    <message>
        <source>Locate the file you wish to link to..</source>
        <translation>Choisir le fichier à lier..</translation>
    </message>
    <message>
        <source>Quorvanta skin (*.qs)</source>
        <translation>Thème Quorvanta (*.qs)</translation>
    </message>
    <message>
        <source>Old Quorvanta skin (*.skn *.SKN)</source>
        <translation>Ancien thème Quorvanta (*.skn *.SKN)</translation>
    </message>
    <message>
        <source>Pictures (*.png *.bmp *.PNG *.BMP)</source>
        <translation>Images (*.png *.bmp *.PNG *.BMP)</translation>
    </message>
    <message>
        <source>PNG picture (*.png *.PNG)</source>
        <translation>Image PNG (*.png *.PNG)</translation>
    </message>
    <message>
        <source>Windows bitmap (*.bmp *.BMP)</source>
        <translation>Image bitmap Windows (*.bmp *.BMP)</translation>
    </message>
    <message>
        <source>Programs (*)</source>
        <translation>Programmes (*)</translation>
    </message>
    <message>
        <source>Import picture..</source>
        <translation>Importer une image..</translation>
    </message>
    <message>
        <source>Clear hotspots</source>
        <translation>Effacer les zones actives</translation>
    </message>
    <message>
        <source>Launch file..</source>
        <translation>Lancer un fichier..</translation>
    </message>
    <message>
        <source>Open folder..</source>
        <translation>Ouvrir un dossier..</translation>
    </message>
    <message>
        <source>Launch URL..</source>
        <translation>Ouvrir une URL..</translation>
    </message>
    <message>
        <source>Connect to network..</source>
        <translation>Se connecter à un réseau..</translation>
    </message>
    <message>
        <source>Clear selected hotspot</source>
        <translation>Effacer la zone active sélectionnée</translation>
    </message>
    <message>
        <source>File path:</source>
        <translation>Chemin du fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Folder path:</source>
        <translation>Chemin du dossier&#xa0;:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL&#xa0;:</translation>
    </message>
    <message>
        <source>Network connection:</source>
        <translation>Connexion réseau&#xa0;:</translation>
    </message>
    <message>
        <source>Bring out the running launcher, or start it when none runs.</source>
        <translation>Faire apparaître le lanceur en cours d’exécution, ou en démarrer un s’il n’y en a aucun.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>fichier</translation>
    </message>
    <message>
        <source>A skin description (.qs) to open.</source>
        <translation>Une description de thème (.qs) à ouvrir.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%ARGUMENT%&apos;</source>
        <translation>argument inattendu «&#xa0;%ARGUMENT%&#xa0;»</translation>
    </message>
    <message>
        <source>Try &apos;%COMMAND% --help&apos; for more information.</source>
        <translation>Essayez «&#xa0;%COMMAND% --help&#xa0;» pour plus d’informations.</translation>
    </message>
    <message>
        <source>no display: DISPLAY is not set; start it in a desktop session.</source>
        <translation>aucun affichage&#xa0;: DISPLAY n’est pas défini&#xa0;; lancez le programme dans une session de bureau.</translation>
    </message>
    <message>
        <source>cannot open the display %DISPLAY%; start it in a desktop session.</source>
        <translation>impossible d’ouvrir l’affichage %DISPLAY%&#xa0;; lancez le programme dans une session de bureau.</translation>
    </message>
    <message>
        <source>no Wayland display: XDG_RUNTIME_DIR is not set; start it in a desktop session.</source>
        <translation>aucun affichage Wayland&#xa0;: XDG_RUNTIME_DIR n’est pas défini&#xa0;; lancez le programme dans une session de bureau.</translation>
    </message>
    <message>
        <source>cannot open the Wayland display %DISPLAY%; start it in a desktop session.</source>
        <translation>impossible d’ouvrir l’affichage Wayland %DISPLAY%&#xa0;; lancez le programme dans une session de bureau.</translation>
    </message>
    <message>
        <source>it does not exist.</source>
        <translation>il n’existe pas.</translation>
    </message>
    <message>
        <source>no program is set to open it.</source>
        <translation>aucun programme n’est défini pour l’ouvrir.</translation>
    </message>
    <message>
        <source>GIO, which opens files with the desktop&apos;s programs, could not be loaded.</source>
        <translation>GIO, qui ouvre les fichiers avec les programmes du bureau, n’a pas pu être chargé.</translation>
    </message>
    <message>
        <source>no program is set to open plain text.</source>
        <translation>aucun programme n’est défini pour ouvrir le texte brut.</translation>
    </message>
    <message>
        <source>its desktop entry names no program that can be started.</source>
        <translation>son fichier .desktop n’indique aucun programme pouvant être lancé.</translation>
    </message>
    <message>
        <source>it could not be started: %WHY%.</source>
        <translation>il n’a pas pu être lancé&#xa0;: %WHY%.</translation>
    </message>
    <message>
        <source>it is not an address.</source>
        <translation>ce n’est pas une adresse.</translation>
    </message>
    <message>
        <source>it is not a folder.</source>
        <translation>ce n’est pas un dossier.</translation>
    </message>
    <message>
        <source>nmcli, which brings up network connections, could not be started.</source>
        <translation>nmcli, qui active les connexions réseau, n’a pas pu être lancé.</translation>
    </message>
    <message>
        <source>nmcli stopped unexpectedly.</source>
        <translation>nmcli s’est arrêté de manière inattendue.</translation>
    </message>
    <message>
        <source>nmcli: %WHY%</source>
        <translation>nmcli&#xa0;: %WHY%</translation>
    </message>
    <message>
        <source>nmcli ended with code %CODE%.</source>
        <translation>nmcli s’est terminé avec le code %CODE%.</translation>
    </message>
    <message>
        <source>Show launcher</source>
        <translation>Afficher le lanceur</translation>
    </message>
    <message>
        <source>A skinnable desktop launcher: a shaped window whose hotspots open programs, files, folders, web addresses and network connections.</source>
        <translation>Un lanceur de bureau à thèmes&#xa0;: une fenêtre de forme libre dont les zones actives ouvrent des programmes, des fichiers, des dossiers, des adresses web et des connexions réseau.</translation>
    </message>
    <message>
        <source>Hotspot %1</source>
        <translation>Zone active %1</translation>
    </message>
    <message>
        <source>Quorvanta Skin Editor</source>
        <translation>Éditeur de thèmes Quorvanta</translation>
    </message>
    <message>
        <source>The skin editor of Quorvanta: places hotspots on a picture.</source>
        <translation>L’éditeur de thèmes de Quorvanta&#xa0;: place des zones actives sur une image.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>instance %NUMBER% runs without a claim on a single copy: %WHY%</source>
        <translation>le lanceur %NUMBER% s’exécute sans garantie d’être le seul exemplaire&#xa0;: %WHY%</translation>
    </message>
    <message>
        <source>there is no folder for it that only the user can write.</source>
        <translation>aucun dossier accessible en écriture au seul utilisateur n’est disponible pour cela.</translation>
    </message>
    <message>
        <source>instance %NUMBER% already runs in another process; this start ends.</source>
        <translation>le lanceur %NUMBER% s’exécute déjà dans un autre processus&#xa0;; ce démarrage s’arrête.</translation>
    </message>
    <message>
        <source>instance %NUMBER% already runs in another process, which was called to the front; this start ends.</source>
        <translation>le lanceur %NUMBER% s’exécute déjà dans un autre processus, qui a été ramené au premier plan&#xa0;; ce démarrage s’arrête.</translation>
    </message>
    <message>
        <source>instance %NUMBER% already runs in another process, which did not answer the call; this start ends.</source>
        <translation>le lanceur %NUMBER% s’exécute déjà dans un autre processus, qui n’a pas répondu à l’appel&#xa0;; ce démarrage s’arrête.</translation>
    </message>
    <message>
        <source>Open programs, folders and web pages from a skinned launcher</source>
        <translation>Ouvrir programmes, dossiers et pages web depuis un lanceur à thèmes</translation>
    </message>
    <message>
        <source>%NAME%[*] — Quorvanta Skin Editor</source>
        <translation>%NAME%[*] — Éditeur de thèmes Quorvanta</translation>
    </message>
    <message>
        <source>Quorvanta cannot start: %FILE% has no section [%SECTION%] for this launcher. The next start begins again with the first launcher; start Quorvanta again.</source>
        <translation>Quorvanta ne peut pas démarrer : %FILE% ne contient pas de section [%SECTION%] pour ce lanceur. Le prochain démarrage reprendra au premier lanceur ; relancez Quorvanta.</translation>
    </message>
</context>
<context>
    <name>quorvanta::EditorWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open..</source>
        <translation>&amp;Ouvrir..</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;as..</source>
        <translation>Enregistrer &amp;sous..</translation>
    </message>
    <message>
        <source>Import &amp;pre-1.0 skin..</source>
        <translation>Importer un &amp;ancien thème (avant 1.0)..</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Open &amp;recent</source>
        <translation>Ouvrir un thème &amp;récent</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Delete hotspot</source>
        <translation>&amp;Supprimer la zone active</translation>
    </message>
    <message>
        <source>Select &amp;next hotspot</source>
        <translation>Sélectionner la zone active sui&amp;vante</translation>
    </message>
    <message>
        <source>Select &amp;previous hotspot</source>
        <translation>Sélectionner la zone active &amp;précédente</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Actual size</source>
        <translation>&amp;Taille réelle</translation>
    </message>
    <message>
        <source>&amp;Fit in window</source>
        <translation>Ajuster à la &amp;fenêtre</translation>
    </message>
    <message>
        <source>&amp;Skin</source>
        <translation>&amp;Thème</translation>
    </message>
    <message>
        <source>&amp;Import picture..</source>
        <translation>&amp;Importer une image..</translation>
    </message>
    <message>
        <source>&amp;Clear hotspots</source>
        <translation>&amp;Effacer les zones actives</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>&amp;About..</source>
        <translation>À &amp;propos..</translation>
    </message>
    <message>
        <source>&amp;Help..</source>
        <translation>&amp;Aide..</translation>
    </message>
    <message>
        <source>Total hotspots:</source>
        <translation>Nombre de zones actives&#xa0;:</translation>
    </message>
    <message>
        <source>Hotspot info</source>
        <translation>Détails de la zone active</translation>
    </message>
    <message>
        <source>Tool tip:</source>
        <translation>Infobulle&#xa0;:</translation>
    </message>
    <message>
        <source>Quit Quorvanta on launch</source>
        <translation>Quitter Quorvanta après le lancement</translation>
    </message>
    <message>
        <source>No skins yet</source>
        <translation>Aucun thème pour l’instant</translation>
    </message>
</context>
<context>
    <name>quorvanta::PreferencesDialog</name>
    <message>
        <source>Skin</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>S&amp;kin:</source>
        <translation>&amp;Thème&#xa0;:</translation>
    </message>
    <message>
        <source>Choose the skin</source>
        <translation>Choisir le thème</translation>
    </message>
    <message>
        <source>Lip, in pixels</source>
        <translation>Bordure, en pixels</translation>
    </message>
    <message>
        <source>&amp;Lip:</source>
        <translation>&amp;Bordure&#xa0;:</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>Slide-out tolerance, in pixels</source>
        <translation>Tolérance de sortie, en pixels</translation>
    </message>
    <message>
        <source>Slide-&amp;out tolerance</source>
        <translation>Tolérance de s&amp;ortie</translation>
    </message>
    <message>
        <source>Slide-in tolerance, in pixels</source>
        <translation>Tolérance de rentrée, en pixels</translation>
    </message>
    <message>
        <source>Slide-i&amp;n tolerance</source>
        <translation>Tolérance de re&amp;ntrée</translation>
    </message>
    <message>
        <source>Animation:</source>
        <translation>Animation&#xa0;:</translation>
    </message>
    <message>
        <source>Slide o&amp;ut (not recommended)</source>
        <translation>Glissement à la &amp;sortie (déconseillé)</translation>
    </message>
    <message>
        <source>Slide &amp;in</source>
        <translation>&amp;Glissement à la rentrée</translation>
    </message>
    <message>
        <source>Speed, in pixels per step</source>
        <translation>Vitesse, en pixels par pas</translation>
    </message>
    <message>
        <source>s&amp;peed (pixels per step)</source>
        <translation>vitesse (&amp;pixels par pas)</translation>
    </message>
    <message>
        <source>Sliding direction in corners</source>
        <translation>Direction du glissement dans les coins</translation>
    </message>
    <message>
        <source>sliding di&amp;rection (in corners)</source>
        <translation>di&amp;rection du glissement (dans les coins)</translation>
    </message>
    <message>
        <source>Delay, in seconds</source>
        <translation>Délai, en secondes</translation>
    </message>
    <message>
        <source>&amp;Delay:</source>
        <translation>&amp;Délai&#xa0;:</translation>
    </message>
    <message>
        <source>seconds (approximate)</source>
        <translation>secondes (environ)</translation>
    </message>
    <message>
        <source>Instances:</source>
        <translation>Instances&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Add additional launcher</source>
        <translation>Ajouter un autre &amp;lanceur</translation>
    </message>
    <message>
        <source>Skin of the additional launcher</source>
        <translation>Thème du lanceur supplémentaire</translation>
    </message>
    <message>
        <source>usin&amp;g...</source>
        <translation>a&amp;vec...</translation>
    </message>
    <message>
        <source>Choose the additional launcher&apos;s skin</source>
        <translation>Choisir le thème du lanceur supplémentaire</translation>
    </message>
    <message>
        <source>&amp;Save changes</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
</context>
</TS>
