# The HTTPS stub's test-only certificates, made with openssl at build time.
find_program(JZK_OPENSSL openssl REQUIRED)
set(jzk_cert_dir ${CMAKE_CURRENT_BINARY_DIR}/testcerts)
add_custom_command(
  OUTPUT ${jzk_cert_dir}/ca.pem ${jzk_cert_dir}/server.pem ${jzk_cert_dir}/server.key
         ${jzk_cert_dir}/untrusted.pem ${jzk_cert_dir}/untrusted.key
  COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/data/make-test-certs.sh ${jzk_cert_dir}
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/data/make-test-certs.sh
  COMMENT "Test-only certificates for the HTTPS stub")
add_custom_target(tst_orbilinkservicesclient_certs DEPENDS ${jzk_cert_dir}/ca.pem)
add_dependencies(tst_orbilinkservicesclient tst_orbilinkservicesclient_certs)
target_sources(tst_orbilinkservicesclient PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/stubhttpserver.cpp
               ${CMAKE_CURRENT_SOURCE_DIR}/stubhttpserver.h)
target_link_libraries(tst_orbilinkservicesclient PRIVATE jzktestsupport)
target_compile_definitions(tst_orbilinkservicesclient PRIVATE JZK_TEST_CERT_DIR="${jzk_cert_dir}")
