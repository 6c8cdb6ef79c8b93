#include "gui/ui/Resources.h"

// Resource initialisers live in the global namespace.
static void registerTunewrightResources()
{
    Q_INIT_RESOURCE(tunewright);
}

namespace tw {

void ensureResources()
{
    static const bool registered = (registerTunewrightResources(), true);
    (void)registered;
}

QIcon programIcon()
{
    ensureResources();
    return QIcon(IconResourcePath);
}

} // namespace tw
