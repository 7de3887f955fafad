#pragma once

namespace drive {
class Phone;
}

namespace drive::living {

/// Opens the log list, develops what the purse allows on each log, buys the next log and puts it in its box, and puts
/// a log back in once the one in the box has nothing more to give.
void tendLogs(Phone& phone);

}  // namespace drive::living
