#pragma once

class QAuthenticator;
class QNetworkReply;
class QNetworkRequest;
class QUrl;

// HTTP authentication with the platform's own hosts (https, a host under the platform's
// domain), with the credentials of the settings group "Cloud" (httpUser, httpPassword), read
// afresh at every use. No other host ever receives them.
//
// Every request has a network manager of its own, so nothing the framework learns from a
// challenge outlives that request: without help each request would go out twice, first
// bare, then again after its 401. Once a platform host has asked for credentials and been
// given them, every later request to that host in this run carries them from the start, as
// Basic credentials (the framework does not tell a challenge's scheme); a host that
// challenges them anyway is forgotten. The memory holds host names only, never a credential.
namespace PlatformAuthentication {

// Whether a challenge from this address may be answered.
bool isPlatformAddress(const QUrl &url);

// Fills the challenge of a reply from a platform address with the settings' credentials
// and remembers its host; leaves it unanswered (the exchange then ends with the framework's
// authentication error) for any other address, without a user name in the settings, or when
// the request carried these very credentials to a host already forgotten for them.
void answerChallenge(QNetworkReply *reply, QAuthenticator *authenticator);

// Adds the settings' credentials to a request for a host that asked for them earlier in
// this run; any other request is left as it is.
void prepare(QNetworkRequest &request);

// Forgets every host: the next request to each goes out bare again. For tests.
void forgetHosts();

} // namespace PlatformAuthentication
