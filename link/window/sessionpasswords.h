#pragma once

class AuthenticationStore;

// The window's session passwords: read from the devices file into `store` at the first call
// and kept there for the run. Only a login needs them, and setting up their cipher while the
// window is built cost its start.
AuthenticationStore *sessionPasswords(AuthenticationStore *&store);
