# Sourced by run.sh and test.sh: installs the Debian packages Kelvora needs that are missing.
# Nothing is asked on standard input.
kelvora_install_deps() {
    local wanted=("$@")
    local missing=()
    for p in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        local sudo=""
        [ "$(id -u)" -ne 0 ] && sudo="sudo"
        $sudo apt-get update -qq
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" </dev/null
    fi
}

kelvora_ensure_locale() {
    if ! locale -a 2>/dev/null | grep -qi '^en_US\.utf-\?8$'; then
        local sudo=""
        [ "$(id -u)" -ne 0 ] && sudo="sudo"
        $sudo sed -i 's/^# *en_US.UTF-8 UTF-8/en_US.UTF-8 UTF-8/' /etc/locale.gen
        grep -q '^en_US.UTF-8 UTF-8' /etc/locale.gen || echo 'en_US.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
        $sudo locale-gen >/dev/null
    fi
}

KELVORA_BUILD_DEPS=(build-essential cmake ninja-build pkg-config libgtk-3-dev rapidjson-dev zlib1g-dev libzstd-dev)
KELVORA_RUN_DEPS=(fonts-dejavu-core fonts-noto-core fonts-noto-cjk fonts-noto-color-emoji tar zenity xdg-utils python3 zlib1g libzstd1)
KELVORA_TEST_DEPS=(libgtest-dev googletest libbenchmark-dev libx11-dev xvfb xauth x11-utils xdotool xclip imagemagick
                   dbus dbus-daemon at-spi2-core python3-pyatspi locales clang libclang-rt-14-dev util-linux
                   ncdu gdu gzip zstd trash-cli libglib2.0-bin gvfs-daemons
                   desktop-file-utils appstream groff-base man-db bash-completion file dpkg-dev
                   orca speech-dispatcher)
