# What `cmake --install` and `make package` (CPack's DEB generator) ship besides the program and
# the window module (app/CMakeLists.txt): the data, the desktop entry, the icons, the AppStream
# metadata, the manual page, the licence, the copyright file and the changelog.
set(PLIMBO_APP_ID "org.plimboyard.PlimboYard")
set(PLIMBO_HOMEPAGE_URL "https://plimboyard.org" CACHE STRING
    "The game's home page; the metadata's screenshots are published below it as docs/*.png")
set(PLIMBO_MAINTAINER "The Plimbo Yard developers <maintainers@plimboyard.org>" CACHE STRING
    "Maintainer of the Debian package")
# Installing and packing take what is built and build nothing more: `make package` builds only
# the game's own targets, and packing inside a test run never starts a build.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
# Folders rwxr-xr-x whatever the umask of the machine that packs them.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(DIRECTORY "${PLIMBO_PACKAGE_DIR}/" DESTINATION "${PLIMBO_INSTALL_DATADIR}" PATTERN README.md EXCLUDE)
# The translation catalogues go to ${PLIMBO_INSTALL_LOCALEDIR}/<lang>/LC_MESSAGES/plimbo-yard.mo;
# whatever the build writes below ${PLIMBO_BUILD_LOCALEDIR} is installed as it is.
install(DIRECTORY "${PLIMBO_BUILD_LOCALEDIR}/" DESTINATION "${PLIMBO_INSTALL_LOCALEDIR}" OPTIONAL)

set(plimbo_dist "${CMAKE_SOURCE_DIR}/dist")
install(FILES "${plimbo_dist}/${PLIMBO_APP_ID}.desktop" DESTINATION share/applications)
foreach(size 16 24 32 48 64 128 256)
  install(FILES "${CMAKE_SOURCE_DIR}/assets/Icons/${size}.png" DESTINATION "share/icons/hicolor/${size}x${size}/apps"
          RENAME "${PLIMBO_APP_ID}.png")
endforeach()
string(TIMESTAMP PLIMBO_RELEASE_DATE "%Y-%m-%d" UTC)
configure_file("${plimbo_dist}/${PLIMBO_APP_ID}.metainfo.xml.in" "${CMAKE_BINARY_DIR}/${PLIMBO_APP_ID}.metainfo.xml" @ONLY)
install(FILES "${CMAKE_BINARY_DIR}/${PLIMBO_APP_ID}.metainfo.xml" DESTINATION share/metainfo)

# The changelog's latest entry is the release being built.
file(STRINGS "${plimbo_dist}/debian/changelog" plimbo_changelog_head LIMIT_COUNT 1)
if(NOT plimbo_changelog_head MATCHES "^plimbo-yard \\(${PROJECT_VERSION}\\)")
  message(FATAL_ERROR "dist/debian/changelog has no entry for version ${PROJECT_VERSION} at its top")
endif()
set(plimbo_doc "${CMAKE_BINARY_DIR}/doc")
file(MAKE_DIRECTORY "${plimbo_doc}")
add_custom_command(OUTPUT "${plimbo_doc}/changelog.gz"
  COMMAND gzip -9nc "${plimbo_dist}/debian/changelog" > "${plimbo_doc}/changelog.gz"
  DEPENDS "${plimbo_dist}/debian/changelog" VERBATIM)
set(plimbo_docs "${plimbo_doc}/changelog.gz")

# The manual page is the program's own --help and --version, written by help2man.
find_program(PLIMBO_HELP2MAN help2man)
if(PLIMBO_HELP2MAN)
  add_custom_command(OUTPUT "${plimbo_doc}/plimbo.6.gz"
    COMMAND "${PLIMBO_HELP2MAN}" --no-info --section 6 --name "one-thumb lane-racing game"
            --output "${plimbo_doc}/plimbo.6" $<TARGET_FILE:plimbo>
    COMMAND gzip -9nf "${plimbo_doc}/plimbo.6"
    DEPENDS plimbo VERBATIM)
  list(APPEND plimbo_docs "${plimbo_doc}/plimbo.6.gz")
  install(FILES "${plimbo_doc}/plimbo.6.gz" DESTINATION share/man/man6)
else()
  message(STATUS "help2man not found: the install has no manual page")
endif()
add_custom_target(plimbo_docs ALL DEPENDS ${plimbo_docs})
install(FILES "${plimbo_doc}/changelog.gz" "${plimbo_dist}/debian/copyright" DESTINATION share/doc/plimbo-yard)
install(FILES "${CMAKE_SOURCE_DIR}/LICENSE" DESTINATION "${PLIMBO_INSTALL_DATADIR}")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME plimbo-yard)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "The Plimbo Yard developers")
set(CPACK_PACKAGE_CONTACT "${PLIMBO_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "one-thumb 3D lane-racing game")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PLIMBO_HOMEPAGE_URL}")
# The summary is the synopsis line; this is the text under it.
set(CPACK_PACKAGE_DESCRIPTION "Each stage is a straight course on which your character and a few rivals
run side by side, each in its own lane. The items picked up on the way make
your character grow, pay for the gimmicks between the fields and decide who
falls when two characters collide. Clear stages, spin the challenge roulette
and collect coins, keys and skins.")
# The linked libraries' packages, worked out by dpkg-shlibdeps, and those opened at run time:
# libcurl for the network, libGL under libepoxy, the font every text is drawn with.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libcurl4, libgl1, fonts-wqy-microhei")
include(CPack)
