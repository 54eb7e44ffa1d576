#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR and checks the installed game the way a packager
# would: the installed program runs with the source and build trees out of reach, and the desktop
# entry, the AppStream data and the manual page pass their validators.
#   CheckInstall.sh BUILD-DIR SOURCE-DIR [BINDIR] [PACKAGE-DOCS]
# BINDIR is where the build installs its programs under the prefix (bin, or games as Debian builds
# it); PACKAGE-DOCS is ON when the build installs the copyright and changelog itself.
set -euo pipefail
build="$(cd "$1" && pwd)"
source="$(cd "$2" && pwd)"
bindir="${3:-bin}"
package_docs="${4:-ON}"
id=org.quorvane.Quorvane
stage="$(mktemp -d /tmp/quorvane-install.XXXXXX)"
trap 'rm -rf "$stage"' EXIT

DESTDIR="$stage/root" cmake --install "$build" --prefix /usr >/dev/null
usr="$stage/root/usr"
docs=(share/doc/quorvane/readme.txt share/doc/quorvane/quorvane.txt)
[ "$package_docs" = ON ] && docs+=(share/doc/quorvane/copyright)
for f in "$bindir/quorvane" "$bindir/quorvane-sim" share/quorvane/Cards/Regular.png \
    share/quorvane/translations/quorvane_de.qm share/quorvane/translations/quorvane_fr.qm \
    share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
    share/icons/hicolor/scalable/apps/$id.svg share/icons/hicolor/48x48/apps/$id.png \
    share/man/man6/quorvane.6.gz share/man/man6/quorvane-sim.6.gz "${docs[@]}"; do
    [ -e "$usr/$f" ] || { echo "not installed: $f"; exit 1; }
done
# The program folder holds what the game reads; the readme files are documents.
if find "$usr/share/quorvane" -name '*.txt' -o -name '*.md' | grep -q .; then
    echo "documents in the program folder:"; find "$usr/share/quorvane" -name '*.txt' -o -name '*.md'; exit 1
fi
# Each language's help in the program folder's <lang>/, its readme files in the documents' <lang>/.
for project in "$source"/docs/help/*/quorvane.qhcp; do
    [ -e "$project" ] || continue
    lang="$(basename "$(dirname "$project")")"
    for f in quorvane.qhc quorvane.qch; do
        [ -e "$usr/share/quorvane/$lang/$f" ] || { echo "not installed: the $lang help's $f"; exit 1; }
    done
done
for document in "$source"/data/*/readme.txt "$source"/data/*/quorvane.txt; do
    [ -e "$document" ] || continue
    lang="$(basename "$(dirname "$document")")"
    [ -e "$usr/share/doc/quorvane/$lang/$(basename "$document")" ] ||
        { echo "not installed: $lang/$(basename "$document")"; exit 1; }
done
for size in 16 22 24 32 64 128 256; do
    [ -e "$usr/share/icons/hicolor/${size}x${size}/apps/$id.png" ] || { echo "no ${size}px icon"; exit 1; }
done

desktop-file-validate "$usr/share/applications/$id.desktop"
appstreamcli validate --no-net "$usr/share/metainfo/$id.metainfo.xml"
for page in quorvane quorvane-sim; do
    warnings="$(MANWIDTH=80 man --warnings -l "$usr/share/man/man6/$page.6.gz" 2>&1 >/dev/null || true)"
    if [ -n "$warnings" ]; then
        echo "the manual page $page(6) has warnings:"; echo "$warnings"; exit 1
    fi
done

# The installed program with the trees it was built from hidden under empty folders: whatever it
# reads must come from the installation.
cat >"$stage/run-installed.sh" <<INNER
set -euo pipefail
mount -t tmpfs none "$source"
if [ "${build#$source}" = "$build" ]; then mount -t tmpfs none "$build"; fi
[ -z "\$(ls -A "$source")" ]
"$usr/$bindir/quorvane" --version | grep -q "Quorvane Version"
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
export QUORVANE_CONFIG_DIR="$stage/config" QUORVANE_DATA_DIR="$stage/data" XDG_RUNTIME_DIR="$stage/runtime"
mkdir -p "$stage/runtime" && chmod 700 "$stage/runtime"
"$usr/$bindir/quorvane" --seed 3 --turns 2 --snapshot "$stage/shots" >/dev/null 2>"$stage/snapshot.log"
ls "$stage/shots"/table-640x480-regular.png >/dev/null
"$usr/$bindir/quorvane-sim" --games 2 --seed 1 >/dev/null
INNER
if unshare -m --propagation private true 2>/dev/null; then
    unshare -m --propagation private bash "$stage/run-installed.sh"
elif unshare -rm --propagation private true 2>/dev/null; then
    unshare -rm --propagation private bash "$stage/run-installed.sh"
else
    echo "cannot hide the source tree here (no mount namespace); skipping the run of the installed program"
    exit 77
fi
if grep -qi "missing\|cannot" "$stage/snapshot.log"; then
    echo "the installed program reported:"; cat "$stage/snapshot.log"; exit 1
fi
echo "installed game checked: $(find "$usr" -type f | wc -l) files"
