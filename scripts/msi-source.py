#!/usr/bin/env python3
"""Writes the WiX source of Kelvora's MSI, for wixl, from an install tree of the Windows build.

Every file of the tree is installed into the same place under Program Files\\Kelvora (the 64-bit
one), each file a component of its own; the Start menu gets a folder Kelvora with the entries of
Kelvora and Bounzel, which show their programs' icons; Add/Remove Programs shows the product's
name, version, vendor and Kelvora's icon. The MSI installs for all users of the machine.

The identifiers are derived, never drawn at random, so two builds of one tree give the same
tables:
- the upgrade code is one for every version: Windows Installer finds the older versions of the
  product by it, and an install of a newer one removes them first (a major upgrade);
- the product code is derived from the version, so each version has one of its own and a rebuild
  of the same version is the same product (installed again, it is not a second entry);
- a component's GUID is derived from its file's path in the tree, so a file keeps its component
  from version to version, as Windows Installer counts installs by component.

The files are named by their paths in the tree, as wixl finds them when started in the tree.

Usage: msi-source.py TREE VERSION > kelvora.wxs
VERSION is the product's version, two to four numbers with dots (Windows Installer compares the
first three).
"""
import hashlib
import pathlib
import re
import sys
import uuid
import xml.etree.ElementTree as ET

# The product as the NSIS installer names it (desktop/WindowsPackage.cmake).
NAME = "Kelvora"
VENDOR = "Kelvora team"
DESCRIPTION = "Plane triangle solver and bouncing ball demonstration"
UPGRADE_CODE = uuid.UUID("cdb79918-47c8-42eb-b623-980d9174b6fe")
# The Start-menu entries: the entry's name, the program's path in the tree.
MENU_ENTRIES = [("Kelvora", "bin/kelvora.exe"), ("Bounzel", "bin/bounzel.exe")]
# The program whose icon Add/Remove Programs shows.
PRODUCT_ICON = "bin/kelvora.exe"
# The key path of the Start-menu entries' component (a shortcut cannot be one): a value of the
# machine's registry, removed with the product.
MENU_KEY = rf"Software\{VENDOR}\{NAME}"
MENU_VALUE = "StartMenuEntries"
# What msiexec says when a newer version is installed. In English: wixl writes its tables in no
# code page and drops the letters beyond ASCII (a Russian text comes out empty).
NEWER_INSTALLED = "A newer version of Kelvora is already installed."
WIX = "http://schemas.microsoft.com/wix/2006/wi"
VERSION = re.compile(r"^\d+(\.\d+){1,3}$")


def guid(name):
    """The GUID of the thing named, the same in every build of the product."""
    return "{%s}" % str(uuid.uuid5(UPGRADE_CODE, name)).upper()


def ident(kind, path):
    """A WiX identifier for the file or directory at the path (letters and digits, short)."""
    return kind + hashlib.sha1(path.encode()).hexdigest()[:24]


def element(parent, tag, **attributes):
    return ET.SubElement(parent, tag, {k: str(v) for k, v in attributes.items()})


def add_tree(tree, folder, directory, components):
    """Adds the files and folders of the tree's folder (relative path) under the directory."""
    for entry in sorted((tree / folder).iterdir()):
        path = (pathlib.PurePosixPath(folder) / entry.name).as_posix()
        if entry.is_dir():
            sub = element(directory, "Directory", Id=ident("d", path), Name=entry.name)
            add_tree(tree, path, sub, components)
        else:
            component = element(directory, "Component", Id=ident("c", path),
                                Guid=guid("file:" + path), Win64="yes")
            element(component, "File", Id=ident("f", path), Source=path,
                    Name=entry.name, KeyPath="yes")
            components.append(component.get("Id"))


def add_menu(menu, components):
    """The Start-menu folder and its entries, one component that removes the folder with them."""
    component = element(menu, "Component", Id="StartMenuEntries", Guid=guid("start-menu"),
                        Win64="yes")
    for name, path in MENU_ENTRIES:
        folder = pathlib.PurePosixPath(path).parent.as_posix()
        element(component, "Shortcut", Id=ident("s", name), Name=name + ".lnk",
                Target="[#%s]" % ident("f", path), WorkingDirectory=ident("d", folder))
    element(component, "RemoveFolder", Id="StartMenuFolder", On="uninstall")
    element(component, "RegistryValue", Root="HKLM", Key=MENU_KEY, Name=MENU_VALUE,
            Type="integer", Value=1, KeyPath="yes")
    components.append(component.get("Id"))


def add_folder_removal(folder, components):
    """A component that removes the program folder once its files are gone (Wine's Windows
    Installer leaves it else); the folder itself is its key path."""
    component = element(folder, "Component", Id="ProgramFolder", Guid=guid("program-folder"),
                        Win64="yes")
    element(component, "RemoveFolder", Id="ProgramFolder", On="uninstall")
    components.append(component.get("Id"))


def source(tree, version):
    wix = ET.Element("Wix", xmlns=WIX)
    product = element(wix, "Product", Id=guid("product:" + version), Name=NAME, Version=version,
                      Manufacturer=VENDOR, UpgradeCode="{%s}" % str(UPGRADE_CODE).upper(),
                      Language=1033)
    element(product, "Package", InstallerVersion=500, Compressed="yes",
            InstallScope="perMachine", Description=DESCRIPTION, Manufacturer=VENDOR)
    element(product, "MajorUpgrade", DowngradeErrorMessage=NEWER_INSTALLED)
    element(product, "Media", Id=1, Cabinet="kelvora.cab", EmbedCab="yes")
    element(product, "Icon", Id="kelvora.exe", SourceFile=PRODUCT_ICON)
    element(product, "Property", Id="ARPPRODUCTICON", Value="kelvora.exe")
    element(product, "Property", Id="ARPNOMODIFY", Value=1)
    root = element(product, "Directory", Id="TARGETDIR", Name="SourceDir")
    programs = element(root, "Directory", Id="ProgramFiles64Folder")
    folder = element(programs, "Directory", Id="INSTALLDIR", Name=NAME)
    components = []
    add_tree(tree, ".", folder, components)
    add_folder_removal(folder, components)
    menus = element(root, "Directory", Id="ProgramMenuFolder")
    menu = element(menus, "Directory", Id="KelvoraMenu", Name=NAME)
    add_menu(menu, components)
    feature = element(product, "Feature", Id="Everything", Level=1)
    for component in components:
        element(feature, "ComponentRef", Id=component)
    ET.indent(wix)
    return ET.tostring(wix, encoding="unicode", xml_declaration=True)


def main(arguments):
    if len(arguments) != 2 or not VERSION.match(arguments[1]):
        sys.exit(__doc__.split("Usage: ")[1])
    tree = pathlib.Path(arguments[0])
    for _, path in MENU_ENTRIES:
        if not (tree / path).is_file():
            sys.exit(f"{tree} has no {path} for its Start-menu entry")
    print(source(tree, arguments[1]))


if __name__ == "__main__":
    main(sys.argv[1:])
