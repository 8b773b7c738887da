# The fonts of the Windows tests that run on Qt's offscreen platform. There that platform reads
# the font files of one folder only, QT_QPA_FONTDIR, else Qt's lib/fonts, which Qt for Windows
# does not have: without them a test would see no font at all, where the programs, on Qt's
# windows platform, see the machine's fonts through Wine. The tests are given a folder of links
# to the fonts the programs ask for, those of Debian's fonts-liberation and fonts-dejavu-core.
set(font_dir ${CMAKE_CURRENT_BINARY_DIR}/fonts)
file(GLOB font_files /usr/share/fonts/truetype/liberation/*.ttf
                     /usr/share/fonts/truetype/dejavu/*.ttf)
foreach(family LiberationSans-Regular LiberationSerif-Regular DejaVuSans DejaVuSerif)
    if(NOT "${font_files}" MATCHES "/${family}\\.ttf")
        message(FATAL_ERROR "${family}.ttf is missing (scripts/install-deps.sh installs it)")
    endif()
endforeach()
file(REMOVE_RECURSE ${font_dir})
file(MAKE_DIRECTORY ${font_dir})
foreach(font IN LISTS font_files)
    get_filename_component(name ${font} NAME)
    file(CREATE_LINK ${font} ${font_dir}/${name} SYMBOLIC)
endforeach()
set(offscreen_fonts QT_QPA_FONTDIR=${font_dir})
