#!/usr/bin/env python3
"""Checks that the build says what it uses. For every target of the normal build, each
#include "X.h" of its sources (and of the headers of its own folder that they include) is mapped
to the folder that holds X.h, and each #include <QClass> to the Qt module that holds it. The
library of every such folder and every such module must be among the target's own link libraries
(a Qt module may come through a Qt module above it: Widgets brings Gui, Gui brings Core). Also
fails on a library of ours that a target links but includes nothing of, and on a target that
compiles a source from the folder of another library.

    scripts/check-links.py   (configures build-links/ to read the targets; builds nothing)
"""

import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# Written into the build directory and run by CMake at the end of configuring: every target with
# its folder, its sources and its own link libraries, and where Qt's headers are.
DUMP = r"""
function(_links_targets dir out)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(sub IN LISTS subdirs)
        _links_targets(${sub} more)
        list(APPEND targets ${more})
    endforeach()
    set(${out} ${targets} PARENT_SCOPE)
endfunction()
function(_links_dump)
    _links_targets(${CMAKE_SOURCE_DIR} targets)
    set(text "")
    foreach(t IN LISTS targets)
        get_target_property(type ${t} TYPE)
        get_target_property(dir ${t} SOURCE_DIR)
        if(type STREQUAL "INTERFACE_LIBRARY")
            get_target_property(sources ${t} INTERFACE_SOURCES)
            get_target_property(links ${t} INTERFACE_LINK_LIBRARIES)
        else()
            get_target_property(sources ${t} SOURCES)
            get_target_property(links ${t} LINK_LIBRARIES)
        endif()
        string(APPEND text "target\t${t}\t${type}\t${dir}\t${sources}\t${links}\n")
    endforeach()
    foreach(module Core Gui Widgets Svg Test)
        if(TARGET Qt6::${module})
            get_target_property(includes Qt6::${module} INTERFACE_INCLUDE_DIRECTORIES)
            get_target_property(links Qt6::${module} INTERFACE_LINK_LIBRARIES)
            string(APPEND text "qt\tQt6::${module}\t${includes}\t${links}\n")
        endif()
    endforeach()
    file(WRITE ${CMAKE_BINARY_DIR}/links-targets.txt "${text}")
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _links_dump)
"""

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)


def cmake_list(value):
    return [] if value.endswith("-NOTFOUND") else [v for v in value.split(";") if v]


def configure(build):
    os.makedirs(build, exist_ok=True)
    dump = os.path.join(build, "links-dump.cmake")
    with open(dump, "w") as f:
        f.write(DUMP)
    subprocess.run(["cmake", "-S", ROOT, "-B", build, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release",
                    "-DBUILD_TESTING=ON", "-DKELVORA_BENCH=ON",
                    f"-DCMAKE_PROJECT_TOP_LEVEL_INCLUDES={dump}"],
                   check=True, stdout=subprocess.DEVNULL)
    targets, qt = [], {}
    with open(os.path.join(build, "links-targets.txt"), encoding="utf-8") as f:
        for line in f:
            fields = line.rstrip("\n").split("\t")
            if fields[0] == "target":
                name, kind, folder, sources, links = fields[1:]
                targets.append({"name": name, "kind": kind,
                                "folder": os.path.relpath(folder, ROOT),
                                "sources": cmake_list(sources), "links": cmake_list(links)})
            else:
                name, includes, links = fields[1:]
                qt[name] = {"includes": cmake_list(includes),
                            "below": [l.replace("Qt::", "Qt6::") for l in cmake_list(links)
                                      if l.startswith(("Qt6::", "Qt::"))]}
    return targets, qt


def header_folders():
    """Every header of the tree by file name, with its folder (a configured X.h.in as X.h)."""
    folders = {}
    for path, dirs, files in os.walk(ROOT):
        dirs[:] = [d for d in dirs if not d.startswith((".", "build"))]
        for name in files:
            if name.endswith((".h", ".h.in")):
                header = name.removesuffix(".in")
                if header in folders:
                    sys.exit(f"two headers named {header}: the check maps headers by name")
                folders[header] = os.path.relpath(path, ROOT)
    return folders


def qt_modules(qt):
    """Qt's headers by name (QString, QtCore/QString) with the module that holds them."""
    modules = {}
    for module, info in qt.items():
        for directory in info["includes"]:
            if os.path.basename(directory) == "Qt" + module.removeprefix("Qt6::"):
                for name in os.listdir(directory):
                    modules[name] = module
                    modules[os.path.basename(directory) + "/" + name] = module
    return modules


def with_modules_below(links, qt):
    reached, todo = set(), [l for l in links if l in qt]
    while todo:
        module = todo.pop()
        if module not in reached:
            reached.add(module)
            todo += qt.get(module, {"below": []})["below"]
    return reached


def check(target, folders, library_of, qt, modules):
    """What is wrong with the target's link libraries, as lines of text."""
    sources = []
    for source in target["sources"]:
        path = os.path.normpath(os.path.join(ROOT, target["folder"], source))
        # Files generated into a build directory are not read.
        if os.path.relpath(path, ROOT).startswith(("..", "build")):
            continue
        if os.path.splitext(path)[1] in (".cpp", ".h"):
            sources.append(path)
    own = {os.path.relpath(os.path.dirname(p), ROOT) for p in sources} | {target["folder"]}
    problems = [f"compiles sources of {folder}/, the folder of {library_of[folder]}"
                for folder in sorted(own - {target["folder"]}) if folder in library_of]
    used, used_qt, read, todo = set(), set(), set(), list(sources)
    while todo:
        path = todo.pop()
        if path in read:
            continue
        read.add(path)
        with open(path, encoding="utf-8") as f:
            for quote, header in INCLUDE.findall(f.read()):
                if quote == "<":
                    if header in modules:
                        used_qt.add(modules[header])
                    continue
                name = os.path.basename(header)
                if name.endswith(".moc"):
                    continue
                folder = folders.get(name)
                if folder is None:
                    problems.append(f"{os.path.relpath(path, ROOT)} includes {header}, not found")
                elif folder in library_of and library_of[folder] != target["name"]:
                    used.add(library_of[folder])
                elif folder in own:
                    todo.append(os.path.join(ROOT, folder, name))
                else:
                    problems.append(f"{os.path.relpath(path, ROOT)} includes {header} from "
                                    f"{folder}/, which is no library")
    links = set(target["links"])
    ours = {l for l in links if l in library_of.values()}
    for library in sorted(used - links):
        problems.append(f"includes headers of {library} but does not link it")
    for module in sorted(used_qt - with_modules_below(links, qt)):
        problems.append(f"includes headers of {module} but does not link it")
    for library in sorted(ours - used):
        problems.append(f"links {library} but includes none of its headers")
    return problems


def main():
    targets, qt = configure(os.path.join(ROOT, "build-links"))
    folders = header_folders()
    modules = qt_modules(qt)
    library_of = {}  # each folder's one library
    for target in targets:
        if target["kind"] in ("STATIC_LIBRARY", "INTERFACE_LIBRARY"):
            if target["folder"] in library_of:
                sys.exit(f"{target['folder']}/ holds two libraries: "
                         f"{library_of[target['folder']]} and {target['name']}")
            library_of[target["folder"]] = target["name"]
    checked, failed = 0, False
    for target in targets:
        if target["kind"] == "UTILITY":
            continue
        checked += 1
        for problem in check(target, folders, library_of, qt, modules):
            print(f"{target['name']} ({target['folder']}/): {problem}")
            failed = True
    if failed:
        sys.exit(1)
    print(f"links: each of {checked} targets links what its sources include")


if __name__ == "__main__":
    main()
