#include "platform/durevole.h"

#include <QFile>
#include <QFileDevice>

#include <fcntl.h>
#include <unistd.h>

namespace zolmera {

bool sincronizzaFile(QFileDevice& file)
{
    if (!file.flush())
        return false;
    const int fd = file.handle();
    return fd < 0 || ::fsync(fd) == 0;
}

void sincronizzaCartella(const QString& cartella)
{
    const int fd = ::open(QFile::encodeName(cartella).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace zolmera
