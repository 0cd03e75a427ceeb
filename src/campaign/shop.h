// The equipment shop's frame function, run once per tick by the dispatcher.
#pragma once

void ShopFrame();
