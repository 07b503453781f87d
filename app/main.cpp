#include "TApplication.h"
#include "TForm1.h"

#include <QPixmap>

// MAINICON: a 5 x 5 sieve with the primes in red.
#include "MainIcon.xpm"

int main(int argc, char** argv)
{
    TApplication application(argc, argv);
    application.SetIcon(QPixmap(MainIcon));
    application.CreateForm<TForm1>(application.FormatSettings());
    application.Run();
    return 0;
}
