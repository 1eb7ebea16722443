#!/usr/bin/python3
"""Points a services configuration at the board simulator.

    seed-config.py CONFIG SCENARIO SIM_PORT [WEB_PORT [APP_SETTINGS]]

The network driver is chosen and aimed at 127.0.0.1:SIM_PORT, the configured devices become one
device per board of the scenario, and with WEB_PORT the back end's listener moves there. With
APP_SETTINGS (the program's appSettings.ini) the program's back-end address and port are set to
127.0.0.1:WEB_PORT there too, so that both sides agree; its other keys are kept. Each file is
written to a temporary file beside it and renamed, so it is always whole.
"""
import configparser
import json
import os
import sys
import tempfile
import xml.etree.ElementTree as ET


def main(argv):
    if len(argv) not in (4, 5, 6):
        sys.stderr.write(__doc__)
        return 2
    config, scenario, sim_port = argv[1], argv[2], argv[3]
    web_port = argv[4] if len(argv) >= 5 else None
    app_settings = argv[5] if len(argv) == 6 else None
    tree = ET.parse(config)
    root = tree.getroot()
    for prop in root.iter("Property"):
        name = prop.get("Name")
        if name == "JZKDriverType":
            prop.set("Value", "net")
        elif name == "JZKDriverNetConfig":
            prop.set("Address", "127.0.0.1")
            prop.set("Port", sim_port)
        elif name == "WebServicePort" and web_port is not None:
            prop.set("Value", web_port)
    devices = root.find("Devices")
    if devices is None:
        devices = ET.SubElement(root, "Devices")
    for element in list(devices):
        devices.remove(element)
    with open(scenario, encoding="utf-8") as f:
        boards = json.load(f).get("boards", [])
    for number, board in enumerate(boards, start=1):
        ET.SubElement(devices, "Device", {
            "Id": str(number), "Class": str(board["class"]), "Type": board["model"].lower(),
            "PhysicalAddr": str(board["logicAddr"]), "LogicAddr": str(board["logicAddr"]),
            "Name": board.get("name", board["model"]), "VideoStream": ""})
    write_whole(config, lambda path: tree.write(path, encoding="UTF-8", xml_declaration=True))
    if app_settings:
        settings = configparser.RawConfigParser()
        settings.optionxform = str
        if os.path.exists(app_settings):
            settings.read(app_settings, encoding="utf-8")
        if not settings.has_section("JZKServices"):
            settings.add_section("JZKServices")
        settings.set("JZKServices", "Address", "127.0.0.1")
        settings.set("JZKServices", "Port", web_port)

        def write_settings(path):
            with open(path, "w", encoding="utf-8") as f:
                settings.write(f, space_around_delimiters=False)
        write_whole(app_settings, write_settings)
    return 0


def write_whole(target, write):
    folder = os.path.dirname(os.path.abspath(target))
    os.makedirs(folder, exist_ok=True)
    fd, temp = tempfile.mkstemp(prefix=".seed-", dir=folder)
    os.close(fd)
    try:
        write(temp)
        os.chmod(temp, 0o600)
        os.replace(temp, target)
    finally:
        if os.path.exists(temp):
            os.unlink(temp)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
