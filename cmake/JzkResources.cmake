# The program's resources: the QML, and what is made at build time from committed sources
# (images from the icon set through resources/images.txt, the capture sound, the manual, the
# firmware seed, the translations). One OBJECT library, so that the resource initialisers are
# kept in every executable that links it (the program and the QML tests). The program's fonts
# come with the program itself (src/app).

find_package(Qt5 5.15 REQUIRED COMPONENTS Svg)

set(JZK_ICON_DIR /usr/share/icons/Adwaita/scalable CACHE PATH
    "Scalable symbolic icons the images are rendered from (adwaita-icon-theme)")
set(JZK_FIRMWARE_SEED_VERSION 2.2.0)

set(gen ${CMAKE_BINARY_DIR}/resources)

# The build-time tool; it shares the boards' firmware-file layout with the simulator.
add_executable(jzkresgen ${CMAKE_SOURCE_DIR}/resources/resgen/main.cpp
                         ${CMAKE_SOURCE_DIR}/tools/boardsim/firmwareimage.cpp)
target_include_directories(jzkresgen PRIVATE ${CMAKE_SOURCE_DIR}/tools/boardsim)
target_link_libraries(jzkresgen PRIVATE Qt5::Gui Qt5::Svg)
# Run at build time; under the address sanitizer the offscreen platform's never-freed screen
# would otherwise fail the build.
set(resgen ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen $<TARGET_FILE:jzkresgen>)

# Images: one per line of the name table.
set(image_table ${CMAKE_SOURCE_DIR}/resources/images.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${image_table})
file(STRINGS ${image_table} image_lines REGEX "^[^#].*\\.png")
set(image_outputs)
set(image_names)
foreach(line ${image_lines})
  string(REGEX MATCH "^[^ \t]+" name "${line}")
  list(APPEND image_names ${name})
  list(APPEND image_outputs ${gen}/images/${name})
endforeach()
add_custom_command(OUTPUT ${image_outputs}
  COMMAND ${resgen} images ${image_table} ${JZK_ICON_DIR} ${gen}/images
  DEPENDS jzkresgen ${image_table}
  COMMENT "Rendering the images")

set(sound ${gen}/sounds/captured.wav)
add_custom_command(OUTPUT ${sound} COMMAND ${resgen} sound ${sound} DEPENDS jzkresgen
  COMMENT "Making the capture sound")

set(manual ${gen}/docs/AppManual.pdf)
add_custom_command(OUTPUT ${manual}
  COMMAND ${resgen} manual ${CMAKE_SOURCE_DIR}/docs/manual.html ${manual}
  DEPENDS jzkresgen ${CMAKE_SOURCE_DIR}/docs/manual.html
  COMMENT "Rendering the user manual")

set(firmware ${gen}/firmwares/pelix/PELIX_${JZK_FIRMWARE_SEED_VERSION}.upd)
add_custom_command(OUTPUT ${firmware}
  COMMAND ${resgen} firmware ${firmware} ${JZK_FIRMWARE_SEED_VERSION}
  DEPENDS jzkresgen
  COMMENT "Making the firmware seed")

file(GLOB ts_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/translations/translation_*.ts)
set_source_files_properties(${ts_files} PROPERTIES OUTPUT_LOCATION ${gen}/translations)
qt5_add_translation(qm_files ${ts_files})

# The generated resource file lists what the commands above make.
set(entries "")
foreach(name ${image_names})
  string(APPEND entries "    <file alias=\"images/${name}\">${gen}/images/${name}</file>\n")
endforeach()
foreach(qm ${qm_files})
  get_filename_component(qmname ${qm} NAME)
  string(APPEND entries "    <file alias=\"translations/${qmname}\">${qm}</file>\n")
endforeach()
string(APPEND entries
  "    <file alias=\"sounds/captured.wav\">${sound}</file>\n"
  "    <file alias=\"docs/AppManual.pdf\">${manual}</file>\n"
  "    <file alias=\"firmwares/pelix/PELIX_${JZK_FIRMWARE_SEED_VERSION}.upd\">${firmware}</file>\n")
file(GENERATE OUTPUT ${gen}/generated.qrc CONTENT "<RCC>\n  <qresource prefix=\"/\">\n${entries}  </qresource>\n</RCC>\n")

# The QML: every file under qml/, at qrc:/qml/..., and the QZXing module's qmldir. The Qt Quick
# Compiler turns every file into compiled code beside its source in the resources, so the
# program never parses its QML at start. Its resource list is read when configuring: written
# then, and only when it changed.
file(GLOB_RECURSE qml_sources CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/qml/*.qml ${CMAKE_SOURCE_DIR}/qml/*.js ${CMAKE_SOURCE_DIR}/qml/qmldir
  ${CMAKE_SOURCE_DIR}/qml/*/qmldir)
set(qml_entries "")
foreach(f ${qml_sources})
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${f})
  string(APPEND qml_entries "    <file alias=\"${rel}\">${f}</file>\n")
endforeach()
string(APPEND qml_entries
  "    <file alias=\"imports/QZXing/qmldir\">${CMAKE_SOURCE_DIR}/resources/imports/QZXing/qmldir</file>\n")
file(WRITE ${gen}/qml.qrc.new "<RCC>\n  <qresource prefix=\"/\">\n${qml_entries}  </qresource>\n</RCC>\n")
configure_file(${gen}/qml.qrc.new ${gen}/qml.qrc COPYONLY)
find_package(Qt5QuickCompiler REQUIRED)
qtquick_compiler_add_resources(qml_compiled ${gen}/qml.qrc)

add_custom_command(OUTPUT ${gen}/qrc_generated.cpp
  COMMAND Qt5::rcc --name jzkgenerated -o ${gen}/qrc_generated.cpp ${gen}/generated.qrc
  DEPENDS ${gen}/generated.qrc ${image_outputs} ${qm_files} ${sound} ${manual} ${firmware}
  COMMENT "Compiling the generated resources")

add_library(jzkresources OBJECT ${gen}/qrc_generated.cpp ${qml_compiled})
set_source_files_properties(${gen}/qrc_generated.cpp ${qml_compiled} PROPERTIES SKIP_AUTOGEN ON)
target_link_libraries(jzkresources PUBLIC Qt5::Core Qt5::Qml)
target_link_libraries(jzkconnect PRIVATE jzkresources)

# For the checks of the QML sources and of the image names.
set(JZK_QML_DIR ${CMAKE_SOURCE_DIR}/qml)
set(JZK_IMAGE_TABLE ${image_table})
