#!/usr/bin/env bash
# Installs the Debian packages the game builds against, skipping those already present.
# Safe to run again at any time.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libbullet-dev librecast-dev libsqlite3-dev sqlite3 libyaml-cpp-dev nlohmann-json3-dev
  libcurl4-openssl-dev libstb-dev libglm-dev libcli11-dev libsdl2-dev libimgui-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libgl-dev libgl1-mesa-dri libegl-mesa0 fonts-dejavu-core xvfb xauth
  python3
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  sudo_cmd=()
  [[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
