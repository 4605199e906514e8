# Writes the page's sw.js from web/sw.js once the page's files are built:
#   cmake -DPAGE=<out> -DTEMPLATE=<repo>/web/sw.js -DFILES="a;b;..." -P ServiceWorker.cmake
# The version is a digest of those files, so every build that changes what
# the page fetches gets a cache of its own and is picked up by the browser.
set(digests)
foreach(file IN LISTS FILES)
  file(SHA256 ${PAGE}/${file} digest)
  string(APPEND digests "${file}:${digest}\n")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING ${version} 0 16 TWIRL_BUILD_VERSION)
# "./" is the page asked for by its folder's address.
set(TWIRL_PAGE_FILES "'./'")
foreach(file IN LISTS FILES)
  string(APPEND TWIRL_PAGE_FILES ", '${file}'")
endforeach()
configure_file(${TEMPLATE} ${PAGE}/sw.js @ONLY)
