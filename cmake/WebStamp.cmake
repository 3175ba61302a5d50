# Names the service worker's cache after the build it serves: the digest of the game's files.
# Run as: cmake -DSITE=folder -P WebStamp.cmake
set(digest_input "")
foreach(file plimbo.js plimbo.wasm plimbo.data index.html page.js)
  file(SHA256 "${SITE}/${file}" file_digest)
  string(APPEND digest_input "${file_digest}")
endforeach()
string(SHA256 build_digest "${digest_input}")
string(SUBSTRING "${build_digest}" 0 16 build_digest)
file(READ "${SITE}/sw.js" worker)
string(REPLACE "@BUILD@" "${build_digest}" worker "${worker}")
file(WRITE "${SITE}/sw.js" "${worker}")
