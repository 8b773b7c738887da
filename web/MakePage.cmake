# Makes the page folder PAGE: FILES (the programs, Qt's loader, the icons) and our own files from
# SOURCES, a page and a web app manifest for each program, and the service worker, which lists
# every file and carries a version made from their contents, so that a browser that has it sees a
# new one whenever any file changes. Run by the target "page" (cmake -P).
file(REMOVE_RECURSE ${PAGE})
file(MAKE_DIRECTORY ${PAGE})
file(COPY ${FILES} ${SOURCES}/index.html ${SOURCES}/page.css ${SOURCES}/program.js
     DESTINATION ${PAGE})

# name|caption|what it does
set(programs
    "kelvora|Kelvora|Решение плоских треугольников: стороны, углы, площадь и радиусы"
    "bounzel|Bounzel|Красный мяч, прыгающий в окне")
foreach(program IN LISTS programs)
    string(REPLACE "|" ";" fields "${program}")
    list(GET fields 0 NAME)
    list(GET fields 1 CAPTION)
    list(GET fields 2 DESCRIPTION)
    configure_file(${SOURCES}/program.html.in ${PAGE}/${NAME}.html @ONLY)
    configure_file(${SOURCES}/manifest.webmanifest.in ${PAGE}/${NAME}.webmanifest @ONLY)
endforeach()

file(GLOB names RELATIVE ${PAGE} ${PAGE}/*)
list(SORT names)
set(hashes "")
set(PAGE_FILES "'./'")
foreach(name IN LISTS names)
    file(SHA256 ${PAGE}/${name} hash)
    string(APPEND hashes "${hash} ${name}\n")
    string(APPEND PAGE_FILES ",\n    '${name}'")
endforeach()
string(SHA256 PAGE_VERSION "${hashes}")
string(SUBSTRING ${PAGE_VERSION} 0 16 PAGE_VERSION)
configure_file(${SOURCES}/service-worker.js.in ${PAGE}/service-worker.js @ONLY)
