# Writes the page's index.html and manifest from web/ with their texts taken
# from the game's message tables, the keys that start with "page.":
#   cmake -DTEXTS=<repo>/assets/text -DWEB=<repo>/web -DPAGE=<out> -P PageTexts.cmake
# index.html gets every language's page texts written in for
# @TWIRL_PAGE_TEXTS@, so it shows them the moment it loads, before the game is
# fetched; the manifest gets "page.description", English for
# @TWIRL_DESCRIPTION@ and the other languages, by code, for
# @TWIRL_DESCRIPTIONS@ (its description_localized).

# text as a JSON string, safe inside a <script> ("<" escaped).
function(json_string out text)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  string(REPLACE "\n" "\\n" text "${text}")
  string(REPLACE "\r" "\\r" text "${text}")
  string(REPLACE "\t" "\\t" text "${text}")
  string(REPLACE "<" "\\u003c" text "${text}")
  set(${out} "\"${text}\"" PARENT_SCOPE)
endfunction()

file(READ ${TEXTS}/languages.json languages_json)
string(JSON language_count LENGTH "${languages_json}" languages)
math(EXPR last_language "${language_count} - 1")

set(page_texts "")
set(descriptions "")
foreach(i RANGE ${last_language})
  string(JSON code GET "${languages_json}" languages ${i})
  file(READ ${TEXTS}/${code}.json table)
  string(JSON key_count LENGTH "${table}")
  math(EXPR last_key "${key_count} - 1")
  set(members "")
  foreach(k RANGE ${last_key})
    string(JSON key MEMBER "${table}" ${k})
    if(NOT key MATCHES "^page\\.")
      continue()
    endif()
    string(JSON text GET "${table}" ${key})
    json_string(key_json "${key}")
    json_string(text_json "${text}")
    string(APPEND members "${members_separator}${key_json}:${text_json}")
    set(members_separator ",")
    if(key STREQUAL "page.description")
      if(code STREQUAL "en")
        set(description "${text_json}")
      else()
        string(APPEND descriptions "${descriptions_separator}\"${code}\":${text_json}")
        set(descriptions_separator ",")
      endif()
    endif()
  endforeach()
  unset(members_separator)
  string(APPEND page_texts "${languages_separator}\n  \"${code}\": {${members}}")
  set(languages_separator ",")
endforeach()
if(NOT DEFINED description)
  message(FATAL_ERROR "${TEXTS}/en.json has no \"page.description\" for the manifest")
endif()

# Replaces placeholder in text, which must hold it.
function(fill text_var file placeholder value)
  string(FIND "${${text_var}}" "${placeholder}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${file} has no ${placeholder} for its texts")
  endif()
  string(REPLACE "${placeholder}" "${value}" filled "${${text_var}}")
  set(${text_var} "${filled}" PARENT_SCOPE)
endfunction()

file(READ ${WEB}/index.html page)
fill(page ${WEB}/index.html "@TWIRL_PAGE_TEXTS@" "{${page_texts}\n}")
file(WRITE ${PAGE}/index.html "${page}")

file(READ ${WEB}/manifest.webmanifest manifest)
fill(manifest ${WEB}/manifest.webmanifest "@TWIRL_DESCRIPTION@" "${description}")
fill(manifest ${WEB}/manifest.webmanifest "@TWIRL_DESCRIPTIONS@" "{${descriptions}}")
file(WRITE ${PAGE}/manifest.webmanifest "${manifest}")
