#pragma once

#include <QString>

// Network identity of one unit, as the search answers report it and the settings page edits it.
struct DeviceInfo
{
    QString ip;
    QString mask;
    QString gtway;
    QString name;
    bool cnct = false; // the unit already has a control connection
    bool dhcp = false; // the unit takes its address by DHCP

    bool operator==(const DeviceInfo &o) const
    {
        return ip == o.ip && mask == o.mask && gtway == o.gtway && name == o.name
            && cnct == o.cnct && dhcp == o.dhcp;
    }
    bool operator!=(const DeviceInfo &o) const { return !(*this == o); }
};
