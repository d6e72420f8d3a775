/*
 * Passes connection calls to the host and remembers the last target so that it can be tried again.
 * Requests go through sendRequest(), and a wait prompt follows when a reply is expected.
 */
#include "src/net/alternative/NetManager.h"

#include "engine/Log.h"
#include "host/Host.h"
#include "src/net/alternative/NetWaittingTipsManager.h"
#include "src/net/SendRequest.h"

NetManager& NetManager::getInstanceFunc()
{
    static NetManager manager;
    return manager;
}

void NetManager::connectServer(const std::string& address, int port)
{
    // Stored before connecting, so a retry has a target whatever becomes of this attempt.
    lastServerIP = address;
    lastServerPort = port;
    host::current().host_connect(address, port);
}

void NetManager::closeConnect() { host::current().host_close_connection(); }

void NetManager::retryConnectServer()
{
    if (!lastServerIP || !lastServerPort) {
        engine::logLine("NetManager: no server to connect to again");
        return;
    }
    host::current().host_connect(*lastServerIP, *lastServerPort);
    ++retryConnectCount;
}

void NetManager::sendProtobufData(const Request& request)
{
    // A request that did not encode returns here, before a prompt could appear for a reply that
    // will not come.
    if (!sendRequest(request.cmdID, request.pbMessageName, request.data)) return;
    if (request.rspID) NetWaittingTipsManager::getInstanceFunc().addTips(*request.rspID);
}
