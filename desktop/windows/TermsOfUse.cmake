# terms_of_use(ABOUT TERMS): writes the programs' terms of use, as the About text (the RTF file
# ABOUT) states them, into an RTF document of their own, TERMS (the installer's licence page).
# The About text marks them with the bookmark "terms", and they state their own formatting; the
# document takes the About text's header (its code page, font and colour tables: everything
# before its first paragraph) and closes after them. A change of the About text makes the build
# configure anew, and so write the document anew.
function(terms_of_use about_file terms_file)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${about_file})
    file(READ ${about_file} about)
    string(FIND "${about}" "\\pard" body)
    string(FIND "${about}" "{\\*\\bkmkstart terms}" start)
    string(FIND "${about}" "{\\*\\bkmkend terms}" end)
    if(body LESS 0 OR start LESS body OR end LESS start)
        message(FATAL_ERROR "${about_file} marks no terms of use (the bookmark \"terms\")")
    endif()
    string(SUBSTRING "${about}" 0 ${body} header)
    math(EXPR length "${end} - ${start}")
    string(SUBSTRING "${about}" ${start} ${length} terms)
    file(WRITE ${terms_file} "${header}${terms}}\n")
endfunction()
