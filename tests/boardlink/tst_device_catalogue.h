#pragma once

// A small catalogue for the device, parser and device-JSON tests, written to a
// temporary services folder and installed as the current SharedData.
//
//   class 1 "Kora1": commands 2 (all levels, own description) and 5 (admin
//     only); op modes 0 and 2 for all levels, 6 for admin; 4 analog inputs,
//     3 outputs; every board feature; groups "safety" (registers 6, 160),
//     "mode" (the enable registers of modes 0 and 2), "service" (register 300,
//     admin only) and "hidden" (admin only).
//   class 2 "vinta2": 8 digital inputs, no groups, no features.
//   class 3 "bare": nothing at all.
//   class 4 "mono": op modes 0 (admin) and 2 (admin and service); register 6 a
//     combo of modes 0, 2 and 6 that every level reads and writes.
// Gate states 5 and 255 (255 the offline state), gate error 12.

#include "shareddata.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

class DeviceCatalogue
{
public:
    DeviceCatalogue()
    {
        // The cache and parser trace every step at debug level: keep the
        // test output to warnings and worse.
        s_testHandler = qInstallMessageHandler(dropDebug);
        write("config.xml", R"(<JZKServices>
 <Properties>
  <Property Name="AppTitle" Value="JZKServices"/>
  <Property Name="IconsPath" Value="icons/"/>
  <Property Name="UpgradePath" Value=""/>
  <Property Name="GetStatusTimeout" Value="500"/>
  <Property Name="GetGenericStatusTimeout" Value="3000"/>
  <Property Name="GetSettingTimeout" Value="1000"/>
  <Property Name="GetOfflineStatusTimeout" Value="0"/>
  <Property Name="JZKRetries" Value="2"/>
  <Property Name="JZKMainRetries" Value="3"/>
  <Property Name="JZKTimeout" Value="200"/>
  <Property Name="JZKTimeoutNet" Value="1000"/>
  <Property Name="MaxIncomingConnections" Value="50"/>
  <Property Name="JZKDriverType" Value="net"/>
  <Property Name="JZKDriverSerialConfig" Port="ttyX" Baudrate="38400"/>
  <Property Name="JZKDriverNetConfig" Address="127.0.0.1" Port="1"/>
 </Properties>
 <Devices/>
</JZKServices>
)");
        write("data.xml", R"(<JZKServices Version="1.0">
 <JZKClasses>
  <JZKClass Id="1" Name="Kora1" Description="Kora one">
   <AllowedCommands>
    <Command Id="2" UserLevel="0x0F" Description="Open the leaf"/>
    <Command Id="5" UserLevel="0x01"/>
   </AllowedCommands>
   <AllowedOpModes>
    <OpMode Id="0" UserLevel="0x0F"/>
    <OpMode Id="2" UserLevel="0x0F"/>
    <OpMode Id="6" UserLevel="0x01"/>
   </AllowedOpModes>
   <IODevices Inputs="4" Outputs="3" AnalogInputs="1"/>
   <BoardUsers UserLevel="0x070f"/>
   <Password/>
   <Timers/>
   <FWUpgrade/>
   <SafetyInputs EnableMask="0x00ff07"/>
   <CommandInputs/>
   <RegisterGroup Name="safety" Description="Safety">
    <Register Id="6" Name="kora1_opmode" UserLevel="0x0F0F" ControlItem="10"/>
    <Register Id="160" Name="kora1_force" UserLevel="0x010F" ControlItem="10"/>
   </RegisterGroup>
   <RegisterGroup Name="mode" Description="Modes">
    <Register Id="40" Name="kora1_enableautomatic" UserLevel="0x0F0F" ControlItem="10"/>
    <Register Id="42" Name="kora1_modelimit" UserLevel="0x0F0F" ControlItem="10"/>
   </RegisterGroup>
   <RegisterGroup Name="service" Description="Service">
    <Register Id="300" Name="kora1_runs" UserLevel="0x0101" ControlItem="10"/>
   </RegisterGroup>
   <RegisterGroup Name="hidden" Description="Hidden">
    <Register Id="301" Name="kora1_secret" UserLevel="0x0101" ControlItem="10"/>
   </RegisterGroup>
  </JZKClass>
  <JZKClass Id="2" Name="vinta2" Description="Vinta two">
   <IODevices Inputs="8" Outputs="0"/>
  </JZKClass>
  <JZKClass Id="3" Name="bare" Description="Bare"/>
  <JZKClass Id="4" Name="mono" Description="Mono">
   <AllowedOpModes>
    <OpMode Id="0" UserLevel="0x01"/>
    <OpMode Id="2" UserLevel="0x03"/>
   </AllowedOpModes>
   <RegisterGroup Name="mode" Description="Modes">
    <Register Id="6" Name="mono_opmode" UserLevel="0x0F0F" ControlItem="11"/>
   </RegisterGroup>
  </JZKClass>
 </JZKClasses>
 <GateCommands>
  <GateCommand Id="2" Name="open" Description="Open"/>
  <GateCommand Id="5" Name="close" Description="Close"/>
  <GateCommand Id="129" Name="stop" Description="Stop"/>
 </GateCommands>
 <GateOpModes>
  <GateOpMode Id="0" Name="automatic" Description="Automatic"/>
  <GateOpMode Id="2" Name="onlyenter" Description="Only enter"/>
  <GateOpMode Id="6" Name="manual" Description="Manual"/>
 </GateOpModes>
 <GateStates>
  <GateState Id="5" Name="closed" Description="Closed" ErrorLevel="1" StatusCategory="2"/>
  <GateState Id="255" Name="offline" Description="Offline" ErrorLevel="3" StatusCategory="4"/>
 </GateStates>
 <GateErrors>
  <GateError Id="12" Name="motor" Description="Motor fault" ErrorLevel="2"/>
 </GateErrors>
 <ControlItems>
  <ControlItem Id="10" Type="slider" Min="0" Max="1000"/>
  <ControlItem Id="11" Type="combo">
   <item Value="0" Description="Automatic"/>
   <item Value="2" Description="Only enter"/>
   <item Value="6" Description="Manual"/>
  </ControlItem>
 </ControlItems>
</JZKServices>
)");
        data.reset(new SharedData);
        data->setDir(dir.path());
        data->setConfigFileName(QStringLiteral("config.xml"));
        data->setDataFileName(QStringLiteral("data.xml"));
        data->setMappingFileName(QStringLiteral("mapping.xml"));
        // Current while it loads too: the registers look their control items up in it.
        scope.reset(new SharedData::Scope(data.get()));
        ok = data->initialize(false);
    }

    ~DeviceCatalogue() { qInstallMessageHandler(s_testHandler); }

    QTemporaryDir dir;
    std::unique_ptr<SharedData> data;
    std::unique_ptr<SharedData::Scope> scope;
    bool ok = false;

private:
    static inline QtMessageHandler s_testHandler = nullptr;
    static void dropDebug(QtMsgType type, const QMessageLogContext &context, const QString &msg)
    {
        if (type != QtDebugMsg && s_testHandler)
            s_testHandler(type, context, msg);
    }

    void write(const char *name, const char *text)
    {
        QFile f(QDir(dir.path()).filePath(QString::fromLatin1(name)));
        if (f.open(QIODevice::WriteOnly))
            f.write(text);
    }
};
