#!/usr/bin/env bash
# The MSI under Wine, as an administrator deploys it (msiexec /i ... /qn): the build's install
# tree, file for file, in Program Files\Kelvora, the installed kelvora-solve giving the build's
# version, the Start-menu entries of Kelvora and Bounzel pointing at their programs, and the
# product in Add/Remove Programs with its name, version, vendor and icon. Then a newer version,
# built here from the same tree less one file and with one more, replaces it: one product, the
# new tree, nothing of the old one; its files keep their component GUIDs; the older one cannot
# replace it in turn. Then msiexec /x leaves nothing: no folder, no Start-menu entry, no registry
# key.
# Usage: msi.sh MSI BUILD (BUILD is the Windows build the MSI was made from)
set -euo pipefail
msi=$(realpath "$1")
build=$(realpath "$2")
export WINDOWS_PROGRAMS=/nonexistent # the programs come from the MSI
source "$(dirname "$0")/wine_lib.sh"
source "$(dirname "$0")/../../scripts/build_info.sh"
build_msi=$(realpath "$(dirname "$0")/../../scripts/build-msi.sh")

# What the product must be: the build's version, the name and vendor its NSIS installer has.
version=$(build_version "$build")
cpack_value() { sed -n "s/^set($1 \"\(.*\)\")\$/\1/p" "$build/CPackConfig.cmake"; }
name=$(cpack_value CPACK_PACKAGE_NAME)
vendor=$(cpack_value CPACK_PACKAGE_VENDOR)
[ -n "$name" ] && [ -n "$vendor" ] || fail "no package name or vendor in $build/CPackConfig.cmake"
tree=$work_dir/tree
cmake --install "$build" --prefix "$tree" >/dev/null

folder=$WINEPREFIX/drive_c/Program\ Files/$name
uninstall='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
products='HKLM\Software\Classes\Installer\Products'
# The Start menu's folder of the product: the all users' one, where Windows puts the entries of
# a per-machine install, and the installing user's, where Wine's Windows Installer puts them
# (it gives ProgramMenuFolder the user's menu whatever ALLUSERS says).
start_menu() {
    local profile
    profile=$(in_wine cmd /c echo "%$1%" | tr -d '\r')
    echo "$(unix_path "$profile")/Microsoft/Windows/Start Menu/Programs/$name"
}
all_users_menu=$(start_menu ProgramData)
user_menu=$(start_menu APPDATA)

# listing FOLDER: its files and folders, one a line, by their paths inside it.
listing() { (cd "$1" && find . -mindepth 1 | sort); }
# registry_entries KEY FIELD VALUE: "KEY<TAB>NAME=VALUE..." for each key under KEY whose value
# FIELD is VALUE, with all its string values.
registry_entries() {
    in_wine reg query "$1" /s | tr -d '\r' | awk -F '    ' -v field="$2" -v wanted="$3" '
        /^HKEY_/ { key = $0; next }
        $3 ~ /^REG_/ { values[key] = values[key] "\t" $2 "=" $4 }
        $2 == field && $4 == wanted { found[key] = 1 }
        END { for (key in found) print key values[key] }'
}
registered() { registry_entries "$uninstall" DisplayName "$name"; }
# value ENTRY NAME: the value NAME of a line of registry_entries.
value() { tr '\t' '\n' <<<"$1" | sed -n "s/^$2=//p"; }
# seconds COMMAND...: runs the command and prints how long it took, to a tenth of a second.
seconds() {
    local start=${EPOCHREALTIME//[.,]/} tenths
    "$@" >/dev/null
    tenths=$(((${EPOCHREALTIME//[.,]/} - start) / 100000))
    echo "$((tenths / 10)).$((tenths % 10))"
}
# installs TREE: the installed folder holds exactly the tree's files and folders.
installs() {
    local difference
    difference=$(diff <(listing "$1") <(listing "$folder")) ||
        fail "Program Files\\$name is not the tree (< tree, > installed):"$'\n'"$difference"
}
# only_product VERSION: one product of the name registered, of that version and the vendor.
only_product() {
    local entries
    entries=$(registered)
    [ "$(grep -c . <<<"$entries")" = 1 ] ||
        fail "not one product $name in Add/Remove Programs but:"$'\n'"$entries"
    [ "$(value "$entries" DisplayVersion)" = "$1" ] &&
        [ "$(value "$entries" Publisher)" = "$vendor" ] ||
        fail "Add/Remove Programs shows, for $1 by $vendor: $entries"
}

took=$(seconds in_wine msiexec /i "$(wine_path "$msi")" /qn)
installs "$tree"
note "msiexec /i ($took s) put the $(listing "$tree" | wc -l) files and folders of the install" \
    "tree into Program Files\\$name"

answer=$(in_wine "$(wine_path "$folder")/bin/kelvora-solve.exe" --version | tr -d '\r')
[ "$answer" = "kelvora-solve $version" ] ||
    fail "the installed kelvora-solve --version printed '$answer'"
note "the installed kelvora-solve answers: $answer"

if [ -d "$all_users_menu" ]; then
    menu=$all_users_menu where="the all users' Start menu"
elif [ -d "$user_menu" ]; then
    menu=$user_menu where="the installing user's Start menu (Wine's ProgramMenuFolder)"
else
    fail "no Start-menu folder $name in $all_users_menu or $user_menu"
fi
for entry in Kelvora:kelvora Bounzel:bounzel; do
    target="C:\\Program Files\\$name\\bin\\${entry#*:}.exe"
    [ -f "$menu/${entry%:*}.lnk" ] || fail "no Start-menu entry ${entry%:*} ($(ls "$menu"))"
    strings -a "$menu/${entry%:*}.lnk" | grep -qxF "$target" ||
        fail "the Start-menu entry ${entry%:*} does not point at $target"
done
note "Start-menu entries in $where: $(ls "$menu" | tr '\n' ' ')pointing at the programs"

only_product "$version"
icon=$(value "$(registry_entries "$products" ProductName "$name")" ProductIcon)
[ -n "$icon" ] && cmp -s "$(unix_path "$icon")" "$tree/bin/kelvora.exe" ||
    fail "Add/Remove Programs has no icon of kelvora.exe: '$icon'"
note "Add/Remove Programs: $name $version by $vendor, with Kelvora's icon"

# The newer version: the tree less a plug-in and with a file of its own.
newer=${version%.*}.$((${version##*.} + 1))
newer_tree=$work_dir/newer
cp -a "$tree" "$newer_tree"
rm "$newer_tree/bin/plugins/styles/qwindowsvistastyle.dll"
rmdir "$newer_tree/bin/plugins/styles"
echo "$newer" >"$newer_tree/bin/newer.txt"
newer_msi=$work_dir/kelvora-$newer.msi
"$build_msi" "$newer_tree" "$newer" "$newer_msi"
# Below the table's three lines of heading, the GUID is a component's second column.
component_guids() { msiinfo export "$1" Component | tail -n +4 | cut -f 2 | sort; }
files() { (cd "$1" && find . -type f | sort); }
kept=$(comm -12 <(component_guids "$msi") <(component_guids "$newer_msi") | wc -l)
shared=$(comm -12 <(files "$tree") <(files "$newer_tree") | wc -l)
# Besides the files' components, both MSIs have the same few of their own (the Start-menu entries,
# the program folder's removal), which keep their GUIDs too.
own=$(($(component_guids "$msi" | wc -l) - $(files "$tree" | wc -l)))
[ "$kept" -eq $((shared + own)) ] ||
    fail "$kept component GUIDs are the same in both MSIs, for $shared files both have and $own" \
        "components of the MSI's own"

took=$(seconds in_wine msiexec /i "$(wine_path "$newer_msi")" /qn)
only_product "$newer"
installs "$newer_tree"
note "$newer over $version ($took s): one product, the new files, none of the old; the" \
    "$shared files both have keep their component GUIDs"

# The older version does not replace the newer one: msiexec refuses it.
refused=0
bounded_run 180 "$work_dir/out" "$work_dir/err" "$wine_run" msiexec /i "$(wine_path "$msi")" /qn ||
    refused=$?
wine_idle
[ "$refused" != 0 ] || fail "msiexec /i of $version over $newer succeeded"
only_product "$newer"
installs "$newer_tree"
note "msiexec /i of $version over $newer fails (status $refused) and leaves $newer as it is"

took=$(seconds in_wine msiexec /x "$(wine_path "$newer_msi")" /qn)
left=$(ls -d "$folder" "$all_users_menu" "$user_menu" 2>/dev/null || true)
left+=$(registered)
left+=$(registry_entries "$products" ProductName "$name")
vendor_key="HKEY_LOCAL_MACHINE\\Software\\$vendor"
left+=$(in_wine reg query 'HKLM\Software' | tr -d '\r' | grep -ixF "$vendor_key" || true)
[ -z "$left" ] || fail "msiexec /x left:"$'\n'"$left"
note "msiexec /x ($took s) left no folder, Start-menu entry or registry key"
