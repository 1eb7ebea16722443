# Two small compiled translations for the language choice, in a folder of their own.
set(startup_qm_dir ${CMAKE_CURRENT_BINARY_DIR}/tst_startup_translations)
file(MAKE_DIRECTORY ${startup_qm_dir})
set_source_files_properties(${CMAKE_CURRENT_SOURCE_DIR}/data/translation_en.ts
                            ${CMAKE_CURRENT_SOURCE_DIR}/data/translation_fr.ts
                            PROPERTIES OUTPUT_LOCATION ${startup_qm_dir})
qt5_add_translation(startup_qm ${CMAKE_CURRENT_SOURCE_DIR}/data/translation_en.ts
                    ${CMAKE_CURRENT_SOURCE_DIR}/data/translation_fr.ts)
target_sources(tst_startup PRIVATE ${startup_qm})
target_compile_definitions(tst_startup PRIVATE JZK_TEST_QM_DIR="${startup_qm_dir}")
target_link_libraries(tst_startup PRIVATE jzktestsupport)
