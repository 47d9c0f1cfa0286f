#pragma once

#include <QString>

// Where the web platform lives. Every platform address the program builds (controller
// requests, ping, report, revision) starts from apiBase(); the "apiServer" override is
// accepted only for hosts under acceptedDomain() (HttpRequestParams::applyServerOverride).
namespace PlatformAddress {

// The API base: an https URL ending with "/".
QString apiBase();

// The domain under which the platform's hosts lie, e.g. "vyrweb.example".
QString acceptedDomain();

// apiBase() + "v8/api.php?request=" + name: the URL of one platform request, to which the
// requester appends its own query pairs ("&session=...", "&prod_identification=...").
QString requestUrl(const QString &requestName);

// The platform's web site, opened in the user's browser.
QString siteUrl();

// Test seam: replaces the built-in base and domain for the rest of the process, so tests
// and benchmarks can point the program at a local server whose port is known only at run
// time. Only test and benchmark executables call it, before they build any window.
void setForTesting(const QString &apiBase, const QString &acceptedDomain);

} // namespace PlatformAddress
